#include "platform/network_state.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace lumeo {
namespace {

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kInterface = QStringLiteral("org.freedesktop.NetworkManager");

constexpr std::uint32_t kDisconnected = 20;
constexpr std::uint32_t kDisconnecting = 30;

}  // namespace

bool IsDisconnectedState(std::uint32_t networkManagerState) {
    return networkManagerState == kDisconnected || networkManagerState == kDisconnecting;
}

NetworkState::NetworkState(QObject* parent) : QObject(parent) {}

void NetworkState::Start(const QDBusConnection& bus) {
    if (!bus.isConnected()) return;  // no system bus: counts as connected
    QDBusConnection(bus).connect(kService, kPath, kInterface, QStringLiteral("StateChanged"), this,
                                 SLOT(onStateChanged(uint)));
    QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ask << kInterface << QStringLiteral("State");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answer) {
        const QDBusPendingReply<QDBusVariant> reply = *answer;
        // No NetworkManager answers with an error: the state stays connected.
        if (!reply.isError() && !heardChange_) disconnected_.store(IsDisconnectedState(reply.value().variant().toUInt()));
        answer->deleteLater();
    });
}

void NetworkState::onStateChanged(uint state) {
    heardChange_ = true;
    disconnected_.store(IsDisconnectedState(state));
}

}  // namespace lumeo
