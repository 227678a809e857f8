/*
 * Lists every built-in picture as a resource path, the size it must come out at and a no-argument
 * function that draws it. Pictures with fixed texts get small wrapper functions, and glyph or size
 * arguments are baked into template instances, so each entry's draw slot takes no arguments. The
 * fixed entries come first, followed by generated entries for the loading frames, weather icons
 * and chime hours. The tool's main draws them in this order, checks each against its listed size
 * and writes them into resources.qrc in the same order.
 */
#include "tools/artwork/catalogue.h"

#include "resources/pictures.h"
#include "tools/artwork/buttons.h"
#include "tools/artwork/chime.h"
#include "tools/artwork/logo.h"
#include "tools/artwork/status.h"
#include "tools/artwork/weather_icons.h"
#include "tools/artwork/windows.h"

namespace lumeo::artwork {
namespace {

// The pictures that carry texts, with their texts.
QImage UpdateBackground() {
    // Each wrapper fixes the text of one picture so that it fits the no-argument draw slot of
    // Picture.
    return MessageBackground(QStringLiteral("软件更新"));
}
QImage NewsBackground() {
    return MessageBackground(QStringLiteral("Lumeo快讯"));
}
QImage AboutWindowBackground() {
    return AboutBackground(QStringLiteral("关于本软件"));
}
QImage PictureOnlyWarning() {
    return WarningCard(QStringLiteral("亲！只支持拖放图片文件哦"), QStringLiteral("jpg、gif、png、bmp 图片可作背景"));
}
QImage YearRangeWarning() {
    return WarningCard(QStringLiteral("亲！年份只能在1901-2048之间哦"),
                       QStringLiteral("请输入1901到2048之间的四位年份"));
}
QImage FailedBubble() {
    return WeatherBubble(BubbleSign::kFailed, QStringLiteral("HI,"), QStringLiteral("天气更新失败"));
}
QImage OfflineBubble() {
    return WeatherBubble(BubbleSign::kOffline, QStringLiteral("亲！"), QStringLiteral("没连网哦"));
}
QImage SaveNoteButton() {
    // The numbers passed here are the same as the size listed for this picture in Catalogue, since
    // main rejects an image whose size differs from the listed one.
    return CaptionButton(108, 28, QStringLiteral("保存并贴出"), true);
}
QImage SaveNoteNextStartButton() {
    return CaptionButton(148, 28, QStringLiteral("保存，下次启动贴出"), true);
}
QImage ClearNoteButton() {
    return CaptionButton(60, 28, QStringLiteral("清空"), false);
}

QImage SaveSettingsButton() {
    return CaptionButton(88, 28, QStringLiteral("保存设置"), true);
}
QImage RestoreDefaultsButton() {
    return CaptionButton(88, 28, QStringLiteral("恢复默认"), false);
}
QImage SelectPictureButton() {
    return CaptionButton(60, 28, QStringLiteral("浏览..."), false);
}

// Each instance is a separate function with the glyph fixed at compile time, so
// Tool<ToolGlyph::kTv> can stand in the table as a std::function<QImage()>.
template <ToolGlyph glyph>
QImage Tool() {
    return ToolButton(glyph);
}
template <NavGlyph glyph>
QImage Nav() {
    return NavButton(glyph);
}
template <DeskGlyph glyph>
QImage Desk() {
    return DeskButton(glyph);
}
// Icon<32>, Icon<256> and Icon<48> draw the logo at the size listed beside them in the table.
template <int size>
QImage Icon() {
    return LogoIcon(size);
}
template <bool current>
QImage Marker() {
    return PageMarker(current);
}

}  // namespace

std::vector<Picture> Catalogue() {
    namespace p = lumeo::pictures;
    std::vector<Picture> pictures = {
        {p::kMainShape, {400, 288}, MainShape},
        {p::kSettingsShape, {300, 520}, SettingsShape},
        {p::kAlmanacShape, {880, 600}, AlmanacShape},
        {p::kNoteShape, {280, 400}, NoteShape},
        {p::kUpdateBackground, {320, 260}, UpdateBackground},
        {p::kNewsBackground, {320, 260}, NewsBackground},
        {p::kAboutBackground, {320, 360}, AboutWindowBackground},
        {p::kCalendarBackground, {390, 220}, CalendarBackground},
        {p::kTodayMarker, {53, 28}, TodayMarker},
        {p::kCurrentPageMarker, {20, 20}, Marker<true>},
        {p::kOtherPageMarker, {20, 20}, Marker<false>},
        {p::kLoadingBar, {220, 1}, LoadingBar},
        {p::kPictureOnlyWarning, {280, 60}, PictureOnlyWarning},
        {p::kYearRangeWarning, {280, 60}, YearRangeWarning},
        {p::kWeatherFailedBubble, {120, 120}, FailedBubble},
        {p::kOfflineBubble, {120, 120}, OfflineBubble},
        {p::kCloseButton, {22, 22}, CloseButton},
        {p::kCalendarButton, {25, 25}, Tool<ToolGlyph::kCalendar>},
        {p::kMonthButton, {25, 25}, Tool<ToolGlyph::kMonth>},
        {p::kAlmanacButton, {25, 25}, Tool<ToolGlyph::kAlmanac>},
        {p::kTvButton, {25, 25}, Tool<ToolGlyph::kTv>},
        {p::kDeskButton, {25, 25}, Tool<ToolGlyph::kDesk>},
        {p::kNotesButton, {25, 25}, Tool<ToolGlyph::kNotes>},
        {p::kSettingsButton, {25, 25}, Tool<ToolGlyph::kSettings>},
        {p::kHomeButton, {25, 25}, Tool<ToolGlyph::kHome>},
        {p::kComputerButton, {25, 25}, Tool<ToolGlyph::kComputer>},
        {p::kControlPanelButton, {25, 25}, Tool<ToolGlyph::kControlPanel>},
        {p::kCalculatorButton, {25, 25}, Tool<ToolGlyph::kCalculator>},
        {p::kNotepadButton, {25, 25}, Tool<ToolGlyph::kNotepad>},
        {p::kBackYearButton, {20, 20}, Nav<NavGlyph::kBackYear>},
        {p::kBackMonthButton, {20, 20}, Nav<NavGlyph::kBackMonth>},
        {p::kNextMonthButton, {20, 20}, Nav<NavGlyph::kNextMonth>},
        {p::kNextYearButton, {20, 20}, Nav<NavGlyph::kNextYear>},
        {p::kGoTodayButton, {20, 20}, Nav<NavGlyph::kToday>},
        {p::kAddShortcutButton, {24, 24}, Desk<DeskGlyph::kAdd>},
        {p::kRefreshShortcutsButton, {24, 24}, Desk<DeskGlyph::kRefresh>},
        {p::kSaveNoteButton, {108, 28}, SaveNoteButton},
        {p::kSaveNoteNextStartButton, {148, 28}, SaveNoteNextStartButton},
        {p::kClearNoteButton, {60, 28}, ClearNoteButton},
        {p::kSaveSettingsButton, {88, 28}, SaveSettingsButton},
        {p::kRestoreDefaultsButton, {88, 28}, RestoreDefaultsButton},
        {p::kSelectPictureButton, {60, 28}, SelectPictureButton},
        {p::kTrayIcon, {32, 32}, Icon<32>},
        {p::kAppIcon, {256, 256}, Icon<256>},
        {p::kAppIconSmall, {48, 48}, Icon<48>},
    };
    // The build fails if the two frame counts differ, which keeps the index frame - 1 below in
    // step with the list of frame paths.
    static_assert(p::kWeatherLoadingFrameCount == kLoadingFrames);
    for (int frame = 1; frame <= kLoadingFrames; ++frame) {
        // frame is captured by value because the function is called only after the loop has ended;
        // frame 1 takes the path at index 0.
        const auto draw = [frame] { return WeatherLoadingFrame(frame); };
        pictures.push_back({p::kWeatherLoadingFrames[frame - 1], {50, 20}, draw});
    }
    for (const p::WeatherIcon& icon : p::kWeatherIcons) {
        // The icon's name is copied into the lambda so that each drawing still has it when main
        // calls the function later.
        const auto draw = [name = icon.icon_name] { return WeatherIconPicture(name); };
        pictures.push_back({icon.resource_path, {p::kWeatherIconSide, p::kWeatherIconSide}, draw});
    }
    for (int hour = 0; hour < static_cast<int>(p::kChimeHours); ++hour) {
        // Hours run from 0 to kChimeHours - 1. p::ChimePicture gives the resource path, while the
        // unqualified ChimePicture is this namespace's drawing function.
        pictures.push_back({p::ChimePicture(hour), {140, 60}, [hour] { return ChimePicture(hour); }});
    }
    return pictures;
}

}  // namespace lumeo::artwork
