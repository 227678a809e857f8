// The calendar export from the program: the written file, a failed write that
// leaves nothing behind, the dialog's choices and the exporter's flow.
#include "app/ics_export.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>

#include "app/ics_export_dialog.h"
#include "platform/clock.h"
#include "tests/support/feature_services.h"
#include "tests/support/logged_messages.h"
#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

// With an empty name, the path joins to the temporary folder itself, as used where a folder is
// made inside it.
QString PathIn(const test_support::TempDir& dir, const char* name) {
    return QString::fromStdString((dir.path() / name).string());
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing file compares equal to
    // "".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// This lists every file and folder below the temporary folder, recursively, relative to it and
// sorted. Comparing the list shows that no temporary or partial file was left beside the target.
std::vector<std::string> Entries(const test_support::TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        names.push_back(entry.path().lexically_relative(dir.path()).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

IcsExportJob Job(const QString& path) {
    // The job covers 2024 to 2025 with the default kinds, only the built-in holiday table and the
    // system time zone. Its fixed time of 2026-12-14 05:00 keeps the output free of the real
    // clock.
    return {path,
            {2024, 2025},
            DefaultExportKinds(),
            HolidayCalendar(),
            MakeDateTime(2026, 12, 14, 5, 0, 0),
            QTimeZone::systemTimeZone(),
            {}};
}

TEST(IcsExportFile, WritesTheWholeCalendar) {
    test_support::TempDir dir;
    const QString path = PathIn(dir, "Lumeo-农历-2024-2025.ics");
    const IcsExportOutcome outcome = RunIcsExport(Job(path));
    ASSERT_TRUE(outcome.written) << outcome.error.toStdString();
    EXPECT_GT(outcome.events, 48u);
    const QByteArray text = ReadAll(path);
    // The calendar lines end in CRLF. The number of VEVENT blocks must equal the count in the
    // outcome, and the report names only the file, not its folder.
    EXPECT_TRUE(text.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lumeo//lumeo-cal "));
    EXPECT_TRUE(text.endsWith("END:VCALENDAR\r\n"));
    EXPECT_EQ(text.count("BEGIN:VEVENT\r\n"), static_cast<qsizetype>(outcome.events));
    EXPECT_EQ(IcsExportReport(outcome),
              QStringLiteral("已导出 %1 个日历事件到 Lumeo-农历-2024-2025.ics").arg(outcome.events));
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"Lumeo-农历-2024-2025.ics"});
}

TEST(IcsExportFile, TermsAddTheUsersTimeWhereTheClockIsNotBeijings) {
    test_support::TempDir dir;
    const QString path = PathIn(dir, "calendar.ics");
    IcsExportJob job = Job(path);
    // Only solar terms are exported. The "\\n" is a backslash and n as written inside an ICS text
    // value, so the local time is a second line of the event's text. With a Shanghai zone the two
    // times would be the same, and the line is left out.
    job.kinds = KindsOf({ExportKind::kTerms});
    job.zone = QTimeZone("America/New_York");
    ASSERT_TRUE(RunIcsExport(job).written);
    // 立春 2025-02-03 22:10 in Beijing is 09:10 the same day in New York.
    EXPECT_TRUE(ReadAll(path).contains(QStringLiteral("北京时间 2025-02-03 22:10").toUtf8()));
    EXPECT_TRUE(ReadAll(path).contains(QStringLiteral("\\n本地时间 2025-02-03 09:10").toUtf8()));
    job.zone = QTimeZone("Asia/Shanghai");
    ASSERT_TRUE(RunIcsExport(job).written);
    EXPECT_FALSE(ReadAll(path).contains(QStringLiteral("本地时间").toUtf8()));
}

TEST(IcsExportFile, AnUnwritableTargetLeavesNothingBehind) {
    test_support::TempDir dir;
    QFile plain(PathIn(dir, "plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // One parent is a plain file and the other does not exist, so no file can be created under
    // either. Each export must fail with a reason, and the folder must still hold only plain.txt.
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
    // SIGXFSZ is ignored, so going past the size limit makes the write fail with EFBIG instead of
    // ending the test process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const IcsExportOutcome outcome = RunIcsExport(Job(path));
    // The limit and the signal handler are put back before any EXPECT. A failed check would
    // otherwise leave the test binary unable to write past 4 KiB.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(outcome.written);
    // EFBIG maps to the same wording that WriteFailureText gives it.
    EXPECT_EQ(IcsExportReport(outcome), QStringLiteral("无法写入 calendar.ics：文件超过了允许的大小"));
    EXPECT_EQ(ReadAll(path), "old calendar");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"calendar.ics"});
}

// A FIFO or a folder at the chosen path is left as it is, not replaced by a file.
TEST(IcsExportFile, ATargetThatIsNoRegularFileIsRefused) {
    test_support::TempDir dir;
    ASSERT_EQ(::mkfifo(PathIn(dir, "pipe.ics").toLocal8Bit().constData(), 0600), 0);
    // The folder folder.ics is made inside the temporary folder, beside the FIFO.
    ASSERT_TRUE(QDir(PathIn(dir, "")).mkdir(QStringLiteral("folder.ics")));
    for (const char* target : {"pipe.ics", "folder.ics"}) {
        const IcsExportOutcome outcome = RunIcsExport(Job(PathIn(dir, target)));
        EXPECT_FALSE(outcome.written) << target;
        EXPECT_EQ(IcsExportReport(outcome),
                  QStringLiteral("无法写入 %1：那里已有的不是普通文件，没有覆盖").arg(QLatin1String(target)));
        // After each refusal, both entries are still there and nothing was added beside them.
        EXPECT_EQ(Entries(dir), (std::vector<std::string>{"folder.ics", "pipe.ics"}));
    }
    struct stat status {};
    // stat confirms that the pipe is still a FIFO and was not replaced by a regular file.
    ASSERT_EQ(::stat(PathIn(dir, "pipe.ics").toLocal8Bit().constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST(IcsExportFile, WriteFailuresAreSaidInWords) {
    const struct {
        int error;
        const char* text;
    } kCases[] = {
        {ENOSPC, "磁盘空间不足"}, {EFBIG, "文件超过了允许的大小"}, {EACCES, "没有写入权限"},
        {EPERM, "没有写入权限"},  {EROFS, "磁盘是只读的"},         {ENOTDIR, "文件夹不存在"},
    };
    for (const auto& c : kCases) {
        FileReplaceResult result;
        // Only the error number is set. The text depends on it alone, and EACCES and EPERM share
        // one wording.
        result.error = c.error;
        EXPECT_EQ(WriteFailureText(result), QString::fromUtf8(c.text)) << c.error;
    }
}

// A link to a file is followed: the file it names gets the calendar, the link stays.
TEST(IcsExportFile, ALinkToAFileWritesThatFile) {
    test_support::TempDir dir;
    {
        QFile old(PathIn(dir, "real.ics"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // QFile::link makes a symbolic link here. After the export, the link must still be a link and
    // the file it names must hold the calendar.
    ASSERT_TRUE(QFile::link(PathIn(dir, "real.ics"), PathIn(dir, "link.ics")));
    EXPECT_TRUE(RunIcsExport(Job(PathIn(dir, "link.ics"))).written);
    EXPECT_TRUE(QFileInfo(PathIn(dir, "link.ics")).isSymLink());
    EXPECT_TRUE(ReadAll(PathIn(dir, "real.ics")).startsWith("BEGIN:VCALENDAR"));
}

TEST(IcsExportFile, SuggestsTheYearsInTheFileName) {
    // The years of the span go into the file name, which is joined onto the chosen folder with one
    // separator.
    EXPECT_EQ(SuggestedIcsPath(QStringLiteral("/home/u/文档"), {2026, 2027}),
              QStringLiteral("/home/u/文档/Lumeo-农历-2026-2027.ics"));
}

TEST(IcsExportDialog, YearLimitsFollowTheChosenKinds) {
    const HolidayCalendar holidays;
    IcsExportDialog dialog(2026, holidays, nullptr);
    // The default span is the given year and the next. With the default kinds, the allowed years
    // run from 1901 to 2048.
    EXPECT_EQ(dialog.years(), (YearSpan{2026, 2027}));
    EXPECT_EQ(dialog.kinds(), DefaultExportKinds());
    EXPECT_EQ(dialog.firstYearBox()->minimum(), 1901);
    EXPECT_EQ(dialog.lastYearBox()->maximum(), 2048);
    QPushButton* ok = dialog.buttons()->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isEnabled());

    dialog.kindBox(ExportKind::kFestivals)->setChecked(false);
    dialog.kindBox(ExportKind::kRestDays)->setChecked(false);
    dialog.kindBox(ExportKind::kWorkDays)->setChecked(false);
    // Unchecking festivals, rest days and work days leaves the solar terms alone, whose allowed
    // years are wider. The limits are those shared by all chosen kinds.
    EXPECT_EQ(dialog.firstYearBox()->minimum(), 1880);  // the terms reach further
    EXPECT_EQ(dialog.lastYearBox()->maximum(), 2079);
    // Raising the first year raises the last box's minimum, so the span cannot be reversed.
    dialog.firstYearBox()->setValue(1880);
    EXPECT_EQ(dialog.lastYearBox()->minimum(), 1880);

    dialog.kindBox(ExportKind::kLunar)->setChecked(true);  // back within the lunar calendar's years
    // Checking lunar again narrows the minimum to 1901 and lifts the first year from 1880 to it.
    // The last year, 2027, is unchanged.
    EXPECT_EQ(dialog.years(), (YearSpan{1901, 2027}));
    // Setting the first year to 2030 pushes the last year from 2027 up to 2030.
    dialog.firstYearBox()->setValue(2030);
    EXPECT_EQ(dialog.years().last, 2030);  // never before the first year

    dialog.kindBox(ExportKind::kTerms)->setChecked(false);
    dialog.kindBox(ExportKind::kLunar)->setChecked(false);
    EXPECT_FALSE(ok->isEnabled());  // nothing to export
}

TEST(IcsExportDialog, NamesTheYearsWithoutHolidayDataWhileRestOrWorkIsChosen) {
    const HolidayCalendar holidays;
    IcsExportDialog dialog(2026, holidays, nullptr);
    // The built-in table has no days for 2027. The note names every year in the span without data,
    // as one year or as a range, and only while rest or work days are chosen.
    EXPECT_FALSE(dialog.missingNote()->isHidden());
    EXPECT_EQ(dialog.missingNote()->text(), QStringLiteral("2027年放假安排尚未收录（可在 holidays.txt 中补充）"));
    dialog.lastYearBox()->setValue(2029);
    EXPECT_EQ(dialog.missingNote()->text(), QStringLiteral("2027-2029年放假安排尚未收录（可在 holidays.txt 中补充）"));
    dialog.kindBox(ExportKind::kRestDays)->setChecked(false);
    EXPECT_FALSE(dialog.missingNote()->isHidden());  // 班 still wants them
    dialog.kindBox(ExportKind::kWorkDays)->setChecked(false);
    EXPECT_TRUE(dialog.missingNote()->isHidden());
    dialog.kindBox(ExportKind::kWorkDays)->setChecked(true);
    dialog.lastYearBox()->setValue(2026);
    EXPECT_TRUE(dialog.missingNote()->isHidden());
    // A holiday file that marks days of 2027 fills that year.
    const HolidayCalendar filled({{20271001, DayKind::Rest, "国庆节"}});
    IcsExportDialog withFile(2026, filled, nullptr);
    EXPECT_TRUE(withFile.missingNote()->isHidden());
}

TEST(IcsExportDialog, TitleAndTextsAreChineseAndTheTitleFits) {
    const HolidayCalendar holidays;
    IcsExportDialog dialog(2026, holidays, nullptr);
    dialog.show();
    const QFontMetrics metrics(dialog.font());
    // Room for the title beside a frame's buttons: the dialog is wider than the title itself with margin.
    EXPECT_GT(dialog.width(), metrics.horizontalAdvance(dialog.windowTitle()) + 160);
    // findChildren also finds the button box's buttons, so OK and Cancel must show no Latin
    // letters either.
    for (const QAbstractButton* box : dialog.findChildren<QAbstractButton*>()) {
        for (const QChar c : box->text()) EXPECT_FALSE(c.isLetter() && c.unicode() < 0x80) << box->text().toStdString();
    }
    for (const QChar c : dialog.windowTitle()) EXPECT_FALSE(c.isLetter() && c.unicode() < 0x80);
}

TEST(IcsExportFile, AChoiceWithoutEventsWritesNothing) {
    test_support::TempDir dir;
    const QString path = PathIn(dir, "calendar.ics");
    IcsExportJob job = Job(path);
    // In 2027, with only rest and work days chosen, nothing can be exported. The outcome sets
    // nothingToWrite, no file is created, and the missing-year note explains why.
    job.years = {2027, 2027};
    job.kinds = KindsOf({ExportKind::kRestDays, ExportKind::kWorkDays});
    const IcsExportOutcome outcome = RunIcsExport(job);
    EXPECT_FALSE(outcome.written);
    EXPECT_TRUE(outcome.nothingToWrite);
    EXPECT_TRUE(Entries(dir).empty());
    EXPECT_EQ(IcsExportReport(outcome), QStringLiteral("未写入 calendar.ics：所选年份没有所选种类的日历事件\n"
                                                       "2027年放假安排尚未收录（可在 holidays.txt 中补充）"));
    // One kind empty, another not: the file is written and the empty kind named.
    job.kinds = KindsOf({ExportKind::kWorkDays, ExportKind::kTerms});
    const IcsExportOutcome some = RunIcsExport(job);
    ASSERT_TRUE(some.written);
    // Adding the terms gives 24 events: the 24 solar terms of 2027. Work days add none, so the
    // report names that empty kind.
    EXPECT_EQ(some.events, 24u);
    EXPECT_EQ(IcsExportReport(some), QStringLiteral("已导出 24 个日历事件到 calendar.ics\n所选年份没有事件：班\n"
                                                    "2027年放假安排尚未收录（可在 holidays.txt 中补充）"));
}

TEST(IcsExportDialog, RemindersAreChosenAtFirstWhenSomeAreKept) {
    // Reminders are off unless the constructor's fourth argument is true. Then they are checked on
    // top of the defaults, and the year limit stays at 2048.
    EXPECT_FALSE(IcsExportDialog(2026, HolidayCalendar{}, nullptr).kindBox(ExportKind::kReminders)->isChecked());
    IcsExportDialog dialog(2026, HolidayCalendar{}, nullptr, true);
    EXPECT_EQ(dialog.kindBox(ExportKind::kReminders)->text(), "提醒");
    ExportKinds expected = DefaultExportKinds();
    expected.set(static_cast<std::size_t>(ExportKind::kReminders));
    EXPECT_EQ(dialog.kinds(), expected);
    EXPECT_EQ(dialog.lastYearBox()->maximum(), 2048);
}

TEST(IcsExporter, WritesTheChosenFileOffTheUiThreadAndReportsIt) {
    test_support::TempDir dir;
    const QString target = PathIn(dir, "mine.ics");
    FeatureServices base(MakeDateTime(2026, 12, 14, 13, 0, 0));  // no holidays laid over the built-in ones
    QString suggested, reported;
    QString answer = target;
    QWidget window;
    base.mainWindow = &window;
    // The exporter gets two callbacks. The first chooses a save path: it is given the suggested
    // path and returns the answer, where empty means cancelled. The second receives the report
    // text.
    IcsExporter exporter(base.services(), {[&](QWidget*, const QString& path) {
                                               suggested = path;
                                               return answer;
                                           },
                                           [&](const QString& text) { reported = text; }});

    exporter.open();
    ASSERT_NE(exporter.dialog(), nullptr);
    // Accepting the dialog asks for the path and starts the write. The write then runs elsewhere,
    // so events are pumped until busy() turns false, for 30 seconds at most.
    exporter.dialog()->accept();
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("/Lumeo-农历-2026-2027.ics")));
    const QDeadlineTimer deadline(30000);
    while (exporter.busy() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(exporter.busy());
    EXPECT_TRUE(reported.startsWith(QStringLiteral("已导出 "))) << reported.toStdString();
    // The built-in table has no 2027 yet: said below the count.
    EXPECT_EQ(reported.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(' '), -1), QStringLiteral("mine.ics"));
    EXPECT_EQ(reported.section(QLatin1Char('\n'), 1),
              QStringLiteral("2027年放假安排尚未收录（可在 holidays.txt 中补充）"));
    EXPECT_TRUE(ReadAll(target).contains("X-WR-CALNAME:Lumeo 农历\r\n"));

    // A cancelled save dialog writes and reports nothing.
    QFile::remove(target);
    reported.clear();
    // An empty answer acts as a cancelled save dialog. No write starts, so busy() is already false
    // straight after accept.
    answer.clear();
    exporter.open();
    exporter.dialog()->accept();
    EXPECT_FALSE(exporter.busy());
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_FALSE(QFile::exists(target));
}

// A failed export is logged under lumeo.calendar with its target and why, and
// a written one as news.
TEST(IcsExporter, LogsAFailedExportWithItsTargetAndWhy) {
    test_support::TempDir dir;
    FeatureServices base(MakeDateTime(2026, 12, 14, 13, 0, 0));
    QString target, reported;
    QWidget window;
    base.mainWindow = &window;
    IcsExporter exporter(base.services(), {[&](QWidget*, const QString&) { return target; },
                                           [&](const QString& text) { reported = text; }});
    // This points the path callback at the path, runs one export, and returns whether it finished
    // before the deadline.
    const auto exportTo = [&](const QString& path) {
        target = path;
        exporter.open();
        exporter.dialog()->accept();
        const QDeadlineTimer deadline(30000);
        while (exporter.busy() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return !exporter.busy();
    };

    // Messages are captured from this point on, so both exports below are seen.
    const test_support::LoggedMessages log;
    ASSERT_TRUE(exportTo(PathIn(dir, "missing/mine.ics")));
    EXPECT_TRUE(reported.startsWith(QStringLiteral("无法写入 mine.ics："))) << reported.toStdString();
    // A missing folder fails with ENOTDIR, whose wording appears in the warning after the full
    // target path.
    EXPECT_TRUE(log.Has(QtWarningMsg, "lumeo.calendar",
                        {QStringLiteral("calendar export to %1 failed: 文件夹不存在").arg(target)}))
        << log.Dump().toStdString();

    ASSERT_TRUE(exportTo(PathIn(dir, "mine.ics")));
    EXPECT_TRUE(log.Has(QtInfoMsg, "lumeo.calendar", {QStringLiteral("calendar exported to %1 with").arg(target)}))
        << log.Dump().toStdString();
    // The successful export adds only an info message, so exactly one warning remains.
    EXPECT_EQ(log.Texts(QtWarningMsg, "lumeo.calendar").size(), 1);
}

}  // namespace
}  // namespace lumeo
