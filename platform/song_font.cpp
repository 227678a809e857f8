#include "platform/song_font.h"

#include <QFontDatabase>
#include <array>

namespace lumeo {
namespace {

// AR PL UMing comes before Noto Serif CJK because its line box is as short as
// SimSun's: the panel's places were laid out for those metrics, and Noto's
// taller ascent pushes the 48-point day number down onto the weekday below it.
constexpr std::array<const char*, 4> kSongFamilies = {"宋体", "SimSun", "AR PL UMing CN", "Noto Serif CJK SC"};

QString ChooseSongFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : SongFamilies()) {
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    }
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    return chinese.isEmpty() ? QString::fromUtf8(kSongFamilies.front()) : chinese.front();
}

}  // namespace

QStringList SongFamilies() {
    QStringList families;
    for (const char* family : kSongFamilies) families << QString::fromUtf8(family);
    return families;
}

QFont SongFont(int pointSize) {
    static const QString family = ChooseSongFamily();  // the installed faces do not change while we run
    QFont font(family, pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace lumeo
