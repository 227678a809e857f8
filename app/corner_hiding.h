#pragma once
// The main window's hide-and-reappear behaviour: hidden to the corner, it
// comes back when the pointer enters the reappear strip under it; once hidden
// that way, it hides again when the pointer leaves it across its left or top
// edge. The first hide shows a hint balloon pointing at the strip.

#include <QObject>
#include <QPoint>

#include "app/corner_watch.h"

class QTimer;
class QWidget;

namespace lumeo {

class BalloonTip;

class CornerHiding : public QObject {
    Q_OBJECT
  public:
    CornerHiding(QWidget& window, BalloonTip& tips);

    // The window's places on the primary screen's available area.
    CornerPlaces places() const;
    void placeWindow();
    bool isHiddenMode() const { return hiddenMode_; }

    void hideToCorner();                     // close button and auto-hide tick
    void reappearWatchTick(QPoint pointer);  // suixianTime
    void hideWatchTick(QPoint pointer);      // suiyinTime
    void onWindowActivated();

  private:
    QWidget& window_;
    BalloonTip& tips_;
    QTimer* suixianTime_;
    QTimer* suiyinTime_;
    bool hiddenMode_ = false;  // set once the window has been hidden to the corner
};

}  // namespace lumeo
