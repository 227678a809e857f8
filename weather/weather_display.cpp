#include "weather/weather_display.h"

#include <array>

#include "platform/animation_box.h"
#include "platform/colorref.h"
#include "resources/pictures.h"

namespace lumeo {
namespace {

constexpr QPoint kLoadingPlace{200, 80};
constexpr QPoint kOfflinePlace{200, 5};
constexpr QPoint kIconPlace{220, 0};
constexpr QPoint kTextPlace{280, 130};
constexpr int kOfflineShownMs = 5000;
constexpr int kFailureShownMs = 3000;
// How long each loading frame stays: the first as long as the next three,
// the last one, 天气加载中, longest.
constexpr std::array<int, pictures::kWeatherLoadingFrameCount> kLoadingFrameMs{200, 200, 200, 200, 1000};

QPixmap Picture(const char* resource) {
    return QPixmap(QString::fromLatin1(resource));
}

}  // namespace

WeatherDisplay::WeatherDisplay(AnimationBox& wnlbox, const AnimationObject& tqTi, const AppSettings& settings,
                               QObject* parent)
    : QObject(parent), wnlbox_(wnlbox), tqTi_(tqTi), settings_(settings) {}

AnimationObject WeatherDisplay::pictureObject(const QPixmap& picture, QPoint place, int lifetimeMs) const {
    AnimationObject object = tqTi_;
    object.text.clear();
    object.picture = picture;
    object.position = place;
    object.lifetimeMs = lifetimeMs;
    return object;
}

int WeatherDisplay::addPicture(const QPixmap& picture, QPoint place, int lifetimeMs) {
    return wnlbox_.addObject(pictureObject(picture, place, lifetimeMs));
}

void WeatherDisplay::showLoading() {
    AnimationObject object = pictureObject(Picture(pictures::kWeatherLoadingFrames[0]), kLoadingPlace, 0);
    for (std::size_t i = 0; i < pictures::kWeatherLoadingFrameCount; ++i) {
        object.frames.append({Picture(pictures::kWeatherLoadingFrames[i]), kLoadingFrameMs[i]});
    }
    loadingObject_ = wnlbox_.addObject(object);
}

void WeatherDisplay::endLoading() {
    if (loadingObject_ == -1) return;
    wnlbox_.removeObject(loadingObject_);
    loadingObject_ = -1;
}

void WeatherDisplay::showResult(const WeatherResult& result) {
    endLoading();
    if (result.failure == WeatherFailure::Offline) {
        addPicture(Picture(pictures::kOfflineBubble), kOfflinePlace, kOfflineShownMs);
        return;
    }
    if (!result.picture.isNull()) showIcon(result.picture);
    if (result.text) showText(*result.text);
    if (result.failure != WeatherFailure::None) {
        addPicture(Picture(pictures::kWeatherFailedBubble), QPoint(result.failureX, kFailureY), kFailureShownMs);
    }
}

void WeatherDisplay::showIcon(const QImage& picture) {
    const QPixmap pixmap = QPixmap::fromImage(picture);
    if (iconObject_ == -1)
        iconObject_ = addPicture(pixmap, kIconPlace, 0);
    else
        wnlbox_.setObjectPicture(iconObject_, pixmap);
}

void WeatherDisplay::showText(const QString& text) {
    if (textObject_ != -1) {
        wnlbox_.setObjectText(textObject_, text);
        return;
    }
    AnimationObject object = tqTi_;
    object.text = text;
    object.textColor = ToQColor(settings_.weathercolour);
    object.position = kTextPlace;
    textObject_ = wnlbox_.addObject(object);
}

void WeatherDisplay::applyTextColour(std::uint32_t colorref) {
    if (textObject_ != -1) wnlbox_.setObjectTextColor(textObject_, ToQColor(colorref));
}

}  // namespace lumeo
