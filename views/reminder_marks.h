#pragma once
// The reminder marks of the month grid: a small badge "寿" (a birthday,
// counted in years of age) or "忆" (any other reminder) in the top left corner
// of a day's cell, apart from the holiday badge in the top right corner.

#include <QString>
#include <array>
#include <vector>

#include "calendar/reminder.h"
#include "platform/animation_object.h"
#include "views/month_state.h"

namespace lumeo {

class AnimationBox;

// The mark of a day with these reminders: empty when none.
QString ReminderMarkText(const std::vector<ReminderOnDay>& onDay);
// The day tip's lines of these reminders, "提醒：妈妈生日（61 岁）" each.
std::string ReminderTipLines(const std::vector<ReminderOnDay>& onDay);

// One mark object per marked cell, removed when its cell's day has none.
class ReminderMarks {
  public:
    explicit ReminderMarks(AnimationBox& ylBox);

    void Show(int k, const QString& mark);                                           // k in 1..42
    int objectOf(int k) const { return objects_[static_cast<std::size_t>(k - 1)]; }  // 0 when unmarked
    QString markOf(int k) const { return marks_[static_cast<std::size_t>(k - 1)]; }

  private:
    AnimationBox& ylBox_;
    AnimationObject pattern_;
    std::array<int, kGridCells> objects_{};
    std::array<QString, kGridCells> marks_;
};

}  // namespace lumeo
