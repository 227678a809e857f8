#include "views/reminder_marks.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/animation_box.h"
#include "platform/colorref.h"
#include "platform/song_font.h"

namespace lumeo {
namespace {

constexpr int kMarkPixels = 9;
constexpr ColorRef kMarkColour = 0x008A50D0;  // a rose, apart from the holiday marks' colours
constexpr ColorRef kGlyphColour = 0x00FFFFFF;

// The glyph, light and unsmoothed, on a small box of the mark's colour, as the
// holiday badges are drawn, so that it reads on any cell background.
QPixmap MarkPicture(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QPixmap picture(metrics.horizontalAdvance(text) + 2, metrics.height());
    picture.fill(ToQColor(kMarkColour));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(ToQColor(kGlyphColour));
    painter.drawText(picture.rect(), Qt::AlignCenter, text);
    return picture;
}

}  // namespace

QString ReminderMarkText(const std::vector<ReminderOnDay>& onDay) {
    if (onDay.empty()) return {};
    const bool birthday = std::ranges::any_of(
        onDay, [](const ReminderOnDay& each) { return each.reminder->rule.count == ReminderCount::kAge; });
    return birthday ? QStringLiteral("寿") : QStringLiteral("忆");
}

std::string ReminderTipLines(const std::vector<ReminderOnDay>& onDay) {
    std::string lines;
    for (const ReminderOnDay& each : onDay) {
        if (!lines.empty()) lines += "\r\n";
        lines += "提醒：" + ReminderTitleInYear(each.reminder->title, each.reminder->rule, each.ruleYear);
    }
    return lines;
}

ReminderMarks::ReminderMarks(AnimationBox& ylBox) : ylBox_(ylBox) {
    pattern_.font = SongFont(9);
    pattern_.font.setPixelSize(kMarkPixels);
    pattern_.font.setStyleStrategy(QFont::NoAntialias);
}

void ReminderMarks::Show(int k, const QString& mark) {
    const auto index = static_cast<std::size_t>(k - 1);
    int& object = objects_[index];
    if (object != 0 && marks_[index] == mark) return;
    if (object != 0) ylBox_.removeObject(object);
    object = 0;
    marks_[index] = mark;
    if (mark.isEmpty()) return;
    const GridRect cell = CellRect(k);
    AnimationObject added = pattern_;
    added.picture = MarkPicture(mark, pattern_.font);
    added.position = QPoint(cell.x + 3, cell.y + 1);  // inside the today marker's frame
    object = ylBox_.addObject(added);
}

}  // namespace lumeo
