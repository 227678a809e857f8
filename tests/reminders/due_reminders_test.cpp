#include "reminders/due_reminders.h"

#include <gtest/gtest.h>

namespace lumeo {
namespace {

StoredReminder Kept(std::int64_t id, const char* title, ReminderRule rule, std::int32_t shownDay = 0) {
    return {{id, title, rule}, shownDay};
}

TEST(DueReminders, WithinTheLeadWithTheirWordsAndWhetherToldToday) {
    ReminderRule mid{ReminderDateKind::kLunar, 8, 15, false, 1964, ReminderCount::kAge, 7};  // 2024-09-17
    ReminderRule may{ReminderDateKind::kGregorian, 9, 15, false, 0, ReminderCount::kYears, 1};
    ReminderRule far{ReminderDateKind::kGregorian, 12, 1, false, 0, ReminderCount::kYears, 7};
    const std::vector<StoredReminder> kept = {Kept(1, "妈妈生日", mid, 20240914), Kept(2, "纪念日", may),
                                              Kept(3, "远", far)};
    const std::vector<DueReminder> due = DueReminders(kept, {2024, 9, 14});
    ASSERT_EQ(due.size(), 2U);
    EXPECT_EQ(due[0].daysLeft, 3);
    EXPECT_TRUE(due[0].shownToday);
    EXPECT_EQ(DueReminderTitle(due[0]), "妈妈生日（60 岁）");
    EXPECT_EQ(DueReminderText(due[0]), "农历八月十五，还有 3 天（2024-09-17）");
    EXPECT_EQ(due[1].daysLeft, 1);
    EXPECT_FALSE(due[1].shownToday);
    EXPECT_EQ(DueReminderText(due[1]), "每年 9月15日，明天（2024-09-15）");
    EXPECT_EQ(DueRemindersTip(due),
              "纪念日提醒：\r\n妈妈生日（60 岁） 还有 3 天（2024-09-17）\r\n纪念日 明天（2024-09-15）");
    EXPECT_EQ(DueRemindersTip({}), "");
    EXPECT_EQ(DayStamp({2024, 9, 14}), 20240914);
    EXPECT_EQ(DueReminderText(DueReminders(kept, {2024, 9, 17})[0]), "农历八月十五，今天");
}

}  // namespace
}  // namespace lumeo
