// Fuzz entry for the comparison of a kept calendar file, as found on disk,
// with the one about to be written. Besides not crashing, it must hold that
// a text is the same as itself, that the comparison is symmetric, and that a
// text matches a copy whose DTSTAMP lines say another moment.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calendar/icalendar.h"

namespace {

// The text with every DTSTAMP line's value replaced.
std::string Restamped(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find("\r\n", start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        out += line.starts_with("DTSTAMP:") ? std::string("DTSTAMP:20990101T000000Z") : std::string(line);
        if (end == std::string_view::npos) break;
        out += "\r\n";
        start = end + 2;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view old(reinterpret_cast<const char*>(data), size);
    if (!lumeo::SameIcsBesidesStamps(old, old)) std::abort();
    if (!lumeo::SameIcsBesidesStamps(old, Restamped(old))) std::abort();
    static const std::string fresh = [] {
        lumeo::IcsEvent event;
        event.uid = "term-20260204@lumeo.example.org";
        event.summary = "立春";
        event.start = lumeo::MakeDateTime(2026, 2, 3, 20, 2, 7);
        return lumeo::WriteIcsCalendar({"-//Lumeo//lumeo-cal 8.1.0//ZH", "Lumeo 农历", 0}, {&event, 1});
    }();
    if (lumeo::SameIcsBesidesStamps(old, fresh) != lumeo::SameIcsBesidesStamps(fresh, old)) std::abort();
    return 0;
}
