// The plain rules of the settings window and of a dropped background picture.
#include <gtest/gtest.h>

#include "app/city_name.h"
#include "app/dropped_picture_rule.h"

namespace lumeo {
namespace {

TEST(CleanCityName, DropsProvinceCityCountyAndBothKindsOfSpace) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"安庆市 ", "安庆"}, {"安徽省安庆市", "安徽安庆"},
        {"怀宁县", "怀宁"},  {"\u3000合 肥\u3000", "合肥"},  // full-width and half-width spaces
        {"  ", ""},          {"Beijing", "Beijing"},
    };
    for (const auto& c : cases) EXPECT_EQ(CleanCityName(c.typed), c.stored) << c.typed;
}

TEST(HasPictureExtension, TakesTheTextAfterTheLastDotInAnyCaseAndItsFragments) {
    const struct {
        const char* path;
        bool passes;
    } cases[] = {
        {"/home/me/photo.JPG", true}, {"a.png", true},   {"a.Bmp", true},      {"a.gif", true},
        {"notes.pg", true},           {"photo.", true},  {"notes.txt", false}, {"a.jpeg", false},
        {"/a.png/file", false},       {"no-dot", false}, {"a.png.exe", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HasPictureExtension(c.path), c.passes) << c.path;
}

TEST(FitsAsBackdrop, RefusesEmptyAndHugePictures) {
    EXPECT_TRUE(FitsAsBackdrop(390, 220));
    EXPECT_TRUE(FitsAsBackdrop(8000, 6000));
    EXPECT_FALSE(FitsAsBackdrop(30000, 30000));
    EXPECT_FALSE(FitsAsBackdrop(0, 10));
    EXPECT_FALSE(FitsAsBackdrop(-1, -1));  // a size the reader could not tell
    EXPECT_TRUE(FitsAsBackdrop(20, 400));   // the longest strip taken
    EXPECT_TRUE(FitsAsBackdrop(4000, 200));
    EXPECT_FALSE(FitsAsBackdrop(20, 401));
    EXPECT_FALSE(FitsAsBackdrop(1, 100000));
    EXPECT_FALSE(FitsAsBackdrop(100000, 1));
    EXPECT_FALSE(FitsAsBackdrop(2147483647, 2147483647));
}

}  // namespace
}  // namespace lumeo
