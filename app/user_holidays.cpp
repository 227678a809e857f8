#include "app/user_holidays.h"

#include <QFile>
#include <QStringList>

#include "calendar/holiday_file.h"
#include "platform/regular_file.h"

namespace lumeo {

HolidayCalendar LoadUserHolidays(const QString& path, std::ostream& report, HolidayBadLines* badLines) {
    // One byte past the limit lets the reader see that the file is too long.
    const FileBytes read = ReadRegularFile(QFile::encodeName(path).toStdString(), kHolidayFileLimit + 1, OverCap::Cut);
    if (read.problem == FileProblem::Missing) return {};
    if (read.problem != FileProblem::None) {
        report << "holidays.txt: " << FileProblemText(read.problem) << ", not used\n";
        return {};
    }
    HolidayFile parsed = ParseHolidayFile(read.bytes);
    // Standard error is unbuffered: the whole report goes out in one write.
    std::string text;
    if (parsed.truncated) text += "holidays.txt: " + TruncationNote(parsed) + '\n';
    if (parsed.bad.count) text += "holidays.txt: " + BadLinesNote(parsed.bad) + '\n';
    if (!text.empty()) report << text << std::flush;
    if (badLines) *badLines = parsed.bad;
    return std::move(parsed.calendar);
}

QString SkippedLinesNote(const HolidayBadLines& bad) {
    if (bad.count == 0) return {};
    QStringList numbers;
    for (const int line : bad.listed) numbers << QString::number(line);
    const QString listed = numbers.join(QStringLiteral("、"));
    if (bad.stoppedAtLine) {
        return QStringLiteral("holidays.txt 无法读取的行过多（第 %1 行等），第 %2 行以后未读。").arg(listed).arg(bad.stoppedAtLine);
    }
    if (bad.count > static_cast<int>(bad.listed.size())) {
        return QStringLiteral("holidays.txt 有 %1 行无法读取（第 %2 行等），已跳过。").arg(bad.count).arg(listed);
    }
    return QStringLiteral("holidays.txt 第 %1 行无法读取，已跳过。").arg(listed);
}

}  // namespace lumeo
