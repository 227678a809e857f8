#pragma once
// The main window's hide-and-reappear behaviour: hidden to the corner, it
// comes back when the pointer enters the reappear strip under it; once hidden
// that way, it hides again when the pointer leaves it across its left or top
// edge. The first hide shows a hint balloon pointing at the strip. A hidden
// window costs nothing while the pointer stays away: the strip itself reports
// the pointer where the desktop allows it.

#include <QObject>
#include <QPoint>
#include <memory>

#include "app/corner_watch.h"

class QTimer;
class QWidget;

namespace lumeo {

class BalloonTip;
class PointerStrip;

class CornerHiding : public QObject {
    Q_OBJECT
  public:
    CornerHiding(QWidget& window, BalloonTip& tips);
    ~CornerHiding() override;

    // The window's places on the primary screen's available area.
    CornerPlaces places() const;
    void placeWindow();
    bool isHiddenMode() const { return hiddenMode_; }

    void hideToCorner();                     // close button and auto-hide tick
    void reappearWatchTick(QPoint pointer);  // suixianTime
    void hideWatchTick(QPoint pointer);      // suiyinTime
    void onWindowActivated();
    // Shown by a command (the tray, a second start): the window stays until the
    // auto-hide countdown hides it; the pointer leaving it does not.
    void showByCommand();
    // The first show starts a look, a moment later, at whether the window is
    // where it was put; if the window manager moved it, one tip says what to do.
    void onWindowShown();
    void checkPlacement();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The reappear strip is watched by the X server where it can be, else by suixianTime.
    void watchReappearStrip();
    void stopWatchingReappearStrip();

    QWidget& window_;
    BalloonTip& tips_;
    QTimer* suixianTime_;
    QTimer* suiyinTime_;
    QTimer* placementTime_;  // one shot, from the first show to checkPlacement
    std::unique_ptr<PointerStrip> strip_;
    bool hiddenMode_ = false;      // set once the window has been hidden to the corner
    bool shownByCommand_ = false;  // since it last came back, by a command rather than the corner
    bool placementLooked_ = false;
    bool pointerOutside_ = true;  // the window had a Leave and no Enter since
};

}  // namespace lumeo
