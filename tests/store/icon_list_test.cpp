#include "store/icon_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace lumeo {
namespace {

TEST(IconList, EmptyListIsTheMarkedHeaderWithNoIcons) {
    const std::vector<std::uint8_t> expected = {
        'M',  'I',  'T',  'L',   // mark
        0x00, 0x00, 0x00, 0xFF,  // 0xFF000000
        1,    0,    0,    0,     // format version
        32,   0,    0,    0,     // icon width
        32,   0,    0,    0,     // icon height
        0,    0,    0,    0,     // icon count
    };
    EXPECT_EQ(EmptyIconList(), expected);
    EXPECT_EQ(EmptyIconList().size(), kIconListHeaderSize);
}

TEST(IconList, RecognisesOnlyBytesThatStartWithTheMark) {
    EXPECT_TRUE(IsIconList(EmptyIconList()));
    EXPECT_FALSE(IsIconList(std::vector<std::uint8_t>{}));
    EXPECT_FALSE(IsIconList(std::vector<std::uint8_t>{'M', 'I', 'T'}));
    EXPECT_FALSE(IsIconList(std::vector<std::uint8_t>{'M', 'I', 'T', 'X', 0, 0, 0, 0xFF}));
}

StoredIcon IconFilledWith(std::uint32_t pixel, std::uint8_t maskByte) {
    StoredIcon icon;
    icon.pixels.fill(pixel);
    icon.mask.fill(maskByte);
    icon.pixels[1] = 0x01020304;  // one odd pixel shows the byte order survives
    return icon;
}

TEST(IconList, EncodedIconsDecodeInTheirOrder) {
    const std::vector<StoredIcon> icons = {IconFilledWith(0xFFFF0000, 0x00), IconFilledWith(0x8000FF00, 0xF0)};
    const std::vector<std::uint8_t> bytes = EncodeIconList(icons);
    EXPECT_EQ(bytes.size(), kIconListHeaderSize + 2 * kStoredIconSize);
    EXPECT_EQ(bytes[kIconListHeaderSize + 4], 0x04);  // little-endian pixel
    EXPECT_EQ(DecodeIconList(bytes), icons);
    EXPECT_EQ(DecodeIconList(EmptyIconList()), std::vector<StoredIcon>{});
}

TEST(IconList, BytesThatAreNotAWholeListDecodeToNothing) {
    const std::vector<std::uint8_t> one = EncodeIconList(std::vector<StoredIcon>{IconFilledWith(1, 2)});
    auto withCount = [](std::vector<std::uint8_t> bytes, std::uint32_t count) {
        for (int i = 0; i < 4; ++i)
            bytes[20 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count >> (8 * i));
        return bytes;
    };
    auto withByte = [](std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    std::vector<std::uint8_t> hugeCount = withCount(EmptyIconList(), std::numeric_limits<std::uint32_t>::max());
    hugeCount.resize(hugeCount.size() + 10, 0xAB);
    std::vector<std::uint8_t> trailing = one;
    trailing.push_back(0);
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'M', 'I', 'T', 'L'},
        std::vector<std::uint8_t>(one.begin(), one.end() - 1),  // truncated
        trailing,
        withCount(one, 2),
        withCount(one, 0),
        hugeCount,
        withByte(one, 0, 'X'),   // mark
        withByte(one, 7, 0x00),  // tag
        withByte(one, 8, 2),     // version
        withByte(one, 12, 16),   // width
        withByte(one, 16, 64),   // height
    };
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_EQ(DecodeIconList(bad[i]), std::nullopt) << "case " << i;
}

TEST(IconList, MergeKeepsTheFirstListsIconsFirstAndReadsInvalidListsAsEmpty) {
    const StoredIcon red = IconFilledWith(0xFFFF0000, 0);
    const StoredIcon green = IconFilledWith(0xFF00FF00, 0);
    const StoredIcon blue = IconFilledWith(0xFF0000FF, 0);
    const auto a = EncodeIconList(std::vector<StoredIcon>{red});
    const auto b = EncodeIconList(std::vector<StoredIcon>{green, blue});
    EXPECT_EQ(DecodeIconList(MergeIconLists(a, b)), (std::vector<StoredIcon>{red, green, blue}));
    const std::vector<std::uint8_t> garbage = {'M', 'I', 'T', 'L', 9};
    EXPECT_EQ(DecodeIconList(MergeIconLists(garbage, b)), (std::vector<StoredIcon>{green, blue}));
    EXPECT_EQ(MergeIconLists(a, garbage), a);
}

}  // namespace
}  // namespace lumeo
