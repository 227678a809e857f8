// The main window opens the almanac from its tool button and from a day of the month grid.
#include <QCalendarWidget>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include "almanac_window/almanac_window.h"
#include "platform/picture_button.h"
#include "tests/app/main_window_fixture.h"
#include "views/month_grid.h"

namespace lumeo {
namespace {

using AlmanacWiringTest = MainWindowTest;

TEST_F(AlmanacWiringTest, TheToolButtonOpensTheAlmanacAtTheCurrentMoment) {
    window->buttonOfTag(13)->click();
    const AlmanacWindow* almanac = AlmanacWindow::Find(*window);
    ASSERT_NE(almanac, nullptr);
    EXPECT_EQ(state().almanacTime, MakeDateTime(2014, 10, 2, 13, 5, 9));
    EXPECT_TRUE(almanac->wnls()->toPlainText().contains("所测时间：公历2014年10月2日13时5分9秒"));
    EXPECT_FALSE(almanac->chartCells().hasNoPalaceCells());
    // Left of the main window, but never off the screen (here 800 pixels wide: at its left edge).
    const QRect area = window->screen()->availableGeometry();
    EXPECT_EQ(almanac->x(), std::max(area.left(), window->x() - 880 - 1));

    window->buttonOfTag(13)->click();
    EXPECT_EQ(window->findChildren<AlmanacWindow*>().size(), 1);
}

TEST_F(AlmanacWiringTest, ADayOfTheMonthGridOpensTheAlmanacForThatDayAtTheTimeOfDay) {
    window->monthGrid()->writeTodaysMonth();
    QTest::mouseClick(window->monthGrid()->cell(1), Qt::LeftButton);
    const AlmanacWindow* almanac = AlmanacWindow::Find(*window);
    ASSERT_NE(almanac, nullptr);
    EXPECT_EQ(state().almanacTime, MakeDateTime(2014, 9, 28, 13, 5, 9));
    EXPECT_TRUE(almanac->wnls()->toPlainText().contains("所测时间：公历2014年9月28日13时5分9秒"));
    // Its month calendar marks the day it shows, not today.
    EXPECT_EQ(almanac->selectCelBox()->selectedDate(), QDate(2014, 9, 28));
    EXPECT_EQ(almanac->selectCelBox()->monthShown(), 9);

    QTest::mouseClick(window->monthGrid()->cell(10), Qt::LeftButton);  // the window already open
    EXPECT_EQ(almanac->selectCelBox()->selectedDate(), QDate(2014, 10, 7));
    EXPECT_EQ(almanac->selectCelBox()->monthShown(), 10);
}

}  // namespace
}  // namespace lumeo
