// The reminder window over a fresh database with the clock pinned: the list,
// the form's boxes, add, edit and delete, and a busy database.

#include "reminders/reminder_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/clock.h"
#include "reminders/reminder_editor.h"
#include "store/store.h"
#include "tests/store/busy_wait_watch.h"
#include "tests/store/temp_run_directory.h"
#include "tests/support/logged_messages.h"

namespace lumeo {
namespace {

class ReminderWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Store store;
        ASSERT_TRUE(run_.OpenStore(store));
        store.CreateMissingTables();
    }
    void TearDown() override { delete window; }

    std::unique_ptr<Store> openStore() const {
        auto store = std::make_unique<Store>();
        run_.OpenStore(*store);
        return store;
    }
    void open() {
        window = new ReminderWindow([this] { return openStore(); }, clock);
        window->onChanged = [this] { ++changes; };
        window->confirmDelete = [this](const QString&) { return confirm; };
        window->show();
    }
    QString cell(int row, int column) const { return window->list()->item(row, column)->text(); }
    void press(QDialogButtonBox::StandardButton button) const { window->editor()->buttons()->button(button)->click(); }

    TempRunDirectory run_;
    FixedClock clock{MakeDateTime(2024, 9, 14, 10, 0, 0)};
    ReminderWindow* window = nullptr;
    int changes = 0;
    bool confirm = true;
};

Reminder Lunar(const std::string& title, int month, int day, int firstYear = 0) {
    Reminder reminder;
    reminder.title = title;
    reminder.rule.month = month;
    reminder.rule.day = day;
    reminder.rule.firstYear = firstYear;
    return reminder;
}

TEST_F(ReminderWindowTest, ListsTitleDateInWordsNextOccurrenceAndDaysLeft) {
    Reminder wedding;
    wedding.title = "结婚纪念日";
    wedding.rule.kind = ReminderDateKind::kGregorian;
    wedding.rule.month = 5;
    wedding.rule.day = 20;
    wedding.rule.firstYear = 2020;
    wedding.rule.count = ReminderCount::kYears;
    ASSERT_TRUE(openStore()->AddReminder(Lunar("妈妈生日", 8, 15, 1964)));
    ASSERT_TRUE(openStore()->AddReminder(wedding));
    open();
    ASSERT_EQ(window->list()->rowCount(), 2);
    EXPECT_EQ(cell(0, 0), "妈妈生日（60 岁）");
    EXPECT_EQ(cell(0, 1), "农历八月十五");
    EXPECT_EQ(cell(0, 2), "2024-09-17");
    EXPECT_EQ(cell(0, 3), "3 天");
    EXPECT_EQ(cell(1, 0), "结婚纪念日（第 5 年）");
    EXPECT_EQ(cell(1, 1), "每年 5月20日");
    EXPECT_EQ(cell(1, 2), "2025-05-20");
    EXPECT_FALSE(window->editButton()->isEnabled()) << "nothing selected";
    clock.Set(MakeDateTime(2024, 9, 17, 8, 0, 0));
    window->reload();
    EXPECT_EQ(cell(0, 3), "今天");
}

TEST_F(ReminderWindowTest, TheLeapBoxIsOpenOnlyForLunarMonthsThatHaveALeap) {
    open();
    window->addButton()->click();
    ReminderEditor* form = window->editor();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->buttons()->button(QDialogButtonBox::Ok)->isEnabled()) << "no title yet";
    EXPECT_EQ(form->dayBox()->count(), 30);
    EXPECT_EQ(form->monthBox()->itemText(10), "冬月");
    EXPECT_EQ(form->dayBox()->itemText(29), "三十");
    const std::pair<int, bool> months[] = {{1, false}, {2, true}, {6, true}, {11, true}, {12, false}};
    for (const auto& [month, open] : months) {
        form->monthBox()->setCurrentIndex(month - 1);
        EXPECT_EQ(form->leapBox()->isEnabled(), open) << month;
    }
    form->monthBox()->setCurrentIndex(5);
    form->leapBox()->setChecked(true);
    form->monthBox()->setCurrentIndex(0);
    EXPECT_FALSE(form->leapBox()->isChecked()) << "no 闰正月: the box is cleared";

    // Gregorian: the days of the month (29 for February), no leap box.
    form->kindBox()->setCurrentIndex(1);
    form->monthBox()->setCurrentIndex(1);
    EXPECT_EQ(form->dayBox()->count(), 29);
    EXPECT_EQ(form->monthBox()->itemText(1), "2月");
    EXPECT_FALSE(form->leapBox()->isEnabled());
    form->monthBox()->setCurrentIndex(3);
    EXPECT_EQ(form->dayBox()->count(), 30);
}

