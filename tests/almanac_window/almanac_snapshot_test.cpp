// Renders the almanac window for 2014-10-02 14:30 into a PNG file under the
// build folder (snapshots/) for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTextBrowser>

#include "almanac_window/almanac_window.h"
#include "platform/clock.h"

namespace lumeo {
namespace {

TEST(AlmanacSnapshot, WindowForTheSecondOfOctober2014) {
    QWidget mainWindow(nullptr, Qt::FramelessWindowHint);
    FixedClock clock(MakeDateTime(2014, 10, 2, 14, 30, 0));
    DateTime almanacTime = 0;
    const AlmanacContext context{almanacTime, clock, {"http://home.test/", "http://sections.test/"}};
    AlmanacWindow* window = OpenAlmanacAt(mainWindow, context, clock.Now());
    ASSERT_NE(window, nullptr);

    const QImage shot = window->grab().toImage();
    QDir().mkpath(LUMEO_SNAPSHOT_DIR);
    ASSERT_TRUE(shot.save(LUMEO_SNAPSHOT_DIR "/almanac_2014-10-02_1430.png"));
    EXPECT_EQ(shot.size(), QSize(880, 600));
    EXPECT_TRUE(window->wnls()->toPlainText().contains("2014年10月2日14时30分"));
}

}  // namespace
}  // namespace lumeo
