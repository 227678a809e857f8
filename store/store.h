#pragma once
// The one place that knows the database file "vomra.sdb": its seven tables,
// the settings row and every statement the program runs against it.
//
// A Store is short-lived: make it, InitPaths, Open, run a few operations,
// destroy it (which closes the connection). Each thread makes its own.
// Writes answer true when their statement and its commit succeeded; counts
// answer 0 and reads empty records when anything fails. LastFailure says, in
// SQLite's words, why the last open or write that failed did so, for the
// code that handles the failure to log.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/app_paths.h"
#include "store/app_settings.h"
#include "store/row_records.h"

struct sqlite3;

namespace lumeo {

class SqlStatement;

class Store : public AppPaths {
  public:
    // How long one statement waits for another connection's lock before it fails.
    static constexpr std::chrono::milliseconds kBusyTimeout{2000};

    Store() = default;
    ~Store() override;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens DatabaseFile(), creating it when missing. False when the file
    // cannot be opened or is not a database; every later operation then fails
    // and the file is left untouched.
    bool Open();

    // From now on no statement waits for another connection's lock past
    // `deadline`, so that a run of operations waits one busy timeout in all
    // instead of one per statement. May be called before Open.
    void SetBusyDeadline(std::chrono::steady_clock::time_point deadline) { busyDeadline_ = deadline; }

    // How long the UI thread waits, in all, for another connection's lock: a
    // write from a window fails (and says so) rather than freeze the window.
    static constexpr std::chrono::milliseconds kUiBusyTimeout{250};
    // Brings the busy deadline to kUiBusyTimeout from now, unless it is sooner.
    void LimitBusyWaitForUi() {
        busyDeadline_ = std::min(busyDeadline_, std::chrono::steady_clock::now() + kUiBusyTimeout);
    }

    // Why the last failed Open or write failed ("database is locked"); empty when none has.
    const std::string& LastFailure() const { return lastFailure_; }

    void CreateMissingTables();
    bool AddSeenInfoLine(std::int64_t lineStamp);
    int CountSeenInfoLine(std::int64_t lineStamp);
    bool InsertSettings(const AppSettings& settings);
    int CountSettingsRows();
    bool UpdateSettings(const AppSettings& settings);
    bool SaveBackdrop(std::string_view picturePath);
    bool MarkDesktopScanned();
    AppSettings LoadSettings();
    bool SaveDeskIcons(std::span<const std::uint8_t> iconList);
    bool SaveWeatherCity(const AppSettings& current);
    // The coordinates of the weather city (weatherplace keeps one row).
    bool SaveWeatherPlace(const WeatherPlace& place);
    // An empty record when none is kept, the row is damaged or its place is off the globe
    // (latitude outside [-90, 90], longitude outside [-180, 180], not a number).
    WeatherPlace LoadWeatherPlace();
    bool AddDeskShortcut(const DeskShortcut& shortcut);
    // All of them in their order, in one transaction: all are added or none.
    bool AddDeskShortcuts(std::span<const DeskShortcut> shortcuts);
    int CountDeskShortcutsByTarget(std::string_view targetPath);
    // Every row in id order, each with its icon from the icon list; none when
    // the table is empty or cannot be read.
    std::vector<DeskShortcut> LoadDeskShortcuts();
    // In one transaction: deletes row `id`, takes its icon out of the icon
    // list and remembers its target `filename` as removed. Anything that fails
    // rolls all of it back and is named in the answer.
    DeskRemoval RemoveDeskShortcut(std::int32_t id, std::string_view filename);
    // The removed targets, which a scan leaves out; a target added again by hand is forgotten.
    std::vector<std::string> LoadRemovedDeskTargets();
    bool ForgetRemovedDeskTarget(std::string_view filename);
    bool AddNote(const Note& note);
    bool MarkNoteShown(const Note& note);
    Note LatestUnshownNote();
    // The waiting notes, newest first, at most `limit` of them.
    std::vector<Note> LatestUnshownNotes(int limit);
    bool DeleteNote(std::int32_t id);
    int CountUnshownNotes();
    // The yearly reminders of remindtable. Add and Update check the rule and
    // refuse an invalid one; Load skips rows that are no valid reminder
    // (edited by hand) and gives them in id order.
    bool AddReminder(const Reminder& reminder);
    bool UpdateReminder(const Reminder& reminder);
    bool DeleteReminder(std::int64_t id);
    std::vector<StoredReminder> LoadReminders();
    // Records `day` (yyyymmdd) as the day the reminder was last shown.
    bool MarkReminderShown(std::int64_t id, std::int32_t day);

  private:
    // Runs `statement` between "BEGIN TRANSACTION " and "COMMIT TRANSACTION ",
    // rolling back when the statement or the commit fails.
    bool RunInTransaction(SqlStatement& statement);
    bool Execute(const char* sql);
    // Ends an open transaction without its changes; keeps LastFailure as the failure that led here.
    void RollBack();
    // Keeps SQLite's words for the failure just met as LastFailure.
    void NoteFailure();
    // SQLite's busy handler: sleeps briefly and asks for another try until
    // the wait for this lock has reached kBusyTimeout or the busy deadline.
    static int WaitWhileBusy(void* store, int triesSoFar);

    sqlite3* db_ = nullptr;
    std::chrono::steady_clock::time_point busyDeadline_ = std::chrono::steady_clock::time_point::max();
    std::chrono::steady_clock::time_point waitEnd_;  // of the lock being waited for
    std::string lastFailure_;
};

}  // namespace lumeo
