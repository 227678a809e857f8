/*
 * Keeps the weather's objects in wnlbox: a loading animation, an icon, a text object and
 * short-lived bubbles, holding the lasting ones' handles as -1 while absent. showResult ends the
 * loading animation, then applies a run's picture, text and failure. sayFailure decides whether a
 * failure goes into the tip over weather already shown or into the text itself. The icon and text
 * objects are created on first use and updated in place afterwards. An event filter on wnlbox
 * shows the tip over the text or icon and announces left clicks on the city request.
 */
#include "weather/weather_display.h"

#include <QHelpEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <array>

#include "platform/animation_box.h"
#include "platform/colorref.h"
#include "platform/built_in_picture.h"
#include "resources/pictures.h"
#include "weather/weather_failure.h"
#include "weather/weather_text_fit.h"

namespace lumeo {
namespace {

constexpr QPoint kLoadingPlace{200, 80};
constexpr QPoint kOfflinePlace{200, 5};
constexpr QPoint kIconPlace{220, 0};
// The weather text's area: from its place to the box's right edge and 4
// pixels above its bottom (390 x 220); a text too tall for it rises, but
// stays below the weather picture.
constexpr QRect kTextArea{280, 130, 110, 86};
// The text's top may rise no higher than 6 pixels below the weather picture's bottom edge.
constexpr int kHighestTextTop = kIconPlace.y() + pictures::kWeatherIconSide + 6;
constexpr char kCityRequest[] = "设置城市后显示天气";
constexpr int kOfflineShownMs = 5000;
constexpr int kFailureShownMs = 3000;
// How long each loading frame stays: the first as long as the next three,
// the last one, 天气加载中, longest.
constexpr std::array<int, pictures::kWeatherLoadingFrameCount> kLoadingFrameMs{200, 200, 200, 200, 1000};

// The desktop icon theme's picture of that name at the weather picture's
// size, else the built-in one; the alert sign for a name of neither.
QPixmap NamedPicture(const QString& iconName) {
    constexpr QSize kSide(pictures::kWeatherIconSide, pictures::kWeatherIconSide);
    const QIcon themed = QIcon::fromTheme(iconName);
    if (!themed.isNull()) {
        const QPixmap picture = themed.pixmap(kSide);
        if (!picture.isNull()) return picture;
    }
    const auto& icons = pictures::kWeatherIcons;
    const auto builtIn = std::find_if(icons.begin(), icons.end(), [&](const pictures::WeatherIcon& icon) {
        return iconName == QLatin1String(icon.icon_name);
    });
    // With no matching name this uses the last entry's resource, so kWeatherIcons must not be
    // empty.
    return BuiltInPixmap(builtIn != icons.end() ? builtIn->resource_path : icons.back().resource_path);
}

}  // namespace

WeatherDisplay::WeatherDisplay(AnimationBox& wnlbox, const AnimationObject& tqTi, const AppSettings& settings,
                               QObject* parent)
    : QObject(parent), wnlbox_(wnlbox), tqTi_(tqTi), settings_(settings) {
    wnlbox_.installEventFilter(this);
}

AnimationObject WeatherDisplay::pictureObject(const QPixmap& picture, QPoint place, int lifetimeMs) const {
    // Copying the template keeps every other setting of tqTi for the picture.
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
    // Frame 0 is both the starting picture and the first listed frame. A lifetime of 0 keeps the
    // animation until endLoading removes it.
    AnimationObject object = pictureObject(BuiltInPixmap(pictures::kWeatherLoadingFrames[0]), kLoadingPlace, 0);
    for (std::size_t i = 0; i < pictures::kWeatherLoadingFrameCount; ++i) {
        object.frames.append({BuiltInPixmap(pictures::kWeatherLoadingFrames[i]), kLoadingFrameMs[i]});
    }
    loadingObject_ = wnlbox_.addObject(object);
}

void WeatherDisplay::endLoading() {
    // Does nothing when no animation plays, so callers may end loading repeatedly.
    if (loadingObject_ == -1) return;
    wnlbox_.removeObject(loadingObject_);
    loadingObject_ = -1;
}

void WeatherDisplay::showResult(const WeatherResult& result, bool withBubble) {
    endLoading();
    // Offline leaves the shown icon and text untouched; only the tip or text wording changes.
    if (result.failure == WeatherFailure::Offline) {
        sayFailure(result.failureReason);
        if (withBubble) addPicture(BuiltInPixmap(pictures::kOfflineBubble), kOfflinePlace, kOfflineShownMs);
        return;
    }
    if (!result.picture.isNull()) showIcon(result.picture);
    // When a run gives both a picture and an icon name, the named icon is applied second and wins.
    if (!result.iconName.isEmpty()) showNamedIcon(result.iconName);
    if (result.text) {
        showText(*result.text);
        tip_ = result.tip;
        askingForCity_ = false;
        // A text with a failure (such as a city not found) is shown but not counted as weather, so
        // lastUpdate_ keeps the last good run's time.
        showingWeather_ = result.failure == WeatherFailure::None;
        if (showingWeather_) lastUpdate_ = result.appliedAt;
    }
    if (result.failure == WeatherFailure::None) return;
    if (result.text) {
        tip_ = WeatherFailureTip(result.failureReason, 0);  // the run's own text says what failed (未找到城市：…)
    } else {
        sayFailure(result.failureReason);
    }
    if (withBubble) {
        // The failure bubble's x comes from the run; its y is always kFailureY.
        addPicture(BuiltInPixmap(pictures::kWeatherFailedBubble), QPoint(result.failureX, kFailureY), kFailureShownMs);
    }
}

void WeatherDisplay::sayFailure(const QString& reason) {
    if (showingWeather_) {
        // Weather stays on screen; only the tip changes, and it carries the time of the last good
        // update.
        tip_ = WeatherFailureTip(reason, lastUpdate_);
        return;
    }
    tip_ = WeatherFailureTip(reason, 0);
    // With no weather shown, the failure tip becomes the text itself.
    showText(tip_);
    askingForCity_ = false;
}

void WeatherDisplay::showCityRequest() {
    endLoading();
    removeIcon();
    showText(QString::fromUtf8(kCityRequest));
    tip_.clear();
    askingForCity_ = true;
    showingWeather_ = false;
}

void WeatherDisplay::showOff(const QString& reason) {
    endLoading();
    removeIcon();
    showText(reason);
    tip_ = reason;
    askingForCity_ = false;
    showingWeather_ = false;
}

void WeatherDisplay::removeIcon() {
    if (iconObject_ != -1) wnlbox_.removeObject(iconObject_);
    iconObject_ = -1;
}

void WeatherDisplay::showNamedIcon(const QString& iconName) {
    showIcon(NamedPicture(iconName).toImage());
}

void WeatherDisplay::showIcon(const QImage& picture) {
    const QPixmap pixmap = QPixmap::fromImage(picture);
    // Created once at kIconPlace and living on; later pictures replace it in place, keeping its
    // handle.
    if (iconObject_ == -1)
        iconObject_ = addPicture(pixmap, kIconPlace, 0);
    else
        wnlbox_.setObjectPicture(iconObject_, pixmap);
}

void WeatherDisplay::showText(const QString& text) {
    const FittedText fitted = FitWeatherText(text, tqTi_.font, kTextArea, kHighestTextTop);
    // An existing text object gets the fitted font, position and text without being recreated.
    if (textObject_ != -1) {
        wnlbox_.setObjectFont(textObject_, fitted.font);
        wnlbox_.moveObject(textObject_, fitted.position);
        wnlbox_.setObjectText(textObject_, fitted.text);
        return;
    }
    AnimationObject object = tqTi_;
    object.text = fitted.text;
    object.font = fitted.font;
    // The colour is read from settings only at creation; later changes come through
    // applyTextColour.
    object.textColor = ToQColor(settings_.weathercolour);
    object.position = fitted.position;
    textObject_ = wnlbox_.addObject(object);
}

bool WeatherDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &wnlbox_) return false;
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int handle = wnlbox_.objectAt(help->pos());
        // Handle 0 counts as no object. Returning false leaves tooltips elsewhere, or with an
        // empty tip, to wnlbox.
        if (tip_.isEmpty() || handle == 0 || (handle != textObject_ && handle != iconObject_)) return false;
        QToolTip::showText(help->globalPos(), tip_, &wnlbox_);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && askingForCity_) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left-button release on the text object while it asks for a city emits the signal;
        // the event still passes on to wnlbox.
        if (mouse->button() == Qt::LeftButton && wnlbox_.objectAt(mouse->position().toPoint()) == textObject_)
            emit cityRequestClicked();
    }
    return false;
}

void WeatherDisplay::applyTextColour(std::uint32_t colorref) {
    // A colour set before the first weather text has no effect; the text later takes its colour
    // from settings.
    if (textObject_ != -1) wnlbox_.setObjectTextColor(textObject_, ToQColor(colorref));
}

}  // namespace lumeo