TEST_F(ReminderWindowTest, AddEditAndDeleteAreKept) {
    open();
    window->addReminder(RuleForDay(MakeDateTime(2023, 4, 1)));  // 闰二月十一
    ReminderEditor* form = window->editor();
    EXPECT_EQ(form->monthBox()->currentText(), "二月");
    EXPECT_EQ(form->dayBox()->currentText(), "十一");
    EXPECT_TRUE(form->leapBox()->isChecked());
    form->titleBox()->setText(QStringLiteral("  外公忌日 "));
    form->firstYearBox()->setValue(2010);
    form->countBox()->setCurrentIndex(1);
    form->leadBox()->setCurrentIndex(2);
    press(QDialogButtonBox::Ok);
    EXPECT_FALSE(window->editor()) << "the form closes once kept";
    std::vector<StoredReminder> kept = openStore()->LoadReminders();
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept[0].reminder.title, "外公忌日");
    EXPECT_EQ(kept[0].reminder.rule,
              (ReminderRule{ReminderDateKind::kLunar, 2, 11, true, 2010, ReminderCount::kYears, 3}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cell(0, 1), "农历闰二月十一");

    window->list()->selectRow(0);
    window->editButton()->click();
    form = window->editor();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->titleBox()->text(), "外公忌日");
    EXPECT_EQ(form->firstYearBox()->value(), 2010);
    form->firstYearBox()->setValue(form->firstYearBox()->minimum());
    EXPECT_EQ(form->firstYearBox()->text(), "不计");
    form->dayBox()->setCurrentIndex(29);
    press(QDialogButtonBox::Ok);
    kept = openStore()->LoadReminders();
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept[0].reminder.rule.day, 30);
    EXPECT_EQ(kept[0].reminder.rule.firstYear, 0);
    EXPECT_EQ(cell(0, 0), "外公忌日");

    window->list()->selectRow(0);
    confirm = false;
    window->deleteButton()->click();
    EXPECT_EQ(openStore()->LoadReminders().size(), 1U) << "not confirmed";
    confirm = true;
    window->deleteButton()->click();
    EXPECT_TRUE(openStore()->LoadReminders().empty());
    EXPECT_EQ(window->list()->rowCount(), 0);
    EXPECT_EQ(changes, 3);
}

TEST_F(ReminderWindowTest, ABusyDatabaseFailsTheSaveWithinTheShortWaitAndSaysSo) {
    open();
    window->addReminder();
    window->editor()->titleBox()->setText(QStringLiteral("妈妈生日"));
    RawConnection locker(run_.DatabaseFile());
    ASSERT_TRUE(locker.Execute("BEGIN IMMEDIATE"));
    const auto start = std::chrono::steady_clock::now();
    const test_support::LoggedMessages log;
    press(QDialogButtonBox::Ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, Store::kBusyTimeout);
    EXPECT_TRUE(log.Has(QtWarningMsg, "lumeo.reminders", {QStringLiteral("reminder not saved: database is locked")}))
        << log.Dump().toStdString();
    ASSERT_NE(window->editor(), nullptr) << "the form stays open with what was typed";
    EXPECT_TRUE(window->editor()->problem()->isVisibleTo(window->editor()));
    EXPECT_TRUE(window->editor()->problem()->text().startsWith("未能保存"));
    EXPECT_EQ(window->editor()->titleBox()->text(), "妈妈生日");
    EXPECT_EQ(changes, 0);

    // A brief lock is waited for: it ends as soon as the save waits for it.
    test_support::BusyWaitWatch watch;
    std::thread release([&locker, &watch] {
        watch.WaitForAWaiter(std::chrono::seconds(10));
        locker.Execute("COMMIT");
    });
    press(QDialogButtonBox::Ok);
    release.join();
    EXPECT_EQ(window->editor(), nullptr);
    EXPECT_EQ(openStore()->LoadReminders().size(), 1U);

    window->list()->selectRow(0);
    ASSERT_TRUE(locker.Execute("BEGIN IMMEDIATE"));
    window->deleteButton()->click();
    EXPECT_TRUE(window->problem()->isVisibleTo(window));
    EXPECT_TRUE(window->problem()->text().startsWith("未能删除"));
    ASSERT_TRUE(locker.Execute("COMMIT"));
    EXPECT_EQ(openStore()->LoadReminders().size(), 1U);
}

}  // namespace
}  // namespace lumeo
