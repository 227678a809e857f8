/*
 * Hides the main window to the screen corner and brings it back by watching the pointer. The
 * reappear strip is watched by a PointerStrip when PointerStrip::create gives one, else by polling
 * suixianTime every 100 ms. When the pointer reaches the strip, the window shows and suiyinTime
 * polls for the pointer leaving across the left or top edge, which hides it again. An event filter
 * tracks Enter and Leave for the Xwayland case, where the pointer position can stay stale. One
 * second after the first show, a single check warns if the window manager placed the window
 * elsewhere.
 */
#include "app/corner_hiding.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "platform/balloon_tip.h"
#include "platform/named_timer.h"
#include "platform/platform_plugin.h"
#include "platform/pointer_strip.h"
#include "platform/window_place.h"

namespace lumeo {
namespace {

constexpr int kWatchPeriodMs = 100;
constexpr int kHintDisplayMs = 15000;
constexpr int kPlacementSettleMs = 1000;  // the window manager has placed the window by then
constexpr int kPlacementHintDisplayMs = 30000;
const QString kPlacementHint = QStringLiteral(
    "窗口管理器没有让 Lumeo 停在屏幕右下角，移到角落唤回日历可能无效。"
    "在 sway 中可为 Lumeo 加一条 for_window 规则，写法见 README 的“What works on which desktop”一节。");
const QString kHidingHint =
    QStringLiteral("Hi,Lumeo已为您隐藏在这里，您要看我只需鼠标移动到这里，我将为您随隐随现哦！");

}  // namespace

CornerHiding::CornerHiding(QWidget& window, BalloonTip& tips)
    : QObject(&window),
      window_(window),
      tips_(tips),
      suixianTime_(CreateNamedTimer(this, QStringLiteral("suixianTime"))),
      suiyinTime_(CreateNamedTimer(this, QStringLiteral("suiyinTime"))),
      placementTime_(CreateNamedTimer(this, QStringLiteral("placementTime"))) {
    placementTime_->setSingleShot(true);
    connect(placementTime_, &QTimer::timeout, this, &CornerHiding::checkPlacement);
    // Timer ticks read the pointer position themselves; the strip passes its own reported position
    // to the same handler.
    connect(suixianTime_, &QTimer::timeout, this, [this] { reappearWatchTick(QCursor::pos()); });
    connect(suiyinTime_, &QTimer::timeout, this, [this] { hideWatchTick(QCursor::pos()); });
    strip_ = PointerStrip::create();
    // strip_ may be null, so both the watch and the stop paths check it before use.
    if (strip_ != nullptr) connect(strip_.get(), &PointerStrip::entered, this, &CornerHiding::reappearWatchTick);
    window.installEventFilter(this);
}

bool CornerHiding::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Enter) pointerOutside_ = false;
    if (watched == &window_ && event->type() == QEvent::Leave) pointerOutside_ = true;
    return QObject::eventFilter(watched, event);
}

CornerHiding::~CornerHiding() = default;

void CornerHiding::watchReappearStrip() {
    if (strip_ != nullptr) {
        strip_->watch(places().reappearStrip);
    } else {
        SetTimerPeriod(*suixianTime_, kWatchPeriodMs);
    }
}

void CornerHiding::stopWatchingReappearStrip() {
    if (strip_ != nullptr) strip_->stopWatching();
    // The poll timer is stopped whichever way the strip was being watched.
    SetTimerPeriod(*suixianTime_, 0);
}

CornerPlaces CornerHiding::places() const {
    // Recomputed on every call from the current free area and window size, so the places follow
    // screen and size changes.
    return CornerPlacesIn(FreeScreenArea(), window_.size());
}

void CornerHiding::placeWindow() {
    window_.move(places().window.topLeft());
}

void CornerHiding::hideToCorner() {
    shownByCommand_ = false;
    window_.setVisible(false);
    // The hint balloon appears only on the first hide to the corner, since hiddenMode_ stays set
    // afterwards.
    if (!hiddenMode_) tips_.showHint(places().hintPoint, kHidingHint, kHintDisplayMs);
    hiddenMode_ = true;
    watchReappearStrip();
}

void CornerHiding::reappearWatchTick(QPoint pointer) {
    // A pointer outside the strip changes nothing, so the window stays hidden.
    if (!places().reappearStrip.contains(pointer)) return;
    stopWatchingReappearStrip();
    shownByCommand_ = false;
    window_.setVisible(true);
    window_.activateWindow();
    // From here the hide watch polls every 100 ms.
    SetTimerPeriod(*suiyinTime_, kWatchPeriodMs);
}

void CornerHiding::hideWatchTick(QPoint pointer) {
    const QRect frame = window_.frameGeometry();
    // Under Xwayland a pointer gone to a Wayland window stays where it was last
    // seen, inside the window: the Leave says it has gone (a menu of the
    // window's own takes the pointer too, and is not a leave).
    const bool leftUnseen = pointerOutside_ && frame.contains(pointer) && RunsUnderXWayland() &&
                            QApplication::activePopupWidget() == nullptr && NearerLeftOrTop(pointer, frame);
    // The window hides only when the pointer left across the left or top edge, or when the
    // Xwayland case above holds.
    if (!leftUnseen && !LeftAcrossLeftOrTop(pointer, frame)) return;
    // Stopping suiyinTime before starting the reappear watch keeps the two watches from running at
    // once.
    SetTimerPeriod(*suiyinTime_, 0);
    window_.setVisible(false);
    watchReappearStrip();
}

void CornerHiding::onWindowActivated() {
    // Activation restarts the hide watch only once the window has been hidden to the corner, and
    // only if it was not shown by a command.
    if (hiddenMode_ && !shownByCommand_) SetTimerPeriod(*suiyinTime_, kWatchPeriodMs);
}

void CornerHiding::onWindowShown() {
    // Only the first show is checked.
    if (placementLooked_) return;
    placementLooked_ = true;
    SetTimerPeriod(*placementTime_, kPlacementSettleMs);
}

void CornerHiding::checkPlacement() {
    // Compares the intended top-left with where the frame actually is; a hidden window is not
    // checked.
    if (!window_.isVisible() || !PlacementRefused(places().window.topLeft(), window_.frameGeometry().topLeft())) return;
    tips_.showHint(window_.frameGeometry().center(), kPlacementHint, kPlacementHintDisplayMs);
}

void CornerHiding::showByCommand() {
    // Both watches stop, so a window shown by command stays until hideToCorner is called.
    stopWatchingReappearStrip();
    SetTimerPeriod(*suiyinTime_, 0);
    shownByCommand_ = true;
    window_.setVisible(true);
}

}  // namespace lumeo
