#pragma once
// Whether the machine is connected, from NetworkManager on the system bus.
// "Not connected" only when it says the network is down or going down: an
// unknown state, or no NetworkManager at all, counts as connected, so that a
// machine without a network manager still fetches. The bus is asked directly,
// with no blocking call: Qt's network-information plug-ins would load GIO,
// GObject and five more libraries with them, and wait on the bus's answer.

#include <QDBusConnection>
#include <QObject>
#include <atomic>
#include <cstdint>

namespace lumeo {

// NetworkManager's NMState, as its `State` property and `StateChanged` signal
// give it: true for NM_STATE_DISCONNECTED (20) and NM_STATE_DISCONNECTING (30);
// asleep, connecting, unknown and every connected state are not taken as down.
bool IsDisconnectedState(std::uint32_t networkManagerState);

class NetworkState : public QObject {
    Q_OBJECT
  public:
    explicit NetworkState(QObject* parent = nullptr);

    // Asks `bus` for the state and follows its changes; call once, on the UI thread.
    void Start(const QDBusConnection& bus = QDBusConnection::systemBus());

    // Safe to call from any thread.
    bool Connected() const { return !disconnected_.load(); }

  private slots:
    void onStateChanged(uint state);

  private:
    std::atomic<bool> disconnected_{false};
    bool heardChange_ = false;  // a change outdates the answer to the first question
};

}  // namespace lumeo
