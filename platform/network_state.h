#pragma once
// Whether the machine is connected, from the desktop's network backend.
// "Not connected" only when the backend says the network is disconnected: an
// unknown state, or no backend at all, counts as connected, so that a machine
// without a network manager still fetches.

#include <QObject>
#include <atomic>

namespace lumeo {

class NetworkState : public QObject {
    Q_OBJECT
  public:
    explicit NetworkState(QObject* parent = nullptr);

    // Loads the default backend and follows its reports; call once, on the UI thread.
    void Start();

    // Safe to call from any thread.
    bool Connected() const { return !disconnected_.load(); }

  private:
    std::atomic<bool> disconnected_{false};
};

}  // namespace lumeo
