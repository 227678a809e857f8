// Weather runs over the public forecast API on 127.0.0.1, as the timer starts
// them: the recorded answers become the weather text and picture, the city's
// place is kept, a failing API backs off and the last good weather stays.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/animation_box.h"
#include "platform/clock.h"
#include "platform/named_timer.h"
#include "platform/settings_signal.h"
#include "resources/pictures.h"
#include "tests/support/local_http_server.h"
#include "tests/weather/weather_feature_fixture.h"
#include "weather/forecast_fetch.h"
#include "weather/forecast_urls.h"
#include "weather/weather_failure.h"
#include "weather/weather_display.h"
#include "weather/weather_feature.h"

namespace lumeo {
namespace {

using test_support::FixtureResponse;

const QString kDayText = QStringLiteral("安庆\n白天：小雨\n最高气温：23℃\n东风 4级\n城市：安庆");
const QString kNightText = QStringLiteral("安庆\n夜间：多云\n最低气温：19℃\n北风 3级\n城市：安庆");
const WeatherPlace kAnqing{"安庆", 30.51365, 117.04723};
// From 13:05:09 to 18:00:01.
constexpr int kDayPeriodMs = (4 * 3600 + 54 * 60 + 52) * 1000;

QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(LUMEO_WEATHER_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "/path?query" of an address on the test server.
QByteArray Target(const QUrl& url) {
    return url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
}

class ForecastRunTest : public WeatherFeatureTest {
  protected:
    ForecastRunTest() : WeatherFeatureTest(MakeDateTime(2014, 10, 2, 13, 5, 9)) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare());
        serveJson(geocodingTarget("安庆"), Fixture("geocoding_anqing.json"));
        serveJson(forecastTarget(kAnqing), Fixture("forecast_anqing.json"));
        makeFeature();
    }

    QByteArray geocodingTarget(const char* city) const {
        return Target(GeocodingRequestUrl(geocodingApi(), QString::fromUtf8(city)));
    }
    QByteArray forecastTarget(const WeatherPlace& place) const {
        return Target(ForecastRequestUrl(forecastApi(), place.latitude, place.longitude));
    }
    QString geocodingApi() const { return server.BaseUrl() + QStringLiteral("/v1/search"); }
    QString forecastApi() const { return server.BaseUrl() + QStringLiteral("/v1/forecast"); }
    void serveJson(const QByteArray& target, const QByteArray& body, int status = 200) {
        server.Serve(target, {status, body, {{"Content-Type", "application/json"}}});
    }

    void makeFeature() {
        WeatherFeatureTest::makeFeature(QString(), forecastApi(), geocodingApi(), [this] { ++settingsOpened; },
                                        std::chrono::milliseconds(1500));
    }

    QImage iconPicture() const {
        const AnimationObject* icon = wnlbox.object(display->iconObject());
        return icon != nullptr ? icon->picture.toImage() : QImage();
    }
    // What the display shows for an icon name: the theme's picture where it has one, else the built-in one.
    static QImage ExpectedIcon(const char* iconName, const char* builtIn) {
        const QString name = QString::fromLatin1(iconName);
        const QSize side(pictures::kWeatherIconSide, pictures::kWeatherIconSide);
        return (QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name).pixmap(side) : QPixmap(QString::fromLatin1(builtIn)))
            .toImage();
    }
    int bubbles() const {
        int count = 0;
        for (const int handle : wnlbox.handles()) count += wnlbox.object(handle)->lifetimeMs > 0 ? 1 : 0;
        return count;
    }
    WeatherPlace storedPlace() const {
        return openStore()->LoadWeatherPlace();
    }

    test_support::LocalHttpServer server;
    int settingsOpened = 0;
};

