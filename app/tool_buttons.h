#pragma once
// The tool-button table of the main window: every control with a numeric tag
// and a balloon tip. Row r carries the tag r + 10; `x` is the place in the
// button row at the window's foot (-1 for controls placed by their page).

#include <array>

namespace lumeo {

// The tags, in the order of the table's rows.
enum ToolButtonTag : int {
    kCalendarTag = 11,
    kMonthTag,
    kAlmanacTag,
    kOnlineTvTag,
    kDeskTag,
    kNotesTag,
    kSettingsTag,
    kHomePageTag,
    kComputerTag,
    kControlPanelTag,
    kCalculatorTag,
    kNotepadTag,
    kCloseTag,
    kAddShortcutTag,
    kRefreshShortcutsTag,
    kBackYearTag,
    kBackMonthTag,
    kNextMonthTag,
    kNextYearTag,
    kGoTodayTag,
};

struct ToolButtonRow {
    ToolButtonTag tag;
    const char* control;  // object name
    int x;
    const char* tip;
    const char* picture;  // built-in picture resource
};

inline constexpr int kToolRowY = 260;
inline constexpr int kToolButtonSize = 25;
inline constexpr int kToolButtonCount = 20;

const std::array<ToolButtonRow, kToolButtonCount>& ToolButtonRows();

// The row with this tag, or null.
const ToolButtonRow* ToolButtonRowOfTag(int tag);

}  // namespace lumeo
