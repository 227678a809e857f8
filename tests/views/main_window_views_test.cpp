// The today panel and the month page inside the main window: built at its
// creation, reached through the month button and the tray command.
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>

#include "almanac/rules/qimen_chart.h"
#include "almanac_window/almanac_window.h"
#include "almanac_window/chart_box_cells.h"
#include "platform/animation_box.h"
#include "platform/picture_button.h"
#include "tests/app/main_window_fixture.h"
#include "views/month_grid.h"
#include "views/today_panel.h"
#include "views/today_texts.h"

namespace lumeo {
namespace {

using MainWindowViewsTest = MainWindowTest;

TEST_F(MainWindowViewsTest, CreationBuildsThePanelAndStartsTheClock) {
    const AnimationBox* wnlbox = window->wnlbox();
    const int clockObject = window->todayPanel()->objectOf(kClockSlot);
    ASSERT_TRUE(wnlbox->hasObject(clockObject));
    EXPECT_EQ(wnlbox->object(clockObject)->text, "13时5分9秒");
    QTimer* mytime = timer("mytime");
    ASSERT_NE(mytime, nullptr);
    EXPECT_TRUE(mytime->isActive());
    EXPECT_FALSE(window->monthGrid()->isBuilt());  // the month page is not drawn yet
    EXPECT_EQ(window->monthGrid()->todayMarker(), -1);
}

TEST_F(MainWindowViewsTest, TheClockRestsWhileTheCalendarIsOutOfSightAndCatchesUpOnReturn) {
    QTimer* mytime = timer("mytime");
    const AnimationBox* wnlbox = window->wnlbox();
    const TodayPanel* panel = window->todayPanel();
    ASSERT_TRUE(window->isVisible());
    window->hideToCorner();
    EXPECT_FALSE(mytime->isActive());

    clock.Set(MakeDateTime(2014, 10, 3, 0, 0, 5));  // past midnight while hidden
    window->showCalendarCommand();
    EXPECT_TRUE(mytime->isActive());
    EXPECT_EQ(wnlbox->object(panel->objectOf(kClockSlot))->text, "0时0分5秒");
    EXPECT_EQ(panel->lastDay(), 3);

    window->buttonOfTag(12)->click();  // the month page hides the calendar page
    EXPECT_FALSE(mytime->isActive());
    window->buttonOfTag(11)->click();
    EXPECT_TRUE(mytime->isActive());
}

TEST_F(MainWindowViewsTest, MonthButtonAndTrayCommandShowTodaysMonth) {
    window->buttonOfTag(12)->click();  // yueliButton
    EXPECT_EQ(window->mainproject()->currentIndex(), MainWindow::kMonthPage);
    MonthGrid* grid = window->monthGrid();
    EXPECT_EQ(grid->monthState().year, 2014);
    EXPECT_EQ(grid->monthState().month, 10);
    EXPECT_NE(grid->todayMarker(), -1);

    window->buttonOfTag(28)->click();  // nextMonthButton
    EXPECT_EQ(grid->monthState().month, 11);
    window->buttonOfTag(11)->click();  // rlButton: back to the calendar page
    window->showMonthCommand();        // "显示月历"
    EXPECT_EQ(window->mainproject()->currentIndex(), MainWindow::kMonthPage);
    EXPECT_EQ(grid->monthState().month, 10);
    EXPECT_EQ(grid->celMonthBox()->text(), "10");
}

// A system clock outside the calendar: the panel, the month page and the
// almanac window each show the nearest day they can, and agree on it.
struct OutsideClockCase {
    DateTime now;
    const char* yearMonthText;
    int gridYear, gridMonth;                    // the month page's nearest month
    int almanacYear, almanacMonth, almanacDay;  // the almanac's nearest day
};

class ClockOutsideTheCalendarTest : public MainWindowTest, public ::testing::WithParamInterface<OutsideClockCase> {
  protected:
    ClockOutsideTheCalendarTest() { clock.Set(GetParam().now); }
    QString PanelText(int slot) const { return window->wnlbox()->object(window->todayPanel()->objectOf(slot))->text; }
};

TEST_P(ClockOutsideTheCalendarTest, EveryViewShowsOneMomentInsideTheCalendar) {
    const OutsideClockCase& c = GetParam();
    EXPECT_EQ(PanelText(kYearMonthSlot), QString::fromUtf8(c.yearMonthText));
    EXPECT_EQ(PanelText(kWeekdaySlot), "星期五");
    EXPECT_EQ(PanelText(kClockSlot), "12时0分0秒");
    for (const int slot : {kDayLabelSlot, kLunarDateSlot, kPillarsSlot, kTaiSuiSlot, kDayClashSlot}) {
        EXPECT_EQ(PanelText(slot), "") << "slot " << slot;
    }

    window->showMonthCommand();
    const MonthGrid* grid = window->monthGrid();
    EXPECT_EQ(grid->monthState().year, c.gridYear);
    EXPECT_EQ(grid->monthState().month, c.gridMonth);
    EXPECT_EQ(grid->warningObject(), 0);

    window->buttonOfTag(13)->click();  // tiaijiButton
    const AlmanacWindow* almanac = AlmanacWindow::Find(*window);
    ASSERT_NE(almanac, nullptr);
    const DateTime moment = MakeDateTime(c.almanacYear, c.almanacMonth, c.almanacDay, 12, 0, 0);
    const QDate day(c.almanacYear, c.almanacMonth, c.almanacDay);
    EXPECT_EQ(state().almanacTime, moment);
    const QString measured =
        QStringLiteral("所测时间：公历%1年%2月%3日12时").arg(day.year()).arg(day.month()).arg(day.day());
    EXPECT_TRUE(almanac->wnls()->toPlainText().contains(measured)) << measured.toStdString();
    EXPECT_EQ(almanac->selectDayBox()->date(), day);
    EXPECT_EQ(almanac->selectCelBox()->selectedDate(), day);
    EXPECT_EQ(almanac->selectHourBox()->currentText(), "午时[11点-13点]");
    QimenChart chart(moment);
    chart.Compute();
    ChartCellHandles handles = almanac->chartCells();
    EXPECT_EQ(ChartBoxCells(*almanac->qmbox(), handles).TitleText(), chart.Draw().title);
}

// "clock at 2049-01-01 12:00" in the test list.
void PrintTo(const OutsideClockCase& c, std::ostream* out) {
    const DateTimeParts at = SplitDateTime(c.now);
    *out << "clock at " << at.year << '-' << (at.month < 10 ? "0" : "") << at.month << '-' << (at.day < 10 ? "0" : "")
         << at.day << ' ' << at.hour << ":00";
}

INSTANTIATE_TEST_SUITE_P(
    PastAndBefore, ClockOutsideTheCalendarTest,
    ::testing::Values(OutsideClockCase{MakeDateTime(2049, 1, 1, 12, 0, 0), "2049年1月", 2048, 12, 2048, 12, 31},
                      OutsideClockCase{MakeDateTime(2100, 1, 1, 12, 0, 0), "2100年1月", 2048, 12, 2048, 12, 31},
                      OutsideClockCase{MakeDateTime(1900, 6, 1, 12, 0, 0), "1900年6月", 1901, 1, 1902, 1, 1}),
    [](const ::testing::TestParamInfo<OutsideClockCase>& info) {
        const DateTimeParts clockAt = SplitDateTime(info.param.now);
        return "ClockAt" + std::to_string(clockAt.year) + "_" + std::to_string(clockAt.month);
    });

}  // namespace
}  // namespace lumeo
