#include "tools/artwork/catalogue.h"

#include "resources/pictures.h"
#include "tools/artwork/buttons.h"
#include "tools/artwork/chime.h"
#include "tools/artwork/logo.h"
#include "tools/artwork/status.h"
#include "tools/artwork/windows.h"

namespace lumeo::artwork {

std::vector<Picture> Catalogue() {
    namespace p = lumeo::pictures;
    std::vector<Picture> pictures = {
        {p::kMainShape, {400, 288}, MainShape},
        {p::kSettingsShape, {300, 520}, SettingsShape},
        {p::kAlmanacShape, {880, 600}, AlmanacShape},
        {p::kNoteShape, {280, 400}, NoteShape},
        {p::kUpdateBackground, {320, 260}, [] { return MessageBackground(QStringLiteral("软件更新")); }},
        {p::kNewsBackground, {320, 260}, [] { return MessageBackground(QStringLiteral("Lumeo快讯")); }},
        {p::kCalendarBackground, {390, 220}, CalendarBackground},
        {p::kTodayMarker, {53, 28}, TodayMarker},
        {p::kCurrentPageMarker, {20, 20}, [] { return PageMarker(true); }},
        {p::kOtherPageMarker, {20, 20}, [] { return PageMarker(false); }},
        {p::kLoadingBar, {220, 1}, LoadingBar},
        {p::kPictureOnlyWarning, {280, 60},
         [] {
             return WarningCard(QStringLiteral("亲！只支持拖放图片文件哦"),
                                QStringLiteral("jpg、gif、png、bmp 图片可作背景"));
         }},
        {p::kYearRangeWarning, {280, 60},
         [] {
             return WarningCard(QStringLiteral("亲！年份只能在1901-2048之间哦"),
                                QStringLiteral("请输入1901到2048之间的四位年份"));
         }},
        {p::kWeatherFailedBubble, {120, 120},
         [] { return WeatherBubble(BubbleSign::kFailed, QStringLiteral("HI,"), QStringLiteral("天气更新失败")); }},
        {p::kOfflineBubble, {120, 120},
         [] { return WeatherBubble(BubbleSign::kOffline, QStringLiteral("亲！"), QStringLiteral("没连网哦")); }},
        {p::kCloseButton, {22, 22}, CloseButton},
        {p::kCalendarButton, {25, 25}, [] { return ToolButton(ToolGlyph::kCalendar); }},
        {p::kMonthButton, {25, 25}, [] { return ToolButton(ToolGlyph::kMonth); }},
        {p::kAlmanacButton, {25, 25}, [] { return ToolButton(ToolGlyph::kAlmanac); }},
        {p::kTvButton, {25, 25}, [] { return ToolButton(ToolGlyph::kTv); }},
        {p::kDeskButton, {25, 25}, [] { return ToolButton(ToolGlyph::kDesk); }},
        {p::kNotesButton, {25, 25}, [] { return ToolButton(ToolGlyph::kNotes); }},
        {p::kSettingsButton, {25, 25}, [] { return ToolButton(ToolGlyph::kSettings); }},
        {p::kHomeButton, {25, 25}, [] { return ToolButton(ToolGlyph::kHome); }},
        {p::kComputerButton, {25, 25}, [] { return ToolButton(ToolGlyph::kComputer); }},
        {p::kControlPanelButton, {25, 25}, [] { return ToolButton(ToolGlyph::kControlPanel); }},
        {p::kCalculatorButton, {25, 25}, [] { return ToolButton(ToolGlyph::kCalculator); }},
        {p::kNotepadButton, {25, 25}, [] { return ToolButton(ToolGlyph::kNotepad); }},
        {p::kBackYearButton, {20, 20}, [] { return NavButton(NavGlyph::kBackYear); }},
        {p::kBackMonthButton, {20, 20}, [] { return NavButton(NavGlyph::kBackMonth); }},
        {p::kNextMonthButton, {20, 20}, [] { return NavButton(NavGlyph::kNextMonth); }},
        {p::kNextYearButton, {20, 20}, [] { return NavButton(NavGlyph::kNextYear); }},
        {p::kGoTodayButton, {20, 20}, [] { return NavButton(NavGlyph::kToday); }},
        {p::kAddShortcutButton, {24, 24}, [] { return DeskButton(DeskGlyph::kAdd); }},
        {p::kRefreshShortcutsButton, {24, 24}, [] { return DeskButton(DeskGlyph::kRefresh); }},
        {p::kSaveNoteButton, {108, 28}, [] { return CaptionButton(108, 28, QStringLiteral("保存并贴出"), true); }},
        {p::kSaveNoteNextStartButton, {148, 28},
         [] { return CaptionButton(148, 28, QStringLiteral("保存，下次启动贴出"), true); }},
        {p::kClearNoteButton, {60, 28}, [] { return CaptionButton(60, 28, QStringLiteral("清空"), false); }},
        {p::kTrayIcon, {32, 32}, [] { return LogoIcon(32); }},
        {p::kAppIcon, {256, 256}, [] { return LogoIcon(256); }},
        {p::kAppIconSmall, {48, 48}, [] { return LogoIcon(48); }},
    };
    static_assert(p::kWeatherLoadingFrameCount == kLoadingFrames);
    for (int frame = 1; frame <= kLoadingFrames; ++frame) {
        pictures.push_back({p::kWeatherLoadingFrames[frame - 1], {50, 20}, [frame] { return WeatherLoadingFrame(frame); }});
    }
    for (int hour = 0; hour < static_cast<int>(p::kChimeHours); ++hour) {
        pictures.push_back({p::ChimePicture(hour), {140, 60}, [hour] { return ChimePicture(hour); }});
    }
    return pictures;
}

}  // namespace lumeo::artwork
