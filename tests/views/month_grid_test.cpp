#include "views/month_grid.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "platform/colorref.h"
#include "tests/views/month_page.h"
#include "views/today_texts.h"

namespace lumeo {
namespace {

class MonthGridTest : public ::testing::Test, protected MonthPage {
  protected:
    MonthGridTest() {
        grid.onAlmanacRequested = [this](DateTime moment) { almanacRequests.push_back(moment); };
    }

    std::uint32_t CellColour(int k) const { return ToColorRef(grid.cell(k)->palette().color(QPalette::WindowText)); }
    int Marker() const { return grid.todayMarker(); }
    void TypeYear(const QString& text) { grid.celYearBox()->setText(text); }
    void Show(int year, int month) {
        TypeYear(QString::number(year));
        grid.onMonthMenu(month);
    }

    std::vector<DateTime> almanacRequests;
};

TEST_F(MonthGridTest, TodaysMonthShowsOctober2014WithColoursTipsAndMarker) {
    grid.writeTodaysMonth();
    EXPECT_EQ(grid.celYearBox()->text(), "2014");
    EXPECT_EQ(grid.celMonthBox()->text(), "10");
    EXPECT_EQ(grid.cellText(1), "28\n初五");
    EXPECT_EQ(CellColour(1), 0x00808080u);
    EXPECT_EQ(grid.cellText(4), "1\n国庆节");
    EXPECT_EQ(CellColour(4), 0x00FFFFFFu);
    EXPECT_EQ(grid.cellText(35), "1\n初九");
    EXPECT_EQ(CellColour(35), 0x00C0C0C0u);
    EXPECT_EQ(grid.cell(5)->geometry(), QRect(228, 42, 57, 28));
    EXPECT_EQ(grid.cell(5)->property("tag").toString(), "1005");
    EXPECT_TRUE(grid.cellTip(5).startsWith("阳历:2014年10月2日\r\n农历:二○一四年九月初九日\r\n节日:"));
    EXPECT_EQ(BalloonTip::tipOf(grid.cell(5)), QString(grid.cellTip(5)).replace("\r\n", "\n"));

    ASSERT_NE(Marker(), -1);
    EXPECT_EQ(ylBox.object(Marker())->position, QPoint(230, 42));
    EXPECT_TRUE(grid.isBuilt());
}

TEST_F(MonthGridTest, CellsAreMadeOnceAndTheMarkerOnlyInTodaysMonth) {
    state.showHolidays = false;  // ylBox then holds the marker alone
    grid.writeTodaysMonth();
    QLabel* first = grid.cell(1);
    const int children = ylBox.children().size();
    nextMonth.click();
    EXPECT_EQ(grid.cell(1), first);
    EXPECT_EQ(ylBox.children().size(), children);
    EXPECT_EQ(grid.cellText(1), "26\n初三");
    EXPECT_EQ(Marker(), -1);
    EXPECT_TRUE(ylBox.handles().isEmpty());
    backMonth.click();
    EXPECT_NE(Marker(), -1);
    EXPECT_EQ(ylBox.handles().size(), 1);
}

TEST_F(MonthGridTest, TheMarkerFollowsTheClocksDate) {
    grid.writeTodaysMonth();
    ASSERT_NE(Marker(), -1);
    EXPECT_EQ(ylBox.object(Marker())->position, QPoint(230, 42));  // 2 October, cell 5
    clock.Set(MakeDateTime(2014, 10, 3, 0, 0, 1));
    grid.RefreshMonth();
    ASSERT_NE(Marker(), -1);
    EXPECT_EQ(ylBox.object(Marker())->position, QPoint(287, 42));  // 3 October, cell 6
    clock.Set(MakeDateTime(2014, 11, 1, 0, 0, 1));
    grid.RefreshMonth();
    EXPECT_EQ(Marker(), -1);  // October is no longer today's month
}

TEST_F(MonthGridTest, JuneBeginsAfterAWholeRowOfMay) {
    Show(2014, 6);
    EXPECT_EQ(grid.monthState().leadingCells, 7);
    EXPECT_EQ(grid.cellText(7).section('\n', 0, 0), "31");
    EXPECT_EQ(grid.cellText(8).section('\n', 0, 0), "1");
    EXPECT_EQ(CellColour(8), 0x00FFFFFFu);
    EXPECT_EQ(CellColour(38), 0x00C0C0C0u);
}

TEST_F(MonthGridTest, YearBoxOutOfRangePutsTheCurrentYearBackWithAWarning) {
    Show(2010, 3);
    for (const QString& typed : {QStringLiteral("1899"), QStringLiteral("2049")}) {
        TypeYear(typed);
        EXPECT_EQ(grid.celYearBox()->text(), "2014") << typed.toStdString();
        EXPECT_EQ(grid.monthState().year, 2014);
        EXPECT_EQ(grid.monthState().month, 3);
        ASSERT_TRUE(ylBox.hasObject(grid.warningObject()));
        EXPECT_EQ(ylBox.object(grid.warningObject())->position, QPoint(40, 60));
        EXPECT_TRUE(ylBox.object(grid.warningObject())->playOnce);
    }
    const int warnings = ylBox.handles().size();
    TypeYear("201");
    EXPECT_EQ(grid.monthState().year, 2014);
    EXPECT_EQ(ylBox.handles().size(), warnings);
}

TEST_F(MonthGridTest, AClockOutsideTheYearsOpensTheNearestMonthWithoutAWarning) {
    struct Case {
        DateTime now;
        int year, month;
    };
    const Case cases[] = {
        {MakeDateTime(2049, 1, 1, 12, 0, 0), 2048, 12},
        {MakeDateTime(2100, 1, 1, 12, 0, 0), 2048, 12},
        {MakeDateTime(2050, 3, 1, 9, 0, 0), 2048, 12},
        {MakeDateTime(1900, 6, 1, 12, 0, 0), 1901, 1},
    };
    for (const Case& c : cases) {
        clock.Set(c.now);
        goToday.click();
        EXPECT_EQ(grid.celYearBox()->text(), QString::number(c.year));
        EXPECT_EQ(grid.celMonthBox()->text(), QString::number(c.month));
        EXPECT_EQ(grid.monthState().year, c.year);
        EXPECT_EQ(grid.monthState().month, c.month);
        EXPECT_EQ(grid.buttons().nextMonth->isEnabled(), c.year != 2048);
        EXPECT_EQ(grid.buttons().backMonth->isEnabled(), c.year != 1901);
    }
    EXPECT_EQ(grid.warningObject(), 0);
    EXPECT_TRUE(ylBox.handles().isEmpty());
}

TEST_F(MonthGridTest, StepButtonsFollowEveryShownMonthWhateverShowedIt) {
    Show(2048, 11);
    nextMonth.click();  // December 2048: the forward steps stop
    ASSERT_FALSE(grid.buttons().nextMonth->isEnabled());
    ASSERT_FALSE(grid.buttons().nextYear->isEnabled());

    Show(1901, 2);  // the year box and the month menu
    EXPECT_TRUE(grid.buttons().nextMonth->isEnabled());
    EXPECT_TRUE(grid.buttons().nextYear->isEnabled());
    EXPECT_TRUE(grid.buttons().backMonth->isEnabled());
    EXPECT_FALSE(grid.buttons().backYear->isEnabled());

    grid.onMonthMenu(1);  // January 1901 through the menu alone
    EXPECT_FALSE(grid.buttons().backMonth->isEnabled());
    TypeYear("2048");  // January 2048
    EXPECT_TRUE(grid.buttons().backMonth->isEnabled());
    EXPECT_TRUE(grid.buttons().backYear->isEnabled());
    EXPECT_FALSE(grid.buttons().nextYear->isEnabled());
    EXPECT_TRUE(grid.buttons().nextMonth->isEnabled());
}

TEST_F(MonthGridTest, WeekdayNamesHeadTheColumnsFromSunday) {
    const char* names[] = {"日", "一", "二", "三", "四", "五", "六"};
    for (int column = 0; column < kGridColumns; ++column) {
        const QLabel* header = grid.weekdayHeader(column);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->text(), QString::fromUtf8(names[column]));
        const QRect place = header->geometry();
        EXPECT_EQ(place.left(), CellRect(column + 1).x) << column;
        EXPECT_EQ(place.right(), std::min(CellRect(column + 1).x + CellRect(column + 1).width, 390) - 1) << column;
        EXPECT_GE(place.top(), 21);     // below the navigation row
        EXPECT_LE(place.bottom(), 39);  // above the first grid line
        const QRect ink = header->fontMetrics().boundingRect(header->text());
        EXPECT_LE(ink.height(), place.height()) << column;
    }
    const auto colour = [this](int column) {
        return ToColorRef(grid.weekdayHeader(column)->palette().color(QPalette::WindowText));
    };
    EXPECT_EQ(colour(0), 0x00AAAAFFu);  // Sunday, light red
    EXPECT_EQ(colour(6), 0x00FFD2AAu);  // Saturday, light blue
    for (int column = 1; column <= 5; ++column) EXPECT_EQ(colour(column), 0x00FFFFFFu) << column;
}

// Rendered: every weekday name, the weekend ones included, reads at 4.5:1 or more on its band.
TEST_F(MonthGridTest, WeekdayNamesReadOnTheirBand) {
    ylBox.show();
    const QImage shot = ylBox.grab().toImage();
    for (int column = 0; column < kGridColumns; ++column) {
        const QRect place = grid.weekdayHeader(column)->geometry();
        const ColorRef band = ToColorRef(shot.pixelColor(place.topLeft() + QPoint(1, 1)));
        double best = 1;  // the glyph's strongest pixel against the band
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x)
                best = std::max(best, ContrastRatio(ToColorRef(shot.pixelColor(x, y)), band));
        }
        EXPECT_GE(best, 4.5) << column;
        EXPECT_GE(ContrastRatio(ToColorRef(grid.weekdayHeader(column)->palette().color(QPalette::WindowText)), band),
                  4.5)
            << column;
    }
    // On the page's own blue the old weekend colours, and even white, fall short.
    for (const ColorRef old : {0x00000080u, 0x00FF0000u, 0x00FFFFFFu}) EXPECT_LT(ContrastRatio(old, kThemeColour), 4.5);
}

