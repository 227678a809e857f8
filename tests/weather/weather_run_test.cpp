// One weather run at a time, as the timer handler starts it: the worker
// fetches from a provider on 127.0.0.1 and the display's objects, the city
// in the settings and the database, and the timer show what it did.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/animation_box.h"
#include "platform/clock.h"
#include "platform/named_timer.h"
#include "platform/settings_signal.h"
#include "resources/pictures.h"
#include "tests/support/logged_messages.h"
#include "tests/weather/weather_feature_fixture.h"
#include "tests/weather/weather_server.h"
#include "weather/weather_display.h"
#include "weather/weather_feature.h"
#include "weather/weather_fetch.h"

namespace lumeo {
namespace {

using test_support::FixtureResponse;
using test_support::kCityTarget;
using test_support::kDayPictureSize;
using test_support::kForecastTarget;
using test_support::kNightPictureSize;

// Expected weather text for the fixture's page by day: the city, the description and the
// temperature, each ending in CRLF; by night the description and temperature come out on one line.
const QString kDayText = QStringLiteral("安庆\r\n晴\r\n25℃\r\n");
const QString kNightText = QStringLiteral("安庆\r\n多云18℃\r\n");
// From the fixture's 10:00 the next run falls at 18:00:01, so 8 h + 1 s = 28,801 s = 28,801,000
// ms.
constexpr int kDayRetryFromTenMs = (8 * 3600 + 1) * 1000;

class WeatherRunTest : public WeatherFeatureTest {
  protected:
    // Every test starts with the clock at 2014-10-02 10:00:00, in the daytime.
    WeatherRunTest() : WeatherFeatureTest(MakeDateTime(2014, 10, 2, 10, 0, 0)) {}

    void SetUp() override {
        // The colour is read as 0x00BBGGRR: 0x00123456 gives red 0x56, green 0x34, blue 0x12, as
        // the first test checks.
        settings.weathercolour = 0x00123456;
        // Wrapped so that a fatal failure in the fixture's setup ends the test before a feature is
        // made on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(prepare());
        makeFeature(server.BaseUrl());
    }

    // An empty QSize when there is no icon object, so comparing it with a picture size fails
    // instead of dereferencing null.
    QSize iconSize() const {
        const AnimationObject* icon = wnlbox.object(display->iconObject());
        return icon != nullptr ? icon->picture.size() : QSize();
    }
    // The last object made in wnlbox, null when there is none.
    const AnimationObject* lastObject() const {
        return wnlbox.handles().isEmpty() ? nullptr : wnlbox.object(wnlbox.handles().last());
    }
    // True only when the newest object has this picture, place and lifetime; the expected image is
    // converted to the shown picture's format first, so only the pixels are compared.
    bool showsBubble(const char* picture, QPoint place, int lifetimeMs) const {
        const AnimationObject* bubble = lastObject();
        return bubble != nullptr && bubble->position == place && bubble->lifetimeMs == lifetimeMs &&
               bubble->picture.toImage() ==
                   QImage(QString::fromLatin1(picture)).convertToFormat(bubble->picture.toImage().format());
    }
    // Cleared in both the settings and the store, so the run has to find the city again.
    void forgetCity() {
        settings.weathercity.clear();
        openStore()->SaveWeatherCity(settings);
    }
    // Read back through a fresh store, which shows what the next start would load.
    std::string storedCity() const { return openStore()->LoadSettings().weathercity; }

    test_support::WeatherServer server;
};

TEST_F(WeatherRunTest, knownCityAtTenShowsTheDayAndRunsAgainAtEighteen) {
    runOnce();
    // The city is known, so no city page is asked for; at ten only the day picture is fetched and
    // the night one never is.
    EXPECT_EQ(server.RequestedTargets(), (QList<QByteArray>{kForecastTarget, "/d00.png"}));
    // -1 means the loading animation was ended when the run finished.
    EXPECT_EQ(display->loadingObject(), -1);
    EXPECT_EQ(iconSize(), kDayPictureSize);
    EXPECT_EQ(wnlbox.object(display->iconObject())->position, QPoint(220, 0));
    EXPECT_EQ(weatherText(), kDayText);
    EXPECT_EQ(wnlbox.object(display->textObject())->position, QPoint(280, 130));
    EXPECT_EQ(wnlbox.object(display->textObject())->textColor, QColor(0x56, 0x34, 0x12));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), kDayRetryFromTenMs);
}

