#include "notes/note_poster.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/named_timer.h"
#include "store/store.h"

namespace lumeo {
namespace {

constexpr int kRightMargin = 285;  // from the screen's right edge to the window's left edge
constexpr int kTop = 10;
constexpr int kPostingDelayMs = 3000;  // from the start to the posting of waiting notes

}  // namespace

NotePoster::NotePoster(StoreOpener openStore, const Clock& clock, QWidget& anchor)
    : QObject(&anchor),
      openStore_(std::move(openStore)),
      clock_(clock),
      anchor_(anchor),
      showBianJianTime_(CreateNamedTimer(&anchor, QStringLiteral("showBianJianTime"))) {
    connect(showBianJianTime_, &QTimer::timeout, this, &NotePoster::postWaitingNotes);
    SetTimerPeriod(*showBianJianTime_, kPostingDelayMs);
}

void NotePoster::postWaitingNotes() {
    SetTimerPeriod(*showBianJianTime_, 0);
    if (openStore_()->CountUnshownNotes() > 0) openWindow();
}

void NotePoster::openWindow() {
    if (window_ != nullptr) return;
    auto* window = new NoteWindow(openStore_, clock_);
    if (!window->loadLatestNote()) {
        delete window;
        return;
    }
    const QScreen* screen = anchor_.screen() != nullptr ? anchor_.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    window->move(area.x() + area.width() - kRightMargin, area.y() + kTop);
    window->show();
    window_ = window;
}

}  // namespace lumeo
