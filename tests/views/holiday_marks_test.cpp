// The holiday marks of the month grid, shown on October 2025 (国庆节、中秋节:
// 10-01..08 off, 09-28 and 10-11 worked).
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <map>
#include <set>

#include "calendar/holiday_file.h"
#include "platform/colorref.h"
#include "platform/song_font.h"
#include "tests/views/month_page.h"

namespace lumeo {
namespace {

// October 2025 begins on a Wednesday: cell k holds 10-(k-3); cell 1 is 09-28.
constexpr int kLeadingCells = 3;
constexpr int CellOfOctober(int day) {
    return day + kLeadingCells;
}

// Where the cell's lines (the day number, then the lunar day) are drawn in ylBox, each as wide as its own text.
std::vector<QRect> LineRects(const QLabel& label, const QString& text) {
    const QFontMetrics metrics(label.font());
    const QStringList lines = text.split('\n');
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

    // Cell k -> the glyph and fill colour of its badge, for every marked cell.
    std::map<int, std::pair<QString, ColorRef>> Marks() const {
        std::map<int, std::pair<QString, ColorRef>> marks;
        for (int k = 1; k <= kGridCells; ++k) {
            const int handle = grid.holidayMarks().objectOf(k);
            if (handle == 0) continue;
            const AnimationObject* object = ylBox.object(handle);
            const auto kind = grid.holidayMarks().kindOf(k);
            EXPECT_TRUE(object && kind) << k;
            if (!object || !kind) continue;
            const std::string_view glyph = DayKindText(*kind);
            marks[k] = {QString::fromUtf8(glyph.data(), static_cast<qsizetype>(glyph.size())),
                        ToColorRef(object->picture.toImage().pixelColor(0, 0))};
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
    const MonthState month = MonthStateOf(MakeDateTime(2025, 10, 1, 1, 1, 1));
    for (int k = 1; k <= kGridCells; ++k) {
        const QString own = QString::fromStdString(CellAt(month, k).tip);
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
        for (const QRect& line : LineRects(*label, grid.cellText(k)))
            EXPECT_FALSE(line.intersects(mark)) << k << " " << grid.cellText(k).toStdString();
    }
}

// The day number's ink as drawn, in ylBox: the cell rendered alone, its first line's non-blank pixels.
QRect DrawnDayNumber(const QLabel& label) {
    QImage drawn(label.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    const_cast<QLabel&>(label).render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < drawn.height() / 2; ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(label.pos());
}

// Rendered: in every column, the Saturday one cut by the box's edge included, the badge keeps two pixels from the
// day number's ink.
TEST_F(HolidayMarksTest, BadgesStayClearOfTheDrawnDayNumbersInEveryColumn) {
    ShowOctober2025();
    std::set<int> columns;
    for (int k = 1; k <= kGridCells; ++k) {
        const int handle = grid.holidayMarks().objectOf(k);
        if (handle == 0) continue;
        columns.insert((k - 1) % kGridColumns);
        const QRect number = DrawnDayNumber(*grid.cell(k));
        ASSERT_FALSE(number.isEmpty()) << k;
        const QRect mark = ylBox.objectRect(handle);
        EXPECT_FALSE(number.adjusted(-2, -2, 2, 2).intersects(mark))
            << k << ": number " << number.x() << ".." << number.right() << ", badge from " << mark.x();
        EXPECT_LE(mark.right(), ylBox.width() - 1) << k;
    }
    EXPECT_EQ(columns.size(), 7u);
}

// Each badge holds two colours only, its fill and its glyph's, and the glyph
// reads on the fill whatever the cell's background.
TEST_F(HolidayMarksTest, BadgeGlyphsContrastWithTheirFill) {
    QFont font = SongFont(9);
    font.setPixelSize(kMarkFontPixels);
    font.setStyleStrategy(QFont::NoAntialias);
    for (const DayKind kind : {DayKind::Rest, DayKind::Work}) {
        const QImage badge = HolidayBadge(kind, font).toImage();
        std::map<ColorRef, int> pixels;
        for (int y = 0; y < badge.height(); ++y) {
            for (int x = 0; x < badge.width(); ++x) ++pixels[ToColorRef(badge.pixelColor(x, y))];
        }
        const ColorRef fill = HolidayMarkColour(kind);
        EXPECT_EQ(pixels.size(), 2u) << DayKindText(kind);
        EXPECT_GT(pixels[fill], 0) << DayKindText(kind);
        EXPECT_GT(pixels[kMarkGlyphColour], 8) << DayKindText(kind);  // a whole glyph, not a speck
        EXPECT_GE(ContrastRatio(kMarkGlyphColour, fill), 4.5) << DayKindText(kind);
    }
    // The bare marks of before: red and navy glyphs straight on the theme's blue.
    EXPECT_LT(ContrastRatio(0x000000FF, kThemeColour), 1.2);
    EXPECT_LT(ContrastRatio(0x00800000, kThemeColour), 4.5);
}

TEST_F(HolidayMarksTest, WeekendJoinedToAHolidayIsMarked) {
    grid.ShowMonth(MakeDateTime(2014, 6, 1, 1, 1, 1));  // a whole row of May first: 06-01 is cell 8
    const auto marks = Marks();
    for (const int k : {7, 8, 9}) EXPECT_EQ(marks.at(k).first, "休") << k;  // 05-31, 06-01, 06-02 (端午节)
    EXPECT_TRUE(grid.cellTip(7).endsWith("\r\n端午节 假期"));
}

TEST_F(HolidayMarksTest, DaysOfYearsWithoutDataSayThatInTheirTip) {
    const QString missing = "\r\n2027年放假安排尚未收录（可在 holidays.txt 中补充）";
    grid.ShowMonth(MakeDateTime(2026, 12, 1, 1, 1, 1));  // cells 3-33 are December, 34-42 2027-01-01..09
    EXPECT_FALSE(grid.cellTip(33).contains("尚未收录"));
    for (int k = 34; k <= kGridCells; ++k) EXPECT_TRUE(grid.cellTip(k).endsWith(missing)) << k;
    // A year the user's file fills has data; with the marks off nothing is said.
    state.holidays = ParseHolidayFile("2027-01-01 休 元旦\n").calendar;
    grid.ShowMonth(MakeDateTime(2027, 1, 1, 1, 1, 1));  // 01-01 is cell 6
    EXPECT_TRUE(grid.cellTip(6).endsWith("\r\n元旦 假期"));
    EXPECT_FALSE(grid.cellTip(12).contains("尚未收录"));
    state.holidays = HolidayCalendar();
    state.showHolidays = false;
    grid.ShowMonth(MakeDateTime(2027, 1, 1, 1, 1, 1));
    EXPECT_FALSE(grid.cellTip(12).contains("尚未收录"));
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
