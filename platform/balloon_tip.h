#pragma once
// The balloon-tip control of a window: tips attached to its controls, shown
// when the pointer rests on them, and a one-off hint balloon at a screen point.

#include <QObject>
#include <QPointer>

#include "platform/hint_balloon.h"

namespace lumeo {

class BalloonTip : public QObject {
    Q_OBJECT
  public:
    explicit BalloonTip(QObject* parent = nullptr);
    ~BalloonTip() override;

    // "\r\n" in the text breaks lines. An empty text removes the tip.
    void attach(QWidget* control, const QString& text);
    static QString tipOf(const QWidget* control);

    void showHint(const QPoint& screenPoint, const QString& text, int displayMs);
    void closeHint();
    const HintBalloon* hint() const { return hint_; }

  private:
    QPointer<HintBalloon> hint_;
};

}  // namespace lumeo
