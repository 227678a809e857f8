/*
 * Decides whether the panel's auto-hide countdown may run by watching every event the application
 * delivers. The constructor installs an application-wide event filter. eventFilter tracks the
 * pointer over the panel itself, and on events that may change focus or window visibility it
 * queues a single reconsider call. reconsider recomputes the facts (pointer, text editing in the
 * panel, another visible top-level window) and calls restart only when the waiting state flips.
 * restart then stops the timer while waiting and otherwise runs it with periodMs_.
 */
#include "app/auto_hide_watch.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/named_timer.h"

namespace lumeo {
namespace {

// A box the user types into; a read-only one only shows text.
bool IsTextEntry(const QWidget& widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) return !line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) return !spin->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(&widget)) return !rich->isReadOnly();
    // Any other widget, such as a button or a label, is no entry, so focus on it lets the
    // countdown run.
    return false;
}

// These are the events after which focus, activation or the set of visible windows may differ.
// Enter, Leave and MouseMove are handled apart, because the pointer fact lives in the watch's own
// fields.
bool MayChangeTheFacts(QEvent::Type type) {
    switch (type) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Close:
        case QEvent::DeferredDelete:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Any one of the three facts is enough to hold the countdown.
bool AutoHideWaits(const AutoHideFacts& facts) {
    return facts.pointerOverPanel || facts.editingInPanel || facts.otherWindowOpen;
}

bool HoldsAutoHide(Qt::WindowType type) {
    return type != Qt::ToolTip && type != Qt::Desktop;
}

bool HoldsAutoHide(const QWidget& window) {
    return HoldsAutoHide(window.windowType()) && !window.inherits("QSystemTrayIconSys");
}

// The watch is a child of the panel, so Qt deletes it along with the panel.
AutoHideWatch::AutoHideWatch(QWidget& panel, int periodMs)
    : QObject(&panel),
      panel_(panel),
      countdown_(*CreateNamedTimer(this, QStringLiteral("自动隐藏时钟"))),
      periodMs_(periodMs) {
    connect(&countdown_, &QTimer::timeout, this, &AutoHideWatch::countdownEnded);
    // The filter sees events for every object in the application, not only the panel, so dialogs
    // and menus opening anywhere are noticed.
    qApp->installEventFilter(this);
    // waiting_ is set before the first restart, so a panel already in use at construction never
    // starts counting.
    waiting_ = AutoHideWaits(facts());
    restart();
}

void AutoHideWatch::setPeriod(int periodMs) {
    periodMs_ = periodMs;
    restart();
}

void AutoHideWatch::restart() {
    // This relies on a period of 0 leaving the countdown unarmed, so both waiting and a zero
    // period keep it stopped.
    SetTimerPeriod(countdown_, waiting_ ? 0 : periodMs_);
}

AutoHideFacts AutoHideWatch::facts() const {
    AutoHideFacts facts;
    facts.pointerOverPanel = pointerOver_;
    const QWidget* focus = QApplication::focusWidget();
    facts.editingInPanel =
        focus != nullptr && panel_.isActiveWindow() && panel_.isAncestorOf(focus) && IsTextEntry(*focus);
    // The first visible top-level other than the panel that passes HoldsAutoHide is enough, so the
    // loop stops there.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &panel_ && window->isVisible() && HoldsAutoHide(*window)) {
            facts.otherWindowOpen = true;
            break;
        }
    }
    return facts;
}

bool AutoHideWatch::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &panel_) {
        if (type == QEvent::Enter) entered_ = true;
        // A hidden panel has no pointer over it, whether or not a Leave came.
        if (type == QEvent::Leave || type == QEvent::Hide) entered_ = pointerOver_ = false;
        if (type == QEvent::Leave) reconsiderLater();
        if (type == QEvent::Show) restart();
    }
    // Every pointer move over the panel reaches its window, whichever child is under it.
    if (type == QEvent::MouseMove && entered_ && !pointerOver_ && watched == panel_.windowHandle()) {
        // Only the first move after an Enter sets the fact; later moves pass through without
        // queueing work.
        pointerOver_ = true;
        reconsiderLater();
    }
    // isWidgetType keeps window handles and other non-widget objects from queueing reconsiders.
    if (MayChangeTheFacts(type) && watched->isWidgetType()) reconsiderLater();
    // The event is never consumed; the filter only watches.
    return QObject::eventFilter(watched, event);
}

void AutoHideWatch::reconsiderLater() {
    // This coalesces calls: however many events arrive in one pass, only one reconsider is queued
    // until it runs.
    if (reconsiderPending_) return;
    reconsiderPending_ = true;
    QMetaObject::invokeMethod(this, &AutoHideWatch::reconsider, Qt::QueuedConnection);
}

void AutoHideWatch::reconsider() {
    reconsiderPending_ = false;
    const bool waiting = AutoHideWaits(facts());
    // Unchanged facts leave the timer alone, so events that neither begin nor end a wait do not
    // reset the countdown to its full period.
    if (waiting == waiting_) return;
    waiting_ = waiting;
    // Waiting stops the countdown; the end of the wait starts it afresh.
    restart();
}

}  // namespace lumeo
