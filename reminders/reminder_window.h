#pragma once
// "纪念日提醒": the window that keeps the yearly reminders. A list (title, the
// date in words, the next occurrence, the days left) with 添加, 编辑 and 删除;
// each opens the reminder form. Writes go to the store from the UI thread with
// its short busy wait; a failed write says so in the form or the window and
// loses nothing typed.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "calendar/date_time.h"
#include "calendar/reminder.h"
#include "reminders/reminder_editor.h"
#include "store/row_records.h"
#include "store/store_opener.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace lumeo {

class Clock;

class ReminderWindow : public QWidget {
    Q_OBJECT
  public:
    ReminderWindow(StoreOpener openStore, const Clock& clock, QWidget* parent = nullptr);

    // Reads the reminders again and fills the list.
    void reload();
    // Opens the form for a new reminder, filled with `rule` (or an empty one).
    void addReminder(const ReminderRule& rule = {});
    void editSelected();
    void deleteSelected();

    // Asked before a delete; answers whether to go on. A question box by default.
    std::function<bool(const QString& title)> confirmDelete;
    // Called after each kept change, so that marks and reminders follow.
    std::function<void()> onChanged;

    QTableWidget* list() const { return list_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* deleteButton() const { return delete_; }
    QLabel* problem() const { return problem_; }
    ReminderEditor* editor() const { return editor_; }
    const std::vector<StoredReminder>& reminders() const { return reminders_; }

  private:
    void openEditor(const Reminder& reminder);
    void saveEdited();
    void followSelection();
    void showProblem(const QString& text);

    StoreOpener openStore_;
    const Clock& clock_;
    std::vector<StoredReminder> reminders_;
    QTableWidget* list_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* delete_;
    QLabel* problem_;
    QPointer<ReminderEditor> editor_;
};

// The reminder form's rule for the day `date`: its lunar month, day and leap
// flag, or the Gregorian month and day where the lunar calendar does not reach.
ReminderRule RuleForDay(DateTime date);

}  // namespace lumeo
