#pragma once
// Posts the waiting notes: pops up to five note windows at once, newest in
// front, cascaded down and left from the top right of the screen the main
// window is on; the front one says how many more wait ("还有 N 条"). When the
// last of them closes, the next notes come. It owns `showBianJianTime`,
// started at three seconds, whose one tick posts the notes that wait from an
// earlier run.

#include <QList>
#include <QObject>
#include <QPointer>
#include <set>

#include "notes/note_window.h"
#include "state/app_services.h"

class QTimer;

namespace lumeo {

class NotePoster : public QObject {
    Q_OBJECT
  public:
    static constexpr int kMostWindows = 5;
    static constexpr int kCascadeStep = 30;  // pixels left and down from one window to the next

    // The windows cascade on the screen of the services' main window (the primary screen without one).
    explicit NotePoster(const AppServices& services, QObject* parent = nullptr);

    // The `showBianJianTime` tick: stops the timer and posts the waiting notes.
    void postWaitingNotes();

    // Pops up the newest waiting notes not yet on screen into the free places, up to five windows in all.
    void openWindow();

    // The open windows, from the back to the front; the front one was opened last.
    QList<NoteWindow*> windows() const;
    // The front window, or null.
    NoteWindow* window() const;
    QTimer* showBianJianTime() const { return showBianJianTime_; }

  private:
    struct Posted {
        QPointer<NoteWindow> window;
        int place = 0;  // [0, kMostWindows)
    };

    int freePlace() const;
    QPoint placeAt(int place) const;
    void onFinished(NoteWindow* window, std::int32_t noteId, bool disposed);
    void showMoreWaiting();

    StoreOpener openStore_;
    const Clock& clock_;
    QWidget* mainWindow_;
    QTimer* showBianJianTime_;
    QList<Posted> posted_;
    std::set<std::int32_t> setAside_;  // notes that wait for the next start
};

}  // namespace lumeo
