#pragma once
// The signal that the shared settings have changed: the window that edits them
// emits it, the windows that show them re-apply their colours and pictures.

#include <QObject>

namespace lumeo {

class SettingsSignal : public QObject {
    Q_OBJECT
  signals:
    void changed();
};

}  // namespace lumeo
