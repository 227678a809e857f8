/*
 * Drives the started main window of MainWindowTest through its tray events, menus, page buttons,
 * tool buttons and named timers, and checks the state, geometry, tips and lumeo.ini options each
 * path leaves. Commands are found by their menu text and triggered as a user would, so the tests
 * also hold the menu's wording fixed. Subclasses override WriteDataFiles to seed lumeo.ini before
 * start, either with panel options or with addresses. The address tests pair this with a desktop
 * whose lambdas record what would be started instead of starting it. Tests close the hints, menus
 * and windows they open so none stays shown at teardown.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <fstream>

#include "app/address_buttons.h"
#include "app/corner_hiding.h"
#include "app/ics_export_dialog.h"
#include "app/kept_calendar_dialog.h"
#include "app/kept_calendar_keeper.h"
#include "app/panel_options.h"
#include "app/tool_buttons.h"
#include "app/tray_handler.h"
#include "notes/note_window.h"
#include "notes/notes_page.h"
#include "platform/animation_box.h"
#include "platform/balloon_tip.h"
#include "platform/picture_button.h"
#include "platform/tray_icon.h"
#include "reminders/reminder_editor.h"
#include "reminders/reminder_feature.h"
#include "reminders/reminder_window.h"
#include "tests/app/main_window_fixture.h"
#include "tests/store/temp_run_directory.h"
#include "tests/support/wait_until.h"
#include "views/month_grid.h"
#include "views/today_panel.h"

namespace lumeo {
namespace {

// Separators appear as "-", so an order check covers where the menu is split too.
QStringList MenuTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << (action->isSeparator() ? "-" : action->text());
    return texts;
}

// Returns the first action whose text matches exactly, or nullptr. The topmost test relies on that
// null to tell which of 置顶 and 取消置顶 the menu shows.
QAction* MenuAction(const QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

TEST_F(MainWindowTest, CreationSetsTheStateAndStartsTheTimers) {
    // The pinned clock reads 2014-10-02 13:05:09, so the panel's last day is 2 and its last hour
    // is 13.
    EXPECT_EQ(window->todayPanel()->lastDay(), 2);
    EXPECT_EQ(window->todayPanel()->lastHour(), 13);
    EXPECT_FALSE(window->cornerHiding()->isHiddenMode());
    // A status object of -1 means no notes message is showing.
    EXPECT_EQ(window->notesPage()->statusObject(), -1);

    // Timers are found by objectName; periods are in milliseconds.
    const std::pair<const char*, int> periods[] = {
        {"tianQiUpdateTime", 1000}, {"upDatetime", 30000}, {"showBianJianTime", 3000}, {"自动隐藏时钟", 60000}};
    for (const auto& [name, period] : periods) {
        ASSERT_NE(timer(name), nullptr) << name;
        EXPECT_TRUE(timer(name)->isActive()) << name;
        EXPECT_EQ(timer(name)->interval(), period) << name;
    }
    // The show and hide animation timers stay idle until the panel moves.
    EXPECT_FALSE(timer("suixianTime")->isActive());
    EXPECT_FALSE(timer("suiyinTime")->isActive());
}

TEST_F(MainWindowTest, SitsInTheCornerWithItsControlsInPlace) {
    // The 400-wide, 288-tall panel sits at the bottom-right of the screen, 40 px above its bottom
    // edge.
    EXPECT_EQ(window->pos(), QPoint(screenSize().width() - 400, screenSize().height() - 288 - 40));
    // The mask leaves out the top-left pixel but covers the centre, (200, 144), half of 400 × 288.
    EXPECT_FALSE(window->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(window->mask().contains(QPoint(200, 144)));

    QTabWidget* tabs = window->mainproject();
    EXPECT_EQ(tabs->objectName(), "mainproject");
    EXPECT_EQ(tabs->geometry(), QRect(5, 37, 390, 220));
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(QStringList({tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3)}),
              QStringList({"日历", "桌面", "月历", "便签"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(window->wnlbox()->geometry(), QRect(0, 0, 390, 220));
    EXPECT_EQ(window->ylBox()->geometry(), QRect(0, 0, 390, 220));
    EXPECT_EQ(window->biao()->geometry(), QRect(0, 5, 390, 170));
    EXPECT_EQ(window->mydesk()->geometry(), QRect(0, 180, 390, 32));
    EXPECT_EQ(window->buttonOfTag(24)->geometry(), QRect(195, 184, 24, 24));
    EXPECT_EQ(window->buttonOfTag(25)->geometry(), QRect(225, 184, 24, 24));
    EXPECT_EQ(window->buttonOfTag(23)->geometry(), QRect(369, 5, 22, 22));
    EXPECT_FALSE(window->wnlbox()->background().isNull());
}

TEST_F(MainWindowTest, EveryTaggedControlCarriesItsTip) {
    // The desk and month pages build their buttons only when the page is built, so buttonOfTag
    // would find none before this.
    window->buildPage(MainWindow::kDeskPage);  // the desk's and the month's buttons are on their pages
    window->buildPage(MainWindow::kMonthPage);
    for (const ToolButtonRow& row : ToolButtonRows()) {
        PictureButton* button = window->buttonOfTag(row.tag);
        ASSERT_NE(button, nullptr) << row.tag;
        EXPECT_EQ(button->objectName(), QString::fromUtf8(row.control));
        // No home page is built in: its button says where to set one.
        const QString tip =
            row.tag == 18 ? UnsetAddressTip(QStringLiteral("官方网站"), "HomePageUrl") : QString::fromUtf8(row.tip);
        EXPECT_EQ(BalloonTip::tipOf(button), tip);
        EXPECT_FALSE(button->picture().isNull()) << row.control;
        // A negative x marks a button outside the row at y 260, whose place is not checked here.
        if (row.x >= 0) {
            EXPECT_EQ(button->geometry(), QRect(row.x, 260, 25, 25)) << row.control;
        }
    }
    EXPECT_EQ(BalloonTip::tipOf(window->buttonOfTag(13)), "择吉黄历");
    EXPECT_EQ(BalloonTip::tipOf(window->buttonOfTag(30)), "返回今天");
}

TEST_F(MainWindowTest, PageButtonsSwitchPagesAndTheCloseButtonHides) {
    // Each pair is a button tag and the tab index it selects; 11 comes last and returns to the
    // calendar tab.
    const std::pair<int, int> tagToPage[] = {{16, 3}, {15, 1}, {12, 2}, {11, 0}};
    for (const auto& [tag, page] : tagToPage) {
        window->buttonOfTag(tag)->click();
        EXPECT_EQ(window->mainproject()->currentIndex(), page) << tag;
    }
    window->buttonOfTag(23)->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->cornerHiding()->isHiddenMode());
}

// The icon comes after the window's first paint; its tip names the program's version, major and minor.
TEST_F(MainWindowTest, TheTrayIconNamesTheProgramsVersion) {
    // Waits up to 5,000 ms, since the icon is created only after the first paint.
    ASSERT_TRUE(test_support::WaitUntil([this] { return window->tray()->icon() != nullptr; }, 5000));
    const QStringList version = QStringLiteral(LUMEO_VERSION).split(QLatin1Char('.'));
    ASSERT_EQ(version.size(), 3);
    // With a version such as "3.1.4", the tip reads "Lumeo V3.1".
    EXPECT_EQ(window->tray()->icon()->tip(), QStringLiteral("Lumeo V%1.%2").arg(version[0], version[1]));
}

TEST_F(MainWindowTest, ATrayClickHidesAShownPanel) {
    ASSERT_TRUE(window->isVisible());
    // Event code 1 is a click; on a shown panel it hides it and enters the corner-hidden mode.
    window->tray()->onTrayEvent(1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->cornerHiding()->isHiddenMode());
}

// A hidden panel comes back at a click, with its countdown afresh and the corner watch off.
// (How a double-click counts once is the tray handler's own test.)
TEST_F(MainWindowTest, ATrayClickShowsAHiddenPanel) {
    window->hideToCorner();
    ASSERT_FALSE(window->isVisible());
    window->tray()->onTrayEvent(1);
    EXPECT_TRUE(window->isVisible());
    // Showing restarts the 60-second auto-hide countdown.
    EXPECT_TRUE(timer("自动隐藏时钟")->isActive());
    EXPECT_FALSE(timer("suixianTime")->isActive());
}

TEST_F(MainWindowTest, TrayMenuListsItsCommandsInOrder) {
    EXPECT_EQ(window->tpcd()->objectName(), "tpcd");
    EXPECT_EQ(MenuTexts(window->tpcd()),
              QStringList({"显示日历", "显示月历", "置顶", "自动隐藏", "整点报时", "纪念日提醒…", "导出日历 (.ics)…",
                           "自动更新日历文件…", "-", "关于本软件", "使用帮助", "-", "安全退出"}));
}

TEST_F(MainWindowTest, ExportCommandOpensOneExportDialog) {
    MenuAction(window->tpcd(), "导出日历 (.ics)…")->trigger();
    // feature<T>() finds the exporter among the window's children; a second trigger must return
    // the same dialog, not a new one.
    IcsExportDialog* dialog = feature<IcsExporter>()->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The dialog opens on the pinned year, 2014, and the one after it.
    EXPECT_EQ(dialog->years(), (YearSpan{2014, 2015}));  // the pinned clock's year and the next
    MenuAction(window->tpcd(), "导出日历 (.ics)…")->trigger();
    EXPECT_EQ(feature<IcsExporter>()->dialog(), dialog);
    dialog->reject();
}

TEST_F(MainWindowTest, KeepCommandOpensOneDialogAndNoFileIsKeptAtFirst) {
    EXPECT_EQ(feature<KeptCalendarKeeper>()->target(), QString());
    EXPECT_FALSE(feature<KeptCalendarKeeper>()->timer()->isActive());
    MenuAction(window->tpcd(), "自动更新日历文件…")->trigger();
    KeptCalendarDialog* dialog = feature<KeptCalendarCommand>()->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->keepBox()->isChecked());
    MenuAction(window->tpcd(), "自动更新日历文件…")->trigger();
    EXPECT_EQ(feature<KeptCalendarCommand>()->dialog(), dialog);
    dialog->reject();
}

TEST_F(MainWindowTest, ReminderCommandsOpenOneReminderWindow) {
    MenuAction(window->tpcd(), "纪念日提醒…")->trigger();
    ReminderWindow* reminders = feature<ReminderFeature>()->window();
    ASSERT_NE(reminders, nullptr);
    EXPECT_TRUE(reminders->isVisible());
    EXPECT_EQ(reminders->windowTitle(), "纪念日提醒");
    // A day of the month grid: the form comes filled with that day's lunar date.
    window->monthGrid()->writeTodaysMonth();
    // Cell tag kCellTagBase + 27 is the day the trailing comment names on the month page that
    // writeTodaysMonth lays out.
    window->monthGrid()->onCellContextMenu(kCellTagBase + 27, QPoint(0, 0));  // 2014-10-24, 闰九月初一
    // The day menu is closed before its action is triggered; the form below still shows the
    // right-clicked day's lunar date.
    window->monthGrid()->dayMenu()->close();
    MenuAction(window->monthGrid()->dayMenu(), "在此日添加提醒")->trigger();
    // The reminder command reuses the open window and fills its editor.
    EXPECT_EQ(feature<ReminderFeature>()->window(), reminders);
    ASSERT_NE(reminders->editor(), nullptr);
    const Reminder filled = reminders->editor()->reminder();
    EXPECT_EQ(filled.rule.kind, ReminderDateKind::kLunar);
    EXPECT_EQ(filled.rule.month, 9);
    EXPECT_EQ(filled.rule.day, 1);
    EXPECT_TRUE(filled.rule.leapMonth);
    reminders->close();
}

TEST_F(MainWindowTest, ADueReminderMarksTheTodayTipAndTheMonthGrid) {
    ASSERT_NE(timer("remindTime"), nullptr);
    // The first check waits kFirstCheckMs rather than the timer's regular period.
    EXPECT_EQ(timer("remindTime")->interval(), ReminderFeature::kFirstCheckMs);
    // 2014-10-02 is 九月初九: a birthday today, already told of today so that
    // no notification leaves the test.
    Reminder birthday;
    birthday.title = "爷爷生日";
    birthday.rule.month = 9;
    birthday.rule.day = 9;
    // Born in 1934 and seen in 2014, the birthday reads "80 岁".
    birthday.rule.firstYear = 1934;
    window->monthGrid()->writeTodaysMonth();
    const std::unique_ptr<Store> store = openStore();
    ASSERT_TRUE(store->AddReminder(birthday));
    ASSERT_TRUE(store->MarkReminderShown(store->LoadReminders().front().reminder.id, 20141002));
    // Checking directly sets the today tip and the month grid's mark without waiting for the
    // timer.
    feature<ReminderFeature>()->check();
    EXPECT_EQ(BalloonTip::tipOf(window->wnlbox()), "纪念日提醒：\n爷爷生日（80 岁） 今天");
    const int todayCell = 5;  // the page starts on 09-28
    EXPECT_EQ(window->monthGrid()->reminderMarks().markOf(todayCell), "寿");
    EXPECT_TRUE(window->monthGrid()->cellTip(todayCell).endsWith("提醒：爷爷生日（80 岁）"));
}

TEST_F(MainWindowTest, TopmostStaysThroughClicksUntilTurnedOffAndIsWrittenDown) {
    QMenu* menu = window->tpcd();
    window->hide();
    // 置顶 also shows a hidden panel, and the option is saved to lumeo.ini at once.
    MenuAction(menu, "置顶")->trigger();
    EXPECT_TRUE(window->isVisible());  // a hidden panel comes up
    EXPECT_TRUE(window->topmost().isOn());
    EXPECT_TRUE(LoadPanelOptions(iniPath()).topmost);
    QEvent activate(QEvent::WindowActivate);
    // Two activations, as from clicks on the panel, must not drop topmost.
    for (int click = 0; click < 2; ++click) QCoreApplication::sendEvent(window, &activate);
    EXPECT_TRUE(window->topmost().isOn());
    // Event code 3 shows the menu, and the entry now reads 取消置顶.
    window->tray()->onTrayEvent(3);
    EXPECT_TRUE(menu->isVisible());
    ASSERT_NE(MenuAction(menu, "取消置顶"), nullptr);
    menu->hide();

    MenuAction(menu, "取消置顶")->trigger();
    EXPECT_FALSE(window->topmost().isOn());
    EXPECT_FALSE(LoadPanelOptions(iniPath()).topmost);
    window->tray()->onTrayEvent(3);
    EXPECT_NE(MenuAction(menu, "置顶"), nullptr);
    menu->hide();
}

TEST_F(MainWindowTest, AutoHideSwitchStopsAndRestartsTheCountdownAndIsWrittenDown) {
    QAction* autoHide = MenuAction(window->tpcd(), "自动隐藏");
    ASSERT_NE(autoHide, nullptr);
    ASSERT_TRUE(autoHide->isCheckable());
    // The menu is shown once so the checkable entry's state can be read, then hidden before the
    // trigger.
    window->tray()->onTrayEvent(3);
    EXPECT_TRUE(autoHide->isChecked());
    window->tpcd()->hide();
    autoHide->trigger();
    EXPECT_FALSE(timer("自动隐藏时钟")->isActive());
    EXPECT_FALSE(LoadPanelOptions(iniPath()).autoHide);
    // Switching off keeps AutoHideSeconds at 60, so switching on restarts the countdown at 60,000
    // ms.
    EXPECT_EQ(LoadPanelOptions(iniPath()).autoHideSeconds, 60);  // the delay stays for the next switch-on
    autoHide->trigger();
    EXPECT_TRUE(timer("自动隐藏时钟")->isActive());
    EXPECT_EQ(timer("自动隐藏时钟")->interval(), 60000);
    EXPECT_TRUE(LoadPanelOptions(iniPath()).autoHide);
}

// A panel set topmost with its own delay in lumeo.ini, as the last run left it.
class PanelOptionsAtStartTest : public MainWindowTest {
    void WriteDataFiles(const std::string& dataDirectory) override {
        // Appending [Panel] after the offline lines sets a delay of 0 and topmost on at start.
        std::ofstream(dataDirectory + "lumeo.ini") << kOfflineAddresses << "[Panel]\nAutoHideSeconds=0\nTopmost=true\n";
    }
};

TEST_F(PanelOptionsAtStartTest, StartsTopmostAndNeverHidesWithADelayOfNought) {
    EXPECT_TRUE(window->topmost().isOn());
    EXPECT_FALSE(timer("自动隐藏时钟")->isActive());
    window->hideToCorner();
    // With a delay of 0, showing the panel starts no countdown.
    window->showPanelCommand();
    EXPECT_FALSE(timer("自动隐藏时钟")->isActive());
    window->tray()->onTrayEvent(3);
    QAction* autoHide = MenuAction(window->tpcd(), "自动隐藏");
    EXPECT_FALSE(autoHide->isChecked());
    window->tpcd()->hide();
    // Ticked with no delay to switch to, it says where the delay is set.
    autoHide->trigger();
    EXPECT_FALSE(timer("自动隐藏时钟")->isActive());
    const HintBalloon* hint = window->qqts()->hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->text().contains("AutoHideSeconds"));
    window->qqts()->closeHint();
}

TEST_F(MainWindowTest, MenuCommandsShowTheirPageAndTheHiddenWindow) {
    window->hide();
    window->showMonthCommand();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->mainproject()->currentIndex(), 2);
    window->hide();
    window->showCalendarCommand();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->mainproject()->currentIndex(), 0);
}

TEST_F(MainWindowTest, SafeExitEndsTheMessageLoop) {
    // The trigger is posted into the loop that exec starts. The 5-second fallback exits with 1, so
    // exec returns 0 only when the safe exit ended the loop.
    QTimer::singleShot(0, window, [this] { MenuAction(window->tpcd(), "安全退出")->trigger(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // the loop did not end by itself
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

// Whether or not there is a tray, and whatever its host does with the menu.
TEST_F(MainWindowTest, ARightClickOnThePanelOpensTheMenu) {
    // A right-click at (200, 20) on the panel, sent straight to the window, must show the tray
    // menu.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(200, 20), window->mapToGlobal(QPoint(200, 20)));
    QCoreApplication::sendEvent(window, &click);
    EXPECT_TRUE(window->tpcd()->isVisible());
    window->tpcd()->hide();
}

TEST_F(MainWindowTest, ASaveMessageEndingReturnsToTheCalendarAndTheStartTickPostsWaitingNotes) {
    NotesPage* notes = window->notesPage();
    window->buttonOfTag(16)->click();
    notes->bianqianTextBox()->setPlainText(QStringLiteral("at the next start"));
    // Saving for the next start shows a status message on the notes page.
    notes->nextOpenSaveButton()->click();
    ASSERT_EQ(window->mainproject()->currentIndex(), MainWindow::kNotesPage);
    // Removing that message ends it, and its ending returns the panel to the calendar page.
    notes->bjtsBox()->removeObject(notes->statusObject());
    EXPECT_EQ(window->mainproject()->currentIndex(), MainWindow::kCalendarPage);

    // Firing the timeout by hand runs the start tick; it is single-shot, so it is inactive
    // afterwards.
    QMetaObject::invokeMethod(timer("showBianJianTime"), "timeout");
    EXPECT_FALSE(timer("showBianJianTime")->isActive());
    NoteWindow* note = notes->poster().window();
    ASSERT_NE(note, nullptr);
    const QRect screen = window->screen()->geometry();
    // The waiting note is posted 285 px in from the screen's right edge and 10 px down from its
    // top.
    EXPECT_EQ(note->pos(), QPoint(screen.x() + screen.width() - 285, screen.y() + 10));
    EXPECT_EQ(note->bjtextBox()->toPlainText(), QStringLiteral("at the next start"));
    // The test owns the posted note window and deletes it.
    delete note;
}

// The lost 保存并贴出: a background job's write held the store past the window's short wait, the save failed, and the
// end of its message took the panel back to the calendar page, hiding the kept text.
TEST_F(MainWindowTest, ASaveThatMeetsABackgroundWriteStaysOnTheNotesPage) {
    NotesPage* notes = window->notesPage();
    window->buttonOfTag(16)->click();
    RawConnection backgroundWrite(databaseFile());
    // BEGIN IMMEDIATE takes the database's write lock, so the window's save cannot write and
    // fails.
    ASSERT_TRUE(backgroundWrite.Execute("BEGIN IMMEDIATE"));
    notes->bianqianTextBox()->setPlainText(QStringLiteral("买菜"));
    notes->saveBianQianButton()->click();
    // The newest handle is the failure message just shown.
    const int message = notes->bjtsBox()->handles().last();
    EXPECT_EQ(notes->bjtsBox()->object(message)->text, QStringLiteral("保存便签失败……"));
    notes->bjtsBox()->removeObject(message);  // its lifetime is over
    // The failed save's message ends on the notes page with the typed text still there.
    EXPECT_EQ(window->mainproject()->currentIndex(), MainWindow::kNotesPage);
    EXPECT_EQ(notes->bianqianTextBox()->toPlainText(), QStringLiteral("买菜"));
    // Committing frees the lock; the second save succeeds and posts the note.
    ASSERT_TRUE(backgroundWrite.Execute("COMMIT"));

    notes->saveBianQianButton()->click();
    ASSERT_NE(notes->poster().window(), nullptr);
    EXPECT_EQ(notes->poster().window()->bjtextBox()->toPlainText(), QStringLiteral("买菜"));
    notes->bjtsBox()->removeObject(notes->statusObject());
    EXPECT_EQ(window->mainproject()->currentIndex(), MainWindow::kCalendarPage);
    delete notes->poster().window();
}

TEST_F(MainWindowTest, TheMonthLabelKeepsItsOwnRightClick) {
    window->showMonthCommand();
    QLabel* label = window->monthGrid()->celMonthBox();
    ASSERT_TRUE(label->isVisible());
    const QPoint inLabel = label->rect().center();
    // The press's menu request travels from the label up to the window, which leaves it alone.
    QContextMenuEvent click(QContextMenuEvent::Mouse, inLabel, label->mapToGlobal(inLabel));
    QCoreApplication::sendEvent(label, &click);
    EXPECT_FALSE(window->tpcd()->isVisible());
    // The right-button release on the label opens its own popup, yue, and still no tray menu.
    QMouseEvent release(QEvent::MouseButtonRelease, inLabel, label->mapToGlobal(inLabel), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(label, &release);
    EXPECT_TRUE(window->monthGrid()->yue()->isVisible());
    EXPECT_FALSE(window->tpcd()->isVisible());
    window->monthGrid()->yue()->hide();
}

// The tool buttons that leave the program, with a desktop that records what it starts.
class ToolButtonsTest : public MainWindowTest {
  protected:
    void WriteDataFiles(const std::string& dataDirectory) override {
        // The lines land in the [Addresses] section that kOfflineAddresses opens last, giving the
        // two address keys values.
        std::ofstream(dataDirectory + "lumeo.ini")
            << kOfflineAddresses << "HomePageUrl=" << homePage << "\nOnlineTvUrl=" << onlineTv << "\n";
    }
    void SetUp() override {
        MainWindowTest::SetUp();
        // The three callables report which programs are installed, record each start with its
        // arguments and return true, and say whether a file manager is present.
        window->desktop() = {[this](const QString& program) { return installed.contains(program); },
                             [this](const QString& program, const QStringList& arguments) {
                                 started.append(QStringList{program} + arguments);
                                 return true;
                             },
                             [this] { return fileManager; }};
    }
    void click(int tag) { window->buttonOfTag(tag)->click(); }
    QString hintText() const {
        const HintBalloon* hint = window->qqts()->hint();
        return hint != nullptr && hint->isVisible() ? hint->text() : QString();
    }

    // A space and a ">" in the address check that they reach the opener encoded, as "%20" and
    // "%3E".
    std::string homePage = "http://home.test/a b>c";
    std::string onlineTv = "https://tv.test/";
    QStringList installed;
    bool fileManager = false;
    QList<QStringList> started;
};

class AddressButtonsTest : public ToolButtonsTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void WriteDataFiles(const std::string& dataDirectory) override {
        // Both addresses are set to the parameter before the ini is written.
        homePage = onlineTv = GetParam();
        ToolButtonsTest::WriteDataFiles(dataDirectory);
    }
};

TEST_P(AddressButtonsTest, RefusedAddressesStartNothingAndSaySo) {
    for (int tag : {14, 18}) {
        click(tag);
        EXPECT_TRUE(started.isEmpty()) << tag;
        // Each refused value starts nothing and shows the same hint.
        EXPECT_EQ(hintText(), "地址无效，只能打开网页地址") << tag;
        window->qqts()->closeHint();
    }
}

INSTANTIATE_TEST_SUITE_P(Refused, AddressButtonsTest,
                         ::testing::Values("file:///etc/shadow", "javascript:alert(1)", "--manual", "-x http://a.test/",
                                           "a.test/tv"),
                         ([](const ::testing::TestParamInfo<const char*>& info) {
                             // Named in the order of the values above.
                             constexpr const char* kNames[] = {"FileScheme", "JavascriptScheme", "Option",
                                                               "OptionBeforeAddress", "NoScheme"};
                             // The index picks the name matching the value in the same position.
                             return std::string(kNames[info.index]);
                         }));

// No address set: the button is disabled and its tip says where to set one.
class UnsetAddressButtonsTest : public ToolButtonsTest {
  protected:
    void WriteDataFiles(const std::string& dataDirectory) override {
        // Empty values leave both addresses unset.
        homePage = onlineTv = "";
        ToolButtonsTest::WriteDataFiles(dataDirectory);
    }
};

TEST_F(UnsetAddressButtonsTest, AreDisabledWithATipThatSaysWhy) {
    for (const auto& [tag, tip] :
         {std::pair{14, "在线电视：未设置网址（可在 data/lumeo.ini 的 [Addresses] 中设置 OnlineTvUrl）"},
          std::pair{18, "官方网站：未设置网址（可在 data/lumeo.ini 的 [Addresses] 中设置 HomePageUrl）"}}) {
        EXPECT_FALSE(window->buttonOfTag(tag)->isEnabled()) << tag;
        EXPECT_EQ(window->buttonOfTag(tag)->toolTip(), QString::fromUtf8(tip)) << tag;
        // Clicking a disabled button starts nothing.
        click(tag);
    }
    EXPECT_TRUE(started.isEmpty());
    // Buttons without an address stay enabled.
    EXPECT_TRUE(window->buttonOfTag(11)->isEnabled());
}

// The built-in defaults: the TV button opens the national broadcaster's live page, the home button has none.
class DefaultAddressButtonsTest : public ToolButtonsTest {
  protected:
    // Writing no lumeo.ini leaves the built-in addresses in effect.
    void WriteDataFiles(const std::string&) override {}
};

TEST_F(DefaultAddressButtonsTest, OnlyTheTvButtonHasAPage) {
    EXPECT_TRUE(window->buttonOfTag(14)->isEnabled());
    EXPECT_EQ(window->buttonOfTag(14)->toolTip(), "在线电视");
    EXPECT_FALSE(window->buttonOfTag(18)->isEnabled());
    click(14);  // into the recording desktop, never to the network
    // The default TV address goes to xdg-open as its one argument.
    EXPECT_EQ(started, (QList<QStringList>{{"xdg-open", "https://tv.cctv.com/live/"}}));
}

TEST_F(ToolButtonsTest, WebAddressesOpenAsOneArgument) {
    click(18);
    click(14);
    EXPECT_EQ(started,
              (QList<QStringList>{{"xdg-open", "http://home.test/a%20b%3Ec"}, {"xdg-open", "https://tv.test/"}}));
    EXPECT_EQ(hintText(), "");
}

TEST_F(ToolButtonsTest, EveryButtonWhoseOpenerFindsNoProgramSaysSo) {
    // Every start fails, as when xdg-open is missing.
    window->desktop().start = [](const QString&, const QStringList&) { return false; };  // no xdg-open
    for (int tag : {14, 18, 19, 20, 21, 22}) {
        click(tag);
        EXPECT_EQ(hintText(), "未找到可用的程序") << tag;
        window->qqts()->closeHint();
    }
}

// 打开我的电脑 with the opener but no file manager: the opener would find nothing to open the folder with.
TEST_F(ToolButtonsTest, TheComputerButtonWithoutAFileManagerSaysSo) {
    installed = {"xdg-open"};
    // xdg-open is installed but no file manager is, so nothing is started and the hint appears.
    click(19);
    EXPECT_EQ(hintText(), "未找到可用的程序");
    EXPECT_TRUE(started.isEmpty());
    window->qqts()->closeHint();
    fileManager = true;
    click(19);
    // With a file manager present, xdg-open is given the home folder.
    EXPECT_EQ(started, (QList<QStringList>{{"xdg-open", QDir::homePath()}}));
    EXPECT_EQ(hintText(), "");
}

TEST_F(ToolButtonsTest, ASystemToolWithNoProgramInstalledSaysSo) {
    // With nothing in installed, both buttons report that no program was found and start nothing.
    for (int tag : {20, 22}) {
        click(tag);
        EXPECT_EQ(hintText(), "未找到可用的程序") << tag;
        window->qqts()->closeHint();
    }
    EXPECT_TRUE(started.isEmpty());
    installed = {"gedit"};
    click(22);
    // Once gedit is installed, button 22 starts it with no arguments.
    EXPECT_EQ(started, (QList<QStringList>{{"gedit"}}));
    EXPECT_EQ(hintText(), "");
}

}  // namespace
}  // namespace lumeo
