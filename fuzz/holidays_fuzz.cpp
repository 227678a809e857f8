// Fuzz entry for the holiday file reader. Besides not crashing, the result
// must keep its promises: bad line numbers ascend inside the input, at most
// ten of them are listed and reading stops at the bad-line limit, the
// overrides are one per day in date order with short names, and every
// override answers the lookup of its own day.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calendar/holiday_file.h"
#include "calendar/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const lumeo::HolidayFile file = lumeo::ParseHolidayFile(bytes);
    const std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    int previous = 0;
    for (const int line : file.bad.listed) {
        if (line <= previous || static_cast<std::size_t>(line) > lines) std::abort();
        previous = line;
    }
    const auto listed = static_cast<int>(file.bad.listed.size());
    if (listed > static_cast<int>(lumeo::kHolidayBadLinesListed) || file.bad.count < listed) std::abort();
    if (file.bad.count > lumeo::kHolidayBadLineLimit) std::abort();
    if ((file.bad.stoppedAtLine != 0) != (file.bad.count == lumeo::kHolidayBadLineLimit)) std::abort();
    std::int32_t previousDate = 0;
    for (const lumeo::HolidayOverride& entry : file.calendar.Overrides()) {
        if (entry.date <= previousDate) std::abort();
        previousDate = entry.date;
        if (lumeo::CharCount(entry.name) > lumeo::kHolidayNameLimit) std::abort();
        const auto mark = file.calendar.MarkOf(entry.date / 10000, entry.date / 100 % 100, entry.date % 100);
        if (mark.has_value() != entry.kind.has_value()) std::abort();
        if (mark && (mark->kind != *entry.kind || mark->name != entry.name)) std::abort();
    }
    return 0;
}
