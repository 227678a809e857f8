#pragma once
// The rows of the settings window "vomraSet", in their order from the top:
// ten colour rows, then the background picture, start with the system and the
// weather city. Row d (1 to 13) stands at y = 40 + (d - 1) * 30.

#include <array>
#include <cstdint>

#include "store/app_settings.h"

namespace lumeo {

inline constexpr int kSettingsRowCount = 13;
inline constexpr int kColourRowCount = 10;
// Picker d carries the tag 100 + d, which names its sample label.
inline constexpr int kColourPickerTagBase = 100;

constexpr int SettingsRowY(int row) {
    return 40 + (row - 1) * 30;  // row in [1, 13]
}

inline constexpr std::array<const char*, kSettingsRowCount> kSettingsCaptions = {
    "年月标签:", "日期标签:", "星期标签:", "时间标签:", "农历标签:", "四柱标签:", "太岁标签:",
    "日冲标签:", "节日标签:", "天气标签:", "日历背景:", "开机启动:", "所在城市:",
};

struct ColourRow {
    const char* example;                 // the sample label's text
    std::uint32_t AppSettings::*colour;  // the setting the picker edits
};

inline constexpr std::array<ColourRow, kColourRowCount> kColourRows = {{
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
}};

// Each picker edits a setting of its own.
constexpr bool ColourRowsEditDistinctSettings() {
    for (std::size_t i = 0; i < kColourRows.size(); ++i) {
        for (std::size_t j = i + 1; j < kColourRows.size(); ++j) {
            if (kColourRows[i].colour == kColourRows[j].colour) return false;
        }
    }
    return true;
}
static_assert(ColourRowsEditDistinctSettings());

}  // namespace lumeo
