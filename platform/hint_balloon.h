#pragma once
// A one-off balloon with a text whose tail points at a screen point; it closes
// itself after its display time or when clicked.

#include <QWidget>

class QLabel;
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
    QLabel* label_;
    QTimer* displayTimer_;
    QPoint tail_;
};

}  // namespace lumeo
