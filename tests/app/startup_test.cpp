/*
 * Runs whole program starts through Application::StartProgram against a temporary run directory
 * and checks what each start leaves behind. StartProgram returns 0 for a start that shows the main
 * window, and 1 for a second copy. The tests read the window, the settings loaded into state() and
 * the database under data/. They cover a first start, a second copy, a database that is garbage or
 * locked by another connection, a data folder that cannot be written, and an OpenStore after the
 * data folder is gone. The pure helpers StartupWarning and ResolveRunDirectory are checked without
 * a start. All starts within one test share one TempDir, so a later start sees what an earlier one
 * wrote.
 */
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/app_instance.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/run_directory.h"
#include "platform/application_id.h"
#include "platform/balloon_tip.h"
#include "store/store.h"
#include "tests/store/busy_wait_watch.h"
#include "tests/store/temp_run_directory.h"
#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

// Reads the file byte for byte; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StartupTest : public ::testing::Test {
  protected:
    // Both paths point into the fixture's one TempDir, so every instance made in a test shares the
    // data folder and the single-instance lock.
    std::unique_ptr<AppInstance> MakeInstance() {
        // The version handed in here is what the first test reads back through FileVersionText.
        auto instance = std::make_unique<AppInstance>(FileVersionInfo{LUMEO_VERSION});
        instance->InitPaths(dir.str(), dir.str() + "/lumeo");
        return instance;
    }
    test_support::TempDir dir;
    SystemClock clock;
};

TEST_F(StartupTest, FirstStartCreatesTheDatabaseAndOpensTheMainWindow) {
    auto instance = MakeInstance();
    Application application(*instance, clock);
    ASSERT_EQ(application.StartProgram(), 0);

    ASSERT_NE(application.mainWindow(), nullptr);
    EXPECT_EQ(application.mainWindow()->objectName(), "vomraMain");
    EXPECT_EQ(application.mainWindow()->size(), QSize(400, 288));
    EXPECT_TRUE(application.mainWindow()->isVisible());
    // The first start creates the database file at data/vomra.sdb under the run directory.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "vomra.sdb"));
    EXPECT_EQ(application.state().settings.ymcolour, 0x0000FFFFu);
    // A first start leaves exactly one settings row.
    EXPECT_EQ(application.OpenStore()->CountSettingsRows(), 1);
    EXPECT_EQ(instance->FileVersionText(), LUMEO_VERSION);
}

TEST_F(StartupTest, SecondCopyEndsWithoutWindowWhileTheFirstRuns) {
    auto firstInstance = MakeInstance();
    Application first(*firstInstance, clock);
    ASSERT_EQ(first.StartProgram(), 0);

    auto secondInstance = MakeInstance();
    Application second(*secondInstance, clock);
    // While the first Application is still alive in the same run directory, the second start
    // returns 1 and builds no window.
    EXPECT_EQ(second.StartProgram(), 1);
    EXPECT_EQ(second.mainWindow(), nullptr);
    EXPECT_EQ(first.OpenStore()->CountSettingsRows(), 1);  // the second copy loaded and inserted nothing
}

TEST_F(StartupTest, GarbageDatabaseStillStartsWithDefaultsAndIsLeftAlone) {
    std::filesystem::create_directories(dir.path() / "data");
    const std::string dbPath = (dir.path() / "data" / "vomra.sdb").string();
    // The bytes include control characters, so the file cannot pass as a database.
    const std::string garbage = "this is not a database\x01\x02\x03 at all, just bytes";
    std::ofstream(dbPath, std::ios::binary) << garbage;

    auto instance = MakeInstance();
    Application application(*instance, clock);
    ASSERT_EQ(application.StartProgram(), 0);
    EXPECT_NE(application.mainWindow(), nullptr);
    EXPECT_EQ(application.state().settings.daycolour, 0x00FFFFFFu);
    // Start-up neither repairs nor overwrites the unreadable file: its bytes are unchanged.
    EXPECT_EQ(ReadAll(dbPath), garbage);
}

TEST_F(StartupTest, AStartThatCanStoreNothingSaysSoOnceNamingTheDataFolder) {
    enum class Data { Usable, NotADatabase, FileInPlaceOfTheFolder };
    // Each case gets its own run directory, so no case sees another's data folder or lock.
    for (const Data data : {Data::Usable, Data::NotADatabase, Data::FileInPlaceOfTheFolder}) {
        test_support::TempDir runDir;
        if (data == Data::NotADatabase) {
            std::filesystem::create_directories(runDir.path() / "data");
            std::ofstream(runDir.path() / "data" / "vomra.sdb") << "not a database";
        }
        // A plain file named data stands where the data folder would have to be created.
        if (data == Data::FileInPlaceOfTheFolder) std::ofstream(runDir.path() / "data") << "a file";
        AppInstance instance(FileVersionInfo{LUMEO_VERSION});
        instance.InitPaths(runDir.str(), runDir.str() + "/lumeo");
        Application application(instance, clock);
        ASSERT_EQ(application.StartProgram(), 0);
        const HintBalloon* hint = application.mainWindow()->qqts()->hint();
        if (data == Data::Usable) {
            EXPECT_EQ(application.unsavedDataFolder(), "");
            // With usable data the hint may never have been made at all, so either no hint or a
            // hidden one passes.
            EXPECT_TRUE(hint == nullptr || !hint->isVisible());
            continue;
        }
        // The folder is reported with a trailing slash, and the hint's text must contain exactly
        // this string.
        const QString folder = QString::fromStdString(runDir.str() + "/data/");
        EXPECT_EQ(application.unsavedDataFolder(), folder);
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->isVisible());
        EXPECT_TRUE(hint->text().contains(folder)) << hint->text().toStdString();
    }
}

