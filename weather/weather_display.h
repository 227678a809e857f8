#pragma once
// The weather's objects in wnlbox and the changes a weather run makes on the
// user-interface thread: the loading animation, the offline and failure
// pictures, the weather icon and text (made once, then updated), the city in
// the settings row and the period of `tianQiUpdateTime`.

#include <QImage>
#include <QObject>
#include <QPoint>
#include <cstdint>
#include <string>

#include "platform/animation_object.h"
#include "store/app_settings.h"

class QTimer;

namespace lumeo {

class AnimationBox;

class WeatherDisplay : public QObject {
    Q_OBJECT
  public:
    // `tqTi` is the main window's template object, copied for every object made here.
    WeatherDisplay(AnimationBox& wnlbox, const AnimationObject& tqTi, QTimer& tianQiUpdateTime, AppSettings& settings,
                   QObject* parent = nullptr);

    void ShowLoading();
    void EndLoading();
    void ShowOffline();       // ends the loading animation first
    void ShowFailure(int x);  // ends the loading animation first; at (x, 50)
    void ShowIcon(const QImage& picture);
    void ShowText(const QString& text);
    void KeepCity(const std::string& city);
    void SetPeriod(int periodMs);

    // Gives the weather text object the colour `colorref` (0x00BBGGRR), as
    // saved settings do; nothing before the first weather text.
    void ApplyTextColour(std::uint32_t colorref);

    int iconObject() const { return iconObject_; }        // -1 until the first good picture
    int textObject() const { return textObject_; }        // -1 until the first weather text
    int loadingObject() const { return loadingObject_; }  // -1 when no animation plays

  private:
    // A copy of tqTi without text, showing `picture` at `place`; 0 lives on.
    AnimationObject pictureObject(const QPixmap& picture, QPoint place, int lifetimeMs) const;
    int addPicture(const QPixmap& picture, QPoint place, int lifetimeMs);

    AnimationBox& wnlbox_;
    const AnimationObject& tqTi_;
    QTimer& tianQiUpdateTime_;
    AppSettings& settings_;
    int iconObject_ = -1;
    int textObject_ = -1;
    int loadingObject_ = -1;
};

}  // namespace lumeo
