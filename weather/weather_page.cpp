#include "weather/weather_page.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "calendar/text.h"

namespace lumeo {
namespace {

constexpr std::string_view kAddressStart = "http://";
constexpr std::string_view kTodaySuffix = " 今天";

bool IsAddressCharacter(char c) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return word || c == '|' || c == '.' || c == '/' || c == ':' || c == '-' || c == '~' || c == '%';
}

// Removes the markup tag by tag, as the plain loop would (find the first tag,
// remove every occurrence of it, start again), without rescanning the whole
// text for each distinct tag.
//
// A tag ends at its only ">", so its occurrences are the ">" whose segment
// (the characters since the ">" before) ends with the tag's text; they never
// overlap. Each ">" is filed under its segment's tail, the text from the
// segment's last "<"; a tag only looks at the ">" filed under its own tail.
// The text is a list of the characters still there; removing an occurrence
// joins what is left of its segment to the next one, whose tail changes only
// when it had no "<" of its own.
class MarkupStripper {
  public:
    explicit MarkupStripper(std::string_view text);
    std::optional<std::string> Run();

  private:
    static constexpr int kNone = -1;
    enum class CloserState : char { Plain, Filed, Removed };  // Plain: its segment holds no "<"

    void FileCloser(int closer);
    bool SegmentEndsWith(int closerAt, std::string_view tag, int floor, int& start) const;
    bool HoldsOpenerBefore(int node) const;
    void RemoveEverywhere(const std::string& tag);
    void Unlink(int from, int to);
    std::string Rest() const;

    std::string_view text_;
    std::vector<int> prev_, next_;  // the characters still there, as a list
    int head_ = kNone;
    std::vector<int> closerAt_;  // the ">" of the text, by number
    std::vector<int> closerNext_, closerPrev_;
    std::vector<CloserState> closerState_;
    std::unordered_map<std::string, std::vector<int>> closersByTail_;
};

MarkupStripper::MarkupStripper(std::string_view text)
    : text_(text), prev_(text.size()), next_(text.size()), head_(text.empty() ? kNone : 0) {
    const int size = static_cast<int>(text.size());
    for (int i = 0; i < size; ++i) {
        prev_[i] = i - 1;
        next_[i] = i + 1 < size ? i + 1 : kNone;
        if (text[i] == '>') closerAt_.push_back(i);
    }
    const int closers = static_cast<int>(closerAt_.size());
    closerNext_.resize(closers);
    closerPrev_.resize(closers);
    closerState_.assign(closers, CloserState::Plain);
    for (int c = 0; c < closers; ++c) {
        closerPrev_[c] = c - 1;
        closerNext_[c] = c + 1 < closers ? c + 1 : kNone;
        FileCloser(c);
    }
}

// Files the ">" under its segment's tail when the segment holds a "<".
void MarkupStripper::FileCloser(int closer) {
    int node = prev_[closerAt_[closer]];
    while (node != kNone && text_[node] != '<' && text_[node] != '>') node = prev_[node];
    if (node == kNone || text_[node] != '<') return;
    std::string tail;
    for (; node != closerAt_[closer]; node = next_[node]) tail.push_back(text_[node]);
    closersByTail_[tail].push_back(closer);
    closerState_[closer] = CloserState::Filed;
}

// Whether the characters before `closerAt` end with `tag`, looking no further
// back than `floor` (the place of this pass's last removal: the plain loop
// never matches across a removed occurrence). `start` gets the tag's first character.
bool MarkupStripper::SegmentEndsWith(int closerAt, std::string_view tag, int floor, int& start) const {
    int node = prev_[closerAt];
    for (auto c = tag.rbegin(); c != tag.rend(); ++c) {
        if (node == kNone || node < floor || text_[node] != *c) return false;
        start = node;
        node = prev_[node];
    }
    return true;
}

bool MarkupStripper::HoldsOpenerBefore(int node) const {
    for (; node != kNone && text_[node] != '>'; node = prev_[node]) {
        if (text_[node] == '<') return true;
    }
    return false;
}

void MarkupStripper::Unlink(int from, int to) {
    const int before = prev_[from];
    const int after = next_[to];
    if (before != kNone)
        next_[before] = after;
    else
        head_ = after;
    if (after != kNone) prev_[after] = before;
}

void MarkupStripper::RemoveEverywhere(const std::string& tag) {
    const std::string tail = tag.substr(tag.rfind('<'));
    std::vector<int> candidates;
    if (auto filed = closersByTail_.find(tail); filed != closersByTail_.end()) {
        candidates = std::move(filed->second);
        closersByTail_.erase(filed);
    }
    std::sort(candidates.begin(), candidates.end());
    std::vector<int> kept;
    std::vector<int> joined;  // ">" whose segment gained a "<" from the left
    int floor = kNone;
    for (const int closer : candidates) {
        const int at = closerAt_[closer];
        int start = kNone;
        if (!SegmentEndsWith(at, tag, floor, start)) {
            kept.push_back(closer);
            continue;
        }
        const int remainderEnd = prev_[start];
        Unlink(start, at);
        closerState_[closer] = CloserState::Removed;
        const int before = closerPrev_[closer];
        const int after = closerNext_[closer];
        if (before != kNone) closerNext_[before] = after;
        if (after != kNone) closerPrev_[after] = before;
        floor = at;
        if (after != kNone && closerState_[after] == CloserState::Plain && HoldsOpenerBefore(remainderEnd)) {
            joined.push_back(after);
        }
    }
    if (!kept.empty()) closersByTail_[tail] = std::move(kept);
    for (const int closer : joined) {
        if (closerState_[closer] == CloserState::Plain) FileCloser(closer);
    }
}

std::string MarkupStripper::Rest() const {
    std::string rest;
    for (int node = head_; node != kNone; node = next_[node]) rest.push_back(text_[node]);
    return rest;
}

std::optional<std::string> MarkupStripper::Run() {
    int lastKept = kNone;  // everything up to here is free of "<" and stays
    for (;;) {
        int opener = lastKept == kNone ? head_ : next_[lastKept];
        while (opener != kNone && text_[opener] != '<') {
            lastKept = opener;
            opener = next_[opener];
        }
        if (opener == kNone) return Rest();
        std::string tag;  // without its ">"
        int node = opener;
        for (; node != kNone && text_[node] != '>'; node = next_[node]) tag.push_back(text_[node]);
        if (node == kNone) return std::nullopt;
        RemoveEverywhere(tag);
    }
}

}  // namespace

