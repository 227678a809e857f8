#include "app/user_holidays.h"

#include <QFile>
#include <QStringList>

#include "calendar/holiday_file.h"

namespace lumeo {

HolidayCalendar LoadUserHolidays(const QString& path, std::ostream& report, std::vector<int>* skippedLines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // One byte past the limit lets the reader see that the file is too long.
    const QByteArray bytes = file.read(static_cast<qint64>(kHolidayFileLimit) + 1);
    HolidayFile parsed = ParseHolidayFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!parsed.badLines.empty()) {
        report << "holidays.txt: skipped lines ";
        for (std::size_t i = 0; i < parsed.badLines.size(); ++i) report << (i ? ", " : "") << parsed.badLines[i];
        report << '\n';
    }
    if (skippedLines) *skippedLines = parsed.badLines;
    return std::move(parsed.calendar);
}

QString SkippedLinesNote(const std::vector<int>& lines) {
    if (lines.empty()) return {};
    QStringList numbers;
    for (const int line : lines) numbers << QString::number(line);
    return QStringLiteral("holidays.txt 第 %1 行无法读取，已跳过。").arg(numbers.join(QStringLiteral("、")));
}

}  // namespace lumeo
