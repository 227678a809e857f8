#pragma once
// One desktop notification through org.freedesktop.Notifications on a D-Bus
// connection (the session bus in the program). The call is asynchronous, so
// the UI thread never waits for the service; where no service answers within
// a few seconds, or there is no bus, `fallback` runs instead, once.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>

namespace lumeo {

class DesktopNotifier : public QObject {
    Q_OBJECT
  public:
    static constexpr int kAnswerTimeoutMs = 3000;

    // `appName` and `iconName` (an icon of the theme) go with each notification.
    DesktopNotifier(QDBusConnection bus, QString appName, QString iconName, QObject* parent = nullptr);

    void notify(const QString& summary, const QString& body, std::function<void()> fallback);

  private:
    QDBusConnection bus_;
    QString appName_;
    QString iconName_;
};

}  // namespace lumeo
