/*
 * Picks a Song-style family once, at the first call, and builds fonts of it at the asked size and
 * normal weight.
 */
#include "views/song_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace lumeo {
namespace {

// Song-style faces, most wanted first.
constexpr std::array<const char*, 4> kSongFamilies = {"宋体", "SimSun", "Noto Serif CJK SC", "AR PL UMing CN"};

// Listed names match installed ones ignoring case; failing all, the first Simplified Chinese
// family, or the first listed name when there is none.
QString ChooseSongFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const char* family : kSongFamilies) {
        if (installed.contains(QString::fromUtf8(family), Qt::CaseInsensitive)) return QString::fromUtf8(family);
    }
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    return chinese.isEmpty() ? QString::fromUtf8(kSongFamilies.front()) : chinese.front();
}

}  // namespace

QFont SongFont(int pointSize) {
    static const QString family = ChooseSongFamily();  // the installed faces do not change while we run
    QFont font(family, pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace lumeo
