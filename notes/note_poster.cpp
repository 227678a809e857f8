#include "notes/note_poster.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/named_timer.h"
#include "store/store.h"

namespace lumeo {
namespace {

constexpr int kRightMargin = 285;  // from the screen's right edge to the first window's left edge
constexpr int kTop = 10;
constexpr int kPostingDelayMs = 3000;  // from the start to the posting of waiting notes

}  // namespace

NotePoster::NotePoster(const AppServices& services, QObject* parent)
    : QObject(parent),
      openStore_(services.openStore),
      clock_(services.clock),
      mainWindow_(services.mainWindow),
      showBianJianTime_(CreateNamedTimer(this, QStringLiteral("showBianJianTime"))) {
    connect(showBianJianTime_, &QTimer::timeout, this, &NotePoster::postWaitingNotes);
    SetTimerPeriod(*showBianJianTime_, kPostingDelayMs);
}

void NotePoster::postWaitingNotes() {
    SetTimerPeriod(*showBianJianTime_, 0);
    if (openStore_()->CountUnshownNotes() > 0) openWindow();
}

void NotePoster::openWindow() {
    posted_.removeIf([](const Posted& posted) { return posted.window.isNull(); });
    const int room = kMostWindows - static_cast<int>(posted_.size());
    if (room > 0) {
        std::set<std::int32_t> skipped = setAside_;
        for (const Posted& posted : posted_) skipped.insert(posted.window->noteOnDisplay().id);
        std::vector<Note> newest = openStore_()->LatestUnshownNotes(room + static_cast<int>(skipped.size()));
        std::erase_if(newest, [&skipped](const Note& note) { return skipped.contains(note.id); });
        if (newest.size() > static_cast<std::size_t>(room)) newest.resize(static_cast<std::size_t>(room));
        // The oldest first, so that the newest comes up in front.
        for (auto note = newest.rbegin(); note != newest.rend(); ++note) {
            auto* window = new NoteWindow(*note, openStore_, clock_);
            const int place = freePlace();
            connect(window, &NoteWindow::finished, this,
                    [this, window](std::int32_t noteId, bool disposed) { onFinished(window, noteId, disposed); });
            window->move(placeAt(place));
            window->show();
            window->raise();
            posted_.append({window, place});
        }
    }
    showMoreWaiting();
}

QList<NoteWindow*> NotePoster::windows() const {
    QList<NoteWindow*> open;
    for (const Posted& posted : posted_) {
        if (!posted.window.isNull()) open.append(posted.window);
    }
    return open;
}

NoteWindow* NotePoster::window() const {
    const QList<NoteWindow*> open = windows();
    return open.isEmpty() ? nullptr : open.last();
}

int NotePoster::freePlace() const {
    for (int place = 0;; ++place) {
        const bool taken = std::any_of(posted_.begin(), posted_.end(),
                                       [place](const Posted& posted) { return posted.place == place; });
        if (!taken) return place;
    }
}

QPoint NotePoster::placeAt(int place) const {
    const QScreen* screen = mainWindow_ != nullptr && mainWindow_->screen() != nullptr
                                ? mainWindow_->screen()
                                : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    return {area.x() + area.width() - kRightMargin - place * kCascadeStep, area.y() + kTop + place * kCascadeStep};
}

void NotePoster::onFinished(NoteWindow* window, std::int32_t noteId, bool disposed) {
    if (!disposed) setAside_.insert(noteId);
    posted_.removeIf([window](const Posted& posted) { return posted.window == window || posted.window.isNull(); });
    if (posted_.isEmpty()) {
        openWindow();
    } else {
        showMoreWaiting();
    }
}

// The front window counts the waiting notes that are neither on screen nor set aside.
void NotePoster::showMoreWaiting() {
    const QList<NoteWindow*> open = windows();
    if (open.isEmpty()) return;
    const int waiting = openStore_()->CountUnshownNotes();
    const int more = std::max(0, waiting - static_cast<int>(open.size()) - static_cast<int>(setAside_.size()));
    for (NoteWindow* window : open) window->showMoreWaiting(window == open.last() ? more : 0);
}

}  // namespace lumeo
