#include "updates/update_messages.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/named_timer.h"
#include "updates/message_place.h"
#include "updates/updates_log.h"

namespace lumeo {

UpdateMessages::UpdateMessages(const AppServices& services, UpdateRecord& record, QString fileVersion, QObject* parent,
                               PauseSource pause)
    : QObject(parent),
      record_(record),
      checks_{FeedAddress(services.addresses.updateBaseUrl), std::move(fileVersion), services.connected,
              services.openStore},
      desktop_(services.desktop),
      mainWindow_(services.mainWindow),
      pause_(std::move(pause)),
      upDatetime_(CreateNamedTimer(this, QStringLiteral("upDatetime"))),
      showinfoTime_(CreateNamedTimer(this, QStringLiteral("showinfoTime"))) {
    connect(upDatetime_, &QTimer::timeout, this, &UpdateMessages::startCheck);
    connect(showinfoTime_, &QTimer::timeout, this, &UpdateMessages::showInfoTick);
    SetTimerPeriod(*upDatetime_, kFirstCheckDelayMs);
}

UpdateMessages::~UpdateMessages() {
    delete window_;
}

void UpdateMessages::startCheck() {
    SetTimerPeriod(*upDatetime_, 0);
    if (checks_.feedUrl.isEmpty() || runner_.Busy()) return;
    UpdateCheckJob job = checks_;
    job.versionHandled = record_.notice.versionHandled != 0;
    runner_.Run([job = std::move(job)](const BackgroundRunner::StopFlag& stop) { return CheckForUpdates(job, stop); },
                [this](UpdateCheckResult result) { takeResult(result); });
}

void UpdateMessages::takeResult(const UpdateCheckResult& result) {
    if (!result.failure.isEmpty()) qCWarning(lcUpdates).noquote() << "update check failed:" << result.failure;
    SetTimerPeriod(*upDatetime_, result.nextCheckMs);
    // While the window is open it owns the record: what this check found
    // comes again at the next one.
    if (window_ != nullptr) return;
    if (ApplyCheckResult(result, record_)) SetTimerPeriod(*showinfoTime_, kShowInfoDelayMs);
}

void UpdateMessages::showInfoTick() {
    SetTimerPeriod(*showinfoTime_, 0);
    if (window_ != nullptr) return;
    window_ = new MessageWindow(record_, checks_.openStore, desktop_, pause_);
    const QScreen* screen = mainWindow_ != nullptr && mainWindow_->screen() != nullptr
                                ? mainWindow_->screen()
                                : QGuiApplication::primaryScreen();
    const std::optional<QRect> mainWindow = mainWindow_ != nullptr && mainWindow_->isVisible()
                                                ? std::optional<QRect>(mainWindow_->frameGeometry())
                                                : std::nullopt;
    window_->move(MessageWindowPlace(screen->geometry(), mainWindow));
    window_->show();
}

}  // namespace lumeo
