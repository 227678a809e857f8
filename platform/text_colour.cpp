#include "platform/text_colour.h"

#include <QPalette>
#include <QWidget>

namespace lumeo {

void SetTextColour(QWidget& widget, ColorRef colour) {
    const QColor wanted = ToQColor(colour);
    if (widget.palette().color(QPalette::WindowText) == wanted) return;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, wanted);
    widget.setPalette(palette);
}

}  // namespace lumeo
