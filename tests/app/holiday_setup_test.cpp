// The holiday settings read at start: ShowHolidays in data/lumeo.ini and the
// user's data/holidays.txt.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QDir>
#include <QSettings>
#include <filesystem>
#include <sstream>

#include "app/app_instance.h"
#include "app/application.h"
#include "app/calendar_options.h"
#include "app/panel_options.h"
#include "app/main_window.h"
#include "app/user_holidays.h"
#include "calendar/holiday_file.h"
#include "platform/balloon_tip.h"
#include "platform/hint_balloon.h"
#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

// ASSERT_TRUE in a void helper returns only from the helper on failure, so the calling test still
// runs and fails on what it reads later. QFile closes and flushes when it leaves scope, so the
// bytes are on disk before the helper returns.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file has only an [Addresses] group. Loading must report ShowHolidays as on and also add
// Calendar/ShowHolidays=true to the file, while the existing group and its empty HelpUrl stay.
TEST(CalendarOptions, ShowHolidaysDefaultsToOnAndIsWrittenIntoTheFile) {
    test_support::TempDir dir;
    const QString ini = QString::fromStdString(dir.str() + "/lumeo.ini");
    WriteFile(ini, "[Addresses]\nHelpUrl=\n");
    EXPECT_TRUE(LoadCalendarOptions(ini).showHolidays);
    QSettings written(ini, QSettings::IniFormat);
    EXPECT_EQ(written.value("Calendar/ShowHolidays").toString(), "true");
    EXPECT_EQ(written.value("Addresses/HelpUrl").toString(), "");  // the other groups stay
}

TEST(CalendarOptions, FalseSwitchesTheMarksOff) {
    test_support::TempDir dir;
    const QString ini = QString::fromStdString(dir.str() + "/lumeo.ini");
    WriteFile(ini, "[Calendar]\nShowHolidays=false\n");
    EXPECT_FALSE(LoadCalendarOptions(ini).showHolidays);
    // A second load still reads false, so the first load did not overwrite an existing false with
    // the default.
    EXPECT_FALSE(LoadCalendarOptions(ini).showHolidays);  // not rewritten
}

// One file goes through four steps. A load adds the missing Panel/HourlyChime=true.
// SavePanelSwitches stores false and keeps the [Calendar] group. A file holding only
// HourlyChime=false reads false. Finally, saving to a path that cannot be written returns false.
TEST(PanelOptions, HourlyChimeDefaultsToOnIsWrittenIntoTheFileAndSavedBack) {
    test_support::TempDir dir;
    const QString ini = QString::fromStdString(dir.str() + "/lumeo.ini");
    WriteFile(ini, "[Calendar]\nShowHolidays=false\n");
    EXPECT_TRUE(LoadPanelOptions(ini).hourlyChime);
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Panel/HourlyChime").toString(), "true");
    ASSERT_TRUE(SavePanelSwitches(ini, PanelOptions{.hourlyChime = false}));
    EXPECT_FALSE(LoadPanelOptions(ini).hourlyChime);
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Calendar/ShowHolidays").toString(), "false");  // kept
    WriteFile(ini, "[Panel]\nHourlyChime=false\n");
    EXPECT_FALSE(LoadPanelOptions(ini).hourlyChime);
    // A file that cannot be written is reported, not claimed saved.
    const QString folder = QString::fromStdString(dir.str() + "/folder.ini");
    // A folder named folder.ini cannot be opened as a file, so the save must fail and say so.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(SavePanelSwitches(folder, PanelOptions{.hourlyChime = false}));
}

TEST(UserHolidays, FileIsLaidOverTheTableAndBadLinesAreReportedOnce) {
    test_support::TempDir dir;
    const QString path = QString::fromStdString(dir.str() + "/holidays.txt");
    WriteFile(path, "# mine\n2025-10-08 -\nnot a day\n2025-10-18 休 团建\n\n2025-13-01 休 X\n");
    std::ostringstream report;
    const HolidayCalendar holidays = LoadUserHolidays(path, report);
    EXPECT_EQ(report.str(), "holidays.txt: skipped lines 3, 6\n");
    EXPECT_FALSE(holidays.MarkOf(2025, 10, 8));
    ASSERT_TRUE(holidays.MarkOf(2025, 10, 18));
    EXPECT_EQ(holidays.MarkOf(2025, 10, 18)->name, "团建");
    // The user's file says nothing of 2025-10-07, so the built-in mark for that day is still
    // found.
    EXPECT_TRUE(holidays.MarkOf(2025, 10, 7));  // the built-in table still holds elsewhere
}

// The same report stream is used for both calls: first a missing file, then a one-line clean file.
// It must stay empty across both.
TEST(UserHolidays, MissingOrCleanFileReportsNothing) {
    test_support::TempDir dir;
    const QString path = QString::fromStdString(dir.str() + "/holidays.txt");
    std::ostringstream report;
    EXPECT_TRUE(LoadUserHolidays(path, report).Overrides().empty());
    WriteFile(path, "2025-10-18 班 补班\n");
    EXPECT_EQ(LoadUserHolidays(path, report).Overrides().size(), 1u);
    EXPECT_EQ(report.str(), "");
}

