/*
 * Tests the month-grid model for every month from kFirstGridYear to kLastGridYear. MonthStateOf
 * turns a date into a MonthState that holds the first weekday, the leading and trailing cell
 * counts and the month lengths. CellAt derives any one of the kGridCells cells from that state
 * alone, giving its date, two-line text, tip and colours. GridOf collects all cells in order so
 * tests can index them as cells[k - 1]. Further tests check the free functions for cell geometry,
 * the year box, the step buttons and clamping a month into the range.
 */
#include "views/month_state.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/colorref.h"

namespace lumeo {
namespace {

// Packed colour values compared with GridCell fields as plain integers. The tests use kGrey for
// the previous month's cells, kWhite for the shown month and kSilver for the next month and for
// blank cells.
constexpr std::uint32_t kGrey = 0x00808080;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kSilver = 0x00C0C0C0;
constexpr std::uint32_t kFestivalYellow = 0x0000FFFF;
constexpr std::uint32_t kTermGreen = 0x00B0FFB0;

// One month's state and all of its cells, with cell k stored at index k - 1.
struct Grid {
    MonthState state;
    std::vector<GridCell> cells;  // cells[k - 1]
};

// The state is built from day 1 at 01:01:01, so the October test can expect day 1 and hour 1.
// Cells are then fetched in order, k = 1 to kGridCells.
Grid GridOf(int year, int month) {
    Grid grid{MonthStateOf(MakeDateTime(year, month, 1, 1, 1, 1)), {}};
    for (int k = 1; k <= kGridCells; ++k) grid.cells.push_back(CellAt(grid.state, k));
    return grid;
}

// Each cell is worked out from the page's first day: asked alone, in any order, it is the same.
TEST(MonthState, AnyCellCanBeAskedAlone) {
    const MonthState october = MonthStateOf(MakeDateTime(2014, 10, 1, 1, 1, 1));
    // October 2014 has three leading cells, so cell 3 is the day before the 1st, 30 September.
    // Cell 40 is 40 - 3 = 37 days after that: October 31 falls in cell 34, so cell 40 is 6
    // November.
    const GridCell third = CellAt(october, 3);
    EXPECT_EQ(std::tuple(third.year, third.month, third.day), std::tuple(2014, 9, 30));
    const GridCell fortieth = CellAt(october, 40);
    EXPECT_EQ(std::tuple(fortieth.year, fortieth.month, fortieth.day), std::tuple(2014, 11, 6));
    const Grid inOrder = GridOf(2014, 10);
    // Walking backwards means a cell asked for alone cannot borrow anything from the cell computed
    // just before it.
    for (int k = kGridCells; k >= 1; --k) {
        const GridCell alone = CellAt(october, k);
        const GridCell& walked = inOrder.cells[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(std::tuple(alone.year, alone.month, alone.day, alone.text, alone.tip),
                  std::tuple(walked.year, walked.month, walked.day, walked.text, walked.tip))
            << k;
    }
}

TEST(MonthState, October2014StartsOnWednesday) {
    const Grid grid = GridOf(2014, 10);
    // Wednesday is weekday 4, and the leading cells number firstWeekday - 1 = 3. The trailing
    // cells are 42 - 3 - 31 = 8, and prevMonthDays is the length of September.
    EXPECT_EQ(grid.state.firstWeekday, 4);
    EXPECT_EQ(grid.state.leadingCells, 3);
    EXPECT_EQ(grid.state.monthDays, 31);
    EXPECT_EQ(grid.state.trailingCells, 8);
    EXPECT_EQ(grid.state.prevMonthDays, 30);
    EXPECT_EQ(grid.state.day, 1);
    EXPECT_EQ(grid.state.hour, 1);

    struct Expected {
        int k;
        const char* text;
        std::uint32_t colour;
    };
    // Each text is the Gregorian day, "\r\n", then a second line. Cells 1 to 3 are September
    // (grey), 4 to 34 are October (white), and 35 to 42 are November (silver).
    const Expected cells[] = {
        {1, "28\r\n初五", kGrey},   {2, "29\r\n初六", kGrey},   {3, "30\r\n初七", kGrey},   {4, "1\r\n国庆节", kWhite},
        {5, "2\r\n重阳节", kWhite}, {34, "31\r\n初八", kWhite}, {35, "1\r\n初九", kSilver}, {42, "8\r\n十六", kSilver},
    };
    for (const Expected& e : cells) {
        const GridCell& cell = grid.cells[e.k - 1];
        EXPECT_EQ(cell.text, e.text) << "cell " << e.k;
        EXPECT_EQ(cell.colour, e.colour) << "cell " << e.k;
    }
    // Cell 1 is 28 September and cell 42 is 42 - 34 = 8 November, both still in 2014.
    EXPECT_EQ(grid.cells[0].month, 9);
    EXPECT_EQ(grid.cells[41].month, 11);
    EXPECT_EQ(grid.cells[41].year, 2014);
}

TEST(MonthState, FestivalsAndTermsOfTheShownMonthStandOutInTheLunarLine) {
    const Grid grid = GridOf(2014, 10);  // cell k holds 10-(k-3)
    struct Expected {
        int k;
        const char* text;
        std::uint32_t lunarColour;
    };
    // Only the lunar line's colour is checked. Festival and term days of the shown month take
    // their own colours, and other days of the month stay white. Cell 41, which is 7 November,
    // keeps the dim next-month colour even though it has a text of its own.
    const Expected cells[] = {
        {4, "1\r\n国庆节", kFestivalYellow}, {5, "2\r\n重阳节", kFestivalYellow}, {11, "8\r\n寒露", kTermGreen},
        {26, "23\r\n霜降", kTermGreen},      {27, "24\r\n闰九月", kWhite},        {6, "3\r\n初十", kWhite},
        {41, "7\r\n立冬", kSilver},  // the next month's days stay dim
    };
    for (const Expected& e : cells) {
        const GridCell& cell = grid.cells[e.k - 1];
        EXPECT_EQ(cell.text, e.text) << "cell " << e.k;
        EXPECT_EQ(cell.lunarColour, e.lunarColour) << "cell " << e.k;
    }
    // Both stand out from the theme's blue about as well as the white day names.
    for (const std::uint32_t colour : {kFestivalYellow, kTermGreen}) {
        // Both highlight colours must reach a contrast ratio of at least 3.0 against kThemeColour.
        EXPECT_GE(ContrastRatio(colour, kThemeColour), 3.0) << std::hex << colour;
    }
}

// When the 1st is a Sunday the grid still shows a full row of the previous month instead of none.
// Here cells 1 to 7 are May 25 to 31, and the trailing cells are 42 - 7 - 30 = 5, so cell 42 is
// July 5.
TEST(MonthState, June2014BeginsOnSundayAfterAWholeRowOfMay) {
    const Grid grid = GridOf(2014, 6);
    EXPECT_EQ(grid.state.leadingCells, 7);
    EXPECT_EQ(grid.state.trailingCells, 5);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(grid.cells[k - 1].month, 5);
        EXPECT_EQ(grid.cells[k - 1].day, 24 + k);
        EXPECT_EQ(grid.cells[k - 1].colour, kGrey);
    }
    EXPECT_EQ(grid.cells[7].month, 6);
    EXPECT_EQ(grid.cells[7].day, 1);
    EXPECT_EQ(grid.cells[41].day, 5);
    EXPECT_EQ(grid.cells[41].month, 7);
}

// A tip holds the Gregorian line, the lunar line and a festival line, joined by "\r\n". Several
// festivals on one day share that line. Cell 5 is 2 October, since cell k holds day k - 3.
TEST(MonthState, TipNamesGregorianAndLunarDateAndEachFestivalOnce) {
    const Grid grid = GridOf(2014, 10);
    EXPECT_EQ(grid.cells[4].tip,
              "阳历:2014年10月2日\r\n农历:二○一四年九月初九日\r\n节日:国际和平与民主自由斗争日、重阳节");
    EXPECT_EQ(grid.cells[6].tip, "阳历:2014年10月4日\r\n农历:二○一四年九月十一日\r\n节日:世界动物日");
    EXPECT_EQ(grid.cells[9].tip, "阳历:2014年10月7日\r\n农历:二○一四年九月十四日\r\n节日:玻尔诞辰");
    // 1 November 2014 is a Saturday, which gives six leading cells, so the 1st sits at index 6.
    const Grid leap = GridOf(2014, 11);
    EXPECT_EQ(leap.cells[6].tip, "阳历:2014年11月1日\r\n农历:二○一四年闰九月初九日\r\n节日:重阳节");
}

// December 2048 is the last grid month. The cells that would show January 2049 have no day, empty
// text and tip, and the kSilver colour.
TEST(MonthState, December2048LeavesTheCellsAfterTheLastDayBlank) {
    const Grid grid = GridOf(2048, 12);
    const int lastDayCell = grid.state.leadingCells + 31;
    EXPECT_EQ(grid.cells[lastDayCell - 1].day, 31);
    EXPECT_FALSE(grid.cells[lastDayCell - 1].tip.empty());
    for (int k = lastDayCell + 1; k <= kGridCells; ++k) {
        const GridCell& cell = grid.cells[k - 1];
        EXPECT_FALSE(cell.hasDay);
        EXPECT_EQ(cell.text, "");
        EXPECT_EQ(cell.tip, "");
        EXPECT_EQ(cell.colour, kSilver);
    }
}

// Before the first lunar day the text and tip carry only the Gregorian date. From the 19th on, the
// lunar line appears.
TEST(MonthState, DaysBeforeTheFirstLunarYearShowTheGregorianDayAlone) {
    const Grid february = GridOf(1901, 2);  // 1 February 1901 is a Friday
    const GridCell& eighteenth = february.cells[february.state.leadingCells + 18 - 1];
    EXPECT_EQ(eighteenth.text, "18");
    EXPECT_EQ(eighteenth.tip, "阳历:1901年2月18日");
    const GridCell& nineteenth = february.cells[february.state.leadingCells + 19 - 1];
    EXPECT_EQ(nineteenth.text, "19\r\n春节");
    // Only the first two tip lines are compared; everything from the festival line onward is cut
    // off.
    EXPECT_EQ(nineteenth.tip.substr(0, nineteenth.tip.find("\r\n节日")),
              "阳历:1901年2月19日\r\n农历:一九○一年正月初一日");

    // The January 1901 grid starts in December 1900. Those cells still have dates, but their text
    // is just the day number.
    const Grid january = GridOf(1901, 1);
    EXPECT_EQ(january.cells[0].year, 1900);
    EXPECT_EQ(january.cells[0].month, 12);
    EXPECT_EQ(january.cells[0].text, std::to_string(january.cells[0].day));
}

// Every grid of the range holds 42 consecutive days with the whole month in the
// white cells.
TEST(MonthState, EveryMonthOfTheRangeIsAConsecutiveRunOfDays) {
    // Walks every month of the range. ASSERT stops at the first bad cell instead of reporting
    // thousands of failures.
    for (int year = kFirstGridYear; year <= kLastGridYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const Grid grid = GridOf(year, month);
            const DateTime first = MakeDateTime(year, month, 1);
            ASSERT_EQ(WeekdayOf(first), grid.state.firstWeekday);
            ASSERT_GE(grid.state.leadingCells, 1);
            ASSERT_LE(grid.state.leadingCells, 7);
            for (int k = 1; k <= kGridCells; ++k) {
                const GridCell& cell = grid.cells[k - 1];
                // Blank cells occur only after December 2048 and have no date to check.
                if (!cell.hasDay) continue;
                // Cell k lies k - 1 - leadingCells days after the 1st. In October 2014, cell 4
                // gives 4 - 1 - 3 = 0, the 1st itself.
                const DateTime expected = AddDays(first, k - 1 - grid.state.leadingCells);
                ASSERT_EQ(MakeDateTime(cell.year, cell.month, cell.day), expected) << year << "-" << month << " k" << k;
                // A cell is white exactly when it belongs to the shown month.
                ASSERT_EQ(cell.colour == kWhite, cell.month == month) << year << "-" << month << " k" << k;
            }
        }
    }
}

TEST(MonthState, CellsAndLinesFollowTheGridGeometry) {
    EXPECT_EQ(CellRect(1), (GridRect{0, 42, 57, 28}));
    EXPECT_EQ(CellRect(7), (GridRect{342, 42, 57, 28}));
    EXPECT_EQ(CellRect(8), (GridRect{0, 72, 57, 28}));
    EXPECT_EQ(CellRect(42), (GridRect{342, 192, 57, 28}));
    const GridLine firstVertical = GridLineAt(0);
    const GridLine lastHorizontal = GridLineAt(11);
    EXPECT_EQ((std::array{firstVertical.x1, firstVertical.y1, firstVertical.x2, firstVertical.y2}),
              (std::array{57, 41, 57, 219}));
    EXPECT_EQ((std::array{lastHorizontal.x1, lastHorizontal.y1, lastHorizontal.x2, lastHorizontal.y2}),
              (std::array{1, 220, 389, 220}));
}

// Texts of four characters are judged: digits within 1901 to 2048 give kShow and the year, and
// anything else gives kOutOfRange. Other lengths give kIgnore. The four Chinese numerals count as
// four characters, not as their byte length.
TEST(MonthState, YearBoxTakesFourCharacterYearsInRange) {
    struct Case {
        const char* text;
        YearBoxVerdict verdict;
        int year;
    };
    const Case cases[] = {
        {"2014", YearBoxVerdict::kShow, 2014},    {"1901", YearBoxVerdict::kShow, 1901},
        {"2048", YearBoxVerdict::kShow, 2048},    {"1899", YearBoxVerdict::kOutOfRange, 0},
        {"1900", YearBoxVerdict::kOutOfRange, 0}, {"2049", YearBoxVerdict::kOutOfRange, 0},
        {"abcd", YearBoxVerdict::kOutOfRange, 0}, {"201", YearBoxVerdict::kIgnore, 0},
        {"", YearBoxVerdict::kIgnore, 0},         {"二○一四", YearBoxVerdict::kOutOfRange, 0},
        {"20145", YearBoxVerdict::kIgnore, 0},
    };
    for (const Case& c : cases) {
        // The year starts at 0, so any verdict other than kShow is checked to leave it at 0.
        int year = 0;
        EXPECT_EQ(JudgeYearBox(c.text, &year), c.verdict) << c.text;
        EXPECT_EQ(year, c.year) << c.text;
    }
}

// A step is enabled only if its target month stays inside the range. From 1901-12 a year back
// reaches 1900-12, which is disabled, while a month back to 1901-11 is allowed.
TEST(MonthState, StepButtonsEnableTheStepsThatLeadInsideTheRange) {
    struct Case {
        int year, month;
        StepButtons enabled;
    };
    const Case cases[] = {
        {1901, 12, {.backYear = false, .backMonth = true, .nextMonth = true, .nextYear = true}},
        {1901, 1, {.backYear = false, .backMonth = false, .nextMonth = true, .nextYear = true}},
        {1901, 2, {.backYear = false, .backMonth = true, .nextMonth = true, .nextYear = true}},
        {2048, 11, {.backYear = true, .backMonth = true, .nextMonth = true, .nextYear = false}},
        {2048, 12, {.backYear = true, .backMonth = true, .nextMonth = false, .nextYear = false}},
        {2014, 3, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(StepButtonsOf(c.year, c.month), c.enabled) << c.year << "-" << c.month;
}

// Months after the range clamp to 2048-12 and months before it to 1901-1; months inside it come
// back unchanged.
TEST(MonthState, NearestGridMonthKeepsTheGridInsideItsYears) {
    struct Case {
        int year, month;
        GridMonth nearest;
    };
    const Case cases[] = {
        {2014, 10, {2014, 10}}, {2049, 1, {2048, 12}}, {2100, 1, {2048, 12}},
        {1900, 6, {1901, 1}},   {1901, 1, {1901, 1}},  {2048, 12, {2048, 12}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestGridMonth(c.year, c.month), c.nearest) << c.year << "-" << c.month;
    }
}

}  // namespace
}  // namespace lumeo