// A month of a year without holiday data says so in one short line under the grid, inside the box.
TEST_F(MonthGridTest, AYearWithoutHolidayDataSaysSoUnderTheGrid) {
    Show(2026, 6);
    EXPECT_TRUE(grid.missingYearLine()->isHidden());
    Show(2027, 3);
    const QLabel* line = grid.missingYearLine();
    EXPECT_FALSE(line->isHidden());
    EXPECT_EQ(line->text(), QStringLiteral("2027年放假安排尚未收录"));
    EXPECT_TRUE(QRect(0, 0, 390, 220).contains(line->geometry()));
    EXPECT_GE(line->geometry().top(), CellRect(kGridCells).y);  // over the last row's foot, not the first rows
    EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(line->text()));
    EXPECT_GE(line->height(), line->fontMetrics().height());
    EXPECT_GE(ContrastRatio(ToColorRef(line->palette().color(QPalette::WindowText)),
                            ToColorRef(line->palette().color(QPalette::Window))),
              4.5);
    state.showHolidays = false;
    Show(2027, 3);
    EXPECT_TRUE(grid.missingYearLine()->isHidden());
}

TEST_F(MonthGridTest, SteppingBackFromJanuary1902ReachesDecember1901) {
    Show(1902, 1);
    backMonth.click();
    EXPECT_EQ(grid.monthState().year, 1901);
    EXPECT_EQ(grid.monthState().month, 12);
    EXPECT_EQ(grid.celYearBox()->text(), "1901");
    EXPECT_EQ(grid.celMonthBox()->text(), "12");
    EXPECT_FALSE(grid.buttons().backYear->isEnabled());
    EXPECT_TRUE(grid.buttons().backMonth->isEnabled());
    EXPECT_TRUE(grid.buttons().nextMonth->isEnabled());
}

