#include "app/tool_buttons.h"

#include "resources/pictures.h"

namespace lumeo {
namespace {

using namespace pictures;

constexpr std::array<ToolButtonRow, kToolButtonCount> kToolButtonRows{{
    {kCalendarTag, "rlButton", 8, "日历", kCalendarButton},
    {kMonthTag, "yueliButton", 41, "月历", kMonthButton},
    {kAlmanacTag, "tiaijiButton", 68, "择吉黄历", kAlmanacButton},
    {kOnlineTvTag, "tvButton", 96, "在线电视", kTvButton},
    {kDeskTag, "deskButton", 126, "快捷桌面", kDeskButton},
    {kNotesTag, "bianqianButton", 156, "电子便签", kNotesButton},
    {kSettingsTag, "setButton", 186, "个性设置", kSettingsButton},
    {kHomePageTag, "gohomeButton", 216, "官方网站", kHomeButton},
    {kComputerTag, "mycomputerButton", 271, "打开我的电脑", kComputerButton},
    {kControlPanelTag, "kongzhimianButton", 303, "打开控制面板", kControlPanelButton},
    {kCalculatorTag, "jsqButton", 335, "打开计算器", kCalculatorButton},
    {kNotepadTag, "jsbButton", 367, "打开记事本", kNotepadButton},
    {kCloseTag, "closeButton", -1, "隐藏", kCloseButton},
    {kAddShortcutTag, "jiaButton", -1, "手动添快捷方式到列表", kAddShortcutButton},
    {kRefreshShortcutsTag, "shuaButton", -1, "刷新快捷方式列表", kRefreshShortcutsButton},
    {kBackYearTag, "backYearButton", -1, "上一年", kBackYearButton},
    {kBackMonthTag, "backMonthButton", -1, "上一月", kBackMonthButton},
    {kNextMonthTag, "nextMonthButton", -1, "下一月", kNextMonthButton},
    {kNextYearTag, "nextYearButton", -1, "下一年", kNextYearButton},
    {kGoTodayTag, "goTodayButton", -1, "返回今天", kGoTodayButton},
}};

constexpr bool TagsFollowRows() {
    for (int row = 1; row <= kToolButtonCount; ++row) {
        if (kToolButtonRows[static_cast<std::size_t>(row - 1)].tag != row + 10) return false;
    }
    return true;
}
static_assert(TagsFollowRows(), "row r carries the tag r + 10");

constexpr bool RowButtonsFitTheWindow() {
    for (const ToolButtonRow& row : kToolButtonRows) {
        if (row.x != -1 && (row.x < 0 || row.x + kToolButtonSize > 400)) return false;
    }
    return true;
}
static_assert(RowButtonsFitTheWindow(), "the button row lies inside the 400-pixel window");

}  // namespace

const std::array<ToolButtonRow, kToolButtonCount>& ToolButtonRows() {
    return kToolButtonRows;
}

const ToolButtonRow* ToolButtonRowOfTag(int tag) {
    for (const ToolButtonRow& row : kToolButtonRows) {
        if (row.tag == tag) return &row;
    }
    return nullptr;
}

}  // namespace lumeo
