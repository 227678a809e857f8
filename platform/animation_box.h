#pragma once
// A drawing surface holding text and picture objects. Each object gets an
// integer handle (never reused) through which callers change its text, colour,
// font, picture and position. Lines and rectangles drawn with the pen colour
// stay on a layer between the background picture and the objects.

#include <QImage>
#include <QStaticText>
#include <QWidget>
#include <map>

#include "platform/animation_object.h"

class QTimer;

class QPainter;

namespace lumeo {

class AnimationBox : public QWidget {
    Q_OBJECT
  public:
    explicit AnimationBox(QWidget* parent = nullptr);

    int addObject(const AnimationObject& object);  // the new handle, >= 1
    void removeObject(int handle);                 // emits objectDestroying first
    void removeAllObjects();

    bool hasObject(int handle) const;
    const AnimationObject* object(int handle) const;  // null for an unknown handle
    QList<int> handles() const;                       // in creation order
    int currentFrame(int handle) const;               // -1 for an unknown handle
    QRect objectRect(int handle) const;
    int objectAt(const QPoint& point) const;  // the topmost object there, 0 for none

    // When a change shows: with the next pass of the event loop (changes gather
    // into one paint), or painted at once, which spares a clock that changes
    // alone the loop's extra wake-up.
    enum class Repaint { Later, Now };

    // Unknown handles are ignored.
    void setObjectText(int handle, const QString& text, Repaint when = Repaint::Later);
    void setObjectTextColor(int handle, const QColor& colour);
    void setObjectFont(int handle, const QFont& font);
    void setObjectPicture(int handle, const QPixmap& picture);
    void moveObject(int handle, const QPoint& position);

    void setBackground(const QPixmap& picture);
    // Every text gets a one-pixel outline of `colour` (an invalid colour: none), which keeps it readable on a
    // picture of any brightness.
    void setTextOutline(const QColor& colour);
    QColor textOutline() const { return textOutline_; }
    QPixmap background() const { return background_; }

    void setPenColor(const QColor& colour) { penColour_ = colour; }
    void drawLine(const QPoint& from, const QPoint& to);
    void drawRectangle(const QRect& rect, bool filled);

  signals:
    void objectDestroying(int handle);
    void pointerEntered(int handle);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    struct Entry {
        AnimationObject object;
        QStaticText line;  // a one-line text's laid-out glyphs
        QRect bounds;
        int frame = 0;
        QTimer* lifetimeTimer = nullptr;
        QTimer* frameTimer = nullptr;
        bool dying = false;  // objectDestroying is being announced
    };

    Entry* find(int handle);
    const Entry* find(int handle) const;
    void startFrameTimer(int handle, Entry& entry);
    void advanceFrame(int handle);
    // Recomputes bounds and repaints old and new places.
    void changeBounds(Entry& entry, Repaint when = Repaint::Later);
    static QRect bounds(const Entry& entry);  // of the shown picture and the text
    QRect painted(const QRect& bounds) const;  // what drawing an object touches: its bounds and the outline
    static void drawObjectText(QPainter& painter, const Entry& entry, QPoint offset);
    QImage& drawingLayer();

    std::map<int, Entry> objects_;
    int nextHandle_ = 1;
    int hovered_ = 0;
    QPixmap background_;
    QImage drawing_;
    QColor penColour_ = Qt::black;
    QColor textOutline_;
};

}  // namespace lumeo