TEST_F(ForecastRunTest, aTypedCityShowsTodaysWeatherAndKeepsItsPlace) {
    EXPECT_EQ(feature->source(), WeatherSource::kForecastApi);
    runOnce();
    EXPECT_EQ(server.RequestedTargets(), (QList<QByteArray>{geocodingTarget("安庆"), forecastTarget(kAnqing)}));
    EXPECT_EQ(weatherText(), kDayText);
    EXPECT_EQ(wnlbox.object(display->textObject())->position, QPoint(280, 130));
    EXPECT_EQ(wnlbox.object(display->iconObject())->position, QPoint(220, 0));
    EXPECT_EQ(iconPicture(), ExpectedIcon("weather-showers-scattered", ":/pictures/weather_showers_scattered.png")
                                 .convertToFormat(iconPicture().format()));
    EXPECT_TRUE(display->textTip().endsWith(QStringLiteral("天气数据：Open-Meteo.com")));
    EXPECT_EQ(storedPlace(), kAnqing);
    EXPECT_EQ(timer->interval(), kDayPeriodMs);
    EXPECT_EQ(display->loadingObject(), -1);

    // The next run, and the next start of the program, ask for the forecast only.
    clock.Set(MakeDateTime(2014, 10, 2, 20, 0, 0));
    runOnce();
    makeFeature();
    runOnce();
    EXPECT_EQ(server.RequestedTargets(), (QList<QByteArray>{geocodingTarget("安庆"), forecastTarget(kAnqing),
                                                            forecastTarget(kAnqing), forecastTarget(kAnqing)}));
    EXPECT_EQ(weatherText(), kNightText);
    EXPECT_EQ(timer->interval(), (11 * 3600 + 1) * 1000);
    EXPECT_EQ(iconPicture(), ExpectedIcon("weather-few-clouds-night", ":/pictures/weather_few_clouds_night.png")
                                 .convertToFormat(iconPicture().format()));
}

// Another program holding the database: the run reads and writes it off the UI thread, the weather shows,
// and the place it could not store is stored by the next run.
TEST_F(ForecastRunTest, aPlaceThatCannotBeStoredNowIsStoredByTheNextRun) {
    {
        RawConnection holder(openStore()->DatabaseFile());
        ASSERT_TRUE(holder.Execute("BEGIN IMMEDIATE"));
        runOnce();
        EXPECT_EQ(weatherText(), kDayText);
        ASSERT_TRUE(feature->unsaved().place);
        EXPECT_EQ(*feature->unsaved().place, kAnqing);
    }
    EXPECT_EQ(storedPlace(), WeatherPlace{});
    runOnce();
    EXPECT_FALSE(feature->unsaved().place);
    EXPECT_EQ(storedPlace(), kAnqing);
    EXPECT_EQ(server.RequestedTargets(), (QList<QByteArray>{geocodingTarget("安庆"), forecastTarget(kAnqing),
                                                            forecastTarget(kAnqing)}));
}

// A source that fails after good weather: the weather stays, and its tip says why and since when.
TEST_F(ForecastRunTest, aFailingSourceKeepsTheLastWeatherAndItsTipSaysWhyAndSinceWhen) {
    runOnce();
    ASSERT_EQ(weatherText(), kDayText);
    clock.Set(MakeDateTime(2014, 10, 2, 14, 30, 0));
    serveJson(forecastTarget(kAnqing), "busy", 500);
    runOnce();
    EXPECT_EQ(weatherText(), kDayText);
    EXPECT_EQ(display->textTip(), QStringLiteral("天气更新失败：天气服务没有回应 · 上次更新 13:05"));
    serveJson(forecastTarget(kAnqing), "{\"hourly\":1}");
    runOnce();
    EXPECT_EQ(display->textTip(), QStringLiteral("天气更新失败：天气数据无法读取 · 上次更新 13:05"));
    connected = false;
    runOnce();
    EXPECT_EQ(display->textTip(), QStringLiteral("天气更新失败：未联网 · 上次更新 13:05"));
}

TEST(WeatherFailure, AFetchSaysWhetherTheModuleOrTheAnswerFailed) {
    HttpResponse noAnswer;
    noAnswer.failure = QStringLiteral("status 500");
    EXPECT_EQ(FetchFailureReason(noAnswer), QStringLiteral("天气服务没有回应"));
    HttpResponse noModule;
    noModule.failure = QStringLiteral("the network module is not installed");
    noModule.moduleMissing = true;
    EXPECT_EQ(FetchFailureReason(noModule), QStringLiteral("网络模块缺失或已损坏"));
    EXPECT_EQ(WeatherFailureTip(QStringLiteral("未联网"), 0), QStringLiteral("天气更新失败：未联网"));
    EXPECT_EQ(WeatherFailureTip(QStringLiteral("未联网"), MakeDateTime(2014, 10, 2, 8, 5, 59)),
              QStringLiteral("天气更新失败：未联网 · 上次更新 08:05"));
}

