/*
 * Checks the desk's pure paging, layout and naming rules against fixed numbers. It covers ten
 * shortcuts a page, markers centred in a 390-pixel strip with the add button after them, which
 * marker text switches pages, and how many pages collapse into step markers. It also covers
 * program display names, how a scanned icon list joins the stored one, and where the all-users
 * desktop folder lies.
 */
#include "desk/desk_rules.h"

#include <gtest/gtest.h>

#include "store/icon_list.h"

namespace lumeo {
namespace {

TEST(DeskRules, PagesHoldTenShortcutsAndTheLastHoldsTheRest) {
    struct Case {
        int count, pages, page, first, last;
    };
    // Shortcuts count from 1: 21 make 3 pages, with page 2 spanning 11 to 20. With no shortcuts
    // there are no pages, so no span is asked for.
    const Case cases[] = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {10, 1, 1, 1, 10}, {11, 2, 2, 11, 11}, {21, 3, 2, 11, 20}};
    for (const Case& c : cases) {
        EXPECT_EQ(DeskPageCount(c.count), c.pages) << c.count;
        if (c.pages == 0) continue;
        const ShortcutSpan span = ShortcutsOfPage(c.page, c.count);
        EXPECT_EQ(span.first, c.first) << c.count;
        EXPECT_EQ(span.last, c.last) << c.count;
    }
    // The page counts from 1 and the item from 0: page 3, item 9 gives (3 - 1) × 10 + 9 + 1 = 30.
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
        // The markers, 24 pixels apart, are centred on 390 / 2 = 195, and each page moves their
        // left edge 12 pixels left. So 3 pages start at 159, and the second marker stands at 159 +
        // 24 = 183.
        const int left = MarkersLeft(390, c.pages);
        EXPECT_EQ(left, c.markersLeft) << c.pages;
        EXPECT_EQ(MarkerX(left, 2), c.secondMarkerX) << c.pages;
        // The add button sits at the centre with no pages, then at 227, 235 and 243, moving 8
        // pixels right per added page.
        EXPECT_EQ(AddButtonX(left, c.pages), c.buttonX) << c.pages;
    }
}

TEST(DeskRules, OnlyAMarkerOfAnotherExistingPageSwitchesPages) {
    // With 3 pages and page 1 shown, only the plain number of another page within range switches.
    EXPECT_EQ(PageToShowOfMarker("2", 3, 1), 2);
    EXPECT_EQ(PageToShowOfMarker("3", 3, 1), 3);
    // The shown page, numbers out of range, a trailing space, status texts, an overflowing number
    // and a back step on page 1 all give no page.
    for (const char* text : {"1", "4", "0", "-1", "", "2 ", "正在加载桌面请稍候...", "加入快捷图标成功", "99999999999",
                             "1/3", "\u2039"})
        EXPECT_EQ(PageToShowOfMarker(text, 3, 1), std::nullopt) << text;
    // Step markers move one page from the shown one: back from 242 gives 241, and forward from the
    // last page gives nothing.
    EXPECT_EQ(PageToShowOfMarker("\u203A", 3, 1), 2);
    EXPECT_EQ(PageToShowOfMarker("\u2039", 500, 242), 241);
    EXPECT_EQ(PageToShowOfMarker("\u203A", 500, 500), std::nullopt);
}

TEST(DeskRules, PagesBeyondWhatFitsCollapseIntoSteps) {
    EXPECT_TRUE(PageMarkers(0, 0).empty());
    const std::vector<PageMarker> fourteen = PageMarkers(14, 3);
    ASSERT_EQ(fourteen.size(), 14u);
    EXPECT_EQ(fourteen.back().text, "14");
    EXPECT_EQ(fourteen.back().slot, 14);
    EXPECT_EQ(MarkerSlots(14), 14);

    // Too many pages shrink to back, a "shown/total" label and forward, with forward placed after
    // the label's kStepLabelSlots; 500 pages take 5 slots.
    const std::vector<PageMarker> steps = PageMarkers(500, 242);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].text, "\u2039");
    EXPECT_EQ(steps[1].text, "242/500");
    EXPECT_EQ(steps[2].text, "\u203A");
    EXPECT_EQ(steps[2].slot, 2 + kStepLabelSlots);
    EXPECT_EQ(MarkerSlots(500), 5);

    // The most markers, and the steps, leave both buttons inside the 390-pixel strip.
    for (const int pages : {kMostPageMarkers, 15, 500}) {
        const int left = MarkersLeft(390, MarkerSlots(pages));
        EXPECT_GE(left, 0) << pages;
        EXPECT_LE(AddButtonX(left, MarkerSlots(pages)) + 30 + 24, 390) << pages;
    }
}

TEST(DeskRules, ProgramNameDropsEveryExeAndTheFolders) {
    // Only the last path part is kept, and every lowercase ".exe" in it is cut wherever it stands,
    // so "b.exe.sh" becomes "b.sh".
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
    // A valid stored list gets the scanned icons after its own. An empty or invalid stored list is
    // replaced by the scan, even an empty scan.
    EXPECT_EQ(IconListAfterScan(stored, added), EncodeIconList(std::vector<StoredIcon>{first, second}));
    EXPECT_EQ(IconListAfterScan(stored, none), stored);
    EXPECT_EQ(IconListAfterScan(none, added), added);
    EXPECT_EQ(IconListAfterScan(invalid, added), added);
    EXPECT_EQ(IconListAfterScan(invalid, none), none);
}

TEST(DeskRules, AllUsersDesktopFollowsTheWindowsProfileLayout) {
    // A ProgramData profile gives the drive's Users\Public\Desktop, while an All Users profile
    // gets its 桌面 subfolder; both end in a backslash.
    EXPECT_EQ(AllUsersDesktopFolder("C:\\ProgramData", "C:"), "C:\\Users\\Public\\Desktop\\");
    EXPECT_EQ(AllUsersDesktopFolder("C:\\Documents and Settings\\All Users", "C:"),
              "C:\\Documents and Settings\\All Users\\桌面\\");
}

}  // namespace
}  // namespace lumeo
