#include "platform/network_state.h"

#include <QNetworkInformation>

namespace lumeo {

NetworkState::NetworkState(QObject* parent) : QObject(parent) {}

void NetworkState::Start() {
    if (!QNetworkInformation::loadDefaultBackend()) return;  // no backend: counts as connected
    QNetworkInformation* backend = QNetworkInformation::instance();
    const auto follow = [this](QNetworkInformation::Reachability reachability) {
        disconnected_.store(reachability == QNetworkInformation::Reachability::Disconnected);
    };
    follow(backend->reachability());
    connect(backend, &QNetworkInformation::reachabilityChanged, this, follow);
}

}  // namespace lumeo
