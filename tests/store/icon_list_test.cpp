#include "store/icon_list.h"

#include <gtest/gtest.h>

#include <cstdint>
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

}  // namespace
}  // namespace lumeo
