#include "views/holiday_marks.h"

#include <QFontMetrics>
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

HolidayMarks::HolidayMarks(AnimationBox& ylBox) : ylBox_(ylBox) {
    pattern_.font = SongFont(9);
    pattern_.font.setPixelSize(kMarkFontPixels);
}

void HolidayMarks::Show(int k, const std::optional<HolidayMark>& mark) {
    int& object = objects_[static_cast<std::size_t>(k - 1)];
    if (!mark) {
        if (object != 0) ylBox_.removeObject(object);
        object = 0;
        return;
    }
    const QString text = MarkText(mark->kind);
    const QColor colour = ToQColor(HolidayMarkColour(mark->kind));
    if (object != 0) {
        ylBox_.setObjectText(object, text);
        ylBox_.setObjectTextColor(object, colour);
        return;
    }
    const GridRect cell = CellRect(k);
    const int right = std::min(cell.x + cell.width, kGridRight);
    AnimationObject added = pattern_;
    added.text = text;
    added.textColor = colour;
    added.position = QPoint(right - QFontMetrics(pattern_.font).horizontalAdvance(text) - 1, cell.y + 1);
    object = ylBox_.addObject(added);
}

}  // namespace lumeo
