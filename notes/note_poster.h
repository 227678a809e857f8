#pragma once
// Posts the waiting notes: opens the one note window at the top right of the
// screen the anchor widget is on, unless it is already open. It owns
// `showBianJianTime` (a timer of the anchor), started at three seconds, whose
// one tick posts the notes that wait from an earlier run.

#include <QObject>
#include <QPointer>

#include "notes/note_window.h"

class QTimer;

namespace lumeo {

class NotePoster : public QObject {
    Q_OBJECT
  public:
    NotePoster(StoreOpener openStore, const Clock& clock, QWidget& anchor);

    // The `showBianJianTime` tick: stops the timer and opens the window when a note waits.
    void postWaitingNotes();

    // Opens the window on the newest waiting note; an open window is left as it is.
    void openWindow();

    NoteWindow* window() const { return window_; }
    QTimer* showBianJianTime() const { return showBianJianTime_; }

  private:
    StoreOpener openStore_;
    const Clock& clock_;
    QWidget& anchor_;
    QTimer* showBianJianTime_;
    QPointer<NoteWindow> window_;
};

}  // namespace lumeo
