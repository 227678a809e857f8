#pragma once
// The form of one reminder: its title, the date kind (农历 / 公历), month and
// day boxes, a leap box enabled only for the lunar months that have a leap
// month in some year, the first year (none, or the year counted from), how the
// years are said, and the lead. 保存 is enabled while the title is not blank.

#include <QDialog>

#include "calendar/reminder.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace lumeo {

class ReminderEditor : public QDialog {
    Q_OBJECT
  public:
    // Filled from `reminder` (its id is kept for the save).
    ReminderEditor(const Reminder& reminder, QWidget* parent);

    Reminder reminder() const;
    // A line in red under the form, e.g. why the save failed; the form stays open.
    void showProblem(const QString& text);

    QLineEdit* titleBox() const { return title_; }
    QComboBox* kindBox() const { return kind_; }
    QComboBox* monthBox() const { return month_; }
    QComboBox* dayBox() const { return day_; }
    QCheckBox* leapBox() const { return leap_; }
    QSpinBox* firstYearBox() const { return firstYear_; }
    QComboBox* countBox() const { return count_; }
    QComboBox* leadBox() const { return lead_; }
    QDialogButtonBox* buttons() const { return buttons_; }
    QLabel* problem() const { return problem_; }

  signals:
    // 保存 was pressed; whoever keeps the reminder closes the form with accept()
    // once it is kept, or says why not with showProblem.
    void saveRequested();

  private:
    void fillMonths();
    void fillDays();
    void followChoices();

    std::int64_t id_;
    QLineEdit* title_;
    QComboBox* kind_;
    QComboBox* month_;
    QComboBox* day_;
    QCheckBox* leap_;
    QSpinBox* firstYear_;
    QComboBox* count_;
    QComboBox* lead_;
    QDialogButtonBox* buttons_;
    QLabel* problem_;
};

}  // namespace lumeo
