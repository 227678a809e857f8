// The calendar export from the program: the written file, a failed write that
// leaves nothing behind, the dialog's choices and the exporter's flow.
#include "app/ics_export.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <algorithm>
#include <csignal>
#include <filesystem>

#include "app/ics_export_dialog.h"
#include "platform/clock.h"
#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

QString PathIn(const test_support::TempDir& dir, const char* name) {
    return QString::fromStdString((dir.path() / name).string());
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<std::string> Entries(const test_support::TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        names.push_back(entry.path().lexically_relative(dir.path()).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

IcsExportJob Job(const QString& path) {
    return {path, {2024, 2025}, DefaultExportKinds(), HolidayCalendar(), MakeDateTime(2026, 12, 14, 5, 0, 0), {}};
}

TEST(IcsExportFile, WritesTheWholeCalendar) {
    test_support::TempDir dir;
    const QString path = PathIn(dir, "Lumeo-农历-2024-2025.ics");
    const IcsExportOutcome outcome = RunIcsExport(Job(path));
    ASSERT_TRUE(outcome.written) << outcome.error.toStdString();
    EXPECT_GT(outcome.events, 48u);
    const QByteArray text = ReadAll(path);
    EXPECT_TRUE(text.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lumeo//lumeo-cal "));
    EXPECT_TRUE(text.endsWith("END:VCALENDAR\r\n"));
    EXPECT_EQ(text.count("BEGIN:VEVENT\r\n"), static_cast<qsizetype>(outcome.events));
    EXPECT_EQ(IcsExportReport(outcome),
              QStringLiteral("已导出 %1 个日历事件到 Lumeo-农历-2024-2025.ics").arg(outcome.events));
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"Lumeo-农历-2024-2025.ics"});
}

TEST(IcsExportFile, AnUnwritableTargetLeavesNothingBehind) {
    test_support::TempDir dir;
    QFile plain(PathIn(dir, "plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const char* target : {"plain.txt/calendar.ics", "missing/calendar.ics"}) {
        const IcsExportOutcome outcome = RunIcsExport(Job(PathIn(dir, target)));
        EXPECT_FALSE(outcome.written) << target;
        EXPECT_FALSE(outcome.error.isEmpty()) << target;
        EXPECT_TRUE(IcsExportReport(outcome).startsWith(QStringLiteral("无法写入 calendar.ics："))) << target;
        EXPECT_EQ(Entries(dir), std::vector<std::string>{"plain.txt"}) << target;
    }
}

// A write that fails half way (the process may write no more than 4 KiB into
// a file) keeps the old file as it was and leaves no temporary file.
TEST(IcsExportFile, AWriteThatFailsHalfWayKeepsTheOldFile) {
    test_support::TempDir dir;
    const QString path = PathIn(dir, "calendar.ics");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old calendar");
    }
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const IcsExportOutcome outcome = RunIcsExport(Job(path));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(ReadAll(path), "old calendar");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"calendar.ics"});
}

TEST(IcsExportFile, SuggestsTheYearsInTheFileName) {
    EXPECT_EQ(SuggestedIcsPath(QStringLiteral("/home/u/文档"), {2026, 2027}),
              QStringLiteral("/home/u/文档/Lumeo-农历-2026-2027.ics"));
}

TEST(IcsExportDialog, YearLimitsFollowTheChosenKinds) {
    IcsExportDialog dialog(2026, nullptr);
    EXPECT_EQ(dialog.years(), (YearSpan{2026, 2027}));
    EXPECT_EQ(dialog.kinds(), DefaultExportKinds());
    EXPECT_EQ(dialog.firstYearBox()->minimum(), 1901);
    EXPECT_EQ(dialog.lastYearBox()->maximum(), 2048);
    QPushButton* ok = dialog.buttons()->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isEnabled());

    dialog.kindBox(ExportKind::kFestivals)->setChecked(false);
    dialog.kindBox(ExportKind::kHolidays)->setChecked(false);
    EXPECT_EQ(dialog.firstYearBox()->minimum(), 1880);  // the terms reach further
    EXPECT_EQ(dialog.lastYearBox()->maximum(), 2079);
    dialog.firstYearBox()->setValue(1880);
    EXPECT_EQ(dialog.lastYearBox()->minimum(), 1880);

    dialog.kindBox(ExportKind::kLunar)->setChecked(true);  // back within the lunar calendar's years
    EXPECT_EQ(dialog.years(), (YearSpan{1901, 2027}));
    dialog.firstYearBox()->setValue(2030);
    EXPECT_EQ(dialog.years().last, 2030);  // never before the first year

    dialog.kindBox(ExportKind::kTerms)->setChecked(false);
    dialog.kindBox(ExportKind::kLunar)->setChecked(false);
    EXPECT_FALSE(ok->isEnabled());  // nothing to export
}

TEST(IcsExportDialog, RemindersAreChosenAtFirstWhenSomeAreKept) {
    EXPECT_FALSE(IcsExportDialog(2026, nullptr).kindBox(ExportKind::kReminders)->isChecked());
    IcsExportDialog dialog(2026, nullptr, true);
    EXPECT_EQ(dialog.kindBox(ExportKind::kReminders)->text(), "提醒");
    ExportKinds expected = DefaultExportKinds();
    expected.set(static_cast<std::size_t>(ExportKind::kReminders));
    EXPECT_EQ(dialog.kinds(), expected);
    EXPECT_EQ(dialog.lastYearBox()->maximum(), 2048);
}

TEST(IcsExporter, WritesTheChosenFileOffTheUiThreadAndReportsIt) {
    test_support::TempDir dir;
    const QString target = PathIn(dir, "mine.ics");
    FixedClock clock(MakeDateTime(2026, 12, 14, 13, 0, 0));
    const HolidayCalendar holidays;
    QString suggested, reported;
    QString answer = target;
    QWidget window;
    IcsExporter exporter({clock, holidays,
                          [&](QWidget*, const QString& path) {
                              suggested = path;
                              return answer;
                          },
                          [&](const QString& text) { reported = text; }},
                         window);

    exporter.open();
    ASSERT_NE(exporter.dialog(), nullptr);
    exporter.dialog()->accept();
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("/Lumeo-农历-2026-2027.ics")));
    const QDeadlineTimer deadline(30000);
    while (exporter.busy() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(exporter.busy());
    EXPECT_TRUE(reported.startsWith(QStringLiteral("已导出 "))) << reported.toStdString();
    EXPECT_TRUE(reported.endsWith(QStringLiteral(" mine.ics")));
    EXPECT_TRUE(ReadAll(target).contains("X-WR-CALNAME:Lumeo 农历\r\n"));

    // A cancelled save dialog writes and reports nothing.
    QFile::remove(target);
    reported.clear();
    answer.clear();
    exporter.open();
    exporter.dialog()->accept();
    EXPECT_FALSE(exporter.busy());
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_FALSE(QFile::exists(target));
}

}  // namespace
}  // namespace lumeo
