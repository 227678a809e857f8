#pragma once
// The main window's auto-hide countdown waits while the user is at the
// program: the pointer rests on the panel, one of the panel's edit boxes has
// the keyboard focus (the year box, the note box), or a window or dialog of the
// program is open (settings, almanac, a file chooser, a colour dialog, a
// message, a menu). When the last of these ends, the countdown starts again
// from its full period.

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

class AutoHideWatch : public QObject {
    Q_OBJECT
  public:
    // Arms `countdown` with `periodMs` unless the panel is already in use.
    AutoHideWatch(QWidget& panel, QTimer& countdown, int periodMs);

    AutoHideFacts facts() const;
    bool isWaiting() const { return waiting_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Windows are looked at once the event that may have changed them is
    // through (a hidden or deleted window is gone by then).
    void reconsiderLater();
    void reconsider();

    QWidget& panel_;
    QTimer& countdown_;
    int periodMs_;
    bool pointerOver_ = false;
    bool waiting_ = false;
    bool reconsiderPending_ = false;
};

}  // namespace lumeo
