/*
 * Picks the font families for the pictures once per process and builds fonts from them. Each
 * family getter caches the first of its preferred families that the font database lists, else the
 * first family of a writing system. The font makers apply that family, a pixel size, a weight and
 * full hinting.
 */
#include "tools/artwork/style.h"

#include <QFontDatabase>
#include <QStringList>

namespace lumeo::artwork {
namespace {

QString FirstInstalled(const QStringList& preferred, QFontDatabase::WritingSystem fallback_system) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : preferred) {
        if (installed.contains(family)) return family;
    }
    // If no preferred family is installed and the writing system lists no family either, the
    // family is the empty string.
    const QStringList fallback = QFontDatabase::families(fallback_system);
    return fallback.isEmpty() ? QString() : fallback.front();
}

QFont MakeFont(const QString& family, int pixel_size, bool bold) {
    QFont font(family);
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

QString SongFamily() {
    // The static is set on the first call only, so a font installed later in the run is not picked
    // up.
    static const QString family =
        FirstInstalled({"SimSun", "Noto Serif CJK SC", "AR PL UMing CN"}, QFontDatabase::SimplifiedChinese);
    return family;
}

QString SansFamily() {
    static const QString family = FirstInstalled({"DejaVu Sans", "Noto Sans CJK SC"}, QFontDatabase::Latin);
    return family;
}

QFont SongFont(int pixel_size, bool bold) {
    return MakeFont(SongFamily(), pixel_size, bold);
}

QFont SansFont(int pixel_size, bool bold) {
    return MakeFont(SansFamily(), pixel_size, bold);
}

}  // namespace lumeo::artwork
