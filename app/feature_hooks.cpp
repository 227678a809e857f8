/*
 * Holds the main window's entry points into the secondary features. AttachShell must run first,
 * because the open methods dereference the application, main window and desktop it stores. The
 * desk launcher and update messages are optional: their hooks do nothing while unattached. The
 * settings, about and help windows are created on first use and held in QPointer fields, so one
 * that has been destroyed is built again on the next call, while a live one is only shown, raised
 * and activated.
 */
#include "app/feature_hooks.h"

#include "app/about_window.h"
#include "app/application.h"
#include "app/settings_window.h"
#include "desk/desk_launcher.h"
#include "platform/shell_services.h"
#include "store/store.h"
#include "updates/update_messages.h"

namespace lumeo {

void FeatureHooks::AttachShell(Application& application, QWidget& mainWindow, const Desktop& desktop) {
    application_ = &application;
    mainWindow_ = &mainWindow;
    desktop_ = &desktop;
}

void FeatureHooks::LoadDeskPage(bool force) {
    if (deskLauncher_ != nullptr) deskLauncher_->LoadDeskPage(force);
}

// One settings window at a time: a second click brings the open one forward.
void FeatureHooks::OpenSettingsWindow() {
    if (settingsWindow_ == nullptr) {
        Application& application = *application_;
        // The store opener captures the application by reference, so the application must outlive
        // the settings window.
        settingsWindow_ = new SettingsWindow(
            {application.state(), [&application] { return application.OpenStore(); },
             QString::fromStdString(application.instance().ExecutablePath()), ChoosePictureFile},
            *mainWindow_);
    }
    settingsWindow_->show();
    settingsWindow_->raise();
    settingsWindow_->activateWindow();
}

void FeatureHooks::OpenAboutWindow() {
    if (aboutWindow_ == nullptr) aboutWindow_ = new AboutWindow(application_->addresses(), *desktop_, mainWindow_);
    aboutWindow_->show();
    aboutWindow_->raise();
    aboutWindow_->activateWindow();
}

void FeatureHooks::OpenHelp() {
    const QString& address = application_->addresses().helpUrl;
    // The built-in window opens only when no address is set or OpenAddress reports failure.
    if (!address.isEmpty() && OpenAddress(address, *desktop_)) return;
    if (helpWindow_ == nullptr) helpWindow_ = new HelpWindow(mainWindow_);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void FeatureHooks::StartUpdateCheck() {
    if (updateMessages_ != nullptr) updateMessages_->startCheck();
}

}  // namespace lumeo
