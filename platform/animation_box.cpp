/*
 * Keeps its objects in a std::map keyed by ever-growing handles, so iteration follows creation
 * order: later objects paint on top and objectAt searches backwards. Each entry caches the
 * laid-out one-line text, the bounds, the current frame and two optional single-shot timers, one
 * removing the object when its lifetime ends, one stepping its frames. Every change that can move
 * or resize an object goes through changeBounds, which repaints the old and new areas widened by
 * the outline pixel. Removal announces objectDestroying before the entry is erased, and the
 * `dying` flag turns repeated requests into no-ops.
 */
#include "platform/animation_box.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>

#include "platform/line_breaks.h"

namespace lumeo {
namespace {

const QPixmap& ShownPicture(const AnimationObject& object, int frame) {
    // With frames, the object's single picture is never shown, so setObjectPicture changes nothing
    // visible on an animated object. The frame index stays in range because advanceFrame wraps or
    // stops at the last frame.
    if (!object.frames.isEmpty()) return object.frames[frame].picture;
    return object.picture;
}

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop;
// Room for measuring and drawing text from the object's position. With no wrap flag, lines break
// only at '\n'.
constexpr QSize kTextRoom(4096, 4096);
// A text's outline: the text drawn once more under itself, a pixel off in each of the eight directions.
constexpr QPoint kOutlineOffsets[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// The glyphs of a one-line text, laid out once for all its measures and paints
// (they come out as drawText's would); empty for no text or several lines,
// which are laid out at each use.
QStaticText LaidOutLine(const AnimationObject& object) {
    const QString text = QtLineBreaks(object.text);
    // Returns an empty static text for several lines, which the callers read as the signal to use
    // QFontMetrics and drawText instead.
    if (text.isEmpty() || text.contains(QLatin1Char('\n'))) return {};
    QStaticText line(text);
    line.setTextFormat(Qt::PlainText);
    // Preparing with the object's font makes size() exact before the first paint.
    line.prepare(QTransform(), object.font);
    return line;
}

QRect TextRect(const AnimationObject& object, const QStaticText& line) {
    // An empty text gives a null rect, and QRect::united returns the other rect for a null one, so
    // a picture-only object's bounds are its picture's.
    if (object.text.isEmpty()) return {};
    if (!line.text().isEmpty()) {
        const QSizeF size = line.size();
        // Fractional sizes round up, so a 52.3 x 14.6 line covers 53 x 15 pixels and no edge is
        // left unrepainted.
        return {object.position, QSize(qCeil(size.width()), qCeil(size.height()))};
    }
    const QFontMetrics metrics(object.font);
    return metrics.boundingRect(QRect(QPoint(0, 0), kTextRoom), kTextFlags, QtLineBreaks(object.text))
        .translated(object.position);
}

}  // namespace

AnimationBox::AnimationBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

int AnimationBox::addObject(const AnimationObject& object) {
    // Handles start at 1 and only grow, leaving 0 free to mean no object in objectAt and
    // `hovered_`.
    const int handle = nextHandle_++;
    Entry& entry = objects_[handle];
    entry.object = object;
    entry.line = LaidOutLine(object);
    entry.bounds = bounds(entry);
    // A lifetime of 0 or less keeps the object until it is removed explicitly.
    if (object.lifetimeMs > 0) {
        entry.lifetimeTimer = new QTimer(this);
        entry.lifetimeTimer->setSingleShot(true);
        // The lambda captures the handle, not the entry, and removeObject looks it up again, so a
        // timer firing after removal finds nothing.
        connect(entry.lifetimeTimer, &QTimer::timeout, this, [this, handle] { removeObject(handle); });
        entry.lifetimeTimer->start(object.lifetimeMs);
    }
    // A single frame is static; only two or more start the frame timer.
    if (object.frames.size() > 1) startFrameTimer(handle, entry);
    update(painted(entry.bounds));
    return handle;
}

void AnimationBox::removeObject(int handle) {
    Entry* entry = find(handle);
    if (entry == nullptr || entry->dying) return;
    // A receiver of the announcement may ask for the same removal again: it is already under way.
    entry->dying = true;
    emit objectDestroying(handle);
    // The entry is looked up again after the signal, so the steps below rely on nothing taken
    // before the receivers ran.
    const auto it = objects_.find(handle);
    if (it == objects_.end()) return;
    for (QTimer* timer : {it->second.lifetimeTimer, it->second.frameTimer}) {
        if (timer == nullptr) continue;
        timer->stop();
        timer->deleteLater();  // it may be the timer whose tick is running now
    }
    // The area is queued for repaint before the entry, and its bounds, are erased.
    update(painted(it->second.bounds));
    objects_.erase(it);
    if (hovered_ == handle) hovered_ = 0;
}

void AnimationBox::removeAllObjects() {
    // Iterates a copy of the handles, because each removal erases from the map.
    for (const int handle : handles()) removeObject(handle);
}

bool AnimationBox::hasObject(int handle) const {
    return find(handle) != nullptr;
}

const AnimationObject* AnimationBox::object(int handle) const {
    const Entry* entry = find(handle);
    return entry == nullptr ? nullptr : &entry->object;
}

QList<int> AnimationBox::handles() const {
    QList<int> result;
    for (const auto& [handle, entry] : objects_) result.append(handle);
    return result;
}

int AnimationBox::currentFrame(int handle) const {
    const Entry* entry = find(handle);
    return entry == nullptr ? -1 : entry->frame;
}

QRect AnimationBox::objectRect(int handle) const {
    const Entry* entry = find(handle);
    return entry == nullptr ? QRect() : entry->bounds;
}

int AnimationBox::objectAt(const QPoint& point) const {
    // The highest handle, drawn last, wins where objects overlap. The test uses the bounds, so
    // transparent parts of a picture still count.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        if (it->second.bounds.contains(point)) return it->first;
    }
    return 0;
}

void AnimationBox::setObjectText(int handle, const QString& text, Repaint when) {
    Entry* entry = find(handle);
    // Setting the same text again repaints nothing.
    if (entry == nullptr || entry->object.text == text) return;
    entry->object.text = text;
    entry->line = LaidOutLine(entry->object);
    changeBounds(*entry, when);
}

void AnimationBox::setObjectTextColor(int handle, const QColor& colour) {
    Entry* entry = find(handle);
    // Colour does not change the size, so only the current area is repainted.
    if (entry == nullptr || entry->object.textColor == colour) return;
    entry->object.textColor = colour;
    update(painted(entry->bounds));
}

void AnimationBox::setObjectFont(int handle, const QFont& font) {
    Entry* entry = find(handle);
    // Without an equality check, every font change lays the text out again.
    if (entry == nullptr) return;
    entry->object.font = font;
    entry->line = LaidOutLine(entry->object);
    changeBounds(*entry);
}

void AnimationBox::setObjectPicture(int handle, const QPixmap& picture) {
    Entry* entry = find(handle);
    if (entry == nullptr) return;
    entry->object.picture = picture;
    changeBounds(*entry);
}

void AnimationBox::moveObject(int handle, const QPoint& position) {
    Entry* entry = find(handle);
    if (entry == nullptr || entry->object.position == position) return;
    entry->object.position = position;
    changeBounds(*entry);
}

void AnimationBox::setBackground(const QPixmap& picture) {
    background_ = picture;
    update();
}

void AnimationBox::drawLine(const QPoint& from, const QPoint& to) {
    // Lines and rectangles go into the persistent layer, not the objects, so they stay until the
    // layer is replaced.
    QPainter painter(&drawingLayer());
    painter.setPen(penColour_);
    painter.drawLine(from, to);
    update();
}

void AnimationBox::drawRectangle(const QRect& rect, bool filled) {
    QPainter painter(&drawingLayer());
    painter.setPen(penColour_);
    if (filled) painter.setBrush(penColour_);
    // The 1-pixel pen draws one pixel beyond the right and bottom edges, so shrinking by one makes
    // QRect(0,0,10,10) cover exactly pixels 0 to 9.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    update();
}

void AnimationBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    if (!background_.isNull()) painter.drawPixmap(0, 0, background_);
    if (!drawing_.isNull()) painter.drawImage(0, 0, drawing_);
    for (const auto& [handle, entry] : objects_) {
        // Objects whose painted area misses the bounding rect of the exposed region are skipped.
        if (!painted(entry.bounds).intersects(event->rect())) continue;
        const AnimationObject& object = entry.object;
        const QPixmap& picture = ShownPicture(object, entry.frame);
        if (!picture.isNull()) painter.drawPixmap(object.position, picture);
        if (object.text.isEmpty()) continue;
        painter.setFont(object.font);
        if (textOutline_.isValid()) {
            // The outline is drawn in all eight directions before the text, so the text's own
            // colour ends up on top.
            painter.setPen(textOutline_);
            for (const QPoint& offset : kOutlineOffsets) drawObjectText(painter, entry, offset);
        }
        painter.setPen(object.textColor);
        drawObjectText(painter, entry, QPoint());
    }
}