TEST_F(WeatherRunTest, eveningAndSmallHoursShowTheNightAndRunAgainAtSevenNextDay) {
    // 20:00 + 11 h + 1 s reaches 07:00:01 the next day; 03:00 + 28 h + 1 s reaches 07:00:01 on the
    // following calendar day, not at 07:00 that same morning.
    const std::pair<DateTime, int> cases[] = {{MakeDateTime(2014, 10, 2, 20, 0, 0), (11 * 3600 + 1) * 1000},
                                              {MakeDateTime(2014, 10, 2, 3, 0, 0), (28 * 3600 + 1) * 1000}};
    for (const auto& [now, periodMs] : cases) {
        // Both cases run on the same fixture, so the second run updates the objects made by the
        // first.
        clock.Set(now);
        runOnce();
        EXPECT_EQ(iconSize(), kNightPictureSize);
        EXPECT_EQ(weatherText(), kNightText);
        EXPECT_EQ(timer->interval(), periodMs);
    }
    // The objects are made once and then updated.
    EXPECT_EQ(wnlbox.handles(), (QList<int>{display->iconObject(), display->textObject()}));
}

TEST_F(WeatherRunTest, emptyCityIsFoundOnTheCityPageStoredAndItsWeatherShown) {
    forgetCity();
    runOnce();
    // With no city, the city page itself answers with the weather and no forecast page follows it.
    EXPECT_EQ(server.RequestedTargets(), (QList<QByteArray>{kCityTarget, "/d00.png"}));
    // The detected city lands in both the in-memory settings and the store.
    EXPECT_EQ(settings.weathercity, "安庆");
    EXPECT_EQ(storedCity(), "安庆");
    EXPECT_EQ(weatherText(), kDayText);
    EXPECT_EQ(timer->interval(), kDayRetryFromTenMs);
}

// The job alone, as the runner calls it: one value says what the run found,
// and nothing of the settings or the store is touched.
TEST_F(WeatherRunTest, theRunAnswersOneValueForTheDisplay) {
    // Never set, so the job runs to its end.
    const BackgroundRunner::StopFlag stop{false};
    // The lambda reports whether the machine is online; the clock decides day or night and the
    // next period.
    const WeatherResult day = FetchProviderWeather({server.BaseUrl(), "安庆", [] { return true; }, &clock}, stop);
    EXPECT_EQ(day.failure, WeatherFailure::None);
    EXPECT_EQ(day.text, kDayText);
    EXPECT_EQ(day.picture.size(), kDayPictureSize);
    // A city was given, so nothing is detected.
    EXPECT_EQ(day.detectedCity, "");
    EXPECT_EQ(day.nextRunMs, kDayRetryFromTenMs);

    const WeatherResult found = FetchProviderWeather({server.BaseUrl(), "", [] { return true; }, &clock}, stop);
    EXPECT_EQ(found.detectedCity, "安庆");
    EXPECT_EQ(found.text, kDayText);
    EXPECT_EQ(storedCity(), "安庆");  // the fixture's row, untouched by the job

    // Offline is decided before any request: the server's list below holds only the four requests
    // of the two earlier calls.
    const WeatherResult offline = FetchProviderWeather({server.BaseUrl(), "", [] { return false; }, &clock}, stop);
    EXPECT_EQ(offline.failure, WeatherFailure::Offline);
    EXPECT_FALSE(offline.text.has_value());
    EXPECT_TRUE(offline.picture.isNull());
    EXPECT_EQ(offline.nextRunMs, kWeatherOfflineRetryMs);
    EXPECT_EQ(server.RequestedTargets(), (QList<QByteArray>{kForecastTarget, "/d00.png", kCityTarget, "/d00.png"}));
}

TEST_F(WeatherRunTest, offlineShowsTheOfflineBubbleAndRetriesInThirtySeconds) {
    // The fixture's connectivity answer is false, so the run makes no request at all.
    connected = false;
    runOnce();
    EXPECT_TRUE(server.RequestedTargets().isEmpty());
    EXPECT_EQ(display->loadingObject(), -1);
    EXPECT_TRUE(showsBubble(pictures::kOfflineBubble, {200, 5}, 5000));
    EXPECT_EQ(weatherText().remove(u'\n'),
              QStringLiteral("天气更新失败：未联网"));  // no weather yet: the text says why
    // 30 s is the offline period, the first failure of a streak taking its own period.
    EXPECT_EQ(timer->interval(), 30000);
}

