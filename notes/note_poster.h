#pragma once
// Posts the waiting notes: opens the one note window at the top right of the
// screen the anchor widget is on, unless it is already open.

#include <QObject>
#include <QPointer>

#include "notes/note_window.h"

namespace lumeo {

class NotePoster : public QObject {
    Q_OBJECT
  public:
    NotePoster(StoreOpener openStore, const Clock& clock, QWidget& anchor);

    // The first tick after start: opens the window when a note waits.
    void postWaitingNotes();

    // Opens the window on the newest waiting note; an open window is left as it is.
    void openWindow();

    NoteWindow* window() const { return window_; }

  private:
    StoreOpener openStore_;
    const Clock& clock_;
    QWidget& anchor_;
    QPointer<NoteWindow> window_;
};

}  // namespace lumeo
