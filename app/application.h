#pragma once
// The one application object: owns the process-wide state and the main
// window, and is passed to every window that needs them.

#include <chrono>
#include <memory>

#include "app/addresses.h"
#include "app/app_instance.h"
#include "app/panel_options.h"
#include "platform/clock.h"
#include "platform/instance_channel.h"
#include "platform/network_state.h"
#include "state/app_state.h"
#include "updates/update_record.h"

namespace lumeo {

class MainWindow;
class Store;

// The one tip at start for what the user should know about the data folder
// (`unsavedDataFolder`, when this run can store nothing in it) and the holiday
// file (`skippedHolidayLines`, the note on its skipped lines); empty when
// there is nothing to say.
QString StartupWarning(const QString& unsavedDataFolder, const QString& skippedHolidayLines);

class Application {
  public:
    // `clock` gives every "now" of the windows; tests pin it.
    Application(AppInstance& instance, Clock& clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Creates the data directory, opens the database, takes the single-instance
    // lock, creates the missing tables, loads the settings, the addresses, the
    // calendar options and the user's holidays, opens the main window and,
    // once it has painted, starts following the network state. Listens for
    // a second start, which shows the panel. 0 when the window was opened;
    // 1 when the program must end at once (another copy runs). Waits for another connection's lock one busy timeout in
    // all, then goes on with what it could read.
    int StartProgram();

    // A short-lived store over the program's database, already opened; no
    // statement of it waits for another connection's lock past `busyDeadline`.
    // Any thread may call this; each thread uses its own store.
    std::unique_ptr<Store> OpenStore(
        std::chrono::steady_clock::time_point busyDeadline = std::chrono::steady_clock::time_point::max()) const;

    AppInstance& instance() { return instance_; }
    const AppInstance& instance() const { return instance_; }
    AppState& state() { return state_; }
    UpdateRecord& updateRecord() { return updateRecord_; }
    Clock& clock() const { return clock_; }
    const Addresses& addresses() const { return addresses_; }
    // [Panel] of lumeo.ini: read at start, its switches written when flipped
    // (false when the file could not be written).
    PanelOptions& panelOptions() { return panelOptions_; }
    bool savePanelSwitches() const;
    QString iniPath() const;  // data/lumeo.ini
    // Whether the machine is connected; the weather and update workers ask it.
    const NetworkState& network() const { return network_; }
    MainWindow* mainWindow() const { return mainWindow_.get(); }
    // The data folder when this run can store nothing in it (the folder cannot
    // be written or the database cannot be opened); otherwise empty.
    const QString& unsavedDataFolder() const { return unsavedDataFolder_; }
    // The calendar file kept up to date (KeptIcsFile in data/lumeo.ini), as read at start; empty for none.
    const QString& keptIcsFile() const { return keptIcsFile_; }
    // The start-up tip naming the lines of data/holidays.txt that were skipped; empty for none.
    const QString& skippedHolidayLines() const { return skippedHolidayLines_; }

  private:
    std::unique_ptr<Store> MakeStore(std::chrono::steady_clock::time_point busyDeadline) const;

    AppInstance& instance_;
    Clock& clock_;
    AppState state_;
    UpdateRecord updateRecord_;
    Addresses addresses_;
    PanelOptions panelOptions_;
    InstanceListener instanceListener_;
    NetworkState network_;
    QString unsavedDataFolder_;
    QString skippedHolidayLines_;
    QString keptIcsFile_;
    std::unique_ptr<MainWindow> mainWindow_;
};

}  // namespace lumeo
