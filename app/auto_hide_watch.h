#pragma once
// The main window's auto-hide countdown (the watch's own timer `自动隐藏时钟`,
// whose end the main window hears as `countdownEnded`) waits while the user is at the
// program: the pointer rests on the panel, one of the panel's edit boxes has
// the keyboard focus (the year box, the note box), or a window or dialog of the
// program is open (settings, almanac, a file chooser, a colour dialog, a
// message, a menu). When the last of these ends, the countdown starts again
// from its full period; it also starts afresh whenever the panel shows.
// The pointer counts as resting on the panel once it has moved over it: an
// Enter alone may come from a pointer position the window system only
// remembers (Xwayland's, after the real pointer went to a Wayland window).

#include <QObject>

class QTimer;
class QWidget;

namespace lumeo {

struct AutoHideFacts {
    bool pointerOverPanel = false;
    bool editingInPanel = false;
    bool otherWindowOpen = false;
};

bool AutoHideWaits(const AutoHideFacts& facts);

// Whether an open top-level window of this type holds the countdown: tips and
// hint balloons come and go by themselves and do not.
bool HoldsAutoHide(Qt::WindowType type);
// Whether the open top-level `window` holds the countdown: as its type says,
// except that the tray icon's own window (in an XEmbed tray) never does.
bool HoldsAutoHide(const QWidget& window);

class AutoHideWatch : public QObject {
    Q_OBJECT
  public:
    // Arms the countdown with `periodMs` unless the panel is already in use;
    // a period of 0 never arms it.
    AutoHideWatch(QWidget& panel, int periodMs);

    AutoHideFacts facts() const;
    bool isWaiting() const { return waiting_; }
    // A new period, from now (0: the panel no longer hides by itself).
    void setPeriod(int periodMs);
    // The countdown runs again from its full period, unless the panel is in use.
    void restart();

  signals:
    void countdownEnded();  // the panel has been left alone for the whole period

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Windows are looked at once the event that may have changed them is
    // through (a hidden or deleted window is gone by then).
    void reconsiderLater();
    void reconsider();

    QWidget& panel_;
    QTimer& countdown_;  // 自动隐藏时钟, a child of the watch
    int periodMs_;
    bool entered_ = false;      // an Enter came, and no Leave since
    bool pointerOver_ = false;  // and the pointer has moved over the panel since
    bool waiting_ = false;
    bool reconsiderPending_ = false;
};

}  // namespace lumeo
