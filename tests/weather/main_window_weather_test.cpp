// The weather in the real main window, from a provider on 127.0.0.1: the
// calendar page by day and by night rendered into PNG files under the build
// folder (snapshots/) for a look by eye and checked for the weather picture
// at its place, and the weather text re-coloured by saved settings. Then the
// public forecast API on 127.0.0.1, from a fresh start with no city to the
// painted weather of the city typed into the settings window.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "app/settings_window.h"
#include "platform/animation_box.h"
#include "platform/picture_button.h"
#include "tests/app/main_window_fixture.h"
#include "tests/weather/weather_server.h"
#include "weather/forecast_urls.h"
#include "weather/weather_display.h"
#include "weather/weather_feature.h"

namespace lumeo {
namespace {

class MainWindowWeatherTest : public MainWindowTest {
  protected:
    void WriteDataFiles(const std::string& dataDirectory) override {
        QFile ini(QString::fromStdString(dataDirectory) + QStringLiteral("/lumeo.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(kOfflineAddresses);
        ini.write("WeatherServerUrl=" + server.BaseUrl().toUtf8() + "\n");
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

QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(LUMEO_WEATHER_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MainWindowForecastTest : public MainWindowTest {
  protected:
    void WriteDataFiles(const std::string& dataDirectory) override {
        const QString forecast = server.BaseUrl() + QStringLiteral("/v1/forecast");
        const QString geocoding = server.BaseUrl() + QStringLiteral("/v1/search");
        const auto target = [](const QUrl& url) { return url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority); };
        server.Serve(target(GeocodingRequestUrl(geocoding, QStringLiteral("安庆"))),
                     {200, Fixture("geocoding_anqing.json"), {}});
        server.Serve(target(ForecastRequestUrl(forecast, 30.51365, 117.04723)),
                     {200, Fixture("forecast_anqing.json"), {}});
        QFile ini(QString::fromStdString(dataDirectory) + QStringLiteral("/lumeo.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(kOfflineAddresses);
        ini.write("ForecastApiUrl=" + forecast.toUtf8() + "\nGeocodingApiUrl=" + geocoding.toUtf8() + "\n");
    }

    QString weatherText() const {
        const AnimationObject* text = window->wnlbox()->object(window->weatherDisplay()->textObject());
        return text != nullptr ? text->text : QString();
    }

    test_support::LocalHttpServer server;
};

TEST_F(MainWindowForecastTest, aFreshStartAsksForACityAndThenPaintsItsWeather) {
    const WeatherDisplay* display = window->weatherDisplay();
    ASSERT_TRUE(QTest::qWaitFor([this] { return weatherText() == QStringLiteral("设置城市后显示天气"); }, 10000));
    EXPECT_TRUE(server.RequestedTargets().isEmpty());

    // A click on the request opens the settings window; the city typed there is asked for at once.
    QTest::mouseClick(window->wnlbox(), Qt::LeftButton, {},
                      window->wnlbox()->objectRect(display->textObject()).center());
    auto* settings = window->findChild<SettingsWindow*>();
    ASSERT_NE(settings, nullptr);
    settings->cityBox()->setText(QStringLiteral("安庆市"));
    settings->saveSetButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return weatherText().startsWith(QStringLiteral("安庆\n白天：")); }, 30000));
    EXPECT_EQ(weatherText(), QStringLiteral("安庆\n白天：小雨\n最高气温：23℃\n东风 4级\n城市：安庆"));
    EXPECT_EQ(server.RequestedTargets().size(), 2);
    EXPECT_EQ(feature<WeatherFeature>()->timer()->interval(), (4 * 3600 + 54 * 60 + 52) * 1000);

    // Painted: the text in its colour inside its place, the picture at the weather picture's place.
    QDir().mkpath(LUMEO_SNAPSHOT_DIR);
    const QImage shot = window->wnlbox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.save(QStringLiteral(LUMEO_SNAPSHOT_DIR "/calendar_forecast_day.png"));
    const QRect textRect = window->wnlbox()->objectRect(display->textObject());
    EXPECT_TRUE(QRect(0, 0, 390, 220).contains(textRect));
    // Glyph pixels: well apart from the background picture under them.
    const QImage ground = window->wnlbox()->background().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(ground.size(), shot.size());
    int inked = 0;
    for (int y = textRect.top(); y <= textRect.bottom(); ++y) {
        for (int x = textRect.left(); x <= textRect.right(); ++x) {
            const QRgb painted = shot.pixel(x, y);
            const QRgb under = ground.pixel(x, y);
            inked += std::abs(qGray(painted) - qGray(under)) > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 50);
    EXPECT_EQ(window->wnlbox()->objectRect(display->iconObject()).topLeft(), QPoint(220, 0));
}

}  // namespace
}  // namespace lumeo
