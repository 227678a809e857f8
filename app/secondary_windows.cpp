/*
 * Opens the settings, about and help windows on demand, making each on first use as a child of the
 * main window. A QPointer member turns null once its window is deleted, so the next call builds a
 * fresh one.
 */
#include "app/secondary_windows.h"

#include "app/application.h"
#include "platform/shell_services.h"
#include "store/store.h"

namespace lumeo {
namespace {

// show alone leaves a window that is covered where it is; raise and activateWindow put it on top
// with focus.
void BringForward(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

SecondaryWindows::SecondaryWindows(Application& application, QWidget& mainWindow, const Desktop& desktop)
    : application_(application), mainWindow_(mainWindow), desktop_(desktop) {}

void SecondaryWindows::openSettingsWindow() {
    if (settingsWindow_ == nullptr) {
        Application& application = application_;
        settingsWindow_ =
            new SettingsWindow({application.state(), [&application] { return application.OpenStore(); },
                                QString::fromStdString(application.instance().ExecutablePath()), ChoosePictureFile},
                               mainWindow_);
    }
    BringForward(*settingsWindow_);
}

void SecondaryWindows::openAboutWindow() {
    if (aboutWindow_ == nullptr) aboutWindow_ = new AboutWindow(application_.addresses(), desktop_, &mainWindow_);
    BringForward(*aboutWindow_);
}

void SecondaryWindows::openHelp() {
    const QString& address = application_.addresses().helpUrl;
    // An empty address, or one that OpenAddress fails to open, falls back to the built-in help
    // window.
    if (!address.isEmpty() && OpenAddress(address, desktop_)) return;
    if (helpWindow_ == nullptr) helpWindow_ = new HelpWindow(&mainWindow_);
    BringForward(*helpWindow_);
}

}  // namespace lumeo
