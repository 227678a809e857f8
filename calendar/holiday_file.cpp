/*
 * Turns the bytes of the user's holiday file into a HolidayCalendar and a report of skipped lines.
 * ParseHolidayFile caps the input, splits it into lines and passes each non-blank, non-comment one
 * to ParseEntry, which checks its encoding, its date through ParseDay, and its 休/班/"-" form. Good
 * entries are kept in file order, so the calendar keeps the later of two entries for one day.
 * TruncationNote and BadLinesNote put the outcome into message text.
 */
#include "calendar/holiday_file.h"

#include <optional>

#include "calendar/date_time.h"
#include "calendar/text.h"

namespace lumeo {
namespace {

constexpr std::string_view kBlanks = " \t";

// Blanks are space and tab only: "  a b" with a trailing tab gives "a b", and an all-blank text
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF,
// and no control characters but the tab.
bool IsCleanUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if ((lead < 0x20 && lead != '\t') || lead == 0x7F) return false;
            ++i;
            continue;
        }
        char32_t point = 0;
        // A zero length means the bytes at i do not decode, which fails the whole line.
        const std::size_t length = DecodeUtf8Char(text.substr(i), point);
        if (length == 0) return false;
        if (point >= 0x80 && point <= 0x9F) return false;  // C1 controls
        i += length;
    }
    return true;
}

// "YYYY-MM-DD", a real calendar day, as YYYYMMDD.
std::optional<std::int32_t> ParseDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // Exactly the two dashes at 4 and 7; every other character a digit.
    int fields[3] = {0, 0, 0};
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at == 4 || at == 7) continue;
        const char c = text[at];
        if (c < '0' || c > '9') return std::nullopt;
        // Positions 0 to 3 build the year, 5 to 6 the month, 8 to 9 the day.
        int& field = fields[at < 4 ? 0 : at < 7 ? 1 : 2];
        field = field * 10 + (c - '0');
    }
    const int year = fields[0], month = fields[1], day = fields[2];
    // The day must fit its month: 2024-02-30 fails, since February 2024 has 29 days.
    if (year < 1 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    return DateKey(year, month, day);
}

// The entry of one line, trimmed; none for a bad line.
std::optional<HolidayOverride> ParseEntry(std::string_view line) {
    if (!IsCleanUtf8(line)) return std::nullopt;
    const std::size_t dateEnd = line.find_first_of(kBlanks);
    if (dateEnd == std::string_view::npos) return std::nullopt;
    const auto date = ParseDay(line.substr(0, dateEnd));
    if (!date) return std::nullopt;
    const std::string_view rest = Trimmed(line.substr(dateEnd));
    // Only a lone "-" removes; "- text" falls through to the kind check and fails.
    if (rest == "-") return HolidayOverride{*date, std::nullopt, {}};
    std::optional<DayKind> kind;
    for (const DayKind each : {DayKind::Rest, DayKind::Work}) {
        if (rest.starts_with(DayKindText(each))) kind = each;
    }
    if (!kind) return std::nullopt;
    const std::string_view afterKind = rest.substr(DayKindText(*kind).size());
    // The kind needs a blank after it, so "休" alone or "休假 X" is bad.
    if (afterKind.empty() || kBlanks.find(afterKind.front()) == std::string_view::npos) return std::nullopt;
    const std::string_view name = Trimmed(afterKind);
    // CharCount counts characters, not bytes, so twenty Chinese characters pass.
    if (name.empty() || CharCount(name) > kHolidayNameLimit) return std::nullopt;
    return HolidayOverride{*date, kind, std::string(name)};
}

}  // namespace

HolidayFile ParseHolidayFile(std::string_view bytes) {
    HolidayFile file;
    if (bytes.size() > kHolidayFileLimit) {
        // Keep only whole lines inside the limit.
        const std::size_t lastBreak = bytes.substr(0, kHolidayFileLimit).rfind('\n');
        // A first line longer than the limit leaves nothing to read.
        bytes = bytes.substr(0, lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
        file.truncated = true;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::vector<HolidayOverride> entries;
    int number = 0;
    while (!bytes.empty()) {
        // Blank and comment lines are numbered too, so the numbers match the file.
        ++number;
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::string_view content = Trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        // The length test is on the untrimmed line, in bytes.
        auto entry = line.size() > kHolidayLineLimit ? std::nullopt : ParseEntry(content);
        if (entry) {
            entries.push_back(std::move(*entry));
            continue;
        }
        if (file.bad.listed.size() < kHolidayBadLinesListed) file.bad.listed.push_back(number);
        // The kHolidayBadLineLimit-th bad line stops reading; its number goes to BadLinesNote.
        if (++file.bad.count == kHolidayBadLineLimit) {
            file.bad.stoppedAtLine = number;
            break;
        }
    }
    // The number of the last line read, whether the input ended, was cut, or reading stopped.
    file.linesRead = number;
    file.calendar = HolidayCalendar(std::move(entries));
    return file;
}

std::string TruncationNote(const HolidayFile& file) {
    if (!file.truncated) return {};
    return "longer than " + std::to_string(kHolidayFileLimit) + " bytes, read up to line " +
           std::to_string(file.linesRead);
}

std::string BadLinesNote(const HolidayBadLines& bad) {
    if (bad.count == 0) return {};
    const auto listedCount = static_cast<int>(bad.listed.size());  // [1, kHolidayBadLinesListed]
    std::string note = listedCount == bad.count ? "skipped lines " : "skipped " + std::to_string(bad.count) + " lines: ";
    for (int i = 0; i < listedCount; ++i) note += (i ? ", " : "") + std::to_string(bad.listed[i]);
    if (listedCount < bad.count) note += " and " + std::to_string(bad.count - listedCount) + " more";
    if (bad.stoppedAtLine) note += "; too many, stopped reading at line " + std::to_string(bad.stoppedAtLine);
    return note;
}

}  // namespace lumeo
