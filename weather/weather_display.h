#pragma once
// The weather's objects in wnlbox: the loading animation while a run works,
// then what the run found: the offline or failure bubble, the weather icon
// and text (made once, then updated).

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
    // bubble; else the new picture and text, then the failure bubble.
    void showResult(const WeatherResult& result);

    // Gives the weather text object the colour `colorref` (0x00BBGGRR), as
    // saved settings do; nothing before the first weather text.
    void applyTextColour(std::uint32_t colorref);

    int iconObject() const { return iconObject_; }        // -1 until the first good picture
    int textObject() const { return textObject_; }        // -1 until the first weather text
    int loadingObject() const { return loadingObject_; }  // -1 when no animation plays

  private:
    void showIcon(const QImage& picture);
    void showText(const QString& text);
    // A copy of tqTi without text, showing `picture` at `place`; 0 lives on.
    AnimationObject pictureObject(const QPixmap& picture, QPoint place, int lifetimeMs) const;
    int addPicture(const QPixmap& picture, QPoint place, int lifetimeMs);

    AnimationBox& wnlbox_;
    const AnimationObject& tqTi_;
    const AppSettings& settings_;
    int iconObject_ = -1;
    int textObject_ = -1;
    int loadingObject_ = -1;
};

}  // namespace lumeo
