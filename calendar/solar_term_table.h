#pragma once
// The generated solar-term table: for each year 1880-2079 and each slot 1-24
// (小寒 .. 冬至), the term's moment in China Standard Time as five bytes:
// month, day, hour, minute, second. Entry (year, slot) starts at byte
// 5 * (24 * (year - 1880) + slot - 1). Written by tools/solar_terms.

#include <array>
#include <cstdint>

namespace lumeo {

inline constexpr int kSolarTermEntryBytes = 5;
inline constexpr int kSolarTermEntries = 4800;
extern const std::array<std::uint8_t, kSolarTermEntries * kSolarTermEntryBytes> kSolarTermTable;

}  // namespace lumeo
