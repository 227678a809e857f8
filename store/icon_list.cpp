#include "store/icon_list.h"

#include <algorithm>

namespace lumeo {

namespace {

constexpr std::array<std::uint8_t, 4> kMark = {0x4D, 0x49, 0x54, 0x4C};  // "MITL"
constexpr std::uint32_t kMarkTag = 0xFF000000;
constexpr std::size_t kCountOffset = 20;

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The caller has checked that four bytes are there.
std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[offset + static_cast<std::size_t>(i)];
    return value;
}

std::vector<std::uint8_t> ListHeader(std::uint32_t count) {
    std::vector<std::uint8_t> bytes(kMark.begin(), kMark.end());
    AppendLittleEndian(bytes, kMarkTag);
    AppendLittleEndian(bytes, kIconListFormatVersion);
    AppendLittleEndian(bytes, kIconListIconSize);  // width
    AppendLittleEndian(bytes, kIconListIconSize);  // height
    AppendLittleEndian(bytes, count);
    return bytes;
}

}  // namespace

StoredIcon MissingIcon() {
    StoredIcon icon;
    icon.mask.fill(0xFF);
    return icon;
}

bool IsMissingIcon(const StoredIcon& icon) {
    return std::ranges::all_of(icon.mask, [](std::uint8_t bits) { return bits == 0xFF; });
}

std::vector<std::uint8_t> EmptyIconList() {
    return ListHeader(0);
}

bool IsIconList(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kMark.size() && std::equal(kMark.begin(), kMark.end(), bytes.begin());
}

std::optional<std::vector<StoredIcon>> DecodeIconList(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kIconListHeaderSize || !IsIconList(bytes)) return std::nullopt;
    if (ReadLittleEndian(bytes, 4) != kMarkTag || ReadLittleEndian(bytes, 8) != kIconListFormatVersion ||
        ReadLittleEndian(bytes, 12) != kIconListIconSize || ReadLittleEndian(bytes, 16) != kIconListIconSize)
        return std::nullopt;
    const std::uint64_t count = ReadLittleEndian(bytes, kCountOffset);  // [0, 2^32)
    // The count is trusted only when the bytes behind the header hold exactly that many icons.
    if (count * kStoredIconSize != bytes.size() - kIconListHeaderSize) return std::nullopt;
    std::vector<StoredIcon> icons(static_cast<std::size_t>(count));
    std::size_t offset = kIconListHeaderSize;
    for (StoredIcon& icon : icons) {
        for (std::uint32_t& pixel : icon.pixels) {
            pixel = ReadLittleEndian(bytes, offset);
            offset += 4;
        }
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), kIconMaskSize, icon.mask.begin());
        offset += kIconMaskSize;
    }
    return icons;
}

std::vector<std::uint8_t> EncodeIconList(std::span<const StoredIcon> icons) {
    std::vector<std::uint8_t> bytes = ListHeader(static_cast<std::uint32_t>(icons.size()));
    bytes.reserve(kIconListHeaderSize + icons.size() * kStoredIconSize);
    for (const StoredIcon& icon : icons) {
        for (const std::uint32_t pixel : icon.pixels) AppendLittleEndian(bytes, pixel);
        bytes.insert(bytes.end(), icon.mask.begin(), icon.mask.end());
    }
    return bytes;
}

std::vector<std::uint8_t> MergeIconLists(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    std::vector<StoredIcon> icons = DecodeIconList(a).value_or(std::vector<StoredIcon>{});
    const std::vector<StoredIcon> added = DecodeIconList(b).value_or(std::vector<StoredIcon>{});
    icons.insert(icons.end(), added.begin(), added.end());
    return EncodeIconList(icons);
}

}  // namespace lumeo