bool IsDaytime(int hour) {
    return hour >= 7 && hour < 18;
}

std::string CityOfCityPage(std::string_view page) {
    const std::size_t block = page.find(kCityBlockMarker);
    if (block == std::string_view::npos) return {};
    const std::size_t blockEnd = page.find(kBlockEndMarker, block);
    if (blockEnd == std::string_view::npos) return {};
    const std::string_view piece = page.substr(block, blockEnd - block);
    const std::size_t start = piece.find(kCityStartMarker);
    if (start == std::string_view::npos) return {};
    const std::size_t end = piece.find(kCityEndMarker, start);
    if (end == std::string_view::npos) return {};
    // The city follows the marker and the one character after it (the ">" of the tag).
    const std::size_t afterMarker = start + kCityStartMarker.size();
    const std::size_t first = afterMarker + CharAt(piece.substr(afterMarker), 0).size();
    if (first >= end) return {};
    return ReplaceAll(std::string(piece.substr(first, end - first)), kTodaySuffix, "");
}

SectionCut CutSection(std::string_view page, bool daytime) {
    const std::string_view first = daytime ? kDaySectionMarker : kNightSectionMarker;
    const std::string_view last = daytime ? kNightSectionMarker : kNightEndMarker;
    const std::size_t from = page.find(first);
    if (from == std::string_view::npos) return {{}, kFailureRightX};
    const std::size_t to = page.find(last, from);
    if (to == std::string_view::npos) return {{}, daytime ? kFailureLeftX : kFailureRightX};
    return {page.substr(from, to - from), 0};
}

std::string_view PictureAddress(std::string_view section) {
    const std::size_t from = section.find(kAddressStart);
    if (from == std::string_view::npos) return {};
    std::size_t to = from + kAddressStart.size();
    while (to < section.size() && IsAddressCharacter(section[to])) ++to;
    return section.substr(from, to - from);
}

std::optional<std::string> StripMarkup(std::string_view section) {
    return MarkupStripper(section).Run();
}

std::string TidyLines(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(std::string(text), "\r\n", "|"), "||", ""), "|", "\r\n");
}

ForecastReading ReadForecastPage(std::string_view page, bool daytime) {
    const SectionCut cut = CutSection(page, daytime);
    if (cut.failureX != 0) return {cut.failureX, {}, {}};
    const std::string_view address = PictureAddress(cut.section);
    if (address.empty()) return {daytime ? kFailureLeftX : kFailureRightX, {}, {}};
    ForecastReading reading{0, std::string(address), StripMarkup(cut.section)};
    if (reading.lines) reading.lines = TidyLines(*reading.lines);
    return reading;
}

std::int64_t NextRunPeriodMs(DateTime now) {
    const DateTimeParts parts = SplitDateTime(now);
    const DateTime next = IsDaytime(parts.hour) ? MakeDateTime(parts.year, parts.month, parts.day, 18, 0, 1)
                                                : MakeDateTime(parts.year, parts.month, parts.day + 1, 7, 0, 1);
    return std::llround((next - now) * 86400.0) * 1000;
}

}  // namespace lumeo
