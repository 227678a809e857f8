// The plain rules of the settings window and of a dropped background picture.
#include <gtest/gtest.h>

#include <iterator>

#include "app/city_name.h"
#include "app/dropped_picture_rule.h"
#include "app/settings_rows.h"

namespace lumeo {
namespace {

// The window's rows, pinned to their own texts and settings so that a row
// moved, renamed or tied to the wrong colour shows here.
TEST(SettingsRows, CaptionsInTheirOrder) {
    const char* const captions[] = {
        "年月标签:", "日期标签:", "星期标签:", "时间标签:", "农历标签:", "四柱标签:", "太岁标签:",
        "日冲标签:", "节日标签:", "天气标签:", "日历背景:", "开机启动:", "所在城市:",
    };
    ASSERT_EQ(std::size(captions), kSettingsCaptions.size());
    for (std::size_t i = 0; i < kSettingsCaptions.size(); ++i)
        EXPECT_STREQ(kSettingsCaptions[i], captions[i]) << "row " << i + 1;
}

TEST(SettingsRows, ColourRowsShowTheirExampleAndEditTheirSetting) {
    const ColourRow rows[] = {
        {"例:2014年10月", &AppSettings::ymcolour},
        {"例:28", &AppSettings::daycolour},
        {"例:星期一", &AppSettings::weekdaycolour},
        {"例:18时8分8秒", &AppSettings::timecolour},
        {"例:二0一四年八月初八日", &AppSettings::nlrqcolour},
        {"例:甲午年 甲戌月丙寅日 己亥时", &AppSettings::sizhucolour},
        {"例:太岁:马==>子(属鼠)", &AppSettings::taisuicolour},
        {"例:虎日冲申(猴) 旬空:戌亥", &AppSettings::richongcolour},
        {"例:国庆节", &AppSettings::jiericolour},
        {"例:安庆今天白天...", &AppSettings::weathercolour},
    };
    ASSERT_EQ(std::size(rows), kColourRows.size());
    for (std::size_t i = 0; i < kColourRows.size(); ++i) {
        EXPECT_STREQ(kColourRows[i].example, rows[i].example) << "row " << i + 1;
        EXPECT_EQ(kColourRows[i].colour, rows[i].colour) << "row " << i + 1;
    }
}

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
}

}  // namespace
}  // namespace lumeo
