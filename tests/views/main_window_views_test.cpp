// The today panel and the month page inside the main window: built at its
// creation, reached through the month button and the tray command.
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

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

}  // namespace
}  // namespace lumeo
