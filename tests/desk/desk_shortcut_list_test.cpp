#include "desk/desk_shortcut_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumeo {
namespace {

std::vector<std::string> Targets(const std::vector<DeskShortcut>& rows) {
    std::vector<std::string> targets;
    for (const DeskShortcut& row : rows) targets.push_back(row.filename);
    return targets;
}

StoredIcon Red() {
    StoredIcon icon;
    icon.pixels.fill(0xFFFF0000);
    return icon;
}

// Rows without a name or a target stay among the rows (their icons keep
// their places) but are not listed.
TEST(DeskShortcutList, ListsOnlyRowsWithANameAndATarget) {
    DeskShortcutList list;
    list.SetRows({{1, "", "/bin/true"}, {2, "乙", "/bin/false", Red()}, {3, "丙", ""}, {4, "丁", "/d.desktop"}});
    EXPECT_EQ(list.rows().size(), 4u);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list[0].id, 2);
    EXPECT_EQ(list[1].id, 4);
    EXPECT_TRUE(list.Lists("/d.desktop"));
    EXPECT_FALSE(list.Lists("/bin/true"));
    EXPECT_EQ(list.TargetsWithoutIcon(), std::vector<std::string>{"/d.desktop"});

    list.SetIcon(1, Red());
    EXPECT_EQ(list.rows()[3].icon, Red());
    EXPECT_TRUE(list.TargetsWithoutIcon().empty());
}

TEST(DeskShortcutList, PagesHoldTenAndItemsNameTheShortcutsOfThePageShown) {
    DeskShortcutList list;
    EXPECT_EQ(list.pageCount(), 0);
    list.ShowPage(1);
    EXPECT_EQ(list.currentPage(), 0);
    EXPECT_EQ(list.ShortcutOfItem(0), std::nullopt);

    std::vector<DeskShortcut> rows;
    for (int i = 1; i <= 23; ++i) rows.push_back({i, "程序" + std::to_string(i), "/p/" + std::to_string(i)});
    list.SetRows(rows);
    EXPECT_EQ(list.pageCount(), 3);
    const struct {
        int asked;
        int shown;
        int firstShortcut;  // of item 0, from 0
        int lastItem;       // the last item that names a shortcut
    } pages[] = {{1, 1, 0, 9}, {3, 3, 20, 2}, {9, 3, 20, 2}, {-1, 1, 0, 9}};
    for (const auto& page : pages) {
        list.ShowPage(page.asked);
        EXPECT_EQ(list.currentPage(), page.shown) << page.asked;
        EXPECT_EQ(list.ShortcutOfItem(0), page.firstShortcut) << page.asked;
        EXPECT_EQ(list.ShortcutOfItem(page.lastItem), page.firstShortcut + page.lastItem) << page.asked;
        if (page.shown == list.pageCount()) {
            EXPECT_EQ(list.ShortcutOfItem(page.lastItem + 1), std::nullopt) << page.asked;
        }
        EXPECT_EQ(list.ShortcutOfItem(-1), std::nullopt) << page.asked;
        EXPECT_EQ(list.Shown().first, page.firstShortcut + 1) << page.asked;
        EXPECT_EQ(list.Shown().last, page.firstShortcut + page.lastItem + 1) << page.asked;
    }
}

// A scan adds the launchers whose targets are not listed yet, not removed by
// the user and not found before in the same scan, in the scan's order.
TEST(DeskShortcutList, NewRowsLeaveOutListedRemovedRepeatedAndEmptyTargets) {
    DeskShortcutList list;
    list.SetRows({{1, "甲", "/a.desktop"}, {2, "", "/unlisted.desktop"}});
    const std::vector<DeskShortcut> found = {
        {0, "甲", "/a.desktop"},      {0, "乙", "/b.desktop"}, {0, "丙", "/removed.desktop"},
        {0, "乙again", "/b.desktop"}, {0, "空", ""},           {0, "丁", "/unlisted.desktop"},
    };
    const std::vector<std::string> removed = {"/removed.desktop"};
    const std::vector<DeskShortcut> rows = list.NewRows(found, removed);
    EXPECT_EQ(Targets(rows), (std::vector<std::string>{"/b.desktop", "/unlisted.desktop"}));
    EXPECT_EQ(rows[0].deskname, "乙");
}

}  // namespace
}  // namespace lumeo
