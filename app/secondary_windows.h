#pragma once
// The main window's secondary windows: the settings window and the about
// window, one of each at a time, and the help page.

#include <QPointer>

#include "app/about_window.h"
#include "app/help_window.h"
#include "app/settings_window.h"

class QWidget;

namespace lumeo {

class Application;

class SecondaryWindows {
  public:
    // `mainWindow` owns the windows; `desktop` opens the help page's address.
    SecondaryWindows(Application& application, QWidget& mainWindow, const Desktop& desktop);

    // A second call brings the open window forward.
    void openSettingsWindow();
    void openAboutWindow();
    // The help address when one is set and opens, else the built-in help window.
    void openHelp();

  private:
    Application& application_;
    QWidget& mainWindow_;
    const Desktop& desktop_;
    QPointer<SettingsWindow> settingsWindow_;
    QPointer<AboutWindow> aboutWindow_;
    QPointer<HelpWindow> helpWindow_;
};

}  // namespace lumeo
