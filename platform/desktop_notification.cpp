#include "platform/desktop_notification.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QVariantMap>

namespace lumeo {
namespace {

Q_LOGGING_CATEGORY(lcNotify, "lumeo.notify")

constexpr int kServerDecidesTimeout = -1;

}  // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QString appName, QString iconName, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), appName_(std::move(appName)), iconName_(std::move(iconName)) {}

void DesktopNotifier::notify(const QString& summary, const QString& body, std::function<void()> fallback) {
    if (!bus_.isConnected()) {
        fallback();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    call << appName_ << 0U << iconName_ << summary << body << QStringList() << QVariantMap() << kServerDecidesTimeout;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kAnswerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, fallback = std::move(fallback)] {
        const QDBusPendingReply<uint> reply = *watcher;
        watcher->deleteLater();
        if (!reply.isError()) return;
        qCInfo(lcNotify) << "no notification service:" << reply.error().message();
        fallback();
    });
}

}  // namespace lumeo
