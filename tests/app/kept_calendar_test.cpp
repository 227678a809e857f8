// The kept calendar file: written whole, rewritten only when its events
// change (holidays.txt edited or emptied, a new year, another program
// version), its UIDs stable across versions, and kept current by the keeper.
#include "app/kept_calendar.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/calendar_options.h"
#include "app/kept_calendar_dialog.h"
#include "app/kept_calendar_keeper.h"
#include "platform/clock.h"
#include "tests/support/feature_services.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait_until.h"

namespace lumeo {
namespace {

using Result = KeptCalendarOutcome::Result;

class KeptCalendarTest : public ::testing::Test {
  protected:
    QString Path(const char* name) const { return QString::fromStdString((dir_.path() / name).string()); }

    // Builds the job for a given year. The default stamp is 2026-12-14 05:00, and the fields go in
    // order: the kept file path, the holidays.txt path, the year, the stamp and the Asia/Shanghai
    // zone. A test that passes another stamp checks whether a new stamp alone is enough to cause a
    // rewrite.
    KeptCalendarJob Job(int thisYear, DateTime stamp = MakeDateTime(2026, 12, 14, 5, 0, 0)) const {
        return {Path("Lumeo-农历.ics"), Path("holidays.txt"), thisYear, stamp, QTimeZone("Asia/Shanghai")};
    }

    // Overwrites holidays.txt whole each time; the empty string leaves an empty file rather than
    // removing it.
    void WriteHolidays(const std::string& text) const { std::ofstream(dir_.path() / "holidays.txt") << text; }

