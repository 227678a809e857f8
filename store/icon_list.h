#pragma once
// The stored form of the desk icon list (the settings' deskpic): an ordered
// list of 32x32 icons with masks.
//
// Layout, all integers little-endian:
//   bytes 0-3    "MITL"
//   bytes 4-7    0xFF000000
//   bytes 8-11   format version, 1
//   bytes 12-15  icon width in pixels, 32
//   bytes 16-19  icon height in pixels, 32
//   bytes 20-23  number of icons that follow
// Each icon then holds its 32x32 colour pixels (32-bit 0xAARRGGBB, rows top
// to bottom) followed by its mask (32 rows of 4 bytes, most significant bit
// first, a set bit marks a transparent pixel).
// A byte string that is empty or does not start with "MITL" is not a list.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lumeo {

inline constexpr std::uint32_t kIconListFormatVersion = 1;
inline constexpr std::uint32_t kIconListIconSize = 32;
inline constexpr std::size_t kIconListHeaderSize = 24;

// The bytes of a list that holds no icon.
std::vector<std::uint8_t> EmptyIconList();

// True when `bytes` starts with the list's "MITL" mark.
bool IsIconList(std::span<const std::uint8_t> bytes);

}  // namespace lumeo