// With no address set the weather is off: with a city saved, the area says so; without one it stays empty.
TEST_F(WeatherRunTest, emptyProviderAddressMakesNoRequestAndSaysWhyWhenACityIsSaved) {
    for (const char* city : {"安庆", ""}) {
        settings.weathercity = city;
        // An empty provider address turns the weather off for this feature.
        makeFeature(QString());
        // The timer is set to a period first, so the check that it stays inactive shows that
        // starting the fetch leaves it stopped.
        SetTimerPeriod(*timer, 0);
        feature->startWeatherFetch();
        EXPECT_FALSE(feature->running());
        // Delivers the queued display updates before the objects are checked.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(server.RequestedTargets().isEmpty());
        EXPECT_FALSE(timer->isActive());
    }
    EXPECT_EQ(weatherText().remove(u'\n'), QStringLiteral("天气已关闭：未设置天气服务地址"));  // wrapped to fit
    EXPECT_EQ(display->textTip(), QStringLiteral("天气已关闭：未设置天气服务地址"));
    EXPECT_EQ(display->iconObject(), -1);
    // The loop's second pass, with no city, adds no object to the one made for the saved city.
    EXPECT_EQ(wnlbox.handles().size(), 1);  // the text, shown once for the city; nothing more without one
}

TEST_F(WeatherRunTest, aCitySavedWhileTheWeatherIsOffIsToldWhy) {
    // No city when the feature is made, so nothing is shown until the settings change arrives.
    settings.weathercity.clear();
    makeFeature(QString());
    settings.weathercity = "安庆";
    // A change signal alone, with no run started, makes the reason appear and leaves the timer
    // stopped.
    emit settingsSignal.changed();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(weatherText().remove(u'\n'), QStringLiteral("天气已关闭：未设置天气服务地址"));
    EXPECT_FALSE(timer->isActive());
}

TEST_F(WeatherRunTest, loadingAnimationPlaysItsFiveFramesWhileTheRunWaits) {
    display->showLoading();
    const AnimationObject* loading = wnlbox.object(display->loadingObject());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->position, QPoint(200, 80));
    // Five frames, the last held for 1000 ms.
    ASSERT_EQ(loading->frames.size(), 5);
    EXPECT_EQ(loading->frames[4].displayMs, 1000);
    EXPECT_EQ(loading->frames[4].picture.toImage(),
              QImage(QString::fromLatin1(pictures::kWeatherLoadingFrames[4]))
                  .convertToFormat(loading->frames[4].picture.toImage().format()));
    // Ending the loading removes its object, leaving wnlbox with no objects.
    display->endLoading();
    EXPECT_TRUE(wnlbox.handles().isEmpty());
}

// A page the provider should not send, after a good run: the failure bubble
// at its place, the retry period, and the last good weather stays.
struct HostileCase {
    // Printed with each failed expectation to tell the cases apart.
    const char* name;
    // Replaces the server's answer for the next run.
    std::function<void(test_support::WeatherServer&)> spoil;
    // The bubble's expected x; its y is always 50.
    int failureX;
    int retryMs;
};

TEST_F(WeatherRunTest, hostileForecastPagesFailAndKeepTheLastGoodWeather) {
    // Two cases expect their bubble at x 150 and the rest at x 200.
    const HostileCase cases[] = {
        {"no markers",
         [](auto& s) { s.ServePage(kForecastTarget, test_support::Gbk(QStringLiteral("<p>维护中</p>"))); }, 200, 3000},
        {"empty", [](auto& s) { s.ServePage(kForecastTarget, {}); }, 200, 3000},
        {"not found",
         [](auto& s) {
             s.Serve(kForecastTarget, {404, "gone", {}});
         },
         200, 3000},
        {"markers in the wrong order",
         [](auto& s) {
             s.ServePage(kForecastTarget, "<div class=\"night\">x<div class=\"day\">http://127.0.0.1/d.png");
         },
         150, 3000},
        {"no picture address",
         [](auto& s) { s.ServePage(kForecastTarget, "<div class=\"day\">sunny<div class=\"night\">"); }, 150, 3000},
        {"closed mid-body",
         [](auto& s) {
             // A good page whose connection is closed before the body has been sent in full.
             s.Serve(kForecastTarget, {200, test_support::Gbk(s.Page()), {}, FixtureResponse::Delivery::CloseMidBody});
         },
         200, 3000},
        {"50 MB", [](auto& s) { s.ServePage(kForecastTarget, QByteArray(50 * 1024 * 1024, 'x')); }, 200, 3000},
    };
    for (const HostileCase& c : cases) {
        // A good run before each case supplies the last good weather and ends any failure streak;
        // without it the next case would be a second failure in a row and its period would double
        // to 6000.
        server.ServePage(kForecastTarget, test_support::Gbk(server.Page()));
        runOnce();
        c.spoil(server);
        runOnce();
        EXPECT_TRUE(showsBubble(pictures::kWeatherFailedBubble, {c.failureX, 50}, 3000)) << c.name;
        EXPECT_EQ(timer->interval(), c.retryMs) << c.name;
        EXPECT_EQ(display->loadingObject(), -1) << c.name;
        EXPECT_EQ(iconSize(), kDayPictureSize) << c.name;
        EXPECT_EQ(weatherText(), kDayText) << c.name;
    }
}