TEST_F(MonthGridTest, December2048IsTheLastMonthAndItsTailIsInert) {
    Show(2048, 11);
    nextMonth.click();
    EXPECT_EQ(grid.monthState().month, 12);
    EXPECT_FALSE(grid.buttons().nextMonth->isEnabled());
    EXPECT_FALSE(grid.buttons().nextYear->isEnabled());
    EXPECT_TRUE(grid.buttons().backMonth->isEnabled());
    EXPECT_EQ(grid.cellText(42), "");
    EXPECT_EQ(grid.cellTip(42), "");
    EXPECT_EQ(BalloonTip::tipOf(grid.cell(42)), "");
    QTest::mouseClick(grid.cell(42), Qt::LeftButton);
    EXPECT_TRUE(almanacRequests.empty());

    goToday.click();
    EXPECT_EQ(grid.monthState().year, 2014);
    EXPECT_TRUE(grid.buttons().nextMonth->isEnabled());
    EXPECT_TRUE(grid.buttons().nextYear->isEnabled());
}

TEST_F(MonthGridTest, YearStepsKeepTheMonthAndStopAtTheRangeEnds) {
    Show(1902, 5);
    backYear.click();
    EXPECT_EQ(grid.monthState().year, 1901);
    EXPECT_EQ(grid.monthState().month, 5);
    EXPECT_FALSE(grid.buttons().backYear->isEnabled());
    EXPECT_TRUE(grid.buttons().backMonth->isEnabled());
    nextYear.click();
    EXPECT_EQ(grid.monthState().year, 1902);
    EXPECT_TRUE(grid.buttons().backYear->isEnabled());
}

