#pragma once
// The state several windows share: the settings, today's date, AlmanacTime and the holidays.
// Each window or page keeps its own handles and flags itself.

#include "calendar/date_time.h"
#include "calendar/holiday_calendar.h"
#include "platform/settings_signal.h"
#include "store/app_settings.h"

namespace lumeo {

struct TodayDate {
    short year = 0;
    short month = 0;
    short day = 0;
};

struct AppState {
    AppSettings settings;           // loaded from the store at start
    TodayDate today;                // today's date at main-window creation (the month grid's marker)
    DateTime almanacTime = 0;       // AlmanacTime: the almanac window's date box and chart read it
    SettingsSignal settingsSignal;  // emits `changed` after the settings were edited
    HolidayCalendar holidays;       // the built-in holidays with data/holidays.txt laid over them
    bool showHolidays = true;       // ShowHolidays in data/lumeo.ini: the month calendars mark holidays
};

}  // namespace lumeo
