#include "app/chime.h"

#include <QImage>

#include "app/chime_window.h"
#include "app/hourly_chime.h"
#include "resources/pictures.h"
#include "tests/app/main_window_fixture.h"

namespace lumeo {
namespace {

TEST(ChimeDelay, CountsWholeSecondsToTheNextFullHour) {
    struct Case {
        DateTime now;
        int delayMs;
    };
    const Case cases[] = {
        {MakeDateTime(2014, 10, 2, 10, 59, 59), 1000},
        {MakeDateTime(2014, 10, 2, 11, 0, 0), 3600000},
        {MakeDateTime(2014, 10, 2, 11, 30, 1), 1799000},
        {MakeDateTime(2014, 12, 31, 23, 59, 59), 1000},  // into the next day and year
    };
    for (const Case& c : cases) EXPECT_EQ(ChimeDelayMs(c.now), c.delayMs) << SplitDateTime(c.now).hour;
}

TEST(ChimePlacement, AboveTheVisibleMainWindowElseAboveTheScreenBottom) {
    EXPECT_EQ(ChimeWindowRect({1920, 1080}, true, 752), QRect(1780, 692, 140, 60));
    EXPECT_EQ(ChimeWindowRect({1920, 1080}, false, 752), QRect(1780, 980, 140, 60));
}

using ChimeWindowTest = MainWindowTest;

TEST_F(ChimeWindowTest, CreationArmsTheChimeForTheNextHour) {
    EXPECT_TRUE(timer("zhentime")->isActive());
    EXPECT_EQ(timer("zhentime")->interval(), (54 * 60 + 51) * 1000);  // from 13:05:09
}

TEST_F(ChimeWindowTest, ShowsTheHoursPictureForFifteenSecondsThenRearms) {
    clock.Set(MakeDateTime(2014, 10, 2, 15, 0, 0));
    window->chime()->chimeTick();

    ChimeWindow* chime = window->chime()->chimeWindow();
    ASSERT_NE(chime, nullptr);
    EXPECT_FALSE(timer("zhentime")->isActive());
    EXPECT_EQ(chime->objectName(), "vomraZhen");
    EXPECT_EQ(chime->hour(), 15);
    EXPECT_EQ(chime->picture(), QImage(pictures::ChimePicture(15)));
    EXPECT_TRUE(chime->closeTimer()->isActive());
    EXPECT_EQ(chime->closeTimer()->interval(), 15000);
    EXPECT_EQ(chime->geometry(), QRect(screenSize().width() - 140, window->y() - 60, 140, 60));

    clock.Set(MakeDateTime(2014, 10, 2, 15, 0, 15));
    QMetaObject::invokeMethod(chime->closeTimer(), "timeout");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->chime()->chimeWindow(), nullptr);
    EXPECT_TRUE(timer("zhentime")->isActive());
    EXPECT_EQ(timer("zhentime")->interval(), 3585000);
}

TEST_F(ChimeWindowTest, WithTheMainWindowHiddenStandsAHundredPixelsAboveTheScreenBottom) {
    window->hideToCorner();
    window->chime()->chimeTick();
    ASSERT_NE(window->chime()->chimeWindow(), nullptr);
    EXPECT_EQ(window->chime()->chimeWindow()->geometry(),
              QRect(screenSize().width() - 140, screenSize().height() - 100, 140, 60));
}

}  // namespace
}  // namespace lumeo
