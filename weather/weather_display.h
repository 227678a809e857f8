#pragma once
// The weather's objects in wnlbox: the loading animation while a run works,
// then what the run found: the offline or failure bubble, the weather icon
// and text (made once, then updated). The text is fitted into its area and
// tips its source; with no city set it asks for one, and a click on that
// request is announced. The area always says why it is empty or stale: a
// failed run keeps the last good weather and tips why and since when
// ("天气更新失败：未联网 · 上次更新 08:30"), or, with no weather shown, says
// so in the text; a city not found shows beside the no-weather picture.

#include <QImage>
#include <QObject>
#include <QPoint>
#include <cstdint>

#include "platform/animation_object.h"
#include "store/app_settings.h"
#include "weather/weather_result.h"

namespace lumeo {

class AnimationBox;

class WeatherDisplay : public QObject {
    Q_OBJECT
  public:
    // `tqTi` is the main window's template object, copied for every object
    // made here; the text takes its colour from `settings`.
    WeatherDisplay(AnimationBox& wnlbox, const AnimationObject& tqTi, const AppSettings& settings,
                   QObject* parent = nullptr);

    void showLoading();
    void endLoading();
    // Ends the loading animation and shows what a run found: the offline
    // bubble; else the new picture and text, then the failure bubble. The
    // bubbles show only `withBubble`.
    void showResult(const WeatherResult& result, bool withBubble = true);
    // No city is set: the text asks for one, and no picture shows.
    void showCityRequest();
    // The weather is off: `reason` in one line, no picture.
    void showOff(const QString& reason);

    // Gives the weather text object the colour `colorref` (0x00BBGGRR), as
    // saved settings do; nothing before the first weather text.
    void applyTextColour(std::uint32_t colorref);

    int iconObject() const { return iconObject_; }        // -1 until the first good picture
    int textObject() const { return textObject_; }        // -1 until the first weather text
    int loadingObject() const { return loadingObject_; }  // -1 when no animation plays
    QString textTip() const { return tip_; }              // the weather text's tip; empty: none

  signals:
    // The city request was clicked.
    void cityRequestClicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showIcon(const QImage& picture);
    void showNamedIcon(const QString& iconName);
    void showText(const QString& text);
    void removeIcon();
    // A failed run: over the weather shown, the tip says why; with none shown, the text does.
    void sayFailure(const QString& reason);
    // A copy of tqTi without text, showing `picture` at `place`; 0 lives on.
    AnimationObject pictureObject(const QPixmap& picture, QPoint place, int lifetimeMs) const;
    int addPicture(const QPixmap& picture, QPoint place, int lifetimeMs);

    AnimationBox& wnlbox_;
    const AnimationObject& tqTi_;
    const AppSettings& settings_;
    int iconObject_ = -1;
    int textObject_ = -1;
    int loadingObject_ = -1;
    QString tip_;
    bool askingForCity_ = false;
    bool showingWeather_ = false;  // the text and icon are a run's weather
    DateTime lastUpdate_ = 0;      // when the weather shown was applied; 0: none yet
};

}  // namespace lumeo