void AnimationBox::drawObjectText(QPainter& painter, const Entry& entry, QPoint offset) {
    const AnimationObject& object = entry.object;
    if (!entry.line.text().isEmpty()) {
        painter.drawStaticText(object.position + offset, entry.line);
    } else {
        painter.drawText(QRect(object.position + offset, kTextRoom), kTextFlags, QtLineBreaks(object.text));
    }
}

void AnimationBox::setTextOutline(const QColor& colour) {
    if (textOutline_ == colour) return;
    textOutline_ = colour;
    update();
}

QRect AnimationBox::painted(const QRect& bounds) const {
    // The outline reaches one pixel beyond the text on every side.
    return textOutline_.isValid() ? bounds.adjusted(-1, -1, 1, 1) : bounds;
}

void AnimationBox::mouseMoveEvent(QMouseEvent* event) {
    const int handle = objectAt(event->position().toPoint());
    // pointerEntered fires only when the object under the pointer changes to a real one, not on
    // each move within it.
    if (handle != hovered_) {
        hovered_ = handle;
        if (handle != 0) emit pointerEntered(handle);
    }
    QWidget::mouseMoveEvent(event);
}

void AnimationBox::leaveEvent(QEvent* event) {
    // Resetting on leave makes re-entering the same object emit pointerEntered again.
    hovered_ = 0;
    QWidget::leaveEvent(event);
}

