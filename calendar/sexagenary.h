#pragma once
// The sexagenary cycle (干支): the four pillars of a moment, stem and branch
// names, the zodiac, 纳音, and the lunar-date text format. A GanZhi index is
// 1..60 (1 = 甲子, 60 = 癸亥); 0 means "no index".

#include <array>
#include <string>
#include <string_view>

#include "calendar/date_time.h"
#include "calendar/term_zone.h"

namespace lumeo {

// Single characters, in cycle order.
inline constexpr std::array<std::string_view, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
inline constexpr std::array<std::string_view, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                               "午", "未", "申", "酉", "戌", "亥"};
inline constexpr std::array<std::string_view, 12> kAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                              "马", "羊", "猴", "鸡", "狗", "猪"};

inline constexpr std::string_view kDefaultLunarDateFormat = "%Y年(%S)%M%D %y-%m-%d";

constexpr int StemOf(int ganZhi) {
    return (ganZhi - 1) % 10 + 1;
}  // 1..10 for an index 1..60
constexpr int BranchOf(int ganZhi) {
    return (ganZhi - 1) % 12 + 1;
}  // 1..12 for an index 1..60
// The index 1..60 with that stem (1..10) and branch (1..12); 0 when no such pair exists.
int GanZhiIndex(int stem, int branch);

int StemNumber(std::string_view stem);      // 1 = 甲 .. 10 = 癸; 0 for any other text
int BranchNumber(std::string_view branch);  // 1 = 子 .. 12 = 亥; 0 for any other text

// One stem-branch pair of the cycle, or none (index 0, stem 0, branch 0, empty names).
class GanZhi {
  public:
    constexpr GanZhi() = default;
    // The pair of index 1..60; none for any other index.
    static constexpr GanZhi OfIndex(int index) { return GanZhi(index >= 1 && index <= 60 ? index : 0); }
    // The pair named by exactly two characters (e.g. "甲子"); none for any other text.
    static GanZhi OfName(std::string_view name);

    constexpr bool empty() const { return index_ == 0; }
    constexpr int index() const { return index_; }                           // [0, 60]
    constexpr int stem() const { return empty() ? 0 : StemOf(index_); }      // [0, 10]
    constexpr int branch() const { return empty() ? 0 : BranchOf(index_); }  // [0, 12]
    constexpr std::string_view stemName() const { return empty() ? std::string_view() : kStems[stem() - 1]; }
    constexpr std::string_view branchName() const { return empty() ? std::string_view() : kBranches[branch() - 1]; }
    std::string name() const { return std::string(stemName()).append(branchName()); }

    friend constexpr bool operator==(GanZhi, GanZhi) = default;

  private:
    constexpr explicit GanZhi(int index) : index_(index) {}
    int index_ = 0;
};

// The four pillars of a moment; all none where GanZhiOfDate gives no index.
struct FourPillars {
    GanZhi year;
    GanZhi month;
    GanZhi day;
    GanZhi hour;
};
// The pillars of a moment on the zone's clock: the year and month pillars
// change at the instants of 立春 and of each month's 节, the day pillar with
// the local date (at 23:00), the hour pillar with the local hour.
FourPillars PillarsOf(DateTime moment, const TermZone& zone = ChinaStandardTime());

// For a moment in China Standard Time: false for a moment in a year up to 1900
// (outputs untouched). True otherwise; before 1901-02-19 or from 2049 on, all
// four outputs are 0.
bool GanZhiOfDate(DateTime moment, int* yearGZ = nullptr, int* monthGZ = nullptr, int* dayGZ = nullptr,
                  int* hourGZ = nullptr);
// As GanZhiOfDate, with the names (empty where the index is 0).
bool GanZhiTextsOfDate(DateTime moment, std::string* yearText = nullptr, std::string* monthText = nullptr,
                       std::string* dayText = nullptr, std::string* hourText = nullptr);

std::string GanZhiName(int index);  // empty outside 1..60
// The animal of the year's branch; animalNo (1 = 鼠) written when given.
std::string ZodiacOfYear(int year, int* animalNo = nullptr);
std::string NaYin(std::string_view ganZhiName);  // empty for anything but the 60 names

std::string FormatLunarDate(int year, int month, int day, std::string_view format = kDefaultLunarDateFormat);

}  // namespace lumeo
