#include "reminders/reminder_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calendar/lunar.h"
#include "platform/clock.h"
#include "reminders/reminder_editor.h"
#include "reminders/reminders_log.h"
#include "store/store.h"

namespace lumeo {
namespace {

const QString kSaveFailed = QStringLiteral("未能保存：数据库正忙或无法写入，请稍后再试。");
const QString kDeleteFailed = QStringLiteral("未能删除：数据库正忙或无法写入，请稍后再试。");
const QString kInvalid = QStringLiteral("这个日期不能作为提醒。");

enum Column { kTitleColumn, kDateColumn, kNextColumn, kDaysLeftColumn, kColumnCount };

CivilDay Today(const Clock& clock) {
    const DateTimeParts now = SplitDateTime(clock.Now());
    return {now.year, now.month, now.day};
}

QString DayText(const CivilDay& day) {
    return QStringLiteral("%1-%2-%3")
        .arg(day.year, 4, 10, QLatin1Char('0'))
        .arg(day.month, 2, 10, QLatin1Char('0'))
        .arg(day.day, 2, 10, QLatin1Char('0'));
}

QString DaysLeftText(int days) {
    return days == 0 ? QStringLiteral("今天") : QStringLiteral("%1 天").arg(days);
}

std::unique_ptr<Store> UiStore(const StoreOpener& openStore) {
    std::unique_ptr<Store> store = openStore();
    store->LimitBusyWaitForUi();
    return store;
}

}  // namespace

ReminderRule RuleForDay(DateTime date) {
    ReminderRule rule;
    if (const std::optional<LunarDate> lunar = SolarToLunar(date)) {
        rule.month = lunar->month;
        rule.day = lunar->day;
        rule.leapMonth = lunar->leap;
        return rule;
    }
    const DateTimeParts parts = SplitDateTime(date);
    rule.kind = ReminderDateKind::kGregorian;
    rule.month = parts.month;
    rule.day = parts.day;
    return rule;
}

ReminderWindow::ReminderWindow(StoreOpener openStore, const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Window),
      openStore_(std::move(openStore)),
      clock_(clock),
      list_(new QTableWidget(0, kColumnCount, this)),
      add_(new QPushButton(QStringLiteral("添加…"), this)),
      edit_(new QPushButton(QStringLiteral("编辑…"), this)),
      delete_(new QPushButton(QStringLiteral("删除"), this)),
      problem_(new QLabel(this)) {
    setObjectName(QStringLiteral("reminderWindow"));
    setWindowTitle(QStringLiteral("纪念日提醒"));
    setAttribute(Qt::WA_DeleteOnClose);
    list_->setHorizontalHeaderLabels(
        {QStringLiteral("名称"), QStringLiteral("日期"), QStringLiteral("下一次"), QStringLiteral("还有")});
    list_->verticalHeader()->hide();
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->horizontalHeader()->setSectionResizeMode(kTitleColumn, QHeaderView::Stretch);
    for (int column = kDateColumn; column < kColumnCount; ++column)
        list_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #c00000"));
    problem_->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(edit_);
    buttons->addWidget(delete_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(problem_);
    layout->addLayout(buttons);
    resize(520, 320);

    confirmDelete = [this](const QString& title) {
        return QMessageBox::question(this, windowTitle(), QStringLiteral("删除提醒“%1”？").arg(title)) ==
               QMessageBox::Yes;
    };
    connect(add_, &QPushButton::clicked, this, [this] { addReminder(); });
    connect(edit_, &QPushButton::clicked, this, &ReminderWindow::editSelected);
    connect(delete_, &QPushButton::clicked, this, &ReminderWindow::deleteSelected);
    connect(list_, &QTableWidget::itemSelectionChanged, this, &ReminderWindow::followSelection);
    connect(list_, &QTableWidget::cellDoubleClicked, this, &ReminderWindow::editSelected);
    reload();
}

void ReminderWindow::reload() {
    reminders_ = UiStore(openStore_)->LoadReminders();
    const CivilDay today = Today(clock_);
    list_->setRowCount(static_cast<int>(reminders_.size()));
    for (int row = 0; row < static_cast<int>(reminders_.size()); ++row) {
        const Reminder& reminder = reminders_[static_cast<std::size_t>(row)].reminder;
        const auto next = ReminderOccurrencesFrom(reminder.rule, today, 1);
        const QString cells[kColumnCount] = {
            QString::fromStdString(next.empty()
                                       ? reminder.title
                                       : ReminderTitleInYear(reminder.title, reminder.rule, next.front().ruleYear)),
            QString::fromStdString(ReminderDateWords(reminder.rule)),
            next.empty() ? QStringLiteral("未知") : DayText(next.front().day),
            next.empty() ? QStringLiteral("—") : DaysLeftText(DaysFromTo(today, next.front().day)),
        };
        for (int column = 0; column < kColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setToolTip(cells[column]);
            list_->setItem(row, column, item);
        }
    }
    followSelection();
}

void ReminderWindow::followSelection() {
    const bool selected = !list_->selectedItems().isEmpty();
    edit_->setEnabled(selected);
    delete_->setEnabled(selected);
}

void ReminderWindow::addReminder(const ReminderRule& rule) {
    Reminder reminder;
    reminder.rule = rule;
    openEditor(reminder);
}

void ReminderWindow::editSelected() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(reminders_.size()) || list_->selectedItems().isEmpty()) return;
    openEditor(reminders_[static_cast<std::size_t>(row)].reminder);
}

void ReminderWindow::openEditor(const Reminder& reminder) {
    delete editor_;
    editor_ = new ReminderEditor(reminder, this);
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor_, &ReminderEditor::saveRequested, this, &ReminderWindow::saveEdited);
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

void ReminderWindow::saveEdited() {
    if (!editor_) return;
    const Reminder reminder = editor_->reminder();
    if (!IsValidReminderRule(reminder.rule)) {
        editor_->showProblem(kInvalid);
        return;
    }
    const std::unique_ptr<Store> store = UiStore(openStore_);
    const bool saved = reminder.id == 0 ? store->AddReminder(reminder) : store->UpdateReminder(reminder);
    if (!saved) {
        qCWarning(lcReminders) << "reminder not saved:" << store->LastFailure().c_str();
        editor_->showProblem(kSaveFailed);
        return;
    }
    editor_->accept();
    editor_.clear();  // deleted on closing
    problem_->hide();
    reload();
    if (onChanged) onChanged();
}

void ReminderWindow::deleteSelected() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(reminders_.size()) || list_->selectedItems().isEmpty()) return;
    const Reminder& reminder = reminders_[static_cast<std::size_t>(row)].reminder;
    if (!confirmDelete(QString::fromStdString(reminder.title))) return;
    const std::unique_ptr<Store> store = UiStore(openStore_);
    if (!store->DeleteReminder(reminder.id)) {
        qCWarning(lcReminders) << "reminder" << reminder.id << "not deleted:" << store->LastFailure().c_str();
        showProblem(kDeleteFailed);
        return;
    }
    problem_->hide();
    reload();
    if (onChanged) onChanged();
}

void ReminderWindow::showProblem(const QString& text) {
    problem_->setText(text);
    problem_->show();
}

}  // namespace lumeo
