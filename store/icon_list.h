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
// A byte string that is empty or does not start with "MITL" is not a list;
// neither is one whose header fields, icon count or length disagree (a
// truncated list or one with trailing bytes).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumeo {

inline constexpr std::uint32_t kIconListFormatVersion = 1;
inline constexpr std::uint32_t kIconListIconSize = 32;
inline constexpr std::size_t kIconListHeaderSize = 24;
inline constexpr std::size_t kIconPixelCount = kIconListIconSize * kIconListIconSize;
inline constexpr std::size_t kIconMaskSize = kIconListIconSize * kIconListIconSize / 8;
inline constexpr std::size_t kStoredIconSize = kIconPixelCount * 4 + kIconMaskSize;
// A stored list longer than this (10,000 icons) is refused before it is read.
inline constexpr std::size_t kIconListLimit = kIconListHeaderSize + 10'000 * kStoredIconSize;

// One 32x32 icon: colour pixels 0xAARRGGBB row by row, and the mask with a
// set bit for each transparent pixel (most significant bit first).
struct StoredIcon {
    std::array<std::uint32_t, kIconPixelCount> pixels{};
    std::array<std::uint8_t, kIconMaskSize> mask{};

    bool operator==(const StoredIcon&) const = default;
};

// The list keeps the place of an icon that is not there with an icon whose
// every pixel is transparent.
StoredIcon MissingIcon();
bool IsMissingIcon(const StoredIcon& icon);

// The bytes of a list that holds no icon.
std::vector<std::uint8_t> EmptyIconList();

// True when `bytes` starts with the list's "MITL" mark.
bool IsIconList(std::span<const std::uint8_t> bytes);

// The icons of a stored list; nothing when the bytes are not a whole, valid
// list. Never reads past the end and allocates only for icons present.
std::optional<std::vector<StoredIcon>> DecodeIconList(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> EncodeIconList(std::span<const StoredIcon> icons);

// List A followed by all icons of list B; an invalid list counts as empty.
std::vector<std::uint8_t> MergeIconLists(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

}  // namespace lumeo
