/*
 * Draws the built-in 64 x 64 weather icons from a table of recipes; each recipe names an icon and
 * picks a sun or moon, its size, a cloud style and what falls below. The public lookup matches the
 * name against the table and draws that recipe. It paints the sky, then the cloud, then what
 * falls, so each layer covers the one before. The alert triangle has no recipe and is drawn by a
 * function of its own.
 */
#include "tools/artwork/weather_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <array>
#include <cmath>

#include "resources/pictures.h"
#include "tools/artwork/canvas.h"
#include "tools/artwork/style.h"

namespace lumeo::artwork {
namespace {

constexpr int kSide = pictures::kWeatherIconSide;
constexpr QRgb kCloudLight = qRgb(0xEE, 0xF3, 0xF6);
constexpr QRgb kCloudGrey = qRgb(0xB4, 0xC0, 0xC8);
constexpr QRgb kCloudDark = qRgb(0x7E, 0x8C, 0x97);
constexpr QRgb kRain = qRgb(0x7F, 0xC8, 0xF0);

enum class Sky { kNone, kSun, kMoon };
enum class Cloud { kNone, kLight, kGrey, kDark };
enum class Fall { kNone, kFewDrops, kDrops, kFlakes, kFog, kBolt };

struct Recipe {
    std::string_view icon_name;
    Sky sky;
    bool small_sky;  // the sun or moon peeks out behind the cloud
    Cloud cloud;
    Fall fall;
};

// In the order of pictures::kWeatherIcons.
constexpr std::array<Recipe, 10> kRecipes = {{
    {"weather-clear", Sky::kSun, false, Cloud::kNone, Fall::kNone},
    {"weather-clear-night", Sky::kMoon, false, Cloud::kNone, Fall::kNone},
    {"weather-few-clouds", Sky::kSun, true, Cloud::kLight, Fall::kNone},
    {"weather-few-clouds-night", Sky::kMoon, true, Cloud::kLight, Fall::kNone},
    {"weather-overcast", Sky::kNone, false, Cloud::kGrey, Fall::kNone},
    {"weather-fog", Sky::kNone, false, Cloud::kGrey, Fall::kFog},
    {"weather-showers-scattered", Sky::kSun, true, Cloud::kLight, Fall::kFewDrops},
    {"weather-showers", Sky::kNone, false, Cloud::kGrey, Fall::kDrops},
    {"weather-snow", Sky::kNone, false, Cloud::kLight, Fall::kFlakes},
    {"weather-storm", Sky::kNone, false, Cloud::kDark, Fall::kBolt},
}};
// An icon added to the list without a recipe here makes the build fail.
static_assert(kRecipes.size() + 1 == pictures::kWeatherIcons.size());  // and the alert sign

void DrawSun(QPainter& painter, QPointF centre, qreal radius) {
    // Eight rays every 45 degrees, from 1.3 to 1.75 radii out, with a stroke 0.22 radii wide. At
    // radius 15 they run from 19.5 to 26.25 px out and are 3.3 px wide.
    painter.setPen(QPen(QColor(kGold), radius * 0.22, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 8; ++ray) {
        const qreal angle = ray * M_PI / 4;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * radius * 1.3, centre + direction * radius * 1.75);
    }
    painter.setPen(QPen(QColor(kAmber), 1.2));
    painter.setBrush(QColor(kGold));
    painter.drawEllipse(centre, radius, radius);
}

void DrawMoon(QPainter& painter, QPointF centre, qreal radius) {
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    QPainterPath bite;
    // The bite is a smaller disc moved right and up by 0.55 and 0.35 radii; subtracting it leaves
    // a crescent that opens to the upper right.
    bite.addEllipse(centre + QPointF(radius * 0.55, -radius * 0.35), radius * 0.85, radius * 0.85);
    painter.setPen(QPen(QColor(kAmber), 1.2));
    painter.setBrush(QColor(kGold));
    painter.drawPath(disc.subtracted(bite));
}

QPainterPath CloudPath(QRectF box) {
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath cloud;
    cloud.addEllipse(QPointF(box.left() + w * 0.28, box.top() + h * 0.62), w * 0.22, h * 0.34);
    cloud.addEllipse(QPointF(box.left() + w * 0.52, box.top() + h * 0.42), w * 0.27, h * 0.42);
    cloud.addEllipse(QPointF(box.left() + w * 0.76, box.top() + h * 0.64), w * 0.2, h * 0.32);
    cloud.addRoundedRect(QRectF(box.left() + w * 0.08, box.top() + h * 0.6, w * 0.86, h * 0.4), h * 0.2, h * 0.2);
    // The three lobes and the base overlap; the winding rule and simplified() merge them into one
    // outline, so the stroke in DrawCloud traces only the outer edge and not the seams.
    cloud.setFillRule(Qt::WindingFill);
    return cloud.simplified();
}

void DrawCloud(QPainter& painter, QRectF box, QRgb fill) {
    const QPainterPath cloud = CloudPath(box);
    // The shadow is filled first, so the cloud covers all of it except the strip shifted 1 px
    // right and 1.5 px down.
    painter.fillPath(cloud.translated(1, 1.5), WithAlpha(kThemeDeep, 90));  // a soft shadow
    painter.setPen(QPen(QColor(kThemeDeep), 1.2));
    painter.setBrush(QColor(fill));
    painter.drawPath(cloud);
}

void DrawDrops(QPainter& painter, int count) {
    painter.setPen(QPen(QColor(kRain), 3, Qt::SolidLine, Qt::RoundCap));
    // The drops share 34 px from x 20, each centred in its share. For 2 drops the step is 17 and
    // they sit at x 28.5 and 45.5; every odd-numbered drop reaches 3 px lower.
    const qreal step = 34.0 / count;
    for (int drop = 0; drop < count; ++drop) {
        const qreal x = 20 + step * (drop + 0.5);
        painter.drawLine(QPointF(x, 48), QPointF(x - 3, 57 + (drop % 2) * 3));
    }
}

void DrawFlakes(QPainter& painter) {
    painter.setPen(QPen(QColor(kPaper), 2, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF centre : {QPointF(22, 53), QPointF(34, 58), QPointF(46, 53)}) {
        // Three strokes 60 degrees apart through each centre make a six-armed flake 9 px across,
        // the first stroke upright.
        for (int arm = 0; arm < 3; ++arm) {
            const qreal angle = arm * M_PI / 3 + M_PI / 2;
            const QPointF reach(std::cos(angle) * 4.5, std::sin(angle) * 4.5);
            painter.drawLine(centre - reach, centre + reach);
        }
    }
}

void DrawFog(QPainter& painter) {
    painter.setPen(QPen(QColor(kCloudLight), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(12, 50), QPointF(52, 50));
    painter.drawLine(QPointF(18, 56), QPointF(56, 56));
    painter.drawLine(QPointF(10, 61.5), QPointF(44, 61.5));
}

void DrawBolt(QPainter& painter) {
    QPainterPath bolt;
    bolt.moveTo(36, 40);
    bolt.lineTo(26, 53);
    bolt.lineTo(33, 53);
    bolt.lineTo(28, 63);
    bolt.lineTo(42, 48);
    bolt.lineTo(35, 48);
    bolt.lineTo(40, 40);
    bolt.closeSubpath();
    painter.setPen(QPen(QColor(kAmber), 1));
    painter.setBrush(QColor(kGold));
    painter.drawPath(bolt);
    painter.setPen(QPen(QColor(kRain), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(18, 49), QPointF(15, 56));
    painter.drawLine(QPointF(50, 49), QPointF(47, 56));
}

QImage AlertSign() {
    QImage image = NewCanvas(kSide, kSide);
    QPainter painter(&image);
    SetSmooth(painter);
    QPainterPath triangle;
    triangle.moveTo(32, 8);
    triangle.lineTo(58, 54);
    triangle.lineTo(6, 54);
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(kPaper), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(kAmber));
    painter.drawPath(triangle);
    DrawText(painter, QRectF(6, 20, 52, 34), QStringLiteral("!"), SansFont(28, true), QColor(kPaper));
    return image;
}

QImage Draw(const Recipe& recipe) {
    QImage image = NewCanvas(kSide, kSide);
    QPainter painter(&image);
    SetSmooth(painter);
    const bool alone = recipe.cloud == Cloud::kNone;
    // A lone sun or moon sits in the middle; with a cloud it moves to the upper left, where the
    // cloud painted after it overlaps it.
    const QPointF sky_centre = alone ? QPointF(32, 32) : QPointF(22, 20);
    const qreal sky_radius = recipe.small_sky ? 10 : 15;
    if (recipe.sky == Sky::kSun) DrawSun(painter, sky_centre, sky_radius);
    // The moon uses its own radii, 12 or 20, in place of the sun's 10 or 15.
    if (recipe.sky == Sky::kMoon) DrawMoon(painter, sky_centre, recipe.small_sky ? 12 : 20);
    const bool falls = recipe.fall != Fall::kNone;
    // When something falls the cloud is raised 10 px, so its box ends at y 46 and leaves the rows
    // from y 48 down for drops, flakes, fog or the bolt.
    const QRectF cloud_box = falls ? QRectF(8, 12, 50, 34) : QRectF(8, 22, 50, 34);
    switch (recipe.cloud) {
        case Cloud::kNone:
            break;
        case Cloud::kLight:
            // With a small sky the light cloud shifts 4 px right and 2 px down, uncovering more of
            // the sun or moon.
            DrawCloud(painter, recipe.small_sky ? cloud_box.translated(4, 2) : cloud_box, kCloudLight);
            break;
        case Cloud::kGrey:
            // From the raised box (8, 12, 50, 34) the back cloud's box works out to x 2, y 4, 42
            // wide and 32 tall. It sits up and left of the front cloud, which is moved 2 px right.
            DrawCloud(painter, cloud_box.adjusted(-6, -8, -14, -10), kCloudGrey);  // a second cloud behind
            DrawCloud(painter, cloud_box.translated(2, 0), kCloudLight);
            break;
        case Cloud::kDark:
            DrawCloud(painter, cloud_box.adjusted(-6, -8, -14, -10), kCloudDark);
            DrawCloud(painter, cloud_box.translated(2, 0), kCloudGrey);
            break;
    }
    switch (recipe.fall) {
        case Fall::kNone:
            break;
        case Fall::kFewDrops:
            DrawDrops(painter, 2);
            break;
        case Fall::kDrops:
            DrawDrops(painter, 4);
            break;
        case Fall::kFlakes:
            DrawFlakes(painter);
            break;
        case Fall::kFog:
            DrawFog(painter);
            break;
        case Fall::kBolt:
            DrawBolt(painter);
            break;
    }
    return image;
}

}  // namespace

QImage WeatherIconPicture(std::string_view icon_name) {
    // The alert sign is matched before the table because no recipe covers it; a name found in
    // neither gives a default null image.
    if (icon_name == "weather-severe-alert") return AlertSign();
    for (const Recipe& recipe : kRecipes) {
        if (recipe.icon_name == icon_name) return Draw(recipe);
    }
    return {};
}

}  // namespace lumeo::artwork
