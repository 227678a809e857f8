#include "views/day_number_place.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>

#include "platform/song_font.h"
#include "views/today_texts.h"

namespace lumeo {
namespace {

// Where the glyphs of `text` land when a text object in `font` stands at `topLeft`.
QRect InkOf(const QString& text, const QFont& font, QPoint topLeft) {
    const QFontMetrics metrics(font);
    return metrics.tightBoundingRect(text).translated(topLeft.x(), topLeft.y() + metrics.ascent());
}

// The box of a one-line text object, as the panel's box lays it out.
QRect BoxOf(const QString& text, const QFont& font, QPoint topLeft) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, 4096, 4096), Qt::AlignLeft | Qt::AlignTop, text)
        .translated(topLeft);
}

TEST(DayNumberPlace, EveryInstalledSongFaceKeepsTheDigitsAboveTheWeekdayLine) {
    const TodaySlotLayout& weekday = *TodaySlotLayoutOf(kWeekdaySlot);
    const TodaySlotLayout& yearMonth = *TodaySlotLayoutOf(kYearMonthSlot);
    const QPoint weekdayTopLeft(weekday.position.x, weekday.position.y);
    int faces = 0;
    for (const QString& family : SongFamilies()) {
        if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive)) continue;
        ++faces;
        QFont dayFont(family, TodaySlotLayoutOf(kDayNumberSlot)->fontPoints);
        const QFont lineFont(family, weekday.fontPoints);
        const QRect weekdayBox = BoxOf(QStringLiteral("星期三"), lineFont, weekdayTopLeft);
        const QRect yearMonthBox =
            BoxOf(QStringLiteral("2014年10月"), lineFont, QPoint(yearMonth.position.x, yearMonth.position.y));
        for (const int day : {8, 28}) {
            const PanelPoint designed = DayNumberPosition(day);
            const QPoint place = DayNumberPlace(designed, dayFont, weekday.position.y);
            const QRect ink = InkOf(QString::number(day), dayFont, place);
            const std::string what = family.toStdString() + " day " + std::to_string(day);
            EXPECT_EQ(place.x(), designed.x) << what;
            EXPECT_LE(place.y(), designed.y) << what;
            EXPECT_FALSE(ink.intersects(weekdayBox)) << what;
            EXPECT_LT(ink.bottom(), weekdayBox.top()) << what;
            EXPECT_GT(ink.top(), yearMonthBox.top()) << what;  // still below the year-and-month line's top
        }
    }
    EXPECT_GT(faces, 0) << "no face of the Song list is installed";
}

TEST(DayNumberPlace, AShortFaceKeepsTheDesignedPlace) {
    QFont small(SongFont(12));  // digits a quarter of the height cannot reach the weekday line
    EXPECT_EQ(DayNumberPlace({56, 20}, small, 80), QPoint(56, 20));
}

}  // namespace
}  // namespace lumeo