AnimationBox::Entry* AnimationBox::find(int handle) {
    const auto it = objects_.find(handle);
    return it == objects_.end() ? nullptr : &it->second;
}

const AnimationBox::Entry* AnimationBox::find(int handle) const {
    const auto it = objects_.find(handle);
    return it == objects_.end() ? nullptr : &it->second;
}

void AnimationBox::startFrameTimer(int handle, Entry& entry) {
    entry.frameTimer = new QTimer(this);
    entry.frameTimer->setSingleShot(true);
    connect(entry.frameTimer, &QTimer::timeout, this, [this, handle] { advanceFrame(handle); });
    // Each frame's own displayMs sets how long it stays. The first wait is frame 0's.
    entry.frameTimer->start(entry.object.frames[0].displayMs);
}

void AnimationBox::advanceFrame(int handle) {
    Entry* entry = find(handle);
    if (entry == nullptr) return;
    const auto frameCount = static_cast<int>(entry->object.frames.size());
    // With 3 frames on frame 2, atLast holds: a play-once object stops there, because the
    // single-shot timer is not restarted, and any other object wraps to frame 0.
    const bool atLast = entry->frame + 1 >= frameCount;
    if (atLast && entry->object.playOnce) return;  // stays on the last frame
    entry->frame = atLast ? 0 : entry->frame + 1;
    // Frames may differ in size, so the bounds are recomputed on every step.
    changeBounds(*entry);
    entry->frameTimer->start(entry->object.frames[entry->frame].displayMs);
}

void AnimationBox::changeBounds(Entry& entry, Repaint when) {
    const QRect old = entry.bounds;
    entry.bounds = bounds(entry);
    if (when == Repaint::Now) {
        // Now repaints the union of old and new areas at once, instead of queuing two updates for
        // the event loop.
        repaint(QRegion(painted(old)).united(painted(entry.bounds)));
    } else {
        update(painted(old));
        update(painted(entry.bounds));
    }
}

QRect AnimationBox::bounds(const Entry& entry) {
    const AnimationObject& object = entry.object;
    const QPixmap& picture = ShownPicture(object, entry.frame);
    const QRect pictureRect =
        picture.isNull() ? QRect() : QRect(object.position, picture.deviceIndependentSize().toSize());
    return pictureRect.united(TextRect(object, entry.line));
}

QImage& AnimationBox::drawingLayer() {
    // The layer only grows: a 300x100 layer under a 200x150 widget becomes 300x150, with the old
    // drawing copied to its top-left and the rest transparent.
    const QSize needed = drawing_.size().expandedTo(size());
    if (drawing_.size() != needed) {
        QImage larger(needed, QImage::Format_ARGB32_Premultiplied);
        larger.fill(Qt::transparent);
        if (!drawing_.isNull()) QPainter(&larger).drawImage(0, 0, drawing_);
        drawing_ = larger;
    }
    return drawing_;
}

}  // namespace lumeo
