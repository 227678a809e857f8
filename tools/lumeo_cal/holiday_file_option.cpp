#include "tools/lumeo_cal/holiday_file_option.h"

#include <fstream>
#include <iostream>

#include "calendar/holiday_file.h"

namespace lumeo::cal {
namespace {

// The first `limit` + 1 bytes of the file (enough for the reader to see that
// it is too long); none when it cannot be opened.
std::optional<std::string> ReadHead(const std::string& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(limit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

std::optional<HolidayCalendar> ReadHolidayFileOption(const std::string& path) {
    const auto bytes = ReadHead(path, kHolidayFileLimit);
    if (!bytes) return std::nullopt;
    HolidayFile file = ParseHolidayFile(*bytes);
    if (!file.badLines.empty()) {
        std::cerr << "lumeo-cal: " << path << ": bad lines";
        for (const int line : file.badLines) std::cerr << ' ' << line;
        std::cerr << '\n';
    }
    return std::move(file.calendar);
}

}  // namespace lumeo::cal