TEST_F(WeatherRunTest, cityPageWithoutCityFailsAndRetriesInTenSeconds) {
    forgetCity();
    // The city page's markup is there, but its span holds no city.
    server.ServePage(kCityTarget, test_support::Gbk(QStringLiteral("<div class=\"tab_hd clearfix\"><h3><span></div>")));
    runOnce();
    EXPECT_TRUE(showsBubble(pictures::kWeatherFailedBubble, {200, 50}, 3000));
    // 10 s is the period for a city that cannot be found, as against 3 s for a bad page.
    EXPECT_EQ(timer->interval(), 10000);
    EXPECT_EQ(settings.weathercity, "");
    EXPECT_EQ(storedCity(), "");
}

TEST_F(WeatherRunTest, refusedConnectionFails) {
    // Port 1 on the loopback address has no listener, so the connection is refused.
    makeFeature(QStringLiteral("http://127.0.0.1:1"));
    runOnce();
    EXPECT_TRUE(showsBubble(pictures::kWeatherFailedBubble, {200, 50}, 3000));
    EXPECT_EQ(timer->interval(), 3000);
}

// A failed run is logged under lumeo.weather with what failed: the fetch and
// its failure, or the page that lacked the weather. A good run logs nothing there.
TEST_F(WeatherRunTest, aFailedRunIsLoggedWithWhatFailed) {
    const QString page = server.BaseUrl() + QStringLiteral("/search.php");
    const struct {
        const char* what;
        FixtureResponse answer;
        QString logged;
    } cases[] = {
        {"server error", {500, "busy", {}}, QStringLiteral("weather run failed: GET ") + page},
        {"no weather on the page",
         {200, test_support::Gbk(QStringLiteral("<p>维护中</p>")), {}},
         QStringLiteral("weather run failed: no weather on the page ") + page},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new log for each case, so one case's message cannot match the next.
        const test_support::LoggedMessages log;
        server.Serve(kForecastTarget, c.answer);
        runOnce();
        EXPECT_TRUE(log.Has(QtWarningMsg, "lumeo.weather", {c.logged})) << log.Dump().toStdString();
    }
    const test_support::LoggedMessages log;
    server.ServePage(kForecastTarget, test_support::Gbk(server.Page()));
    runOnce();
    // Asserted first, since an empty warning log says nothing unless the run really succeeded.
    ASSERT_EQ(weatherText(), kDayText);
    EXPECT_TRUE(log.Texts(QtWarningMsg, "lumeo.weather").isEmpty()) << log.Dump().toStdString();
}

// A provider that keeps failing is asked less and less often, and its bubble
// shows once; a good run brings the day's period back.
TEST_F(WeatherRunTest, failuresInARowBackOffAndShowTheBubbleOnce) {
    // The same 500 answer is given to every run in the loop.
    server.Serve(kForecastTarget, {500, "busy", {}});
    // Each failure in a row doubles the period: 3000, 6000, 12000, 24000 ms.
    const int periods[] = {3000, 6000, 12000, 24000};
    for (const int periodMs : periods) {
        // The object count before the run, to measure what this run alone adds.
        const int before = static_cast<int>(wnlbox.handles().size());
        runOnce();
        EXPECT_EQ(timer->interval(), periodMs);
        // The first failure shows its bubble and, no weather shown yet, its reason as the text.
        EXPECT_EQ(static_cast<int>(wnlbox.handles().size()) - before, periodMs == 3000 ? 2 : 0) << periodMs;
    }
    server.ServePage(kForecastTarget, test_support::Gbk(server.Page()));
    runOnce();
    // A good run resets the streak and goes back to the day's period.
    EXPECT_EQ(timer->interval(), kDayRetryFromTenMs);
    server.Serve(kForecastTarget, {500, "busy", {}});
    runOnce();
    // After the reset the next failure counts as a first failure again: 3000 ms and a fresh
    // bubble.
    EXPECT_EQ(timer->interval(), 3000);
    EXPECT_TRUE(showsBubble(pictures::kWeatherFailedBubble, {200, 50}, 3000));
}

