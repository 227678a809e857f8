// The calendar page of the real main window with the weather shown, by day
// and by night, from a provider on 127.0.0.1: rendered into PNG files under
// the build folder (snapshots/) for a look by eye, and checked for the
// weather picture at its place.
#include <QDir>
#include <QFile>
#include <QTest>

#include "platform/animation_box.h"
#include "tests/app/main_window_fixture.h"
#include "tests/weather/weather_server.h"
#include "weather/weather_display.h"

namespace lumeo {
namespace {

class WeatherSnapshotTest : public MainWindowTest {
  protected:
    void WriteDataFiles(const std::string& dataDirectory) override {
        QFile ini(QString::fromStdString(dataDirectory) + QStringLiteral("/lumeo.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Addresses]\nWeatherServerUrl=" + server.BaseUrl().toUtf8() + "\n");
    }

    // Waits for the first run of `tianQiUpdateTime` to show the weather, then renders wnlbox.
    QImage snapshotOfWeather(const QString& name) {
        const WeatherDisplay* display = window->weatherDisplay();
        EXPECT_TRUE(QTest::qWaitFor([display] { return display->textObject() != -1; }, 30000));
        QDir().mkpath(LUMEO_SNAPSHOT_DIR);
        const QImage image = window->wnlbox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QStringLiteral(LUMEO_SNAPSHOT_DIR "/%1.png").arg(name));
        return image;
    }

    test_support::WeatherServer server;
};

TEST_F(WeatherSnapshotTest, calendarPageShowsTheDaytimeWeather) {
    const QImage shot = snapshotOfWeather(QStringLiteral("calendar_weather_day"));
    EXPECT_EQ(QColor(shot.pixel(225, 5)), QColor(Qt::yellow));
    EXPECT_EQ(state().settings.weathercity, "安庆");
}

TEST_F(WeatherSnapshotTest, calendarPageShowsTheNightWeather) {
    clock.Set(MakeDateTime(2014, 10, 2, 21, 30, 0));
    const QImage shot = snapshotOfWeather(QStringLiteral("calendar_weather_night"));
    EXPECT_EQ(QColor(shot.pixel(225, 5)), QColor(Qt::darkBlue));
}

}  // namespace
}  // namespace lumeo
