#pragma once
// The process-wide state the windows share, created empty before the main
// window exists and filled by the features that own each value.

#include <array>

#include "almanac/ui/almanac_state.h"
#include "store/app_settings.h"

namespace lumeo {

struct TodayDate {
    short year = 0;
    short month = 0;
    short day = 0;
};

struct AppState {
    AppSettings settings;               // loaded from the store at start
    TodayDate today;                    // month grid: today's date at main-window creation
    int monthGridFlag = 0;              // month grid
    std::array<int, 14> todayPanelObjects{};  // today panel objects inside wnlbox; -1 = not created
    int clockLastDay = 0;               // clock: day of month at the last tick
    int clockLastHour = 0;              // clock: hour at the last tick
    int hiddenMode = 0;                 // 1 once the main window has been hidden
    int noteStatusObject = -1;          // note status object inside bjtsBox; -1 = none
    AlmanacState almanac;               // almanac window: AlmanacTime and the chart's cell handles
};

}  // namespace lumeo
