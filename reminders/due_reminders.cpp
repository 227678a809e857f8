#include "reminders/due_reminders.h"

#include <cstdio>

namespace lumeo {
namespace {

std::string When(const DueReminder& due) {
    if (due.daysLeft == 0) return "今天";
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", due.occurrence.day.year, due.occurrence.day.month,
                  due.occurrence.day.day);
    const std::string left = due.daysLeft == 1 ? "明天" : "还有 " + std::to_string(due.daysLeft) + " 天";
    return left + "（" + day + "）";
}

}  // namespace

std::int32_t DayStamp(CivilDay day) {
    return day.year * 10000 + day.month * 100 + day.day;
}

std::vector<DueReminder> DueReminders(const std::vector<StoredReminder>& kept, CivilDay today) {
    std::vector<DueReminder> due;
    for (const StoredReminder& row : kept) {
        const auto occurrence = DueReminderOccurrence(row.reminder.rule, today);
        if (!occurrence) continue;
        due.push_back({row.reminder, *occurrence, DaysFromTo(today, occurrence->day), row.shownDay == DayStamp(today)});
    }
    return due;
}

std::string DueReminderTitle(const DueReminder& due) {
    return ReminderTitleInYear(due.reminder.title, due.reminder.rule, due.occurrence.ruleYear);
}

std::string DueReminderText(const DueReminder& due) {
    return ReminderDateWords(due.reminder.rule) + "，" + When(due);
}

std::string DueRemindersTip(const std::vector<DueReminder>& due) {
    if (due.empty()) return {};
    std::string tip = "纪念日提醒：";
    for (const DueReminder& each : due) tip += "\r\n" + DueReminderTitle(each) + " " + When(each);
    return tip;
}

}  // namespace lumeo