TEST_F(WeatherRunTest, unterminatedTagShowsThePictureThenFails) {
    // The day section has its picture and description, but an unterminated "<b" comes before the
    // night marker.
    server.ServePage(
        kForecastTarget,
        test_support::Gbk(QStringLiteral("<div class=\"day\"><img src=\"%1/d00.png\"><p>晴</p><b<div class=\"night\">")
                              .arg(server.BaseUrl())));
    runOnce();
    EXPECT_EQ(iconSize(), kDayPictureSize);
    EXPECT_EQ(weatherText().remove(u'\n'), QStringLiteral("天气更新失败：天气数据无法读取"));
    EXPECT_TRUE(showsBubble(pictures::kWeatherFailedBubble, {200, 50}, 3000));
    EXPECT_EQ(timer->interval(), 3000);
}

TEST_F(WeatherRunTest, badPicturesLeaveTheIconAndTheTextIsStillUpdated) {
    const std::pair<const char*, FixtureResponse> cases[] = {
        {"not found", {404, {}, {}}},
        {"garbage", {200, QByteArray(3000, '\x5a'), {{"Content-Type", "image/png"}}}},
        {"too large to show", {200, test_support::Png({600, 600}, Qt::red), {}}},
        {"over the byte cap", {200, QByteArray(2 * 1024 * 1024, '\x89'), {}}},
    };
    // A first good run shows the day icon, so each case can show that a bad picture leaves it in
    // place.
    runOnce();
    for (const auto& [name, answer] : cases) {
        server.Serve("/d00.png", answer);
        // The case's name replaces the description, so the text proves this run's page was read.
        server.ServePage(kForecastTarget,
                         test_support::Gbk(server.Page().replace(QStringLiteral("晴"), QString::fromUtf8(name))));
        runOnce();
        EXPECT_EQ(iconSize(), kDayPictureSize) << name;
        EXPECT_EQ(weatherText(), QStringLiteral("安庆\r\n%1\r\n25℃\r\n").arg(QString::fromUtf8(name))) << name;
        // A bad picture does not count as a failure: the period stays the day's.
        EXPECT_EQ(timer->interval(), kDayRetryFromTenMs) << name;
    }
}

TEST_F(WeatherRunTest, savedColourIsGivenToTheWeatherText) {
    // Before any run there is no text object, so applying a colour must do nothing.
    display->applyTextColour(0x000000FF);  // nothing to colour yet
    runOnce();
    // 0x000000FF in the same 0x00BBGGRR order gives pure red.
    display->applyTextColour(0x000000FF);
    EXPECT_EQ(wnlbox.object(display->textObject())->textColor, QColor(Qt::red));
}

TEST_F(WeatherRunTest, quittingStopsARunThatWaitsForASlowServer) {
    // The body drips out slowly, so the run is still waiting when the feature goes.
    server.Serve(kForecastTarget, {200, QByteArray(1000, 'x'), {}, FixtureResponse::Delivery::Drip});
    SetTimerPeriod(*timer, 0);
    feature->startWeatherFetch();
    // The request has reached the server, so the run is in flight when the feature is reset.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.RequestedTargets().isEmpty(); }, 10000));
    const QPointer<QTimer> runTimer = timer;
    feature.reset();  // told to stop and waited for
    // The feature owned the timer, so the fixture's pointer would dangle after the reset.
    timer = nullptr;
    EXPECT_TRUE(runTimer.isNull());  // the feature's timer went with it
    // Any result posted by the stopped run would be delivered here; no text object appearing shows
    // that none reached the display.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(display->textObject(), -1);
}

}  // namespace
}  // namespace lumeo
