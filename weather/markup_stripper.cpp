#include "weather/markup_stripper.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace lumeo {
namespace {

constexpr std::int64_t kStepsPerCharacter = 16;
constexpr std::int64_t kBaseSteps = 1 << 20;

// A tag ends at its only ">", so its occurrences are the ">" whose segment
// (the characters since the ">" before) ends with the tag's text; they never
// overlap. Each ">" is filed under its segment's tail, the text from the
// segment's last "<", and a tag only looks at the ">" filed under its own
// tail. The text is a list of the characters still there: removing an
// occurrence joins what is left of its segment to the next segment, whose
// tail changes only when it had no "<" of its own.
class MarkupStripper {
  public:
    explicit MarkupStripper(std::string_view text);
    std::optional<std::string> Run();

  private:
    static constexpr int kNone = -1;
    enum class CloserState : char { Plain, Filed, Removed };  // Plain: its segment holds no "<"

    // FNV-1a over the characters of a tail; 0 stays free to mark an empty table slot.
    struct TailHash {
        std::uint64_t value = 14695981039346656037ULL;
        void Add(char c) { value = (value ^ static_cast<unsigned char>(c)) * 1099511628211ULL; }
        std::uint64_t Key() const { return value == 0 ? 1 : value; }
    };

    int& FiledUnder(std::uint64_t tail);  // the first ">" of the tail's list, kNone for none
    void FileCloser(int closer);
    bool SegmentEndsWith(int closerAt, int floor, int& start);
    bool HoldsOpenerBefore(int node);
    void RemoveEverywhere();
    void UnlinkCharacters(int from, int to);
    void UnlinkCloser(int closer);
    std::string Rest() const;