    // Returns the kept file's raw bytes, or an empty string when it cannot be opened, as when it
    // is missing.
    std::string Kept() const {
        QFile file(Path("Lumeo-农历.ics"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    // The UIDs of the kept file, each with its SUMMARY.
    std::set<std::string> UidsAndSummaries() const {
        // A set, so two runs can be compared as wholes and with std::set_symmetric_difference.
        std::set<std::string> events;
        const std::string text = Kept();
        // Steps through each "\r\nUID:" occurrence; searching again from at + 1 moves past the one
        // just handled.
        for (std::size_t at = text.find("\r\nUID:"); at != std::string::npos; at = text.find("\r\nUID:", at + 1)) {
            // The event's text runs from its UID line up to the END:VEVENT that follows.
            const std::size_t end = text.find("\r\nEND:VEVENT", at);
            const std::string event = text.substr(at, end - at);
            const std::size_t summary = event.find("\r\nSUMMARY:");
            // Offset 6 skips "\r\nUID:", and the UID ends at the next "\r\n" found from offset 2.
            // Likewise offset 10 skips "\r\nSUMMARY:". So "holiday-20261010@… 国庆节 调休上班" is one
            // element.
            events.insert(event.substr(6, event.find("\r\n", 2) - 6) + " " +
                          event.substr(summary + 10, event.find("\r\n", summary + 2) - summary - 10));
        }
        return events;
    }

    // Sorted directory names, so a test can check that no temporary or extra file is left beside
    // the kept one.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    test_support::TempDir dir_;
};

TEST_F(KeptCalendarTest, WritesThisYearAndTheNextThenOnlyWhatChanged) {
    // A first run with no kept file and no holidays.txt must write the year of the job and the one
    // after.
    const KeptCalendarOutcome first = UpdateKeptCalendar(Job(2026));
    ASSERT_EQ(first.result, Result::Written) << first.error.toStdString();
    EXPECT_EQ(first.years, (YearSpan{2026, 2027}));
    const std::string written = Kept();
    EXPECT_NE(written.find("SUMMARY:春节\r\n"), std::string::npos);
    EXPECT_NE(written.find("DTSTART;VALUE=DATE:20270206\r\n"), std::string::npos);  // 春节 of 2027
    // Nothing from 2028 appears, so the span stops at thisYear + 1.
    EXPECT_EQ(written.find("DTSTART;VALUE=DATE:2028"), std::string::npos);
    // A later run with the same events leaves the file as it was, its stamp included.
    const KeptCalendarOutcome again = UpdateKeptCalendar(Job(2026, MakeDateTime(2026, 12, 15, 5, 0, 0)));
    EXPECT_EQ(again.result, Result::Unchanged);
    EXPECT_EQ(Kept(), written);
    // The report for an unchanged run names the file and its span, 2026-2027.
    EXPECT_EQ(KeptCalendarReport(again), QStringLiteral("日历文件 Lumeo-农历.ics 已是最新（2026-2027 年）"));
    // Only the kept file sits in the directory; the runs left no temporary file and created no
    // holidays.txt.
    EXPECT_EQ(Entries(), std::vector<std::string>{"Lumeo-农历.ics"});
}

TEST_F(KeptCalendarTest, FollowsHolidaysTxtRemovalsIncludedWithStableUids) {
    ASSERT_EQ(UpdateKeptCalendar(Job(2026)).result, Result::Written);
    const std::set<std::string> before = UidsAndSummaries();
    // The first line adds a one-day holiday on 2027-10-13. The "-" line takes out the built-in
    // entry for 2026-10-10, the 国庆节 working day checked below.
    WriteHolidays("2027-10-13 休 自定假日\n2026-10-10 -\n");  // a Wednesday: no weekend joins it
    ASSERT_EQ(UpdateKeptCalendar(Job(2026)).result, Result::Written);
    const std::set<std::string> edited = UidsAndSummaries();
    EXPECT_EQ(edited.count("holiday-20271013@lumeo.example.org 自定假日 假期 第1天/共1天"), 1u);
    EXPECT_EQ(edited.count("holiday-20261010@lumeo.example.org 国庆节 调休上班"), 0u);
    EXPECT_EQ(before.count("holiday-20261010@lumeo.example.org 国庆节 调休上班"), 1u);
    // Every other event keeps its UID and its text.
    std::vector<std::string> changed;
    // The symmetric difference of the two sets holds exactly the added and the removed event when
    // no other UID or summary moved.
    std::set_symmetric_difference(before.begin(), before.end(), edited.begin(), edited.end(),
                                  std::back_inserter(changed));
    EXPECT_EQ(changed.size(), 2u);
    // The user takes the lines out again: the added day goes, the removed one comes back.
    WriteHolidays("");
    ASSERT_EQ(UpdateKeptCalendar(Job(2026)).result, Result::Written);
    EXPECT_EQ(UidsAndSummaries(), before);
}

TEST_F(KeptCalendarTest, RollsToTheNextYearKeepingTheUidsOfTheYearItKeeps) {
    ASSERT_EQ(UpdateKeptCalendar(Job(2026)).result, Result::Written);
    const std::set<std::string> old = UidsAndSummaries();
    // A stamp five seconds into 2027 moves the span to 2027-2028.
    const KeptCalendarOutcome rolled = UpdateKeptCalendar(Job(2027, MakeDateTime(2027, 1, 1, 0, 0, 5)));
    ASSERT_EQ(rolled.result, Result::Written);
    EXPECT_EQ(rolled.years, (YearSpan{2027, 2028}));
    const std::set<std::string> fresh = UidsAndSummaries();
    std::size_t of2027 = 0, kept = 0;
    for (const std::string& event : old) {
        // Only old entries whose text holds "-2027" are counted; each must reappear unchanged in
        // the rolled file.
        if (event.find("-2027") == std::string::npos) continue;
        ++of2027;
        kept += fresh.count(event);
    }
    EXPECT_EQ(of2027, 24u + 16u);  // the terms and the traditional festivals (no holiday data yet)
    EXPECT_EQ(kept, of2027);
    // All of 2026 is dropped once the span starts at 2027.
    EXPECT_EQ(Kept().find("DTSTART;VALUE=DATE:2026"), std::string::npos);
}

TEST_F(KeptCalendarTest, AnotherProgramVersionsFileIsRewritten) {
    ASSERT_EQ(UpdateKeptCalendar(Job(2026)).result, Result::Written);
    std::string older = Kept();
    // Replaces the 10 characters "lumeo-cal " with "lumeo-cal 0.", so the same events now claim
    // another program version and must be rewritten.
    older.replace(older.find("lumeo-cal "), 10, "lumeo-cal 0.");
    { std::ofstream(dir_.path() / "Lumeo-农历.ics", std::ios::binary) << older; }
    EXPECT_EQ(UpdateKeptCalendar(Job(2026)).result, Result::Written);
    EXPECT_NE(Kept(), older);
}

TEST_F(KeptCalendarTest, ReplacesTheFileWholeWhileAReaderHoldsTheOldOne) {
    ASSERT_EQ(UpdateKeptCalendar(Job(2026)).result, Result::Written);
    const std::string old = Kept();
    // The inode before the update, compared after it to tell a replaced file from one overwritten
    // in place.
    struct stat before {};
    ASSERT_EQ(stat((dir_.path() / "Lumeo-农历.ics").c_str(), &before), 0);
    // Opened before the update and read only after it, to show what a reader that is already open
    // sees.
    std::ifstream reader(dir_.path() / "Lumeo-农历.ics", std::ios::binary);
    WriteHolidays("2026-12-31 休 跨年\n");
    ASSERT_EQ(UpdateKeptCalendar(Job(2026)).result, Result::Written);
    // A new file renamed over the old: the open reader still reads the old one whole.
    struct stat after {};
    ASSERT_EQ(stat((dir_.path() / "Lumeo-农历.ics").c_str(), &after), 0);
    // A different inode means a new file took the name, not a rewrite of the old one.
    EXPECT_NE(before.st_ino, after.st_ino);
    const std::string held((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    EXPECT_EQ(held, old);
    // Only the kept file and the holidays.txt the test wrote are left.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Lumeo-农历.ics", "holidays.txt"}));
}

TEST_F(KeptCalendarTest, APathThatIsNotAFileIsLeftAlone) {
    // A directory at the kept path must make the update fail rather than remove or replace it.
    std::filesystem::create_directory(dir_.path() / "Lumeo-农历.ics");
    const KeptCalendarOutcome outcome = UpdateKeptCalendar(Job(2026));
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_EQ(KeptCalendarReport(outcome), QStringLiteral("无法写入 Lumeo-农历.ics：不是普通文件"));
    EXPECT_TRUE(std::filesystem::is_directory(dir_.path() / "Lumeo-农历.ics"));
}

TEST_F(KeptCalendarTest, KeeperUpdatesAtStartAtMidnightAndWhenHolidaysTxtChanges) {
    // The clock starts at 2026-12-31 23:00, one hour before the year that moves the span.
    FeatureServices base(MakeDateTime(2026, 12, 31, 23, 0, 0));
    FixedClock& clock = base.clock;
    KeptCalendarKeeper keeper(base.services(), Path("Lumeo-农历.ics"), Path("holidays.txt"));
    keeper.start();
    // The start runs its update off the caller; busy() clears once the update has finished.
    EXPECT_TRUE(test_support::WaitUntil([&] { return !keeper.busy(); }));
    EXPECT_NE(Kept().find("SUMMARY:除夕\r\n"), std::string::npos);
    // Armed for just past midnight, when 2027-2028 are due.
    EXPECT_EQ(keeper.timer()->objectName(), QStringLiteral("keptIcsTime"));
    EXPECT_TRUE(keeper.timer()->isActive());
    // 3,600,000 ms to midnight plus a 5,000 ms margin, so the tick lands at 00:00:05.
    EXPECT_EQ(keeper.timer()->interval(), 3600 * 1000 + 5000);
    clock.Set(MakeDateTime(2027, 1, 1, 0, 0, 5));
    // An interval of 0 lets the armed timer fire at once.
    keeper.timer()->setInterval(0);  // its tick, now
    EXPECT_TRUE(test_support::WaitUntil([&] { return Kept().find("DTSTART;VALUE=DATE:2028") != std::string::npos; }));
    EXPECT_TRUE(test_support::WaitUntil([&] { return !keeper.busy() && keeper.timer()->isActive(); }));
    // From 00:00:05 the next midnight is 86,395,000 ms away; adding the 5,000 ms margin makes one
    // full day, 86,400,000.
    EXPECT_EQ(keeper.timer()->interval(), 24 * 3600 * 1000 - 5000 + 5000);

    // holidays.txt appears, then goes: each time the file follows.
    WriteHolidays("2027-03-08 休 妇女节\n");
    // No tick is forced here, so the keeper's own watch of holidays.txt must pick up the new file.
    EXPECT_TRUE(test_support::WaitUntil([&] { return Kept().find("妇女节 假期") != std::string::npos; }));
    std::filesystem::remove(dir_.path() / "holidays.txt");
    EXPECT_TRUE(test_support::WaitUntil([&] { return Kept().find("妇女节 假期") == std::string::npos; }));

    // An empty target stops keeping, and the timer is stopped with it.
    keeper.setTarget({}, nullptr);
    EXPECT_FALSE(keeper.timer()->isActive());
}

TEST_F(KeptCalendarTest, DialogTurnsTheFileOnAndOffAndTheIniKeepsIt) {
    FeatureServices base(MakeDateTime(2026, 6, 1, 12, 0, 0));
    QWidget window;
    // The keeper starts with no target, as when no kept file is set in the ini.
    KeptCalendarKeeper keeper(base.services(), {}, Path("holidays.txt"));
    QString reported;
    const QString ini = Path("lumeo.ini");
    // The chooser returns mine.ics without asking, and the report sink stores the last text, so
    // the dialog's outcome can be read back.
    KeptCalendarCommand command({keeper, ini, [&](QWidget*, const QString&) { return Path("mine.ics"); },
                                 [&](const QString& text) { reported = text; }},
                                window);
    command.open();
    KeptCalendarDialog* dialog = command.dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("自动更新日历文件"));
    // Nothing is kept yet, so the box is off and the path field shows the default file name.
    EXPECT_FALSE(dialog->keepBox()->isChecked());
    EXPECT_TRUE(dialog->pathEdit()->text().endsWith(QStringLiteral("Lumeo-农历.ics")));
    // Choosing a file also ticks the box.
    dialog->chooseButton()->click();
    EXPECT_TRUE(dialog->keepBox()->isChecked());
    EXPECT_EQ(dialog->target(), Path("mine.ics"));
    // Accepting hands the target to the keeper and writes it to the ini, where LoadCalendarOptions
    // reads it back.
    dialog->accept();
    EXPECT_EQ(keeper.target(), Path("mine.ics"));
    EXPECT_EQ(LoadCalendarOptions(ini).keptIcsFile, Path("mine.ics"));
    // The first write and its report come asynchronously, so the test waits for the report.
    EXPECT_TRUE(test_support::WaitUntil([&] { return !reported.isEmpty(); }));
    EXPECT_TRUE(reported.startsWith(QStringLiteral("已更新日历文件 mine.ics（2026-2027 年，")))
        << reported.toStdString();
    EXPECT_TRUE(QFile::exists(Path("mine.ics")));

    command.open();
    // Unticking and accepting clears both the keeper's target and the ini entry, and reports that
    // keeping has stopped.
    command.dialog()->keepBox()->setChecked(false);
    command.dialog()->accept();
    EXPECT_EQ(keeper.target(), QString());
    EXPECT_EQ(LoadCalendarOptions(ini).keptIcsFile, QString());
    EXPECT_EQ(reported, QStringLiteral("已停止自动更新日历文件"));
}

}  // namespace
}  // namespace lumeo
