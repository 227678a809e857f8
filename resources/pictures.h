#pragma once

// Resource paths of the built-in pictures, compiled in from resources.qrc.
// Every window names its pictures through these constants. The pictures are drawn by
// tools/artwork (scripts/make-artwork.sh redraws them); sizes are in pixels.

#include <array>
#include <cstddef>

namespace lumeo::pictures {

// Window outlines. Pure white (#FFFFFF) lies outside the window and nowhere inside it, so
// cutting the pure white pixels away leaves the window with its rounded corners.
inline constexpr char kMainShape[] = ":/pictures/main_shape.png";             // 400 x 288, also its background
inline constexpr char kSettingsShape[] = ":/pictures/settings_shape.png";     // 300 x 520
inline constexpr char kAlmanacShape[] = ":/pictures/almanac_shape.png";       // 880 x 600
inline constexpr char kNoteShape[] = ":/pictures/note_shape.png";             // 280 x 400
inline constexpr char kUpdateBackground[] = ":/pictures/update_message.png";  // 320 x 260, title 软件更新
inline constexpr char kNewsBackground[] = ":/pictures/news_message.png";      // 320 x 260, title Lumeo快讯
inline constexpr char kAboutBackground[] = ":/pictures/about_background.png";  // 320 x 360, title 关于本软件
// Either message background also serves as the message window's outline: both share it.

// Backgrounds and objects of the main window's pages.
inline constexpr char kCalendarBackground[] = ":/pictures/calendar_background.png";  // 390 x 220, wnlbox
inline constexpr char kTodayMarker[] = ":/pictures/today_marker.png";                // 53 x 28, month grid
inline constexpr char kCurrentPageMarker[] = ":/pictures/page_marker_current.png";   // 20 x 20, red
inline constexpr char kOtherPageMarker[] = ":/pictures/page_marker_other.png";       // 20 x 20, dark
inline constexpr char kLoadingBar[] = ":/pictures/loading_bar.png";                  // 220 x 1

// Warnings shown for three seconds, 280 x 60.
inline constexpr char kPictureOnlyWarning[] = ":/pictures/warning_picture_only.png";  // a dropped file
inline constexpr char kYearRangeWarning[] = ":/pictures/warning_year_range.png";      // year outside 1901-2048

// Weather status: the loading animation (frame 5 reads 天气加载中) and two 120 x 120 bubbles.
inline constexpr std::size_t kWeatherLoadingFrameCount = 5;
inline constexpr std::array<const char*, kWeatherLoadingFrameCount> kWeatherLoadingFrames{
    ":/pictures/weather_loading_1.png",  // 50 x 20
    ":/pictures/weather_loading_2.png",  //
    ":/pictures/weather_loading_3.png",  //
    ":/pictures/weather_loading_4.png",  //
    ":/pictures/weather_loading_5.png",  // 天气加载中
};
inline constexpr char kWeatherFailedBubble[] = ":/pictures/weather_failed.png";  // HI,天气更新失败
inline constexpr char kOfflineBubble[] = ":/pictures/weather_offline.png";       // 亲！没连网哦

// Weather pictures of the forecast source, 64 x 64, by freedesktop icon name: shown where the
// desktop's icon theme has no picture of that name.
inline constexpr int kWeatherIconSide = 64;
struct WeatherIcon {
    const char* icon_name;
    const char* resource_path;
};
inline constexpr std::array<WeatherIcon, 11> kWeatherIcons{{
    {"weather-clear", ":/pictures/weather_clear.png"},
    {"weather-clear-night", ":/pictures/weather_clear_night.png"},
    {"weather-few-clouds", ":/pictures/weather_few_clouds.png"},
    {"weather-few-clouds-night", ":/pictures/weather_few_clouds_night.png"},
    {"weather-overcast", ":/pictures/weather_overcast.png"},
    {"weather-fog", ":/pictures/weather_fog.png"},
    {"weather-showers-scattered", ":/pictures/weather_showers_scattered.png"},
    {"weather-showers", ":/pictures/weather_showers.png"},
    {"weather-snow", ":/pictures/weather_snow.png"},
    {"weather-storm", ":/pictures/weather_storm.png"},
    {"weather-severe-alert", ":/pictures/weather_severe_alert.png"},
}};

// Close button of every frameless window, 22 x 22.
inline constexpr char kCloseButton[] = ":/pictures/button_close.png";

// Tool buttons of the main window, 25 x 25, in the order of the row.
inline constexpr char kCalendarButton[] = ":/pictures/tool_calendar.png";           // rlButton
inline constexpr char kMonthButton[] = ":/pictures/tool_month.png";                 // yueliButton
inline constexpr char kAlmanacButton[] = ":/pictures/tool_almanac.png";             // tiaijiButton
inline constexpr char kTvButton[] = ":/pictures/tool_tv.png";                       // tvButton
inline constexpr char kDeskButton[] = ":/pictures/tool_desk.png";                   // deskButton
inline constexpr char kNotesButton[] = ":/pictures/tool_notes.png";                 // bianqianButton
inline constexpr char kSettingsButton[] = ":/pictures/tool_settings.png";           // setButton
inline constexpr char kHomeButton[] = ":/pictures/tool_home.png";                   // gohomeButton
inline constexpr char kComputerButton[] = ":/pictures/tool_computer.png";           // mycomputerButton
inline constexpr char kControlPanelButton[] = ":/pictures/tool_control_panel.png";  // kongzhimianButton
inline constexpr char kCalculatorButton[] = ":/pictures/tool_calculator.png";       // jsqButton
inline constexpr char kNotepadButton[] = ":/pictures/tool_notepad.png";             // jsbButton

// Month page navigation, 20 x 20.
inline constexpr char kBackYearButton[] = ":/pictures/nav_back_year.png";    // backYearButton
inline constexpr char kBackMonthButton[] = ":/pictures/nav_back_month.png";  // backMonthButton
inline constexpr char kNextMonthButton[] = ":/pictures/nav_next_month.png";  // nextMonthButton
inline constexpr char kNextYearButton[] = ":/pictures/nav_next_year.png";    // nextYearButton
inline constexpr char kGoTodayButton[] = ":/pictures/nav_today.png";         // goTodayButton

// Desk page buttons, 24 x 24.
inline constexpr char kAddShortcutButton[] = ":/pictures/desk_add.png";           // jiaButton
inline constexpr char kRefreshShortcutsButton[] = ":/pictures/desk_refresh.png";  // shuaButton

// Notes page buttons; their pictures carry the captions.
inline constexpr char kSaveNoteButton[] = ":/pictures/note_save_now.png";            // saveBianQianButton, 108 x 28
inline constexpr char kSaveNoteNextStartButton[] = ":/pictures/note_save_next.png";  // nextOpenSaveButton, 148 x 28
inline constexpr char kClearNoteButton[] = ":/pictures/note_clear.png";              // clearTextButton, 60 x 28

// Settings window buttons; their pictures carry the captions.
inline constexpr char kSaveSettingsButton[] = ":/pictures/settings_save.png";        // saveSetButton, 88 x 28
inline constexpr char kRestoreDefaultsButton[] = ":/pictures/settings_restore.png";  // RestoreDefaultButton, 88 x 28
inline constexpr char kSelectPictureButton[] = ":/pictures/settings_select.png";     // selectFileButton, 60 x 28

// Icons.
inline constexpr char kTrayIcon[] = ":/pictures/tray_icon.png";        // 32 x 32
inline constexpr char kAppIcon[] = ":/pictures/app_icon.png";          // 256 x 256
inline constexpr char kAppIconSmall[] = ":/pictures/app_icon_48.png";  // 48 x 48

// The hourly chime: hour h reads "HH : 00" in yellow on pure blue (#0000FF), the transparent key.
inline constexpr std::size_t kChimeHours = 24;
inline constexpr std::array<const char*, kChimeHours> kChimePictures{
    ":/pictures/chime_00.png", ":/pictures/chime_01.png", ":/pictures/chime_02.png", ":/pictures/chime_03.png",
    ":/pictures/chime_04.png", ":/pictures/chime_05.png", ":/pictures/chime_06.png", ":/pictures/chime_07.png",
    ":/pictures/chime_08.png", ":/pictures/chime_09.png", ":/pictures/chime_10.png", ":/pictures/chime_11.png",
    ":/pictures/chime_12.png", ":/pictures/chime_13.png", ":/pictures/chime_14.png", ":/pictures/chime_15.png",
    ":/pictures/chime_16.png", ":/pictures/chime_17.png", ":/pictures/chime_18.png", ":/pictures/chime_19.png",
    ":/pictures/chime_20.png", ":/pictures/chime_21.png", ":/pictures/chime_22.png", ":/pictures/chime_23.png",
};

// The chime picture of an hour of the day; hours outside 0..23 wrap around the day.
constexpr const char* ChimePicture(int hour) {
    const int day_hour = ((hour % 24) + 24) % 24;  // [0, 23]
    return kChimePictures[static_cast<std::size_t>(day_hour)];
}

}  // namespace lumeo::pictures