    std::string_view text_;
    // The characters still there, as a list; every link is written before it
    // is read, so the arrays are left uninitialised rather than cleared first.
    std::unique_ptr<int[]> prev_, next_;
    int head_ = kNone;
    std::vector<int> closerAt_;  // the ">" of the text, by number
    std::vector<int> closerNext_, closerPrev_;
    std::vector<CloserState> closerState_;
    // Filed ">" by tail: an open-addressed table of list heads, and the lists.
    // The table never fills: each ">" is filed once at most.
    struct TableSlot {
        std::uint64_t tail = 0;
        int head = kNone;
    };
    std::vector<TableSlot> table_;
    std::vector<int> nextFiled_;
    // This round's tag (without its ">") and work lists, kept to reuse their memory.
    std::string tag_;
    std::vector<int> candidates_, joined_;
    // Work done so far, in characters looked at; a text whose tags hold
    // further "<" in a pattern that would cost more than about linear work
    // is given up, as an unterminated tag is.
    std::int64_t steps_ = 0;
    std::int64_t stepLimit_;
};

MarkupStripper::MarkupStripper(std::string_view text)
    : text_(text),
      prev_(std::make_unique_for_overwrite<int[]>(text.size())),
      next_(std::make_unique_for_overwrite<int[]>(text.size())),
      head_(text.empty() ? kNone : 0),
      stepLimit_(kStepsPerCharacter * static_cast<std::int64_t>(text.size()) + kBaseSteps) {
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
    nextFiled_.assign(closers, kNone);
    std::size_t slots = 16;
    while (slots < 2 * static_cast<std::size_t>(closers)) slots *= 2;
    table_.resize(slots);
    for (int c = 0; c < closers; ++c) {
        closerPrev_[c] = c - 1;
        closerNext_[c] = c + 1 < closers ? c + 1 : kNone;
    }
    for (int c = closers - 1; c >= 0; --c) FileCloser(c);  // each list in text order
}

int& MarkupStripper::FiledUnder(std::uint64_t tail) {
    const std::size_t mask = table_.size() - 1;
    // Fibonacci hashing spreads tails that differ in their last characters only.
    std::size_t slot = static_cast<std::size_t>((tail * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
    while (table_[slot].tail != 0 && table_[slot].tail != tail) slot = (slot + 1) & mask;
    table_[slot].tail = tail;
    return table_[slot].head;
}

// Files the ">" under its segment's tail when the segment holds a "<".
void MarkupStripper::FileCloser(int closer) {
    int node = prev_[closerAt_[closer]];
    while (node != kNone && text_[node] != '<' && text_[node] != '>') {
        node = prev_[node];
        ++steps_;
    }
    if (node == kNone || text_[node] != '<') return;
    TailHash tail;
    for (; node != closerAt_[closer]; node = next_[node]) tail.Add(text_[node]);
    int& head = FiledUnder(tail.Key());
    nextFiled_[closer] = head;
    head = closer;
    closerState_[closer] = CloserState::Filed;
}

// Whether the characters before `closerAt` end with this round's tag, looking
// no further back than `floor` (the place of this round's last removal: the
// plain loop never matches across a removed occurrence). `start` gets the
// tag's first character.
bool MarkupStripper::SegmentEndsWith(int closerAt, int floor, int& start) {
    int node = prev_[closerAt];
    for (auto c = tag_.rbegin(); c != tag_.rend(); ++c) {
        ++steps_;
        if (node == kNone || node < floor || text_[node] != *c) return false;
        start = node;
        node = prev_[node];
    }
    return true;
}

bool MarkupStripper::HoldsOpenerBefore(int node) {
    for (; node != kNone && text_[node] != '>'; node = prev_[node]) {
        ++steps_;
        if (text_[node] == '<') return true;
    }
    return false;
}

void MarkupStripper::UnlinkCharacters(int from, int to) {
    const int before = prev_[from];
    const int after = next_[to];
    if (before != kNone)
        next_[before] = after;
    else
        head_ = after;
    if (after != kNone) prev_[after] = before;
}

void MarkupStripper::UnlinkCloser(int closer) {
    closerState_[closer] = CloserState::Removed;
    const int before = closerPrev_[closer];
    const int after = closerNext_[closer];
    if (before != kNone) closerNext_[before] = after;
    if (after != kNone) closerPrev_[after] = before;
}

// Removes every occurrence of this round's tag and its ">".
void MarkupStripper::RemoveEverywhere() {
    TailHash tail;
    for (std::size_t i = tag_.rfind('<'); i < tag_.size(); ++i) tail.Add(tag_[i]);
    int& head = FiledUnder(tail.Key());
    candidates_.clear();
    for (int closer = head; closer != kNone; closer = nextFiled_[closer]) candidates_.push_back(closer);
    if (!std::is_sorted(candidates_.begin(), candidates_.end())) std::sort(candidates_.begin(), candidates_.end());
    head = kNone;
    int* keptEnd = &head;  // the kept ones stay filed, in text order
    joined_.clear();
    int floor = kNone;
    for (const int closer : candidates_) {
        const int at = closerAt_[closer];
        int start = kNone;
        if (!SegmentEndsWith(at, floor, start)) {
            *keptEnd = closer;
            keptEnd = &nextFiled_[closer];
            continue;
        }
        const int remainderEnd = prev_[start];
        UnlinkCharacters(start, at);
        UnlinkCloser(closer);
        floor = at;
        const int after = closerNext_[closer];
        if (after != kNone && closerState_[after] == CloserState::Plain && HoldsOpenerBefore(remainderEnd)) {
            joined_.push_back(after);  // its segment gained a "<" from the left
        }
    }
    *keptEnd = kNone;
    for (const int closer : joined_) {
        if (closerState_[closer] == CloserState::Plain) FileCloser(closer);
    }
}

std::string MarkupStripper::Rest() const {
    std::string rest;
    rest.reserve(text_.size());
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
        tag_.clear();
        int node = opener;
        for (; node != kNone && text_[node] != '>'; node = next_[node]) tag_.push_back(text_[node]);
        if (node == kNone) return std::nullopt;
        RemoveEverywhere();
        if (steps_ > stepLimit_) return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> StripNestedMarkup(std::string_view text) {
    return MarkupStripper(text).Run();
}

}  // namespace lumeo
