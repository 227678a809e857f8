#include "notes/note_window.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

#include "platform/picture_button.h"
#include "tests/notes/notes_fixture.h"

namespace lumeo {
namespace {

using NoteWindowTest = NotesTest;

QPoint TopRightPlace() {
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    return {area.x() + area.width() - 285, area.y() + 10};
}

TEST_F(NoteWindowTest, NothingWaitingOpensNoWindow) {
    page->poster().postWaitingNotes();
    EXPECT_EQ(page->poster().window(), nullptr);
}

TEST_F(NoteWindowTest, WaitingNotesPopNewestFirstAndGoOnceClosed) {
    ASSERT_TRUE(addWaitingNote("older"));
    ASSERT_TRUE(addWaitingNote("newer"));
    page->poster().postWaitingNotes();
    QPointer<NoteWindow> window = page->poster().window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("vomraBianJian"));
    EXPECT_EQ(window->size(), QSize(280, 400));
    EXPECT_EQ(window->pos(), TopRightPlace());
    EXPECT_EQ(window->bjtextBox()->geometry(), QRect(6, 39, 268, 354));
    EXPECT_EQ(window->closebianqianButton()->geometry(), QRect(250, 5, 22, 22));
    EXPECT_EQ(window->bjtextBox()->toPlainText(), QStringLiteral("newer"));

    clock.Set(MakeDateTime(2014, 3, 5, 9, 10, 0));
    window->closebianqianButton()->click();
    EXPECT_EQ(window->bjtextBox()->toPlainText(), QStringLiteral("older"));
    EXPECT_EQ(rowCount(), 1);
    window->closebianqianButton()->click();
    runDeferredDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(page->poster().window(), nullptr);
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(NoteWindowTest, ANotePostedWhileAnotherShowsWaitsItsTurn) {
    ASSERT_TRUE(addWaitingNote("first"));
    page->poster().postWaitingNotes();
    NoteWindow* window = page->poster().window();
    ASSERT_NE(window, nullptr);
    window->move(40, 60);  // the user moved it
    page->bianqianTextBox()->setPlainText(QStringLiteral("second"));
    page->saveBianQianButton()->click();
    EXPECT_EQ(page->poster().window(), window);
    EXPECT_EQ(window->pos(), QPoint(40, 60));
    EXPECT_EQ(window->bjtextBox()->toPlainText(), QStringLiteral("first"));
    window->closeNote();
    EXPECT_EQ(window->bjtextBox()->toPlainText(), QStringLiteral("second"));
    EXPECT_EQ(window->pos(), QPoint(40, 60));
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
    ASSERT_TRUE(locker->Execute("COMMIT"));
    EXPECT_EQ(openStore()->LatestUnshownNote().bqtext, "stuck");
    EXPECT_EQ(openStore()->CountUnshownNotes(), 1);
}

}  // namespace
}  // namespace lumeo
