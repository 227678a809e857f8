// The yearly reminders of remindtable.
#include <string>

#include "store/sql_statement.h"
#include "store/store.h"

namespace lumeo {
namespace {

constexpr char kColumns[] = "[title],[datekind],[remmonth],[remday],[leapmonth],[firstyear],[countkind],[leaddays]";

void BindReminder(SqlStatement& statement, const Reminder& reminder) {
    const ReminderRule& rule = reminder.rule;
    statement.BindText(1, reminder.title);
    statement.BindInt64(2, rule.kind == ReminderDateKind::kLunar ? 0 : 1);
    statement.BindInt64(3, rule.month);
    statement.BindInt64(4, rule.day);
    statement.BindInt64(5, rule.leapMonth ? 1 : 0);
    statement.BindInt64(6, rule.firstYear);
    statement.BindInt64(7, rule.count == ReminderCount::kAge ? 0 : 1);
    statement.BindInt64(8, rule.leadDays);
}

// A small whole number read from a column; -1 for anything else, which no
// valid rule holds.
int SmallInteger(const SqlStatement& row, int column) {
    if (!row.HoldsInteger(column)) return -1;
    const std::int64_t value = row.Int64(column);
    return value >= 0 && value <= 99999 ? static_cast<int>(value) : -1;
}

}  // namespace

bool Store::AddReminder(const Reminder& reminder) {
    if (!IsValidReminderRule(reminder.rule)) return false;
    SqlStatement insert(
        db_, std::string("Insert Into [remindtable] (") + kColumns + ",[shownday]) Values (?,?,?,?,?,?,?,?,0)");
    BindReminder(insert, reminder);
    return RunInTransaction(insert);
}

bool Store::UpdateReminder(const Reminder& reminder) {
    if (!IsValidReminderRule(reminder.rule)) return false;
    // A new date or lead may be due today: it is shown again.
    SqlStatement update(db_,
                        "Update [remindtable] Set [title]=?,[datekind]=?,[remmonth]=?,[remday]=?,[leapmonth]=?,"
                        "[firstyear]=?,[countkind]=?,[leaddays]=?,[shownday]=0 Where [id]=?");
    BindReminder(update, reminder);
    update.BindInt64(9, reminder.id);
    return RunInTransaction(update);
}

bool Store::DeleteReminder(std::int64_t id) {
    SqlStatement remove(db_, "Delete From [remindtable] Where [id]=?");
    remove.BindInt64(1, id);
    return RunInTransaction(remove);
}

std::vector<StoredReminder> Store::LoadReminders() {
    SqlStatement query(db_, std::string("Select [id],") + kColumns + ",[shownday] From [remindtable] Order By [id]");
    std::vector<StoredReminder> found;
    while (query.NextRow()) {
        StoredReminder row;
        Reminder& reminder = row.reminder;
        reminder.id = query.Int64(0);
        reminder.title = query.Text(1);
        const int kind = SmallInteger(query, 2), leap = SmallInteger(query, 5), count = SmallInteger(query, 7);
        if (kind > 1 || leap > 1 || count > 1 || kind < 0 || leap < 0 || count < 0) continue;
        ReminderRule& rule = reminder.rule;
        rule.kind = kind == 0 ? ReminderDateKind::kLunar : ReminderDateKind::kGregorian;
        rule.month = SmallInteger(query, 3);
        rule.day = SmallInteger(query, 4);
        rule.leapMonth = leap == 1;
        rule.firstYear = SmallInteger(query, 6);
        rule.count = count == 0 ? ReminderCount::kAge : ReminderCount::kYears;
        rule.leadDays = SmallInteger(query, 8);
        if (!IsValidReminderRule(rule)) continue;
        row.shownDay = query.HoldsInteger(9) ? static_cast<std::int32_t>(query.Int64(9)) : 0;
        found.push_back(std::move(row));
    }
    return found;
}

bool Store::MarkReminderShown(std::int64_t id, std::int32_t day) {
    SqlStatement mark(db_, "Update [remindtable] Set [shownday]=? Where [id]=?");
    mark.BindInt64(1, day);
    mark.BindInt64(2, id);
    return RunInTransaction(mark);
}

}  // namespace lumeo
