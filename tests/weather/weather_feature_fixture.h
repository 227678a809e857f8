#pragma once
// A weather feature as the main window runs it, for the tests that start its
// runs as its timer does: a fresh database with the settings row (city 安庆),
// the display in a 390 x 220 wnlbox, a pinned clock and a network state the
// test sets. Each test names its sources through makeFeature.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/animation_box.h"
#include "platform/clock.h"
#include "platform/http_get.h"
#include "platform/named_timer.h"
#include "platform/settings_signal.h"
#include "tests/support/feature_services.h"
#include "weather/weather_display.h"
#include "weather/weather_feature.h"

namespace lumeo {

class WeatherFeatureTest : public ::testing::Test {
  protected:
    explicit WeatherFeatureTest(DateTime now) : base(now) {}

    // The feature and its runner end before the test's own servers and counters.
    void TearDown() override { feature.reset(); }

    // Stores the settings row as the test has set it, city 安庆 first, and makes the display.
    void prepare() {
        if (settings.weathercity.empty()) settings.weathercity = "安庆";
        ASSERT_TRUE(openStore()->InsertSettings(settings));
        wnlbox.setGeometry(0, 0, 390, 220);
        display = std::make_unique<WeatherDisplay>(wnlbox, tqTi, settings);
    }

    // The feature, with its own timer, in the place of any made before.
    void makeFeature(const QString& provider, const QString& forecastApi = QString(),
                     const QString& geocodingApi = QString(), std::function<void()> openSettings = {},
                     std::chrono::milliseconds requestDeadline = HttpGetLimits{}.deadline) {
        feature.reset();
        base.addresses.weatherServerUrl = provider;
        base.addresses.forecastApiUrl = forecastApi;
        base.addresses.geocodingApiUrl = geocodingApi;
        feature = std::make_unique<WeatherFeature>(
            base.services(), *display, WeatherFeature::Options{std::move(openSettings), QString(), requestDeadline});
        timer = feature->timer();
    }

    // One run as the timer handler starts it; every change it handed over is made.
    void runOnce() {
        SetTimerPeriod(*timer, 0);
        feature->startWeatherFetch();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !feature->running(); }, 30000));
        QCoreApplication::sendPostedEvents();
    }

    std::unique_ptr<Store> openStore() const { return base.openStore(); }

    QString weatherText() const {
        const AnimationObject* text = wnlbox.object(display->textObject());
        return text != nullptr ? text->text : QString();
    }

    FeatureServices base;
    FixedClock& clock = base.clock;
    bool& connected = base.connected;
    AppSettings& settings = base.state.settings;
    SettingsSignal& settingsSignal = base.state.settingsSignal;
    AnimationObject tqTi;
    AnimationBox wnlbox;
    QTimer* timer = nullptr;
    std::unique_ptr<WeatherDisplay> display;
    std::unique_ptr<WeatherFeature> feature;
};

}  // namespace lumeo