// Another process holds the database locked through start-up, for longer
// than the busy timeout: the window comes up with the defaults and no row is
// added, so that the next start reads the user's settings again.
TEST_F(StartupTest, StartUnderALongLockShowsTheDefaultsAndKeepsTheSavedSettings) {
    // The saved settings differ from the defaults in colour and city, so a start that fell back to
    // defaults is told apart from one that read them.
    AppSettings saved = DefaultAppSettings();
    saved.timecolour = 0x00336699;
    saved.weathercity = "安庆";
    {
        auto instance = MakeInstance();
        Application application(*instance, clock);
        ASSERT_EQ(application.StartProgram(), 0);
        // This first start ends when the block closes, freeing the lock for the next start.
        ASSERT_TRUE(application.OpenStore()->UpdateSettings(saved));
    }
    // With a city saved, the later starts would ask the public forecast API.
    std::ofstream(dir.path() / "data" / "lumeo.ini")
        << "[Addresses]\nWeatherServerUrl=\nForecastApiUrl=\nGeocodingApiUrl=\nUpdateBaseUrl=\n";
    {
        // The watch measures how long start-up spends paused waiting on the busy database.
        test_support::BusyWaitWatch watch;
        RawConnection holder((dir.path() / "data" / "vomra.sdb").string());
        // An exclusive transaction keeps the database busy for other connections until COMMIT.
        ASSERT_TRUE(holder.Execute("BEGIN EXCLUSIVE"));
        auto instance = MakeInstance();
        Application application(*instance, clock);
        EXPECT_EQ(application.StartProgram(), 0);
        EXPECT_NE(application.mainWindow(), nullptr);
        EXPECT_EQ(application.state().settings.timecolour, DefaultAppSettings().timecolour);
        EXPECT_EQ(application.state().settings.weathercity, "");
        // One busy timeout for the whole start, not one for each of its reads and writes.
        EXPECT_GE(watch.Paused(), Store::kBusyTimeout / 2);
        EXPECT_LT(watch.Paused(), Store::kBusyTimeout * 3 / 2);
        ASSERT_TRUE(holder.Execute("COMMIT"));
        // After the holder commits there is still one row, so the blocked start inserted none.
        EXPECT_EQ(application.OpenStore()->CountSettingsRows(), 1);
    }
    // A third start without the lock must read back the settings saved by the first.
    auto instance = MakeInstance();
    Application application(*instance, clock);
    ASSERT_EQ(application.StartProgram(), 0);
    EXPECT_EQ(application.state().settings.timecolour, saved.timecolour);
    EXPECT_EQ(application.state().settings.weathercity, saved.weathercity);
}

TEST_F(StartupTest, LaterStoresOpenTheDatabaseWithoutMakingTheDataDirectory) {
    auto instance = MakeInstance();
    Application application(*instance, clock);
    ASSERT_EQ(application.StartProgram(), 0);
    std::filesystem::remove_all(dir.path() / "data");

    // The store reports no rows and does not create the data directory again.
    EXPECT_EQ(application.OpenStore()->CountSettingsRows(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"));
}

TEST(StartupWarning, SaysWhatTheUserShouldKnowOneLineEach) {
    const QString folder = QStringLiteral("/home/u/.local/share/Lumeo/data/");
    const QString skipped = QStringLiteral("holidays.txt 第 3 行无法读取，已跳过。");
    const QString unsaved =
        QStringLiteral("无法写入数据文件夹 /home/u/.local/share/Lumeo/data/，设置和便签将不会保存。");
    struct Case {
        QString folder, skipped, warning;
    };
    // Each empty input drops its line: the unsaved-folder sentence comes first, then the
    // skipped-line text, joined by one newline, and two empty inputs give an empty warning.
    const Case cases[] = {
        {{}, {}, {}},
        {folder, {}, unsaved},
        {{}, skipped, skipped},
        {folder, skipped, unsaved + QLatin1Char('\n') + skipped},
    };
    for (const Case& c : cases) EXPECT_EQ(StartupWarning(c.folder, c.skipped), c.warning) << c.warning.toStdString();
}

TEST(RunDirectory, UsableExecutableDirectoryIsKeptAndAMissingOneFallsBack) {
    test_support::TempDir dir;
    // An existing directory comes back unchanged; a missing one falls back to the per-user
    // AppDataLocation.
    EXPECT_EQ(ResolveRunDirectory(QString::fromStdString(dir.str())), QString::fromStdString(dir.str()));
    EXPECT_EQ(ResolveRunDirectory("/nonexistent/lumeo"),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

TEST(RunDirectory, InstalledProgramUsesTheUserDataDirectoryEvenWhereItCouldWrite) {
    test_support::TempDir prefix;
    std::filesystem::create_directories(prefix.path() / "bin");
    std::filesystem::create_directories(prefix.path() / "share/applications");
    // A .desktop file named after kApplicationId under share/applications beside bin marks an
    // installed layout, and that wins even though bin itself is writable.
    std::ofstream(prefix.path() / "share/applications" / (std::string(kApplicationId) + ".desktop"))
        << "[Desktop Entry]\n";
    EXPECT_EQ(ResolveRunDirectory(QString::fromStdString((prefix.path() / "bin").string())),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace
}  // namespace lumeo
