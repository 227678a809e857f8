#include "tools/solar_terms/published_terms.h"

#include <iterator>

namespace lumeo {
namespace {

// The computed moments agree with the 2014 row and the 2000 equinox within
// 10 s and with the table's two ends within a minute (ΔT is least certain
// there); the generator's tests check that.
constexpr PublishedTerm kPublishedTerms[] = {
    {1, {1880, 1, 6, 5, 41, 45}, 60},       // 1880 小寒, the first entry
    {6, {2000, 3, 20, 15, 35, 15}, 10},     // 2000 春分
    {1, {2014, 1, 5, 18, 24, 5}, 10},       // 2014 小寒
    {2, {2014, 1, 20, 11, 51, 9}, 10},      // 2014 大寒
    {3, {2014, 2, 4, 6, 3, 10}, 10},        // 2014 立春
    {4, {2014, 2, 19, 1, 59, 23}, 10},      // 2014 雨水
    {5, {2014, 3, 6, 0, 2, 9}, 10},         // 2014 惊蛰
    {6, {2014, 3, 21, 0, 56, 59}, 10},      // 2014 春分
    {7, {2014, 4, 5, 4, 46, 33}, 10},       // 2014 清明
    {8, {2014, 4, 20, 11, 55, 25}, 10},     // 2014 谷雨
    {9, {2014, 5, 5, 21, 59, 19}, 10},      // 2014 立夏
    {10, {2014, 5, 21, 10, 58, 56}, 10},    // 2014 小满
    {11, {2014, 6, 6, 2, 2, 56}, 10},       // 2014 芒种
    {12, {2014, 6, 21, 18, 51, 7}, 10},     // 2014 夏至
    {13, {2014, 7, 7, 12, 14, 39}, 10},     // 2014 小暑
    {14, {2014, 7, 23, 5, 41, 15}, 10},     // 2014 大暑
    {15, {2014, 8, 7, 22, 2, 21}, 10},      // 2014 立秋
    {16, {2014, 8, 23, 12, 45, 51}, 10},    // 2014 处暑
    {17, {2014, 9, 8, 1, 1, 18}, 10},       // 2014 白露
    {18, {2014, 9, 23, 10, 28, 57}, 10},    // 2014 秋分
    {19, {2014, 10, 8, 16, 47, 22}, 10},    // 2014 寒露
    {20, {2014, 10, 23, 19, 56, 56}, 10},   // 2014 霜降
    {21, {2014, 11, 7, 20, 6, 33}, 10},     // 2014 立冬
    {22, {2014, 11, 22, 17, 38, 3}, 10},    // 2014 小雪
    {23, {2014, 12, 7, 13, 3, 59}, 10},     // 2014 大雪
    {24, {2014, 12, 22, 7, 2, 53}, 10},     // 2014 冬至
    {24, {2079, 12, 22, 1, 43, 12}, 60},    // 2079 冬至, the last entry
};
static_assert(std::size(kPublishedTerms) == 27);

}  // namespace

const PublishedTerm* FindPublishedTerm(int year, int slot) {
    for (const PublishedTerm& term : kPublishedTerms) {
        if (term.moment.year == year && term.slot == slot) return &term;
    }
    return nullptr;
}

PublishedTermList PublishedTerms() {
    return {std::begin(kPublishedTerms), std::end(kPublishedTerms)};
}

}  // namespace lumeo
