/*
 * Checks the hourly chime: the delay to the next full hour, where the chime window is placed, and
 * the tray item that switches the chime and stores the choice under [Panel] HourlyChime. A tick
 * shows a window with that hour's picture and stops the zhentime timer. Closing the window rearms
 * the timer for the next hour only while the chime is on. The fixtures fix the clock, so every
 * expected interval follows from a known time.
 */
#include "app/chime.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QSettings>
#include <fstream>

#include "app/chime_window.h"
#include "app/hourly_chime.h"
#include "app/panel_options.h"
#include "app/tray_handler.h"
#include "platform/window_place.h"
#include "resources/pictures.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/feature_services.h"

namespace lumeo {
namespace {

TEST(ChimeDelay, CountsWholeSecondsToTheNextFullHour) {
    struct Case {
        DateTime now;
        int delayMs;
    };
    // An exact full hour waits a whole hour rather than zero. 11:30:01 leaves 29 minutes 59
    // seconds, which is 1799000 ms.
    const Case cases[] = {
        {MakeDateTime(2014, 10, 2, 10, 59, 59), 1000},
        {MakeDateTime(2014, 10, 2, 11, 0, 0), 3600000},
        {MakeDateTime(2014, 10, 2, 11, 30, 1), 1799000},
        {MakeDateTime(2014, 12, 31, 23, 59, 59), 1000},  // into the next day and year
    };
    for (const Case& c : cases) EXPECT_EQ(ChimeDelayMs(c.now), c.delayMs) << SplitDateTime(c.now).hour;
}

TEST(ChimePlacement, AboveTheVisibleMainWindowElseAboveTheScreenBottom) {
    // The window is 140 by 60 at the right edge, so x = 1920 - 140 = 1780. With the main window
    // visible, its top is the third argument, so y = 752 - 60 = 692.
    EXPECT_EQ(ChimeWindowRect({1920, 1080}, true, 752), QRect(1780, 692, 140, 60));
    // With the main window hidden, its top is not used and the window stands 100 pixels above the
    // screen bottom: y = 1080 - 100 = 980.
    EXPECT_EQ(ChimeWindowRect({1920, 1080}, false, 752), QRect(1780, 980, 140, 60));
}

using ChimeWindowTest = MainWindowTest;

// Finds the tray menu's chime item by its text, or returns null if the menu has none.
QAction* ChimeItem(const QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("整点报时")) return action;
    }
    return nullptr;
}

// 整点报时 in the tray menu switches the chime and is remembered in data/lumeo.ini as [Panel] HourlyChime.
TEST_F(ChimeWindowTest, TheTrayItemSwitchesTheChimeAndTheFileRemembersIt) {
    const QString ini = application().iniPath();
    // The fixture's file already holds true before the item is touched.
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Panel/HourlyChime").toString(), "true");
    QAction* item = ChimeItem(window->tpcd());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    window->tray()->onTrayEvent(3);  // the menu shows the state
    EXPECT_TRUE(item->isChecked());
    window->tpcd()->hide();

    item->trigger();
    // Switching off stops the timer at once and writes false to the file.
    EXPECT_FALSE(timer("zhentime")->isActive());
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Panel/HourlyChime").toString(), "false");
    window->tray()->onTrayEvent(3);
    EXPECT_FALSE(item->isChecked());
    window->tpcd()->hide();
    EXPECT_FALSE(LoadPanelOptions(ini).hourlyChime);  // what the next start reads

    item->trigger();
    EXPECT_TRUE(timer("zhentime")->isActive());
    // Switching back on rearms from the fixture's time of 13:05:09. That leaves 54 minutes 51
    // seconds, or 3291000 ms, to 14:00.
    EXPECT_EQ(timer("zhentime")->interval(), (54 * 60 + 51) * 1000);
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Panel/HourlyChime").toString(), "true");
}

// Switched off in the file, the chime is not armed at the start.
class ChimeSwitchedOffTest : public MainWindowTest {
  protected:
    void WriteDataFiles(const std::string& dataDirectory) override {
        // Writes the offline addresses together with the chime switched off, so the window reads
        // false when it is built.
        std::ofstream(dataDirectory + "lumeo.ini") << kOfflineAddresses << "[Panel]\nHourlyChime=false\n";
    }
};

