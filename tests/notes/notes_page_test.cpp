#include <QPlainTextEdit>
#include <QSignalSpy>
#include <thread>

#include "notes/note_window.h"
#include "platform/animation_box.h"
#include "platform/colorref.h"
#include "platform/picture_button.h"
#include "tests/notes/notes_fixture.h"
#include "tests/store/busy_wait_watch.h"

namespace lumeo {
namespace {

const QString kPosted = QStringLiteral("便签保存成功,并加入贴出队列中...");
const QString kSavedForNextStart = QStringLiteral("保存便签成功，将于下次启动时贴出...");
const QString kEmpty = QStringLiteral("您没有输入便签内容哦...");
const QString kFailed = QStringLiteral("保存便签失败……");

using NotesPageTest = NotesTest;

TEST_F(NotesPageTest, ControlsStandAtTheirPlaces) {
    const std::pair<const char*, QRect> places[] = {
        {"标签1", {7, 3, 376, 24}},
        {"bianqianTextBox", {2, 31, 381, 124}},
        {"bjtsBox", {2, 159, 383, 28}},
        {"saveBianQianButton", {11, 191, 108, 28}},
        {"nextOpenSaveButton", {146, 191, 148, 28}},
        {"clearTextButton", {322, 191, 60, 28}},
    };
    for (const auto& [name, place] : places) {
        const QWidget* control = page->findChild<QWidget*>(QString::fromUtf8(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->geometry(), place) << name;
    }
}

TEST_F(NotesPageTest, BothButtonsTrimTheEndsOnly) {
    page->bianqianTextBox()->setPlainText(QStringLiteral(" \u3000买菜 buy vegetables\n"));
    page->saveBianQianButton()->click();
    EXPECT_EQ(openStore()->LatestUnshownNote().bqtext, "买菜 buy vegetables");
    EXPECT_EQ(openStore()->LatestUnshownNote().bqtime, 20140305090403LL);
    EXPECT_EQ(statusText(page->statusObject()), kPosted);
    EXPECT_EQ(page->bjtsBox()->object(page->statusObject())->lifetimeMs, 3000);
    EXPECT_EQ(page->bjtsBox()->object(page->statusObject())->textColor, ToQColor(0x0000FFFF));
    EXPECT_EQ(page->bjtsBox()->object(page->statusObject())->position, QPoint(1, 5));
    EXPECT_TRUE(page->bianqianTextBox()->toPlainText().isEmpty());
    ASSERT_NE(page->poster().window(), nullptr);
    EXPECT_EQ(page->poster().window()->bjtextBox()->toPlainText(), QStringLiteral("买菜 buy vegetables"));

    page->bianqianTextBox()->setPlainText(QStringLiteral(" \u3000a b \n"));
    page->nextOpenSaveButton()->click();
    EXPECT_EQ(openStore()->LatestUnshownNote().bqtext, "a b");
    EXPECT_EQ(statusText(page->statusObject()), kSavedForNextStart);
    EXPECT_EQ(page->bjtsBox()->object(page->statusObject())->lifetimeMs, 2000);
    EXPECT_TRUE(page->bianqianTextBox()->toPlainText().isEmpty());
    EXPECT_EQ(page->poster().windows().size(), 1);  // not posted now
    EXPECT_EQ(rowCount(), 2);
}

TEST_F(NotesPageTest, BlankTextStoresNothingAndItsMessageEndsQuietly) {
    QSignalSpy ended(page, &NotesPage::saveMessageEnded);
    for (PictureButton* button : {page->saveBianQianButton(), page->nextOpenSaveButton()}) {
        page->bianqianTextBox()->setPlainText(QStringLiteral(" \u3000 "));
        button->click();
        EXPECT_EQ(statusText(lastStatus()), kEmpty);
        EXPECT_EQ(page->bjtsBox()->object(lastStatus())->lifetimeMs, 2000);
        EXPECT_EQ(page->statusObject(), -1);
        page->bjtsBox()->removeObject(lastStatus());
    }
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(page->poster().window(), nullptr);
}

TEST_F(NotesPageTest, TheEndOfASaveMessageIsAnnouncedOnce) {
    QSignalSpy ended(page, &NotesPage::saveMessageEnded);
    page->bianqianTextBox()->setPlainText(QStringLiteral("note"));
    page->nextOpenSaveButton()->click();
    const int message = page->statusObject();
    ASSERT_GE(message, 1);
    page->bjtsBox()->removeObject(message);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(page->statusObject(), -1);
}

TEST_F(NotesPageTest, ClearEmptiesTheBoxAndFocusesIt) {
    page->bianqianTextBox()->setPlainText(QStringLiteral("draft"));
    page->clearTextButton()->click();
    EXPECT_TRUE(page->bianqianTextBox()->toPlainText().isEmpty());
    EXPECT_EQ(host->focusWidget(), page->bianqianTextBox());
}

// A write of another connection outlasting the window's short wait made a save fail; its message used to count as a
// save's, so its end took the panel back to the calendar page and hid the kept text: a save that seemed to do nothing.
TEST_F(NotesPageTest, AFailedSaveSaysSoAndKeepsThePageAndTheText) {
    QSignalSpy ended(page, &NotesPage::saveMessageEnded);
    const auto locker = raw();
    ASSERT_TRUE(locker->Execute("BEGIN IMMEDIATE"));
    failFast = true;
    for (PictureButton* button : {page->saveBianQianButton(), page->nextOpenSaveButton()}) {
        page->bianqianTextBox()->setPlainText(QStringLiteral("keep me"));
        button->click();
        EXPECT_EQ(statusText(lastStatus()), kFailed) << button->objectName().toStdString();
        EXPECT_EQ(page->bjtsBox()->object(lastStatus())->lifetimeMs, 2000);
        EXPECT_EQ(page->statusObject(), -1);
        page->bjtsBox()->removeObject(lastStatus());
        EXPECT_EQ(page->bianqianTextBox()->toPlainText(), QStringLiteral("keep me"));
    }
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(page->poster().window(), nullptr);
    ASSERT_TRUE(locker->Execute("COMMIT"));
    EXPECT_EQ(rowCount(), 0);

    failFast = false;
    page->saveBianQianButton()->click();
    EXPECT_EQ(statusText(page->statusObject()), kPosted);
    ASSERT_NE(page->poster().window(), nullptr);
    EXPECT_EQ(page->poster().window()->bjtextBox()->toPlainText(), QStringLiteral("keep me"));
}

TEST_F(NotesPageTest, ASaveWaitsForABriefLockAndFailsPastTheWindowsShortBusyTimeout) {
    const auto locker = raw();
    ASSERT_TRUE(locker->Execute("BEGIN IMMEDIATE"));
    // The lock ends as soon as the save waits for it.
    test_support::BusyWaitWatch watch;
    std::thread release([&locker, &watch] {
        watch.WaitForAWaiter(std::chrono::seconds(10));
        locker->Execute("COMMIT");
    });
    page->bianqianTextBox()->setPlainText(QStringLiteral("waited"));
    page->saveBianQianButton()->click();
    release.join();
    EXPECT_EQ(statusText(page->statusObject()), kPosted);
    EXPECT_EQ(rowCount(), 1);

    // Held longer than the window waits: the save fails well before the store's
    // own busy timeout, so the window never stalls for it.
    ASSERT_TRUE(locker->Execute("BEGIN IMMEDIATE"));
    page->bianqianTextBox()->setPlainText(QStringLiteral("refused"));
    const auto start = std::chrono::steady_clock::now();
    page->saveBianQianButton()->click();
    EXPECT_LT(std::chrono::steady_clock::now() - start, Store::kBusyTimeout);
    EXPECT_EQ(statusText(lastStatus()), kFailed);
    EXPECT_EQ(page->bianqianTextBox()->toPlainText(), QStringLiteral("refused"));
    ASSERT_TRUE(locker->Execute("COMMIT"));
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(NotesPageTest, AwkwardTextsAreStoredAndShownUnchanged) {
    const QString texts[] = {
        QStringLiteral("He said \"hi\" and 'bye'"),
        QStringLiteral("C:\\path\\to\\n\\0"),
        QStringLiteral("x'); drop table bianqiantable; --"),
        QStringLiteral("🙂👨‍👩‍👧 emoji"),
        QStringLiteral("한국어 ᚠᚢᚦ 𠀀 ⅓"),  // none of these has a GBK code
        QString(10000, QChar(u'字')),
    };
    for (const QString& text : texts) {
        page->bianqianTextBox()->setPlainText(text);
        page->nextOpenSaveButton()->click();
        ASSERT_EQ(statusText(page->statusObject()), kSavedForNextStart);
        page->poster().openWindow();
        NoteWindow* window = page->poster().window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->bjtextBox()->toPlainText(), text);
        window->closeNote();
        runDeferredDeletes();
    }
    EXPECT_EQ(rowCount(), 0);
}

}  // namespace
}  // namespace lumeo
