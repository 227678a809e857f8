#include "notes/note_poster.h"

#include <QGuiApplication>
#include <QScreen>

#include "store/store.h"

namespace lumeo {
namespace {

constexpr int kRightMargin = 285;  // from the screen's right edge to the window's left edge
constexpr int kTop = 10;

}  // namespace

NotePoster::NotePoster(StoreOpener openStore, const Clock& clock, QWidget& anchor)
    : QObject(&anchor), openStore_(std::move(openStore)), clock_(clock), anchor_(anchor) {}

void NotePoster::postWaitingNotes() {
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
