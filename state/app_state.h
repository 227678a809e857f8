#pragma once
// The state several windows share: the settings, AlmanacTime, the holidays and the reminders.
// Each window or page keeps its own handles and flags itself.

#include "calendar/date_time.h"
#include "calendar/holiday_calendar.h"
#include "calendar/reminder.h"
#include "platform/settings_signal.h"
#include "store/app_settings.h"

namespace lumeo {

struct AppState {
    AppSettings settings;             // loaded from the store at start
    DateTime almanacTime = 0;         // AlmanacTime: the almanac window's date box and chart read it
    SettingsSignal settingsSignal;    // emits `changed` after the settings were edited
    HolidayCalendar holidays;         // the built-in holidays with data/holidays.txt laid over them
    bool showHolidays = true;         // ShowHolidays in data/lumeo.ini: the month calendars mark holidays
    std::vector<Reminder> reminders;  // the kept yearly reminders, for the month grid's marks and tips
};

}  // namespace lumeo
