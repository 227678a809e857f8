#include "desk/desk_rules.h"

#include <gtest/gtest.h>

#include "store/icon_list.h"

namespace lumeo {
namespace {

TEST(DeskRules, PagesHoldTenShortcutsAndTheLastHoldsTheRest) {
    struct Case {
        int count, pages, page, first, last;
    };
    const Case cases[] = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {10, 1, 1, 1, 10}, {11, 2, 2, 11, 11}, {21, 3, 2, 11, 20}};
    for (const Case& c : cases) {
        EXPECT_EQ(DeskPageCount(c.count), c.pages) << c.count;
        if (c.pages == 0) continue;
        const ShortcutSpan span = ShortcutsOfPage(c.page, c.count);
        EXPECT_EQ(span.first, c.first) << c.count;
        EXPECT_EQ(span.last, c.last) << c.count;
    }
    EXPECT_EQ(ShortcutOfItem(1, 0), 1);
    EXPECT_EQ(ShortcutOfItem(2, 0), 11);
    EXPECT_EQ(ShortcutOfItem(3, 9), 30);
}

TEST(DeskRules, MarkersStandCentredAndTheButtonsRightOfThem) {
    struct Case {
        int pages, markersLeft, secondMarkerX, buttonX;
    };
    // The strip `mydesk` is 390 pixels wide.
    const Case cases[] = {{0, 195, 219, 195}, {1, 183, 207, 227}, {2, 171, 195, 235}, {3, 159, 183, 243}};
    for (const Case& c : cases) {
        const int left = MarkersLeft(390, c.pages);
        EXPECT_EQ(left, c.markersLeft) << c.pages;
        EXPECT_EQ(MarkerX(left, 2), c.secondMarkerX) << c.pages;
        EXPECT_EQ(AddButtonX(left, c.pages), c.buttonX) << c.pages;
    }
}

TEST(DeskRules, OnlyAMarkerOfAnotherExistingPageSwitchesPages) {
    EXPECT_EQ(PageToShowOfMarker("2", 3, 1), 2);
    EXPECT_EQ(PageToShowOfMarker("3", 3, 1), 3);
    for (const char* text : {"1", "4", "0", "-1", "", "2 ", "正在加载桌面请稍候...", "加入快捷图标成功", "99999999999"})
        EXPECT_EQ(PageToShowOfMarker(text, 3, 1), std::nullopt) << text;
}

TEST(DeskRules, ProgramNameDropsEveryExeAndTheFolders) {
    EXPECT_EQ(ProgramDisplayName("/usr/bin/gimp"), "gimp");
    EXPECT_EQ(ProgramDisplayName("/opt/games/Setup.exe"), "Setup");
    EXPECT_EQ(ProgramDisplayName("/opt/a.exe/b.exe.sh"), "b.sh");
    EXPECT_EQ(ProgramDisplayName("/opt/KEEP.EXE"), "KEEP.EXE");  // removal is case as written
    EXPECT_EQ(ProgramDisplayName("/home/u/文档/记事本"), "记事本");
}

TEST(DeskRules, ScannedIconsReplaceAnEmptyOrInvalidListAndJoinAValidOne) {
    StoredIcon first;
    first.pixels.fill(1);
    StoredIcon second;
    second.pixels.fill(2);
    const auto stored = EncodeIconList(std::vector<StoredIcon>{first});
    const auto added = EncodeIconList(std::vector<StoredIcon>{second});
    const auto none = EmptyIconList();
    const std::vector<std::uint8_t> invalid = {'X'};
    EXPECT_EQ(IconListAfterScan(stored, added), EncodeIconList(std::vector<StoredIcon>{first, second}));
    EXPECT_EQ(IconListAfterScan(stored, none), stored);
    EXPECT_EQ(IconListAfterScan(none, added), added);
    EXPECT_EQ(IconListAfterScan(invalid, added), added);
    EXPECT_EQ(IconListAfterScan(invalid, none), none);
}

TEST(DeskRules, AllUsersDesktopFollowsTheWindowsProfileLayout) {
    EXPECT_EQ(AllUsersDesktopFolder("C:\\ProgramData", "C:"), "C:\\Users\\Public\\Desktop\\");
    EXPECT_EQ(AllUsersDesktopFolder("C:\\Documents and Settings\\All Users", "C:"),
              "C:\\Documents and Settings\\All Users\\桌面\\");
}

}  // namespace
}  // namespace lumeo
