// The weather in the real main window, from a provider on 127.0.0.1: the
// calendar page by day and by night rendered into PNG files under the build
// folder (snapshots/) for a look by eye and checked for the weather picture
// at its place, and the weather text re-coloured by saved settings.
#include <QDir>
#include <QFile>
#include <QTest>

#include "platform/animation_box.h"
#include "tests/app/main_window_fixture.h"
#include "tests/weather/weather_server.h"
#include "weather/weather_display.h"

namespace lumeo {
namespace {

class MainWindowWeatherTest : public MainWindowTest {
  protected:
    void WriteDataFiles(const std::string& dataDirectory) override {
        QFile ini(QString::fromStdString(dataDirectory) + QStringLiteral("/lumeo.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Addresses]\nWeatherServerUrl=" + server.BaseUrl().toUtf8() + "\n");
    }

    // Waits for the first run of `tianQiUpdateTime` to show the weather.
    void waitForWeather() {
        const WeatherDisplay* display = window->weatherDisplay();
        ASSERT_TRUE(QTest::qWaitFor([display] { return display->textObject() != -1; }, 30000));
    }

    QImage snapshot(const QString& name) const {
        QDir().mkpath(LUMEO_SNAPSHOT_DIR);
        const QImage image = window->wnlbox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QStringLiteral(LUMEO_SNAPSHOT_DIR "/%1.png").arg(name));
        return image;
    }

    test_support::WeatherServer server;
};

TEST_F(MainWindowWeatherTest, calendarPageShowsTheDaytimeWeather) {
    waitForWeather();
    const QImage shot = snapshot(QStringLiteral("calendar_weather_day"));
    EXPECT_EQ(QColor(shot.pixel(225, 5)), QColor(Qt::yellow));
    EXPECT_EQ(state().settings.weathercity, "安庆");
}

TEST_F(MainWindowWeatherTest, calendarPageShowsTheNightWeather) {
    clock.Set(MakeDateTime(2014, 10, 2, 21, 30, 0));
    waitForWeather();
    const QImage shot = snapshot(QStringLiteral("calendar_weather_night"));
    EXPECT_EQ(QColor(shot.pixel(225, 5)), QColor(Qt::darkBlue));
}

TEST_F(MainWindowWeatherTest, savedSettingsRecolourTheWeatherText) {
    waitForWeather();
    state().settings.weathercolour = 0x00FF0000;
    emit state().settingsSignal.changed();
    const WeatherDisplay* display = window->weatherDisplay();
    EXPECT_EQ(window->wnlbox()->object(display->textObject())->textColor, QColor(Qt::blue));
}

}  // namespace
}  // namespace lumeo
