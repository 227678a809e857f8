#pragma once
// Moves a frameless window with the left button held on a part of it that
// grips (a title strip, or the whole background). Installed on the window as
// an event filter, so the window keeps its own mouse handlers.

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

namespace lumeo {

class WindowDrag : public QObject {
  public:
    // `grips` says whether a press at a point of the window (window coordinates) starts a drag.
    WindowDrag(QWidget& window, std::function<bool(QPoint)> grips);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    std::function<bool(QPoint)> grips_;
    QPoint offset_;  // pointer minus window position while dragging
    bool dragging_ = false;
};

}  // namespace lumeo
