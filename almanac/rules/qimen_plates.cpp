// The plates of the Qimen chart: the earth plate of stems, the stars, the doors
// and the spirits, each moved by plain rotation over the palace numbers 1..9.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "almanac/rules/qimen_chart.h"
#include "calendar/sexagenary.h"
#include "calendar/text.h"

namespace lumeo {
namespace {

// What sits at position or home palace 1..9.
struct PalaceRow {
    Stem yangStem;          // earth stem, yang dun
    Stem yinStem;           // earth stem, yin dun
    std::string_view star;  // star of the home palace
    std::string_view door;  // door of the home palace
    std::string_view yangSpirit;
    std::string_view yinSpirit;
};

// clang-format off
constexpr std::array<PalaceRow, 9> kPalaceRows = {{
    {Stem::kWu,   Stem::kWu,   "天蓬", "休", "值符", "值符"},  // 1 戊 戊
    {Stem::kJi,   Stem::kYi,   "天芮", "死", "螣蛇", "九天"},  // 2 己 乙
    {Stem::kGeng, Stem::kBing, "天冲", "伤", "太阴", "九地"},  // 3 庚 丙
    {Stem::kXin,  Stem::kDing, "天辅", "杜", "六合", "玄武"},  // 4 辛 丁
    {Stem::kRen,  Stem::kGui,  "天禽", "中", "勾陈", "太常"},  // 5 壬 癸
    {Stem::kGui,  Stem::kRen,  "天心", "开", "太常", "白虎"},  // 6 癸 壬
    {Stem::kDing, Stem::kXin,  "天柱", "惊", "朱雀", "六合"},  // 7 丁 辛
    {Stem::kBing, Stem::kGeng, "天任", "生", "九地", "太阴"},  // 8 丙 庚
    {Stem::kYi,   Stem::kJi,   "天英", "景", "九天", "螣蛇"},  // 9 乙 己
}};
// clang-format on

// One correction back into 1..9; every value it is given lies in -8..18.
constexpr int Wrap(int v) {
    return v > 9 ? v - 9 : v <= 0 ? v + 9 : v;
}

// The yin earth plate is the yang one run backwards from position 2, so that a stem's
// yin position is wrap(2 - its yang position); the leader formulas rely on it.
constexpr bool YinStemsMirrorYangStems() {
    for (int k = 1; k <= 9; ++k) {
        if (kPalaceRows[k - 1].yinStem != kPalaceRows[Wrap(2 - k) - 1].yangStem) return false;
    }
    return true;
}
static_assert(YinStemsMirrorYangStems());

// The hidden stem (遁干) an hour stem 甲 stands for, by the hour's pair index.
constexpr std::array<std::pair<int, Stem>, 5> kHiddenStems = {{
    {1, Stem::kWu},     // 甲子
    {11, Stem::kJi},    // 甲戌
    {21, Stem::kGeng},  // 甲申
    {31, Stem::kXin},   // 甲午
    {41, Stem::kRen},   // 甲辰
}};
constexpr Stem kOtherHiddenStem = Stem::kGui;

// Branch minus stem of an hour name (mod 12) and its decade (旬).
constexpr std::array<std::pair<int, int>, 5> kXunByOffset = {{{0, 1}, {10, 2}, {8, 3}, {6, 4}, {4, 5}}};
constexpr int kOtherXun = 6;

constexpr bool IsPosition(int k) {
    return 1 <= k && k <= 9;
}

// The palaces p, p + 1, ..., 9, 1, ..., p - 1.
constexpr std::array<int, 9> WalkFrom(int palace) {
    std::array<int, 9> walk{};
    for (int k = 0; k < 9; ++k) walk[k] = (palace - 1 + k) % 9 + 1;
    return walk;
}

}  // namespace

void QimenChart::ComputePlates() {
    earthWalk = WalkFrom(ju);
    const std::array<int, 9> homeWalk = WalkFrom(LeaderHomePalace());
    leaderPalace = LeaderPalace();
    envoyPalace = EnvoyPalace();
    for (int k = 0; k < 9; ++k) {
        starWalk[k] = StarOfPalace(homeWalk[k]);
        doorWalk[k] = DoorOfPalace(homeWalk[k]);
    }
    leaderWalk = WalkFrom(leaderPalace);
    envoyWalk = WalkFrom(envoyPalace);
}

std::string_view QimenChart::EarthStem(int position) const {
    if (!IsPosition(position)) return {};
    const PalaceRow& row = kPalaceRows[position - 1];
    return StemName(dun == kYang ? row.yangStem : row.yinStem);
}

std::string_view QimenChart::DoorOfPalace(int palace) {
    return IsPosition(palace) ? kPalaceRows[palace - 1].door : std::string_view();
}

std::string_view QimenChart::StarOfPalace(int palace) {
    return IsPosition(palace) ? kPalaceRows[palace - 1].star : std::string_view();
}

std::string_view QimenChart::SpiritAt(int position) const {
    if (!IsPosition(position)) return {};
    const PalaceRow& row = kPalaceRows[position - 1];
    return dun == kYang ? row.yangSpirit : row.yinSpirit;
}

Stem QimenChart::HiddenStem(Stem stem) const {
    if (stem != Stem::kJia) return stem;
    const int hour = hourGanZhi ? hourGanZhi->index() : 0;
    const auto hidden = std::ranges::find(kHiddenStems, hour, &std::pair<int, Stem>::first);
    return hidden != kHiddenStems.end() ? hidden->second : kOtherHiddenStem;
}

int QimenChart::YiPosition(Stem stem) const {
    // The yang earth stems in position order are 戊己庚辛壬癸丁丙乙.
    const auto row = std::ranges::find(kPalaceRows, HiddenStem(stem), &PalaceRow::yangStem);
    return row != kPalaceRows.end() ? static_cast<int>(row - kPalaceRows.begin()) + 1 : 0;
}

int QimenChart::XunOfHour() const {
    // No hour reads as 甲子's.
    const int stem = hourGanZhi ? NumberOf(hourGanZhi->stem()) : 0;             // [0, 10]
    const int branch = hourGanZhi ? NumberOf(hourGanZhi->branch()) : 0;         // [0, 12]
    const int offset = branch - stem < 0 ? branch - stem + 12 : branch - stem;  // [0, 11]
    const auto xun = std::ranges::find(kXunByOffset, offset, &std::pair<int, int>::first);
    return xun != kXunByOffset.end() ? xun->second : kOtherXun;
}

int QimenChart::LeaderHomePalace() const {
    return dun == kYang ? Wrap(ju + XunOfHour() - 1) : Wrap(ju + 1 - XunOfHour());
}

int QimenChart::LeaderPalace() const {
    const int y = hourGanZhi ? YiPosition(hourGanZhi->stem()) : 0;  // [0, 9]
    return dun == kYang ? Wrap(ju + y - 1) : Wrap(ju + 1 - y);
}

int QimenChart::EnvoyPalace() const {
    const int home = LeaderHomePalace();
    const int t = hourGanZhi ? NumberOf(hourGanZhi->stem()) : 0;  // [0, 10]
    return dun == kYang ? Wrap(home + t - 1) : Wrap(home - t + 1);
}

}  // namespace lumeo
