#include "platform/shaped_window.h"

#include <QBitmap>
#include <QPainter>

#include "platform/built_in_picture.h"

namespace lumeo {

QRegion RegionWithoutColour(const QImage& picture, QRgb transparent) {
    if (picture.isNull()) return {};
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    // As a bitmap, this mask leaves the pixels of `transparent` out of the region.
    const QBitmap keyPixels = QBitmap::fromImage(opaque.createMaskFromColor(transparent, Qt::MaskInColor));
    return QRegion(keyPixels);
}

void CutOutline(QWidget& window, const QImage& picture) {
    const QRegion outline = RegionWithoutColour(picture, kOutlineColour);
    if (outline.isEmpty()) return;
    window.setMask(outline);
}

OutlinedWindow::OutlinedWindow(const char* outline, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), background_(BuiltInImage(outline)) {
    CutOutline(*this, background_);
}

void OutlinedWindow::setBackground(const QImage& background) {
    background_ = background;
    update();
}

void OutlinedWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, background_);
}

ColourKeyWindow::ColourKeyWindow(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void ColourKeyWindow::setPicture(const QImage& picture) {
    picture_ = picture;
    applyKey();
    update();
}

void ColourKeyWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void ColourKeyWindow::resizeEvent(QResizeEvent* event) {
    applyKey();
    QWidget::resizeEvent(event);
}

void ColourKeyWindow::applyKey() {
    // The key is cut out with a mask, which needs no compositing manager.
    QImage keyed(size(), QImage::Format_RGB32);
    keyed.fill(kColourKey);
    QPainter(&keyed).drawImage(0, 0, picture_);
    setMask(RegionWithoutColour(keyed, kColourKey));
}

}  // namespace lumeo
