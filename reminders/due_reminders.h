#pragma once
// Which kept reminders are due on a day, and the words that tell of them: the
// notification's title and text and the today panel's tip. Plain logic, no Qt.

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/reminder.h"
#include "store/row_records.h"

namespace lumeo {

struct DueReminder {
    Reminder reminder;
    ReminderOccurrence occurrence;
    int daysLeft = 0;         // 0 = today
    bool shownToday = false;  // already told of today
};

// yyyymmdd, as remindtable's shownday keeps it.
std::int32_t DayStamp(CivilDay day);

// The reminders whose next occurrence lies within their lead of `today`, in
// their order.
std::vector<DueReminder> DueReminders(const std::vector<StoredReminder>& kept, CivilDay today);

// "妈妈生日（61 岁）".
std::string DueReminderTitle(const DueReminder& due);
// "农历八月十五，今天" / "每年 5月20日，明天（2025-05-20）" / "…，还有 3 天（2024-09-17）".
std::string DueReminderText(const DueReminder& due);
// The today panel's tip: "纪念日提醒：" and one line per reminder; empty when none.
std::string DueRemindersTip(const std::vector<DueReminder>& due);

}  // namespace lumeo
