#include "views/holiday_marks.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/animation_box.h"
#include "platform/colorref.h"
#include "platform/song_font.h"
#include "state/app_state.h"

namespace lumeo {
namespace {

// The grid's right edge: the last column's cells reach past the box.
const int kGridRight = GridLineAt(kGridLines - 1).x2;

QString MarkText(DayKind kind) {
    const std::string_view text = DayKindText(kind);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::optional<HolidayMark> ShownHolidayMark(const AppState& state, int year, int month, int day) {
    if (!state.showHolidays) return std::nullopt;
    return state.holidays.MarkOf(year, month, day);
}

QPixmap HolidayBadge(DayKind kind, const QFont& font) {
    const QString text = MarkText(kind);
    const QFontMetrics metrics(font);
    QPixmap badge(metrics.horizontalAdvance(text) + 2, metrics.height());
    badge.fill(ToQColor(HolidayMarkColour(kind)));
    QPainter painter(&badge);
    painter.setFont(font);
    painter.setPen(ToQColor(kMarkGlyphColour));
    painter.drawText(badge.rect(), Qt::AlignCenter, text);
    return badge;
}

HolidayMarks::HolidayMarks(AnimationBox& ylBox) : ylBox_(ylBox) {
    pattern_.font = SongFont(9);
    pattern_.font.setPixelSize(kMarkFontPixels);
    // Unsmoothed, the glyph keeps its full contrast on the small box.
    pattern_.font.setStyleStrategy(QFont::NoAntialias);
}

void HolidayMarks::Show(int k, const std::optional<HolidayMark>& mark) {
    const auto index = static_cast<std::size_t>(k - 1);
    int& object = objects_[index];
    std::optional<DayKind>& kind = kinds_[index];
    if (!mark) {
        if (object != 0) ylBox_.removeObject(object);
        object = 0;
        kind.reset();
        return;
    }
    if (object != 0 && kind == mark->kind) return;
    if (object != 0) ylBox_.removeObject(object);
    kind = mark->kind;
    const GridRect cell = CellRect(k);
    AnimationObject added = pattern_;
    added.picture = HolidayBadge(mark->kind, pattern_.font);
    const int right = std::min(cell.x + cell.width, kGridRight);
    added.position = QPoint(right - added.picture.width() - 1, cell.y + 1);
    object = ylBox_.addObject(added);
}

}  // namespace lumeo