TEST_F(MonthGridTest, SameYearWrittenAgainStillShowsTheMonth) {
    Show(2014, 3);
    grid.writeTodaysMonth();  // the year box already reads 2014
    EXPECT_EQ(grid.monthState().month, 10);
}

TEST_F(MonthGridTest, ClickingASeptemberCellAsksForThatDayAtTheTimeOfDay) {
    grid.writeTodaysMonth();
    QTest::mouseClick(grid.cell(1), Qt::LeftButton);
    ASSERT_EQ(almanacRequests.size(), 1u);
    EXPECT_EQ(almanacRequests[0], MakeDateTime(2014, 9, 28, 13, 5, 9));
    QTest::mouseClick(grid.cell(2), Qt::RightButton);
    EXPECT_EQ(almanacRequests.size(), 1u);
}

TEST_F(MonthGridTest, ADaysRightClickOffersAReminderOnThatDay) {
    std::vector<DateTime> asked;
    grid.onAddReminderRequested = [&asked](DateTime date) { asked.push_back(date); };
    grid.writeTodaysMonth();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), grid.cell(3)->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(grid.cell(3), &click);
    EXPECT_TRUE(grid.dayMenu()->isVisible());
    grid.dayMenu()->close();
    const QList<QAction*> items = grid.dayMenu()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.front()->text(), "在此日添加提醒");
    items.front()->trigger();
    EXPECT_EQ(asked, std::vector<DateTime>{MakeDateTime(2014, 9, 30)});  // the page starts on 09-28
    EXPECT_TRUE(almanacRequests.empty());
}

TEST_F(MonthGridTest, MonthMenuOpensOnRightReleaseAndShowsTheChosenMonth) {
    grid.writeTodaysMonth();
    QTest::mouseClick(grid.celMonthBox(), Qt::LeftButton);
    EXPECT_FALSE(grid.yue()->isVisible());
    QTest::mouseClick(grid.celMonthBox(), Qt::RightButton);
    EXPECT_TRUE(grid.yue()->isVisible());
    grid.yue()->close();

    const QList<QAction*> items = grid.yue()->actions();
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items.front()->text(), "元月");
    EXPECT_EQ(items.back()->text(), "十二月");
    items[1]->trigger();
    EXPECT_EQ(grid.celMonthBox()->text(), "2");
    EXPECT_EQ(grid.monthState().month, 2);
    EXPECT_EQ(grid.monthState().year, 2014);
}

}  // namespace
}  // namespace lumeo
