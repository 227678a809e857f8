#include "resources/pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QString>
#include <utility>
#include <vector>

namespace lumeo::pictures {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlue = 0xFF0000FF;

enum class Key { kNone, kWhiteOutline, kBlueGround };

struct Expected {
    const char* path;
    int width;
    int height;
    Key key;
};

std::vector<Expected> AllPictures() {
    std::vector<Expected> all = {
        {kMainShape, 400, 288, Key::kWhiteOutline},
        {kSettingsShape, 300, 520, Key::kWhiteOutline},
        {kAlmanacShape, 880, 600, Key::kWhiteOutline},
        {kNoteShape, 280, 400, Key::kWhiteOutline},
        {kUpdateBackground, 320, 260, Key::kWhiteOutline},
        {kNewsBackground, 320, 260, Key::kWhiteOutline},
        {kAboutBackground, 320, 360, Key::kWhiteOutline},
        {kCalendarBackground, 390, 220, Key::kNone},
        {kTodayMarker, 53, 28, Key::kNone},
        {kCurrentPageMarker, 20, 20, Key::kNone},
        {kOtherPageMarker, 20, 20, Key::kNone},
        {kLoadingBar, 220, 1, Key::kNone},
        {kPictureOnlyWarning, 280, 60, Key::kNone},
        {kYearRangeWarning, 280, 60, Key::kNone},
        {kWeatherFailedBubble, 120, 120, Key::kNone},
        {kOfflineBubble, 120, 120, Key::kNone},
        {kCloseButton, 22, 22, Key::kNone},
        {kCalendarButton, 25, 25, Key::kNone},
        {kMonthButton, 25, 25, Key::kNone},
        {kAlmanacButton, 25, 25, Key::kNone},
        {kTvButton, 25, 25, Key::kNone},
        {kDeskButton, 25, 25, Key::kNone},
        {kNotesButton, 25, 25, Key::kNone},
        {kSettingsButton, 25, 25, Key::kNone},
        {kHomeButton, 25, 25, Key::kNone},
        {kComputerButton, 25, 25, Key::kNone},
        {kControlPanelButton, 25, 25, Key::kNone},
        {kCalculatorButton, 25, 25, Key::kNone},
        {kNotepadButton, 25, 25, Key::kNone},
        {kBackYearButton, 20, 20, Key::kNone},
        {kBackMonthButton, 20, 20, Key::kNone},
        {kNextMonthButton, 20, 20, Key::kNone},
        {kNextYearButton, 20, 20, Key::kNone},
        {kGoTodayButton, 20, 20, Key::kNone},
        {kAddShortcutButton, 24, 24, Key::kNone},
        {kRefreshShortcutsButton, 24, 24, Key::kNone},
        {kSaveNoteButton, 108, 28, Key::kNone},
        {kSaveNoteNextStartButton, 148, 28, Key::kNone},
        {kClearNoteButton, 60, 28, Key::kNone},
        {kSaveSettingsButton, 88, 28, Key::kNone},
        {kRestoreDefaultsButton, 88, 28, Key::kNone},
        {kSelectPictureButton, 60, 28, Key::kNone},
        {kTrayIcon, 32, 32, Key::kNone},
        {kAppIcon, 256, 256, Key::kNone},
        {kAppIconSmall, 48, 48, Key::kNone},
    };
    for (const char* frame : kWeatherLoadingFrames) all.push_back({frame, 50, 20, Key::kNone});
    for (const WeatherIcon& icon : kWeatherIcons)
        all.push_back({icon.resource_path, kWeatherIconSide, kWeatherIconSide, Key::kNone});
    for (const char* hour : kChimePictures) all.push_back({hour, 140, 60, Key::kBlueGround});
    return all;
}

QImage Load(const char* path) {
    return QImage(QString::fromUtf8(path)).convertToFormat(QImage::Format_ARGB32);
}

TEST(PicturesTest, everyPictureLoadsAtItsSize) {
    for (const Expected& picture : AllPictures()) {
        SCOPED_TRACE(picture.path);
        const QImage image = Load(picture.path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), picture.width);
        EXPECT_EQ(image.height(), picture.height);
    }
}

TEST(PicturesTest, resourceFolderHoldsOnlyNamedPictures) {
    QSet<QString> named;
    for (const Expected& picture : AllPictures()) named.insert(QString::fromUtf8(picture.path));
    const QStringList files = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    EXPECT_EQ(files.size(), named.size());
    for (const QString& file : files) {
        EXPECT_TRUE(named.contains(QStringLiteral(":/pictures/") + file)) << file.toStdString();
    }
}

// The outline is cut from the pure white pixels: they must be the rounded corners and nothing else.
TEST(PicturesTest, shapesAreWhiteOnlyInTheirRoundedCorners) {
    constexpr int kCorner = 5;
    for (const Expected& picture : AllPictures()) {
        if (picture.key != Key::kWhiteOutline) continue;
        SCOPED_TRACE(picture.path);
        const QImage image = Load(picture.path);
        const int w = image.width();
        const int h = image.height();
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}}) {
            EXPECT_EQ(image.pixel(x, y), kWhite) << x << "," << y;
        }
        EXPECT_NE(image.pixel(w / 2, h / 2), kWhite);
        int stray_white = 0;
        int see_through = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool in_corner = (x < kCorner || x >= w - kCorner) && (y < kCorner || y >= h - kCorner);
                if (!in_corner && image.pixel(x, y) == kWhite) ++stray_white;
                if (qAlpha(image.pixel(x, y)) != 0xFF) ++see_through;
            }
        }
        EXPECT_EQ(stray_white, 0);
        EXPECT_EQ(see_through, 0);
    }
}

// Pure blue is the chime window's transparent key: the ground is exactly that blue, and no text
// pixel leans towards blue (an antialiased edge blended into the key would leave a blue fringe).
TEST(PicturesTest, chimeHoursAreYellowOnPureBlueWithoutFringes) {
    for (const char* path : kChimePictures) {
        SCOPED_TRACE(path);
        const QImage image = Load(path);
        const int w = image.width();
        const int h = image.height();
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}}) {
            EXPECT_EQ(image.pixel(x, y), kBlue) << x << "," << y;
        }
        int yellow = 0;
        int bluish = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel == kBlue) continue;
                if (qBlue(pixel) >= qRed(pixel)) ++bluish;
                if (qRed(pixel) > 200 && qGreen(pixel) > 160 && qBlue(pixel) < 120) ++yellow;
            }
        }
        EXPECT_EQ(bluish, 0);
        EXPECT_GT(yellow, 200);
    }
}

TEST(PicturesTest, chimePictureFollowsTheHourOfTheDay) {
    EXPECT_STREQ(ChimePicture(0), kChimePictures[0]);
    EXPECT_STREQ(ChimePicture(15), ":/pictures/chime_15.png");
    EXPECT_STREQ(ChimePicture(24), kChimePictures[0]);
    EXPECT_STREQ(ChimePicture(-1), kChimePictures[23]);
    // Every hour has a picture of its own.
    EXPECT_NE(Load(kChimePictures[10]), Load(kChimePictures[11]));
    EXPECT_NE(Load(kChimePictures[1]), Load(kChimePictures[21]));
}

}  // namespace
}  // namespace lumeo::pictures
