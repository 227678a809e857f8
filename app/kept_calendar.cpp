/*
 * Refreshes the kept calendar file and describes the result. UpdateKeptCalendar rebuilds the
 * default kinds' events for the years derived from job.thisYear, using the user's holiday file. It
 * compares the new text with the file on disk while ignoring stamps, and writes only when they
 * differ. KeptCalendarReport then picks a sentence from the outcome's result.
 */
#include "app/kept_calendar.h"

#include <QFile>
#include <QFileInfo>
#include <sstream>

#include "app/ics_export.h"
#include "app/user_holidays.h"
#include "platform/application_id.h"
#include "platform/local_term_zone.h"
#include "platform/regular_file.h"

namespace lumeo {
namespace {

// A kept file of two years is a few hundred kilobytes; a file past this is not
// one of ours and is replaced without being read.
constexpr std::size_t kKeptFileReadLimit = 8 * 1024 * 1024;

QString YearsText(YearSpan years) {
    // A span gives "2025-2026"; a single year, or last not above first, gives just "2025".
    return years.last > years.first ? QStringLiteral("%1-%2").arg(years.first).arg(years.last)
                                    : QString::number(years.first);
}

}  // namespace

KeptCalendarOutcome UpdateKeptCalendar(const KeptCalendarJob& job) {
    KeptCalendarOutcome outcome;
    outcome.target = job.target;
    outcome.years = KeptCalendarYears(job.thisYear);
    // Bad-line messages go into this stream and are dropped.
    std::ostringstream ignored;  // the start reported the file's bad lines already
    const HolidayCalendar holidays = LoadUserHolidays(job.holidaysPath, ignored);
    const LocalTermZone localZone(job.zone);
    const ExportKinds kinds = DefaultExportKinds();
    const ExportIdentity identity = ExportIdentityOf(LUMEO_VERSION, kApplicationId);
    const std::vector<IcsEvent> events =
        ExportEvents({outcome.years, kinds, &holidays, &localZone}, identity.uidDomain);
    outcome.events = events.size();
    const std::string text = WriteIcsCalendar({identity.prodId, ExportCalendarName(kinds), job.stampUtc}, events);

    // Only a file read with no problem is compared; a missing, oversized or unreadable file falls
    // through to the write.
    const FileBytes old = ReadRegularFile(QFile::encodeName(job.target).toStdString(), kKeptFileReadLimit);
    if (old.problem == FileProblem::NotRegular) {
        // Never replace a folder, a device or a FIFO the path names now.
        outcome.error = QStringLiteral("不是普通文件");
        return outcome;
    }
    // The stamps change on every run, so comparing without them avoids rewriting an unchanged
    // calendar each time.
    if (old.problem == FileProblem::None && SameIcsBesidesStamps(old.bytes, text)) {
        outcome.result = KeptCalendarOutcome::Result::Unchanged;
        return outcome;
    }
    outcome.error = WriteCalendarFile(job.target, text);
    // The result becomes Written only when the write returned no error text.
    if (outcome.error.isEmpty()) outcome.result = KeptCalendarOutcome::Result::Written;
    return outcome;
}

QString KeptCalendarReport(const KeptCalendarOutcome& outcome) {
    const QString name = QFileInfo(outcome.target).fileName();
    switch (outcome.result) {
        case KeptCalendarOutcome::Result::Unchanged:
            return QStringLiteral("日历文件 %1 已是最新（%2 年）").arg(name, YearsText(outcome.years));
        case KeptCalendarOutcome::Result::Written:
            return QStringLiteral("已更新日历文件 %1（%2 年，%3 个事件），此后自动更新")
                .arg(name, YearsText(outcome.years))
                .arg(outcome.events);
        case KeptCalendarOutcome::Result::Failed:
            break;
    }
    // Failed, and any result not handled above, reports the error words.
    return QStringLiteral("无法写入 %1：%2").arg(name, outcome.error);
}

}  // namespace lumeo
