#include "notes/note_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include "platform/picture_button.h"
#include "tests/notes/notes_fixture.h"

namespace lumeo {
namespace {

using NoteWindowTest = NotesTest;

// Where the window of cascade place `place` (0 for the first) stands.
QPoint CascadePlace(int place) {
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    return {area.x() + area.width() - 285 - 30 * place, area.y() + 10 + 30 * place};
}

QStringList Texts(const QList<NoteWindow*>& windows) {
    QStringList texts;
    for (const NoteWindow* window : windows) texts << window->bjtextBox()->toPlainText();
    return texts;
}

// What each window's caption strip says, empty where it says nothing.
QStringList MoreWaiting(const QList<NoteWindow*>& windows) {
    QStringList texts;
    for (const NoteWindow* window : windows) {
        texts << (window->moreWaitingLabel()->isVisibleTo(window) ? window->moreWaitingLabel()->text() : QString());
    }
    return texts;
}

TEST_F(NoteWindowTest, NothingWaitingOpensNoWindow) {
    page->poster().postWaitingNotes();
    EXPECT_EQ(page->poster().window(), nullptr);
    EXPECT_TRUE(page->poster().windows().isEmpty());
}

TEST_F(NoteWindowTest, WaitingNotesPopTogetherCascadedNewestInFront) {
    ASSERT_TRUE(addWaitingNote("older"));
    ASSERT_TRUE(addWaitingNote("newer"));
    page->poster().postWaitingNotes();
    const QList<NoteWindow*> windows = page->poster().windows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(Texts(windows), QStringList({"older", "newer"}));
    EXPECT_EQ(page->poster().window(), windows.last());
    for (int place = 0; place < 2; ++place) {
        const NoteWindow* window = windows[place];
        EXPECT_EQ(window->objectName(), QStringLiteral("vomraBianJian"));
        EXPECT_EQ(window->size(), QSize(280, 400));
        EXPECT_EQ(window->pos(), CascadePlace(place));
        EXPECT_EQ(window->bjtextBox()->geometry(), QRect(6, 39, 268, 354));
        EXPECT_EQ(window->closebianqianButton()->geometry(), QRect(250, 5, 22, 22));
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_EQ(MoreWaiting(windows), QStringList({"", ""}));

    // Closing either disposes of its own note; the last one closed takes the window away.
    clock.Set(MakeDateTime(2014, 3, 5, 9, 10, 0));
    QPointer<NoteWindow> front = windows.last();
    front->closebianqianButton()->click();
    runDeferredDeletes();
    EXPECT_TRUE(front.isNull());
    EXPECT_EQ(Texts(page->poster().windows()), QStringList({"older"}));
    EXPECT_EQ(rowCount(), 1);
    page->poster().window()->closebianqianButton()->click();
    runDeferredDeletes();
    EXPECT_TRUE(page->poster().windows().isEmpty());
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(NoteWindowTest, AtMostFiveShowAndTheFrontOneCountsTheRest) {
    for (int note = 1; note <= 8; ++note) ASSERT_TRUE(addWaitingNote("note " + std::to_string(note)));
    page->poster().postWaitingNotes();
    QList<NoteWindow*> windows = page->poster().windows();
    EXPECT_EQ(Texts(windows), QStringList({"note 4", "note 5", "note 6", "note 7", "note 8"}));
    for (int place = 0; place < 5; ++place) EXPECT_EQ(windows[place]->pos(), CascadePlace(place));
    EXPECT_EQ(MoreWaiting(windows), QStringList({"", "", "", "", "还有 3 条"}));
    const QRect label = windows.last()->moreWaitingLabel()->geometry();
    EXPECT_FALSE(label.intersects(windows.last()->closebianqianButton()->geometry()));
    EXPECT_FALSE(label.intersects(windows.last()->bjtextBox()->geometry()));

    // Saving and posting while five show adds to the count.
    page->bianqianTextBox()->setPlainText(QStringLiteral("note 9"));
    page->saveBianQianButton()->click();
    EXPECT_EQ(page->poster().windows(), windows);
    EXPECT_EQ(MoreWaiting(windows), QStringList({"", "", "", "", "还有 4 条"}));

    // The front one goes: the count moves to the new front one.
    windows.last()->closeNote();
    runDeferredDeletes();
    windows = page->poster().windows();
    EXPECT_EQ(MoreWaiting(windows), QStringList({"", "", "", "还有 4 条"}));

    // A note saved now takes the free place, in front.
    page->bianqianTextBox()->setPlainText(QStringLiteral("note 10"));
    page->saveBianQianButton()->click();
    windows = page->poster().windows();
    EXPECT_EQ(Texts(windows), QStringList({"note 4", "note 5", "note 6", "note 7", "note 10"}));
    EXPECT_EQ(windows.last()->pos(), CascadePlace(4));
    EXPECT_EQ(MoreWaiting(windows), QStringList({"", "", "", "", "还有 4 条"}));

    // When the last of them goes, the next ones come.
    for (NoteWindow* window : windows) window->closeNote();
    runDeferredDeletes();
    windows = page->poster().windows();
    EXPECT_EQ(Texts(windows), QStringList({"note 1", "note 2", "note 3", "note 9"}));
    EXPECT_EQ(MoreWaiting(windows), QStringList({"", "", "", ""}));
    EXPECT_EQ(rowCount(), 4);
}

TEST_F(NoteWindowTest, ANoteThatCannotBeDisposedOfWaitsForTheNextStart) {
    ASSERT_TRUE(addWaitingNote("stuck"));
    page->poster().postWaitingNotes();
    QPointer<NoteWindow> window = page->poster().window();
    ASSERT_NE(window, nullptr);
    // Reads still work while another connection holds the write lock; marking and deleting fail.
    const auto locker = raw();
    ASSERT_TRUE(locker->Execute("BEGIN IMMEDIATE"));
    failFast = true;
    window->closeNote();
    runDeferredDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(page->poster().windows().isEmpty());  // not shown again in this run
    ASSERT_TRUE(locker->Execute("COMMIT"));
    EXPECT_EQ(openStore()->LatestUnshownNote().bqtext, "stuck");
    EXPECT_EQ(openStore()->CountUnshownNotes(), 1);

    // Closed by the desktop, a note waits as well.
    failFast = false;
    ASSERT_TRUE(addWaitingNote("later"));
    page->poster().openWindow();
    window = page->poster().window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->bjtextBox()->toPlainText(), QStringLiteral("later"));
    window->close();
    runDeferredDeletes();
    EXPECT_TRUE(page->poster().windows().isEmpty());
    EXPECT_EQ(openStore()->CountUnshownNotes(), 2);
}

}  // namespace
}  // namespace lumeo
