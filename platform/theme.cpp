#include "platform/theme.h"

#include <QPalette>
#include <QWidget>

#include "platform/colorref.h"

namespace lumeo {

void FillWithTheme(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(kThemeColour));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace lumeo