// A kept place off the globe is not asked for: the city is looked up again.
TEST_F(ForecastRunTest, aKeptPlaceOffTheGlobeIsLookedUpAgain) {
    ASSERT_TRUE(openStore()->SaveWeatherPlace({"安庆", 1e308, 117.0}));
    makeFeature();
    runOnce();
    EXPECT_EQ(server.RequestedTargets(), (QList<QByteArray>{geocodingTarget("安庆"), forecastTarget(kAnqing)}));
    EXPECT_EQ(storedPlace(), kAnqing);
    EXPECT_EQ(weatherText(), kDayText);
}

// A city fourteen hours behind China (UTC-6) at 13:05 Beijing time: 23:05 there the evening before, its night,
// and the next run at its 07:00:01.
TEST_F(ForecastRunTest, theSectionGoesByTheCitysClockNotTheMachines) {
    QByteArray behind = Fixture("forecast_anqing.json");
    ASSERT_TRUE(behind.contains("\"utc_offset_seconds\":28800"));
    behind.replace("\"utc_offset_seconds\":28800", "\"utc_offset_seconds\":-21600");
    serveJson(forecastTarget(kAnqing), behind);
    runOnce();
    EXPECT_TRUE(weatherText().startsWith(QStringLiteral("安庆\n夜间："))) << weatherText().toStdString();
    EXPECT_EQ(timer->interval(), (7 * 3600 + 54 * 60 + 52) * 1000);
}

TEST_F(ForecastRunTest, aCityTheGeocodingDoesNotKnowSaysSoAndRetries) {
    runOnce();
    settings.weathercity = "无名城";
    serveJson(geocodingTarget("无名城"), Fixture("geocoding_none.json"));
    emit settingsSignal.changed();  // saved: asked for at once
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    runOnce();
    EXPECT_EQ(server.RequestedTargets().last(), geocodingTarget("无名城"));
    EXPECT_EQ(weatherText(), QStringLiteral("未找到城市：无名城"));
    // Not the weather of the city before beside it: the no-weather picture.
    EXPECT_EQ(iconPicture(), ExpectedIcon("weather-none-available", ":/pictures/weather_severe_alert.png")
                                 .convertToFormat(iconPicture().format()));
    EXPECT_EQ(display->textTip(), QStringLiteral("天气更新失败：未找到城市"));
    EXPECT_EQ(bubbles(), 1);
    EXPECT_EQ(timer->interval(), 10000);
    EXPECT_EQ(storedPlace(), kAnqing);  // the place of the city before stays until another is found
}

TEST_F(ForecastRunTest, withoutACityNothingIsAskedAndTheTextLeadsToTheSettings) {
    settings.weathercity.clear();
    runOnce();
    EXPECT_TRUE(server.RequestedTargets().isEmpty());
    EXPECT_EQ(weatherText(), QStringLiteral("设置城市后显示天气"));
    EXPECT_EQ(display->iconObject(), -1);
    EXPECT_FALSE(timer->isActive());

    const QPoint onText = wnlbox.objectRect(display->textObject()).center();
    QTest::mouseClick(&wnlbox, Qt::LeftButton, {}, onText);
    EXPECT_EQ(settingsOpened, 1);

    settings.weathercity = "安庆";
    emit settingsSignal.changed();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(timer->interval(), 1000);
    runOnce();
    EXPECT_EQ(weatherText(), kDayText);
    QTest::mouseClick(&wnlbox, Qt::LeftButton, {}, wnlbox.objectRect(display->textObject()).center());
    EXPECT_EQ(settingsOpened, 1);  // the weather itself opens nothing
}

