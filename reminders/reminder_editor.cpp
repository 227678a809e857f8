#include "reminders/reminder_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "calendar/date_time.h"
#include "calendar/lunar.h"

namespace lumeo {
namespace {

constexpr int kTitleMaxLength = 40;
// The first-year box: its lowest value stands for "none".
constexpr int kNoFirstYear = 1800;
constexpr int kLastFirstYear = kLastReminderYear;

int Selected(const QComboBox* box) {
    return box->currentData().toInt();
}

void SelectData(QComboBox* box, int value) {
    const int index = box->findData(value);
    box->setCurrentIndex(index >= 0 ? index : 0);
}

QString LeadText(int days) {
    return days == 0 ? QStringLiteral("当天") : QStringLiteral("提前 %1 天").arg(days);
}

}  // namespace

ReminderEditor::ReminderEditor(const Reminder& reminder, QWidget* parent)
    : QDialog(parent),
      id_(reminder.id),
      title_(new QLineEdit(this)),
      kind_(new QComboBox(this)),
      month_(new QComboBox(this)),
      day_(new QComboBox(this)),
      leap_(new QCheckBox(QStringLiteral("闰月"), this)),
      firstYear_(new QSpinBox(this)),
      count_(new QComboBox(this)),
      lead_(new QComboBox(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      problem_(new QLabel(this)) {
    setWindowTitle(reminder.id == 0 ? QStringLiteral("添加提醒") : QStringLiteral("编辑提醒"));
    title_->setMaxLength(kTitleMaxLength);
    title_->setPlaceholderText(QStringLiteral("如：妈妈生日"));
    kind_->addItem(QStringLiteral("农历"), static_cast<int>(ReminderDateKind::kLunar));
    kind_->addItem(QStringLiteral("公历"), static_cast<int>(ReminderDateKind::kGregorian));
    firstYear_->setRange(kNoFirstYear, kLastFirstYear);
    firstYear_->setSpecialValueText(QStringLiteral("不计"));
    count_->addItem(QStringLiteral("岁（生日）"), static_cast<int>(ReminderCount::kAge));
    count_->addItem(QStringLiteral("第几年（纪念日）"), static_cast<int>(ReminderCount::kYears));
    for (const int days : kReminderLeads) lead_->addItem(LeadText(days), days);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #c00000"));
    problem_->hide();
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("保存"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));

    auto* date = new QHBoxLayout;
    date->addWidget(kind_);
    date->addWidget(month_);
    date->addWidget(day_);
    date->addWidget(leap_);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("名称："), title_);
    form->addRow(QStringLiteral("日期："), date);
    form->addRow(QStringLiteral("起始年份："), firstYear_);
    form->addRow(QStringLiteral("年数说法："), count_);
    form->addRow(QStringLiteral("提醒："), lead_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons_);

    const ReminderRule& rule = reminder.rule;
    title_->setText(QString::fromStdString(reminder.title));
    SelectData(kind_, static_cast<int>(rule.kind));
    fillMonths();
    SelectData(month_, rule.month);
    fillDays();
    SelectData(day_, rule.day);
    followChoices();
    leap_->setChecked(rule.leapMonth && leap_->isEnabled());
    firstYear_->setValue(rule.firstYear == 0 ? kNoFirstYear : rule.firstYear);
    SelectData(count_, static_cast<int>(rule.count));
    SelectData(lead_, rule.leadDays);

    connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
        const int month = Selected(month_), day = Selected(day_);
        fillMonths();
        SelectData(month_, month);
        fillDays();
        SelectData(day_, day);
        followChoices();
    });
    connect(month_, &QComboBox::currentIndexChanged, this, [this] {
        const int day = Selected(day_);
        fillDays();
        SelectData(day_, std::min(day, day_->count()));
        followChoices();
    });
    connect(title_, &QLineEdit::textChanged, this, &ReminderEditor::followChoices);
    connect(buttons_, &QDialogButtonBox::accepted, this, &ReminderEditor::saveRequested);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ReminderEditor::fillMonths() {
    const QSignalBlocker quiet(month_);
    month_->clear();
    const bool lunar = Selected(kind_) == static_cast<int>(ReminderDateKind::kLunar);
    for (int month = 1; month <= 12; ++month) {
        month_->addItem(
            lunar ? QString::fromStdString(LunarMonthName(month, false)) : QStringLiteral("%1月").arg(month), month);
    }
}

// Lunar months have up to 30 days; a Gregorian month its days in a leap year.
void ReminderEditor::fillDays() {
    const QSignalBlocker quiet(day_);
    day_->clear();
    const bool lunar = Selected(kind_) == static_cast<int>(ReminderDateKind::kLunar);
    const int days = lunar ? 30 : DaysInMonth(2000, Selected(month_));
    for (int day = 1; day <= days; ++day)
        day_->addItem(lunar ? QString::fromStdString(LunarDayName(day)) : QStringLiteral("%1日").arg(day), day);
}

void ReminderEditor::followChoices() {
    const bool lunar = Selected(kind_) == static_cast<int>(ReminderDateKind::kLunar);
    const bool leapPossible = lunar && LunarMonthHasLeap(Selected(month_));
    leap_->setEnabled(leapPossible);
    if (!leapPossible) leap_->setChecked(false);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!title_->text().trimmed().isEmpty());
}

Reminder ReminderEditor::reminder() const {
    Reminder reminder;
    reminder.id = id_;
    reminder.title = title_->text().trimmed().toStdString();
    ReminderRule& rule = reminder.rule;
    rule.kind = static_cast<ReminderDateKind>(Selected(kind_));
    rule.month = Selected(month_);
    rule.day = Selected(day_);
    rule.leapMonth = leap_->isEnabled() && leap_->isChecked();
    rule.firstYear = firstYear_->value() == kNoFirstYear ? 0 : firstYear_->value();
    rule.count = static_cast<ReminderCount>(Selected(count_));
    rule.leadDays = Selected(lead_);
    return reminder;
}

void ReminderEditor::showProblem(const QString& text) {
    problem_->setText(text);
    problem_->show();
}

}  // namespace lumeo