TEST(UserHolidays, AFileThatIsNoRegularFileIsReportedAndNotWaitedFor) {
    test_support::TempDir dir;
    const std::string fifo = dir.str() + "/fifo.txt";
    // mkfifo returns 0 on success. A FIFO and a folder both give the same report, and neither adds
    // overrides.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // reading it would wait for a writer for ever
    const struct {
        QString path;
        std::string report;
    } cases[] = {
        {QString::fromStdString(fifo), "holidays.txt: not a regular file, not used\n"},
        {QString::fromStdString(dir.str()), "holidays.txt: not a regular file, not used\n"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh stream, so each report is compared on its own.
        std::ostringstream report;
        EXPECT_TRUE(LoadUserHolidays(c.path, report).Overrides().empty());
        EXPECT_EQ(report.str(), c.report);
    }
}

TEST(UserHolidays, ALongFileSaysWhereItWasCut) {
    test_support::TempDir dir;
    const QString path = QString::fromStdString(dir.str() + "/holidays.txt");
    QByteArray bytes = "2025-10-18 休 团建\n";
    bytes += QByteArray(kHolidayFileLimit, '#').append('\n');  // line 2 crosses the limit
    WriteFile(path, bytes);
    std::ostringstream report;
    EXPECT_EQ(LoadUserHolidays(path, report).Overrides().size(), 1u);
    EXPECT_EQ(report.str(), "holidays.txt: longer than 1048576 bytes, read up to line 1\n");
}

TEST(UserHolidays, StartReadsBothFilesIntoTheSharedState) {
    test_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    const QString data = QString::fromStdString((dir.path() / "data").string());
    // The data folder gets lumeo.ini with empty address entries and ShowHolidays=false. It also
    // gets holidays.txt, whose second line has a mark but no name and is reported as skipped.
    WriteFile(data + "/lumeo.ini",
              "[Addresses]\nWeatherServerUrl=\nForecastApiUrl=\nGeocodingApiUrl=\nUpdateBaseUrl=\n"
              "[Calendar]\nShowHolidays=false\n");
    WriteFile(data + "/holidays.txt", "2025-10-18 休 团建\n2025-10-19 休\n");
    AppInstance instance(FileVersionInfo{LUMEO_VERSION});
    instance.InitPaths(dir.str(), dir.str() + "/lumeo");
    SystemClock clock;
    Application application(instance, clock);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(application.StartProgram(), 0);
    const QString errors = QString::fromStdString(::testing::internal::GetCapturedStderr());
    // The report must appear exactly once on stderr. Other lines may follow it, so the check uses
    // startsWith rather than equality.
    EXPECT_EQ(errors.count("holidays.txt"), 1);  // Qt's platform notes may follow
    EXPECT_TRUE(errors.startsWith("holidays.txt: skipped lines 2\n"));
    // The shared state holds both inputs: the switch from the ini file and the user's named day
    // from holidays.txt.
    EXPECT_FALSE(application.state().showHolidays);
    EXPECT_EQ(application.state().holidays.MarkOf(2025, 10, 18)->name, "团建");
    // The skipped line is shown once more, in the tip at start.
    const HintBalloon* hint = application.mainWindow()->qqts()->hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), "holidays.txt 第 2 行无法读取，已跳过。");
}

TEST(UserHolidays, SkippedLinesNoteNamesTheFirstTenLines) {
    // A HolidayBadLines value holds the lines to name, the total count, and the line where reading
    // stopped (0 when it did not stop). An empty record gives no note. More bad lines than are
    // listed gives the count plus the first ten. A count at kHolidayBadLineLimit, with a stop
    // line, gives the "too many" form.
    EXPECT_EQ(SkippedLinesNote({}), "");
    EXPECT_EQ(SkippedLinesNote({{3}, 1, 0}), "holidays.txt 第 3 行无法读取，已跳过。");
    EXPECT_EQ(SkippedLinesNote({{3, 7, 12}, 3, 0}), "holidays.txt 第 3、7、12 行无法读取，已跳过。");
    const HolidayBadLines many{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 12, 0};
    EXPECT_EQ(SkippedLinesNote(many), "holidays.txt 有 12 行无法读取（第 1、2、3、4、5、6、7、8、9、10 行等），已跳过。");
    const HolidayBadLines stopped{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, kHolidayBadLineLimit, 100};
    EXPECT_EQ(SkippedLinesNote(stopped),
              "holidays.txt 无法读取的行过多（第 1、2、3、4、5、6、7、8、9、10 行等），第 100 行以后未读。");
}

// A megabyte of junk lines: one short report and a short tip, not a line number for each.
TEST(UserHolidays, AJunkFileIsReportedBriefly) {
    test_support::TempDir dir;
    const QString path = QString::fromStdString(dir.str() + "/holidays.txt");
    QByteArray junk;
    while (junk.size() + 2 <= qsizetype(kHolidayFileLimit)) junk += "x\n";
    WriteFile(path, junk);
    std::ostringstream report;
    HolidayBadLines bad;
    // The optional third argument receives the same bad-line record that is then passed to
    // SkippedLinesNote, so the stderr report and the tip describe one reading.
    EXPECT_TRUE(LoadUserHolidays(path, report, &bad).Overrides().empty());
    EXPECT_EQ(report.str(),
              "holidays.txt: skipped 100 lines: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 90 more; too many, stopped reading at "
              "line 100\n");
    EXPECT_EQ(SkippedLinesNote(bad),
              "holidays.txt 无法读取的行过多（第 1、2、3、4、5、6、7、8、9、10 行等），第 100 行以后未读。");
}

}  // namespace
}  // namespace lumeo
