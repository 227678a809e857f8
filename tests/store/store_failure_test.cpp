// How the store behaves when the file is busy, unreadable or not a database.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "store/icon_list.h"
#include "store/store.h"
#include "tests/store/temp_run_directory.h"

namespace lumeo {
namespace {

std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every operation of a store whose file could not be opened fails cleanly.
void ExpectEveryOperationFails(Store& store) {
    store.CreateMissingTables();
    EXPECT_EQ(store.LoadSettings(), DefaultAppSettings());
    EXPECT_FALSE(store.AddSeenInfoLine(1));
    EXPECT_EQ(store.CountSeenInfoLine(1), 0);
    EXPECT_FALSE(store.InsertSettings(DefaultAppSettings()));
    EXPECT_EQ(store.CountSettingsRows(), 0);
    EXPECT_FALSE(store.UpdateSettings(DefaultAppSettings()));
    EXPECT_FALSE(store.SaveBackdrop("/tmp/a.png"));
    EXPECT_FALSE(store.MarkDesktopScanned());
    EXPECT_FALSE(store.SaveDeskIcons(EmptyIconList()));
    EXPECT_FALSE(store.SaveWeatherCity(DefaultAppSettings()));
    EXPECT_FALSE(store.AddDeskShortcut({0, "a", "/a"}));
    EXPECT_EQ(store.CountDeskShortcutsByTarget("/a"), 0);
    EXPECT_TRUE(store.LoadDeskShortcuts().empty());
    EXPECT_FALSE(store.RemoveDeskShortcut(1, "/a"));
    EXPECT_FALSE(store.AddNote({0, "n", 1, 0, 0}));
    EXPECT_FALSE(store.MarkNoteShown({1, "n", 1, 0, 2}));
    EXPECT_EQ(store.LatestUnshownNote().id, 0);
    EXPECT_FALSE(store.DeleteNote(1));
    EXPECT_EQ(store.CountUnshownNotes(), 0);
}

TEST(StoreFailure, FileThatIsNotADatabaseFailsAndIsLeftUntouched) {
    TempRunDirectory dir;
    std::filesystem::create_directories(dir.Path() + "/data");
    std::string garbage;
    for (int i = 0; i < 300; ++i) garbage += "not a database, line " + std::to_string(i) + "\n";
    WriteBytes(dir.DatabaseFile(), garbage);
    {
        Store store;
        EXPECT_FALSE(dir.OpenStore(store));
        ExpectEveryOperationFails(store);
    }
    EXPECT_EQ(ReadBytes(dir.DatabaseFile()), garbage);
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.Path() + "/data"), std::filesystem::directory_iterator()),
        1);
}

TEST(StoreFailure, FileThatCannotBeOpenedFails) {
    TempRunDirectory dir;
    WriteBytes(dir.Path() + "/data", "a plain file where the data directory belongs");
    Store store;
    EXPECT_FALSE(dir.OpenStore(store));
    ExpectEveryOperationFails(store);
    EXPECT_EQ(ReadBytes(dir.Path() + "/data"), "a plain file where the data directory belongs");
}

// Why the last open or write failed, in SQLite's words, for the code that logs it.
TEST(StoreFailure, LastFailureSaysWhyTheOpenOrTheWriteFailed) {
    TempRunDirectory dir;
    std::filesystem::create_directories(dir.Path() + "/data");
    WriteBytes(dir.DatabaseFile(), std::string(4096, 'x'));
    {
        Store store;
        EXPECT_EQ(store.LastFailure(), "");
        ASSERT_FALSE(dir.OpenStore(store));
        EXPECT_EQ(store.LastFailure(), dir.DatabaseFile() + " is no database: file is not a database");
        EXPECT_FALSE(store.AddNote({0, "n", 1, 0, 0}));
        EXPECT_EQ(store.LastFailure(), "the database is not open");
    }
    std::filesystem::remove(dir.DatabaseFile());

    Store store;
    ASSERT_TRUE(dir.OpenStore(store));
    store.CreateMissingTables();
    ASSERT_TRUE(store.AddNote({0, "n", 1, 0, 0}));
    EXPECT_EQ(store.LastFailure(), "");
    store.SetBusyDeadline(std::chrono::steady_clock::now());
    RawConnection holder(dir.DatabaseFile());
    ASSERT_TRUE(holder.Execute("BEGIN IMMEDIATE"));
    EXPECT_FALSE(store.AddNote({0, "m", 1, 0, 0}));
    EXPECT_EQ(store.LastFailure(), "database is locked");
    ASSERT_TRUE(holder.Execute("COMMIT"));
}

