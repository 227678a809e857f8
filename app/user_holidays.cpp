#include "app/user_holidays.h"

#include <QFile>

#include "calendar/holiday_file.h"
#include "platform/regular_file.h"

namespace lumeo {

HolidayCalendar LoadUserHolidays(const QString& path, std::ostream& report) {
    // One byte past the limit lets the reader see that the file is too long.
    const FileBytes read = ReadRegularFile(QFile::encodeName(path).toStdString(), kHolidayFileLimit + 1, OverCap::Cut);
    if (read.problem == FileProblem::Missing) return {};
    if (read.problem != FileProblem::None) {
        report << "holidays.txt: " << FileProblemText(read.problem) << ", not used\n";
        return {};
    }
    HolidayFile parsed = ParseHolidayFile(read.bytes);
    if (parsed.truncated) report << "holidays.txt: " << TruncationNote(parsed) << '\n';
    if (!parsed.badLines.empty()) {
        report << "holidays.txt: skipped lines ";
        for (std::size_t i = 0; i < parsed.badLines.size(); ++i) report << (i ? ", " : "") << parsed.badLines[i];
        report << '\n';
    }
    return std::move(parsed.calendar);
}

}  // namespace lumeo