TEST_F(ChimeSwitchedOffTest, StartsUnarmed) {
    EXPECT_FALSE(timer("zhentime")->isActive());
    QAction* item = ChimeItem(window->tpcd());
    window->tray()->onTrayEvent(3);  // the menu shows the state
    EXPECT_FALSE(item->isChecked());
    window->tpcd()->hide();
}

TEST_F(ChimeWindowTest, CreationArmsTheChimeForTheNextHour) {
    EXPECT_TRUE(timer("zhentime")->isActive());
    EXPECT_EQ(timer("zhentime")->interval(), (54 * 60 + 51) * 1000);  // from 13:05:09
}

// The chime built from the services, beside a stand-in main window.
class HourlyChimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        panel.setGeometry(200, 400, 400, 288);
        base.mainWindow = &panel;
        // HourlyChime is built from the services alone, and the bare panel widget stands in as the
        // main window for placement.
        chime = std::make_unique<HourlyChime>(base.services());
        zhentime = chime->findChild<QTimer*>(QStringLiteral("zhentime"));
        ASSERT_NE(zhentime, nullptr);
    }
    void closeChimeWindow() const {
        // Emits the close timer's timeout at once instead of waiting 15 seconds. It then runs the
        // pending deferred deletions, so the closed window is gone before the next check.
        QMetaObject::invokeMethod(chime->chimeWindow()->closeTimer(), "timeout");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FeatureServices base{MakeDateTime(2014, 10, 2, 13, 5, 9)};
    QWidget panel;
    std::unique_ptr<HourlyChime> chime;
    QTimer* zhentime = nullptr;
};

TEST_F(HourlyChimeTest, ShowsTheHoursPictureForFifteenSecondsAboveTheVisibleMainWindowThenRearms) {
    panel.show();
    base.clock.Set(MakeDateTime(2014, 10, 2, 15, 0, 0));
    // The tick at 15:00:00 shows the window and stops zhentime until that window closes.
    chime->chimeTick();

    ChimeWindow* shown = chime->chimeWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(zhentime->isActive());
    EXPECT_EQ(shown->objectName(), "vomraZhen");
    EXPECT_EQ(shown->hour(), 15);
    EXPECT_EQ(shown->picture(), QImage(pictures::ChimePicture(15)));
    EXPECT_TRUE(shown->closeTimer()->isActive());
    EXPECT_EQ(shown->closeTimer()->interval(), 15000);
    // The panel is shown, so the window sits 60 pixels above the panel's top, at the screen's
    // right edge.
    EXPECT_EQ(shown->geometry(), QRect(WholeScreenArea().width() - 140, panel.y() - 60, 140, 60));

    base.clock.Set(MakeDateTime(2014, 10, 2, 15, 0, 15));
    closeChimeWindow();
    EXPECT_EQ(chime->chimeWindow(), nullptr);
    EXPECT_TRUE(zhentime->isActive());
    // Closed at 15:00:15, the chime rearms for 16:00. That is 59 minutes 45 seconds, or 3585000
    // ms.
    EXPECT_EQ(zhentime->interval(), 3585000);
}

TEST_F(HourlyChimeTest, WithTheMainWindowHiddenStandsAHundredPixelsAboveTheScreenBottom) {
    // The panel was never shown here, so placement falls back to the screen bottom.
    chime->chimeTick();
    ASSERT_NE(chime->chimeWindow(), nullptr);
    const QRect screen = WholeScreenArea();
    EXPECT_EQ(chime->chimeWindow()->geometry(), QRect(screen.width() - 140, screen.height() - 100, 140, 60));
}

TEST_F(HourlyChimeTest, SwitchedOffATickAlreadyDueStillShowsItsHourAndDoesNotRearm) {
    chime->setOn(false);
    EXPECT_FALSE(zhentime->isActive());
    chime->chimeTick();
    ASSERT_NE(chime->chimeWindow(), nullptr);
    closeChimeWindow();
    // A tick that was already due still shows its hour, but with the chime off, closing the window
    // leaves zhentime stopped.
    EXPECT_FALSE(zhentime->isActive());
}

}  // namespace
}  // namespace lumeo
