#include "weather/weather_text_fit.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

#include "platform/line_breaks.h"

namespace lumeo {
namespace {

// The lines of `text`, broken at "\r\n" or "\n".
QStringList Paragraphs(const QString& text) {
    return QtLineBreaks(text).split(QLatin1Char('\n'));
}

// The lines as they wrap at `width` in `font`: at word boundaries where there
// are any, else between any two characters (Chinese text).
QStringList WrappedLines(const QStringList& paragraphs, const QFont& font, int width) {
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

// The room `lines` take when drawn in `font` as one text.
QSize LinesRoom(const QStringList& lines, const QFont& font) {
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return {width, static_cast<int>(lines.size()) * metrics.lineSpacing()};
}

}  // namespace

FittedText FitWeatherText(const QString& text, const QFont& font, const QRect& area, int highestTop) {
    // A line that is a little too wide takes the face a step smaller rather than a break.
    QFont face = font;
    const QStringList paragraphs = Paragraphs(text);
    for (int step = 0; step <= 1 && face.pointSize() - step >= kSmallestWeatherPointSize; ++step) {
        face.setPointSize(font.pointSize() - step);
        const QSize room = LinesRoom(paragraphs, face);
        if (room.width() <= area.width() && room.height() <= area.height())
            return {step == 0 ? text : paragraphs.join(QLatin1Char('\n')), face, area.topLeft(), room};
    }
    face = font;
    QStringList lines = WrappedLines(paragraphs, face, area.width());
    QSize room = LinesRoom(lines, face);
    while (room.height() > area.height() && face.pointSize() > kSmallestWeatherPointSize) {
        face.setPointSize(face.pointSize() - 1);
        lines = WrappedLines(paragraphs, face, area.width());
        room = LinesRoom(lines, face);
    }
    const int top =
        room.height() <= area.height() ? area.top() : std::max(highestTop, area.top() + area.height() - room.height());
    return {lines.join(QLatin1Char('\n')), face, QPoint(area.left(), top), room};
}

}  // namespace lumeo
