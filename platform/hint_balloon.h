#pragma once
// A one-off balloon with a text whose tail points at a screen point; it closes
// itself after its display time or when clicked. Only the body and its tail
// are part of the window: the corners beside the tail are cut away.

#include <QWidget>

class QLabel;
class QPainterPath;
class QTimer;

namespace lumeo {

class HintBalloon : public QWidget {
    Q_OBJECT
  public:
    explicit HintBalloon(QWidget* parent = nullptr);

    void showAt(const QPoint& screenPoint, const QString& text, int displayMs);
    QString text() const;
    QPoint tailPoint() const { return tail_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QPainterPath outline() const;

    QLabel* label_;
    QTimer* displayTimer_;
    QPoint tail_;
};

}  // namespace lumeo
