#pragma once
// The main window's hooks into the features that bring windows and workers
// of their own: the desk page, settings, about and help, weather and updates.

#include <QPointer>

#include "app/about_window.h"
#include "app/help_window.h"
#include "app/settings_window.h"

class QWidget;

namespace lumeo {

class Application;
class DeskLauncher;
class UpdateMessages;

class FeatureHooks {
  public:
    // The application, the main window that owns the secondary windows, and
    // how addresses are opened. Called once, before any hook runs.
    void AttachShell(Application& application, QWidget& mainWindow, const Desktop& desktop);
    void AttachDeskLauncher(DeskLauncher* launcher) { deskLauncher_ = launcher; }
    void AttachUpdateMessages(UpdateMessages* messages) { updateMessages_ = messages; }
    void LoadDeskPage(bool force);
    void OpenSettingsWindow();
    void OpenAboutWindow();
    // The help address when one is set and opens, else the built-in help window.
    void OpenHelp();
    void StartUpdateCheck();

  private:
    Application* application_ = nullptr;
    QWidget* mainWindow_ = nullptr;
    const Desktop* desktop_ = nullptr;
    DeskLauncher* deskLauncher_ = nullptr;
    QPointer<SettingsWindow> settingsWindow_;
    QPointer<AboutWindow> aboutWindow_;
    QPointer<HelpWindow> helpWindow_;
    UpdateMessages* updateMessages_ = nullptr;
};

}  // namespace lumeo
