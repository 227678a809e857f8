#include <QApplication>
#include <QColorDialog>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QWindow>

#include "app/auto_hide_watch.h"
#include "notes/notes_page.h"
#include "platform/balloon_tip.h"
#include "tests/app/main_window_fixture.h"
#include "views/month_grid.h"

namespace lumeo {
namespace {

TEST(AutoHideRule, WaitsWhileAnyOfTheUsersThingsIsThere) {
    for (int bits = 0; bits < 8; ++bits) {
        const AutoHideFacts facts{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
        EXPECT_EQ(AutoHideWaits(facts), bits != 0) << bits;
    }
    EXPECT_FALSE(HoldsAutoHide(Qt::ToolTip));
    for (Qt::WindowType type : {Qt::Window, Qt::Dialog, Qt::Tool, Qt::Popup}) EXPECT_TRUE(HoldsAutoHide(type)) << type;
}

// The countdown 自动隐藏时钟 of a shown main window, driven by synthesised
// pointer events, focus and other windows.
class AutoHideTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window->show();
        settle();
        countdown = timer("自动隐藏时钟");
        ASSERT_TRUE(countdown->isActive());
    }
    // The watch looks again once the events that changed things are through.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    void enter() {
        QEnterEvent event(QPointF(200, 100), QPointF(200, 100), window->mapToGlobal(QPointF(200, 100)));
        QCoreApplication::sendEvent(window, &event);
        settle();
    }
    // A pointer move over the panel reaches its window, as the window system sends it.
    void move() {
        QMouseEvent event(QEvent::MouseMove, QPointF(210, 100), window->mapToGlobal(QPointF(210, 100)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->windowHandle(), &event);
        settle();
    }
    void leave() {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(window, &event);
        settle();
    }
    // Running again from its full period after a wait.
    void expectCountingAfresh() const {
        EXPECT_TRUE(countdown->isActive());
        EXPECT_EQ(countdown->interval(), 60000);
    }

    QTimer* countdown = nullptr;
};

TEST_F(AutoHideTest, WaitsWhileThePointerRestsOnThePanel) {
    enter();
    move();
    EXPECT_FALSE(countdown->isActive());
    leave();
    expectCountingAfresh();
}

// Xwayland enters a window shown under the pointer position it last saw,
// though the real pointer is elsewhere: no move follows.
TEST_F(AutoHideTest, AnEnterWithNoMoveAfterItDoesNotHoldTheCountdown) {
    move();  // a move with no Enter before it: not over the panel as far as the watch knows
    enter();
    EXPECT_TRUE(countdown->isActive());
    leave();
    enter();
    move();
    EXPECT_FALSE(countdown->isActive());
}

TEST_F(AutoHideTest, ShowingThePanelStartsTheCountdownAfresh) {
    countdown->start(5);  // as if it were about to end
    window->hideToCorner();
    window->showCalendarCommand();
    settle();
    expectCountingAfresh();
    EXPECT_GT(countdown->remainingTime(), 59000);
}

TEST_F(AutoHideTest, HidingThePanelEndsThePointersWait) {
    enter();
    move();
    window->hideToCorner();
    settle();
    expectCountingAfresh();
}

TEST_F(AutoHideTest, WaitsForTheLastOpenDialogAndThePointerAlike) {
    auto* first = new QColorDialog(window);
    auto* second = new QDialog(window);
    first->open();
    settle();
    EXPECT_FALSE(countdown->isActive());
    enter();
    move();
    second->show();
    settle();
    leave();
    EXPECT_FALSE(countdown->isActive());  // both dialogs still open
    first->reject();
    settle();
    EXPECT_FALSE(countdown->isActive());  // one still open
    delete second;                        // gone without being hidden first
    settle();
    expectCountingAfresh();
    delete first;
}

TEST_F(AutoHideTest, TipsAndHintBalloonsDoNotHoldTheCountdown) {
    window->qqts()->showHint(QPoint(100, 100), QStringLiteral("提示"), 5000);
    settle();
    ASSERT_TRUE(window->qqts()->hint()->isVisible());
    EXPECT_TRUE(countdown->isActive());
    window->qqts()->closeHint();
}

TEST_F(AutoHideTest, WaitsWhileAnEditBoxOfTheActivePanelHasTheFocus) {
    QApplication::setActiveWindow(window);
    window->showMonthCommand();
    window->monthGrid()->celYearBox()->setFocus();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), window->monthGrid()->celYearBox());
    EXPECT_FALSE(countdown->isActive());

    window->setFocus();  // the panel itself takes no text
    settle();
    expectCountingAfresh();

    window->mainproject()->setCurrentIndex(MainWindow::kNotesPage);
    window->notesPage()->bianqianTextBox()->setFocus();
    settle();
    EXPECT_FALSE(countdown->isActive());
    QApplication::setActiveWindow(nullptr);  // a click elsewhere: the panel is no longer in use
    settle();
    expectCountingAfresh();
}

}  // namespace
}  // namespace lumeo