// Answers the API should not send, each after a good run: the failure bubble,
// the retry period, and the last good weather stays.
TEST_F(ForecastRunTest, badAnswersFailAndKeepTheLastGoodWeather) {
    const QByteArray good = Fixture("forecast_anqing.json");
    const std::pair<const char*, FixtureResponse> cases[] = {
        {"HTTP 500", {500, "{\"error\":true}", {}}},
        {"cut body", {200, good, {}, FixtureResponse::Delivery::CloseMidBody}},
        {"50 MB", {200, QByteArray(50 * 1024 * 1024, ' '), {}}},
        {"unequal lists", {200, Fixture("forecast_unequal.json"), {}}},
        {"wrong types", {200, Fixture("forecast_wrong_types.json"), {}}},
        {"no hour of today", {200, QByteArray(good).replace("2014-10-02T", "2014-10-09T"), {}}},
        {"slow drip", {200, Fixture("forecast_anqing.json"), {}, FixtureResponse::Delivery::Drip}},
    };
    for (const auto& [name, answer] : cases) {
        serveJson(forecastTarget(kAnqing), Fixture("forecast_anqing.json"));
        runOnce();
        ASSERT_EQ(weatherText(), kDayText) << name;
        server.Serve(forecastTarget(kAnqing), answer);

        // The UI thread keeps its clock ticking while the run waits.
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(50);
        const int bubblesBefore = bubbles();
        runOnce();
        EXPECT_EQ(bubbles(), bubblesBefore + 1) << name;
        EXPECT_EQ(timer->interval(), 3000) << name;
        EXPECT_EQ(display->loadingObject(), -1) << name;
        EXPECT_EQ(weatherText(), kDayText) << name;
        if (QByteArray(name) == "slow drip") {
            EXPECT_GE(ticks, 10) << name;
        }
    }
}

TEST_F(ForecastRunTest, aFailingApiBacksOffToHalfAnHourAndShowsOneBubble) {
    serveJson(forecastTarget(kAnqing), "{}", 500);
    std::vector<int> periods;
    for (int run = 0; run < 12; ++run) {
        runOnce();
        periods.push_back(timer->interval());
    }
    EXPECT_EQ(periods, (std::vector<int>{3000, 6000, 12000, 24000, 48000, 96000, 192000, 384000, 768000, 1536000,
                                         1800000, 1800000}));
    EXPECT_EQ(bubbles(), 1);
    EXPECT_EQ(feature->failuresInARow(), 12);

    serveJson(forecastTarget(kAnqing), Fixture("forecast_anqing.json"));
    runOnce();
    EXPECT_EQ(timer->interval(), kDayPeriodMs);
    EXPECT_EQ(weatherText(), kDayText);
    EXPECT_EQ(feature->failuresInARow(), 0);

    connected = false;  // offline: its own period, doubled from there, its bubble once
    runOnce();
    runOnce();
    EXPECT_EQ(timer->interval(), 60000);
    EXPECT_EQ(weatherText(), kDayText);
}

TEST_F(ForecastRunTest, aProviderNamedKeepsThePagesAndBothEmptyMeansNoWeather) {
    EXPECT_EQ(ChooseWeatherSource(QStringLiteral("http://127.0.0.1:1"), forecastApi()), WeatherSource::kProviderPages);
    EXPECT_EQ(ChooseWeatherSource(QString(), forecastApi()), WeatherSource::kForecastApi);
    EXPECT_EQ(ChooseWeatherSource(QStringLiteral(" "), QString()), WeatherSource::kOff);
}

// The job alone: it touches no store, and a place found is handed back even
// when the forecast then fails, so that the next run asks for the forecast only.
TEST_F(ForecastRunTest, theRunAnswersOneValueWithThePlaceItFound) {
    serveJson(forecastTarget(kAnqing), "{}", 500);
    const BackgroundRunner::StopFlag stop{false};
    const ForecastWeatherRequest request{forecastApi(), geocodingApi(),      "安庆",
                                         std::nullopt,  [] { return true; }, &clock};
    const WeatherResult failed = FetchForecastWeather(request, stop);
    EXPECT_EQ(failed.failure, WeatherFailure::Page);
    EXPECT_EQ(failed.place, kAnqing);
    EXPECT_FALSE(failed.text.has_value());
    EXPECT_EQ(storedPlace(), WeatherPlace{});
}

}  // namespace
}  // namespace lumeo
