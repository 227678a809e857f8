// The holiday marks of the month grid, shown on October 2025 (国庆节、中秋节:
// 10-01..08 off, 09-28 and 10-11 worked).
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <map>

#include "calendar/holiday_file.h"
#include "platform/colorref.h"
#include "tests/views/month_page.h"

namespace lumeo {
namespace {

// October 2025 begins on a Wednesday: cell k holds 10-(k-3); cell 1 is 09-28.
constexpr int kLeadingCells = 3;
constexpr int CellOfOctober(int day) {
    return day + kLeadingCells;
}

// Where the cell's lines (the day number, then the lunar day) are drawn in ylBox, each as wide as its own text.
std::vector<QRect> LineRects(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QStringList lines = label.text().split('\n');
    const int top = (label.height() - metrics.lineSpacing() * static_cast<int>(lines.size())) / 2;
    std::vector<QRect> rects;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect ink = metrics.tightBoundingRect(lines[i]);
        const int left = (label.width() - metrics.horizontalAdvance(lines[i])) / 2;
        const int baseline = top + metrics.lineSpacing() * static_cast<int>(i) + metrics.ascent();
        rects.push_back(ink.translated(label.x() + left, label.y() + baseline));
    }
    return rects;
}

class HolidayMarksTest : public ::testing::Test, protected MonthPage {
  protected:
    void ShowOctober2025() { grid.ShowMonth(MakeDateTime(2025, 10, 1, 1, 1, 1)); }

    // Cell k -> the text and colour of its mark, for every marked cell.
    std::map<int, std::pair<QString, ColorRef>> Marks() const {
        std::map<int, std::pair<QString, ColorRef>> marks;
        for (int k = 1; k <= kGridCells; ++k) {
            const int handle = grid.holidayMarks().objectOf(k);
            if (handle == 0) continue;
            const AnimationObject* object = ylBox.object(handle);
            EXPECT_NE(object, nullptr) << k;
            if (object) marks[k] = {object->text, ToColorRef(object->textColor)};
        }
        return marks;
    }
};

TEST_F(HolidayMarksTest, October2025MarksTheNationalDayWeekAndBothWorkingDays) {
    ShowOctober2025();
    std::map<int, std::pair<QString, ColorRef>> expected = {{1, {"班", kWorkMarkColour}},
                                                            {CellOfOctober(11), {"班", kWorkMarkColour}}};
    for (int day = 1; day <= 8; ++day) expected[CellOfOctober(day)] = {"休", kRestMarkColour};
    EXPECT_EQ(Marks(), expected);
}

TEST_F(HolidayMarksTest, TipsGainOneLineAfterTheirOwn) {
    ShowOctober2025();
    MonthState month = MonthStateOf(MakeDateTime(2025, 10, 1, 1, 1, 1));
    for (int k = 1; k <= kGridCells; ++k) {
        const QString own = QString::fromStdString(NextGridCell(month, k).tip);
        const QString shown = grid.cellTip(k);
        if (k == CellOfOctober(1)) {
            EXPECT_EQ(shown, own + "\r\n国庆节、中秋节 假期");
        } else if (k == CellOfOctober(11)) {
            EXPECT_EQ(shown, own + "\r\n国庆节、中秋节 调休上班");
        } else if (grid.holidayMarks().objectOf(k) == 0) {
            EXPECT_EQ(shown, own) << k;
        }
    }
}

TEST_F(HolidayMarksTest, MarksSitInTheTopRightCornerAndLeaveTheCellTextsInPlace) {
    grid.ShowMonth(MakeDateTime(2025, 9, 1, 1, 1, 1));  // no marked day before 09-28
    std::array<QRect, kGridCells> unmarkedPlaces;
    for (int k = 1; k <= kGridCells; ++k) unmarkedPlaces[static_cast<std::size_t>(k - 1)] = grid.cell(k)->geometry();
    ShowOctober2025();
    for (int k = 1; k <= kGridCells; ++k) {
        const QLabel* label = grid.cell(k);
        EXPECT_EQ(label->geometry(), unmarkedPlaces[static_cast<std::size_t>(k - 1)]) << k;
        const int handle = grid.holidayMarks().objectOf(k);
        if (handle == 0) continue;
        // The mark stays inside the visible part of its cell, clear of the day number and the lunar line.
        const QRect mark = ylBox.objectRect(handle);
        const QRect cell = label->geometry().intersected(QRect(0, 0, GridLineAt(kGridLines - 1).x2, ylBox.height()));
        EXPECT_TRUE(cell.contains(mark)) << k;
        for (const QRect& line : LineRects(*label))
            EXPECT_FALSE(line.intersects(mark)) << k << " " << label->text().toStdString();
    }
}

TEST_F(HolidayMarksTest, SwitchedOffShowsNoMarksAndPlainTips) {
    ShowOctober2025();
    state.showHolidays = false;
    grid.ShowMonth(MakeDateTime(2025, 10, 1, 1, 1, 1));
    EXPECT_TRUE(Marks().empty());
    EXPECT_FALSE(grid.cellTip(CellOfOctober(1)).contains("假期"));
}

TEST_F(HolidayMarksTest, UserFileOverridesTheBuiltInDays) {
    state.holidays = ParseHolidayFile("2025-10-08 -\n2025-10-11 休 补休\n2025-10-18 班 加班日\n").calendar;
    ShowOctober2025();
    const auto marks = Marks();
    EXPECT_FALSE(marks.contains(CellOfOctober(8)));
    EXPECT_EQ(marks.at(CellOfOctober(11)), std::make_pair(QString("休"), kRestMarkColour));
    EXPECT_EQ(marks.at(CellOfOctober(18)), std::make_pair(QString("班"), kWorkMarkColour));
    EXPECT_TRUE(grid.cellTip(CellOfOctober(18)).endsWith("\r\n加班日 调休上班"));
    // Going to a month without marks takes every mark away.
    grid.ShowMonth(MakeDateTime(2025, 11, 1, 1, 1, 1));
    EXPECT_TRUE(Marks().empty());
}

}  // namespace
}  // namespace lumeo