TEST(StoreFailure, WriteWaitsForAnotherConnectionsShortWrite) {
    TempRunDirectory dir;
    {
        Store setup;
        ASSERT_TRUE(dir.OpenStore(setup));
        setup.CreateMissingTables();
    }
    RawConnection holder(dir.DatabaseFile());
    ASSERT_TRUE(holder.Execute("BEGIN IMMEDIATE; INSERT INTO myinfotable (infoline) VALUES (1)"));
    bool released = false;
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        released = holder.Execute("COMMIT");
    });

    Store store;
    ASSERT_TRUE(dir.OpenStore(store));
    EXPECT_TRUE(store.AddSeenInfoLine(2));
    releaser.join();
    EXPECT_TRUE(released);
    EXPECT_EQ(store.CountSeenInfoLine(1), 1);
    EXPECT_EQ(store.CountSeenInfoLine(2), 1);
}

// A second connection holds the whole file locked while the settings are
// read. A read that waited in vain hands out the defaults for this run and
// adds no row, so the user's row is found again once the lock is gone.
TEST(StoreFailure, SettingsReadUnderAnExclusiveLockNeverAddsARow) {
    using std::chrono::milliseconds;
    const struct {
        milliseconds hold;
        bool readsSavedRow;
    } kCases[] = {
        {milliseconds(200), true},                          // shorter than the busy timeout: waited for
        {Store::kBusyTimeout + milliseconds(1000), false},  // longer: given up
    };
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.hold.count());
        TempRunDirectory dir;
        AppSettings saved = DefaultAppSettings();
        saved.daycolour = 0x00336699;
        saved.weathercity = "安庆";
        saved.deskpic.clear();  // never written by InsertSettings
        {
            Store setup;
            ASSERT_TRUE(dir.OpenStore(setup));
            setup.CreateMissingTables();
            ASSERT_TRUE(setup.InsertSettings(saved));
        }
        Store store;
        ASSERT_TRUE(dir.OpenStore(store));

        RawConnection holder(dir.DatabaseFile());
        ASSERT_TRUE(holder.Execute("BEGIN EXCLUSIVE"));
        std::thread releaser([&] {
            std::this_thread::sleep_for(testCase.hold);
            holder.Execute("COMMIT");
        });
        const AppSettings loaded = store.LoadSettings();
        releaser.join();

        EXPECT_EQ(loaded, testCase.readsSavedRow ? saved : DefaultAppSettings());
        EXPECT_EQ(store.CountSettingsRows(), 1);
        EXPECT_EQ(store.LoadSettings(), saved);
        EXPECT_EQ(store.CountSettingsRows(), 1);
    }
}

// A deadline that has passed ends every wait at once: even a lock far
// shorter than the busy timeout makes the read fail, and nothing is added.
TEST(StoreFailure, PassedBusyDeadlineStopsWaiting) {
    TempRunDirectory dir;
    {
        Store setup;
        ASSERT_TRUE(dir.OpenStore(setup));
        setup.CreateMissingTables();
        ASSERT_TRUE(setup.InsertSettings(DefaultAppSettings()));
        ASSERT_TRUE(setup.MarkDesktopScanned());
    }
    Store store;
    ASSERT_TRUE(dir.OpenStore(store));
    store.SetBusyDeadline(std::chrono::steady_clock::now());

    RawConnection holder(dir.DatabaseFile());
    ASSERT_TRUE(holder.Execute("BEGIN EXCLUSIVE"));
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.Execute("COMMIT");
    });
    EXPECT_EQ(store.LoadSettings().opcount, 0);  // the defaults: the stored row says 1
    EXPECT_FALSE(store.MarkDesktopScanned());
    releaser.join();

    EXPECT_EQ(store.CountSettingsRows(), 1);
    EXPECT_EQ(store.LoadSettings().opcount, 1);
}

}  // namespace
}  // namespace lumeo
