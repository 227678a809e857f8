// The weather text fits its area for the longest texts of both sources: lines
// wrap at the area's width, the face shrinks a step where needed, and no
// character is lost.
#include "weather/weather_text_fit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/song_font.h"

namespace lumeo {
namespace {

const QRect kArea(280, 130, 110, 86);
constexpr int kHighestTop = 70;

QFont PanelFont() {
    return SongFont(9);
}

QString WithoutBreaks(QString text) {
    return text.remove(QStringLiteral("\r")).remove(QStringLiteral("\n")).remove(QStringLiteral(" "));
}

TEST(WeatherTextFit, TheLongestTextsOfBothSourcesFitWhole) {
    const QString texts[] = {
        // The provider's night text that used to lose its temperature, and a long day text.
        QStringLiteral("安庆\r\n夜间：多云最低气温：19℃\r\n"),
        QStringLiteral("安庆\r\n白天：雷阵雨转中到大雨最高气温：35℃东北风3-4级转微风\r\n"),
        // The forecast source's longest description, temperature and wind, with a long city.
        QStringLiteral(
            "克孜勒苏柯尔克孜自治州\n白天：雷阵雨伴有冰雹\n最高气温：-12℃\n西北风 12级\n城市：克孜勒苏柯尔克孜自治州"),
        // A city of 30 characters, the most the settings row holds.
        QStringLiteral(
            "甲乙丙丁戊己庚辛壬癸甲乙丙丁戊己庚辛壬癸甲乙丙丁戊己庚辛壬癸\n夜间：雷阵雨伴有冰雹\n最低气温：-40℃\n"
            "西北风 12级\n城市：甲乙丙丁戊己庚辛壬癸甲乙丙丁戊己庚辛壬癸甲乙丙丁戊己庚辛壬癸"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const FittedText fitted = FitWeatherText(text, PanelFont(), kArea, kHighestTop);
        const QFontMetrics metrics(fitted.font);
        for (const QString& line : fitted.text.split(QLatin1Char('\n')))
            EXPECT_LE(metrics.horizontalAdvance(line), kArea.width()) << line.toStdString();
        EXPECT_EQ(WithoutBreaks(fitted.text), WithoutBreaks(text));
        EXPECT_GE(fitted.font.pointSize(), kSmallestWeatherPointSize);
        EXPECT_EQ(fitted.position.x(), kArea.left());
        EXPECT_GE(fitted.position.y(), kHighestTop);
        EXPECT_LE(fitted.position.y() + fitted.size.height(), kArea.bottom() + 1);
        EXPECT_LE(fitted.size.width(), kArea.width());
    }
}

TEST(WeatherTextFit, AShortTextKeepsItsFaceAndPlace) {
    const QString text = QStringLiteral("安庆\n白天：晴\n最高气温：23℃\n微风\n城市：安庆");
    const FittedText fitted = FitWeatherText(text, PanelFont(), kArea, kHighestTop);
    EXPECT_EQ(fitted.text, text);
    EXPECT_EQ(fitted.font.pointSize(), 9);
    EXPECT_EQ(fitted.position, kArea.topLeft());
}

TEST(WeatherTextFit, ALineALittleTooWideTakesASmallerFaceInsteadOfABreak) {
    for (const QString& text : {QStringLiteral("未找到城市：乌鲁木齐"), QStringLiteral("安庆\n白天：雷阵雨伴有冰雹")}) {
        const QFontMetrics panel(PanelFont());
        ASSERT_GT(panel.horizontalAdvance(text.split('\n').last()), kArea.width());
        const FittedText fitted = FitWeatherText(text, PanelFont(), kArea, kHighestTop);
        EXPECT_EQ(fitted.text, text);
        EXPECT_EQ(fitted.font.pointSize(), 8);
        EXPECT_EQ(fitted.position, kArea.topLeft());
    }
}

TEST(WeatherTextFit, ATooLongLineWrapsAndATooTallTextShrinksAStep) {
    const QString line = QStringLiteral("夜间：多云最低气温：19℃东北风3-4级");
    const FittedText wrapped = FitWeatherText(line, PanelFont(), kArea, kHighestTop);
    EXPECT_GE(wrapped.text.count(QLatin1Char('\n')), 1);
    EXPECT_EQ(wrapped.font.pointSize(), 9);

    QString tall;
    for (int i = 0; i < 7; ++i) tall += QStringLiteral("第%1行\n").arg(i);
    const FittedText shrunk = FitWeatherText(tall, PanelFont(), kArea, kHighestTop);
    EXPECT_LT(shrunk.font.pointSize(), 9);
    EXPECT_LE(shrunk.size.height(), kArea.height());
}

}  // namespace
}  // namespace lumeo
