/*
 * Draws a clickable colour swatch. A click opens QColorDialog, and a valid choice is stored and
 * announced through colourChanged; setColour only repaints.
 */
#include "app/colour_picker.h"

#include <QColorDialog>
#include <QPainter>

namespace lumeo {

ColourPicker::ColourPicker(int tag, QWidget* parent) : QAbstractButton(parent), tag_(tag) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("选择颜色"));
    connect(this, &QAbstractButton::clicked, this, &ColourPicker::openColourDialog);
}

void ColourPicker::setColour(ColorRef colour) {
    colour_ = colour;
    update();
}

void ColourPicker::choose(ColorRef colour) {
    setColour(colour);
    emit colourChanged(colour);
}

void ColourPicker::openColourDialog() {
    const QColor chosen = QColorDialog::getColor(ToQColor(colour_), this, QStringLiteral("选择颜色"));
    // Cancelling the dialog returns an invalid colour, which leaves the swatch as it was and emits
    // nothing.
    if (chosen.isValid()) choose(ToColorRef(chosen));
}

void ColourPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Shrinking the rect by one pixel keeps drawRect's outline inside the widget; the colour fill
    // is then inset within a white border.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(frame, Qt::white);
    painter.fillRect(frame.adjusted(3, 3, -2, -2), ToQColor(colour_));
    // A darker outline shows hover or focus.
    painter.setPen(underMouse() || hasFocus() ? QColor(Qt::black) : QColor(Qt::darkGray));
    painter.drawRect(frame);
}

}  // namespace lumeo
