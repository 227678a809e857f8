#include "tools/lumeo_cal/holiday_file_option.h"

#include <iostream>

#include "calendar/holiday_file.h"
#include "platform/regular_file.h"

namespace lumeo::cal {

std::optional<HolidayCalendar> ReadHolidayFileOption(const std::string& path) {
    // One byte past the limit lets the reader see that the file is too long.
    const FileBytes read = ReadRegularFile(path, kHolidayFileLimit + 1, OverCap::Cut);
    if (read.problem != FileProblem::None) {
        std::cerr << "lumeo-cal: " << path << ": " << FileProblemText(read.problem) << '\n';
        return std::nullopt;
    }
    HolidayFile file = ParseHolidayFile(read.bytes);
    if (file.truncated) std::cerr << "lumeo-cal: " << path << ": " << TruncationNote(file) << '\n';
    if (file.bad.count) std::cerr << "lumeo-cal: " << path << ": " << BadLinesNote(file.bad) << '\n';
    return std::move(file.calendar);
}

}  // namespace lumeo::cal
