#pragma once
// The ten heavenly stems (天干), the twelve earthly branches (地支) and their
// sixty pairs (干支). The values carry no text: names are made only where
// they are shown.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumeo {

// 甲 乙 丙 丁 戊 己 庚 辛 壬 癸
enum class Stem : std::uint8_t { kJia, kYi, kBing, kDing, kWu, kJi, kGeng, kXin, kRen, kGui };
// 子 丑 寅 卯 辰 巳 午 未 申 酉 戌 亥
enum class Branch : std::uint8_t { kZi, kChou, kYin, kMao, kChen, kSi, kWu, kWei, kShen, kYou, kXu, kHai };

inline constexpr int kStemCount = 10;
inline constexpr int kBranchCount = 12;
inline constexpr int kGanZhiCount = 60;

// Single characters, in cycle order.
inline constexpr std::array<std::string_view, kStemCount> kStems = {"甲", "乙", "丙", "丁", "戊",
                                                                    "己", "庚", "辛", "壬", "癸"};
inline constexpr std::array<std::string_view, kBranchCount> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                                         "午", "未", "申", "酉", "戌", "亥"};
inline constexpr std::array<std::string_view, kBranchCount> kAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                                        "马", "羊", "猴", "鸡", "狗", "猪"};

constexpr int NumberOf(Stem stem) {
    return static_cast<int>(stem) + 1;
}  // [1, 10]: 1 = 甲
constexpr int NumberOf(Branch branch) {
    return static_cast<int>(branch) + 1;
}  // [1, 12]: 1 = 子

// The stem and branch of number n counted on round the cycle (1 = 甲 or 子, 11 = 甲 again, 0 = 癸 or 亥).
constexpr Stem StemNumbered(int n) {
    return static_cast<Stem>(((n - 1) % kStemCount + kStemCount) % kStemCount);
}
constexpr Branch BranchNumbered(int n) {
    return static_cast<Branch>(((n - 1) % kBranchCount + kBranchCount) % kBranchCount);
}

constexpr std::string_view StemName(Stem stem) {
    return kStems[static_cast<std::size_t>(stem)];
}
constexpr std::string_view BranchName(Branch branch) {
    return kBranches[static_cast<std::size_t>(branch)];
}
constexpr std::string_view AnimalName(Branch branch) {
    return kAnimals[static_cast<std::size_t>(branch)];
}

// One stem-branch pair of the cycle; its index is 1..60 (1 = 甲子, 60 = 癸亥).
class GanZhi {
  public:
    // The pair of index 1..60; none for any other index.
    static constexpr std::optional<GanZhi> OfIndex(int index) {
        if (index < 1 || index > kGanZhiCount) return std::nullopt;
        return GanZhi(index);
    }
    // The pair of that stem and branch; none when they differ in parity (甲丑 is no pair).
    static constexpr std::optional<GanZhi> Of(Stem stem, Branch branch) {
        const int s = static_cast<int>(stem), b = static_cast<int>(branch);
        if ((s - b) % 2 != 0) return std::nullopt;
        // index - 1 = 6 s - 5 b (mod 60) meets both residues.
        return GanZhi(((6 * s - 5 * b) % kGanZhiCount + kGanZhiCount) % kGanZhiCount + 1);
    }

    constexpr int index() const { return index_; }  // [1, 60]
    constexpr Stem stem() const { return StemNumbered(index_); }
    constexpr Branch branch() const { return BranchNumbered(index_); }
    std::string name() const { return std::string(StemName(stem())).append(BranchName(branch())); }

    friend constexpr bool operator==(GanZhi, GanZhi) = default;

  private:
    constexpr explicit GanZhi(int index) : index_(index) {}
    int index_;
};

// The branch, and so the animal, of a year (2020 = 子, 鼠).
constexpr Branch BranchOfYear(int year) {
    return BranchNumbered(year - 3);
}

}  // namespace lumeo
