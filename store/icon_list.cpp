#include "store/icon_list.h"

#include <algorithm>
#include <array>

namespace lumeo {

namespace {

constexpr std::array<std::uint8_t, 4> kMark = {0x4D, 0x49, 0x54, 0x4C};  // "MITL"
constexpr std::uint32_t kMarkTag = 0xFF000000;

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

std::vector<std::uint8_t> EmptyIconList() {
    std::vector<std::uint8_t> bytes(kMark.begin(), kMark.end());
    AppendLittleEndian(bytes, kMarkTag);
    AppendLittleEndian(bytes, kIconListFormatVersion);
    AppendLittleEndian(bytes, kIconListIconSize);  // width
    AppendLittleEndian(bytes, kIconListIconSize);  // height
    AppendLittleEndian(bytes, 0);                  // icon count
    return bytes;
}

bool IsIconList(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kMark.size() && std::equal(kMark.begin(), kMark.end(), bytes.begin());
}

}  // namespace lumeo
