#include "desk/desk_launcher.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "desk/desk_icons.h"
#include "tests/desk/desk_fixture.h"
#include "tests/support/logged_messages.h"

namespace lumeo {
namespace {

using DeskLauncherTest = DeskTest;

int StoredIconCount(const std::vector<std::uint8_t>& deskpic) {
    const auto icons = DecodeIconList(deskpic);
    return icons ? static_cast<int>(icons->size()) : -1;
}

TEST_F(DeskLauncherTest, FirstVisitScansOnceKeepingOnlyReadableLaunchers) {
    addEntry(QStringLiteral("a.desktop"), QStringLiteral("甲"));
    addEntry(QStringLiteral("b.desktop"), QStringLiteral("乙"), QStringLiteral("true"),
             QStringLiteral("Icon=folder\n"));
    addEntry(QStringLiteral("c.desktop"), QStringLiteral("丙"), QStringLiteral("no-such-program-anywhere"));
    writeFile(desktop + QStringLiteral("/big.desktop"), QByteArray(5 * 1024 * 1024, 'x'));
    const QString locked = addEntry(QStringLiteral("locked.desktop"), QStringLiteral("锁"));
    QFile::setPermissions(locked, QFileDevice::Permissions());
    QFile::link(desktop + QStringLiteral("/loop.desktop"), desktop + QStringLiteral("/loop.desktop"));
    const QByteArray latinName = QFile::encodeName(desktop) + "/caf\xe9.desktop";  // not valid UTF-8
    writeFile(QFile::decodeName(latinName), "[Desktop Entry]\nType=Application\nName=L\nExec=true\n");
    // A non-UTF-8 file name may or may not be reachable; either way the rest is kept.
    ASSERT_EQ(settings.opcount, 0);

    load(false);

    QStringList names = launcher->desknames();
    names.removeAll(QStringLiteral("L"));
    names.sort();
    QStringList expected = {QStringLiteral("乙"), QStringLiteral("甲")};
    if (geteuid() == 0) expected.append(QStringLiteral("锁"));  // root reads the locked file too
    expected.sort();
    EXPECT_EQ(names, expected);
    EXPECT_EQ(settings.opcount, 1);
    EXPECT_EQ(openStore()->LoadSettings().opcount, 1);
    EXPECT_EQ(StoredIconCount(openStore()->LoadSettings().deskpic), launcher->desknames().size());
    EXPECT_FALSE(page->biao()->isHidden());
    EXPECT_EQ(launcher->currentPage(), 1);
    EXPECT_EQ(launcher->markerTexts(), QStringList{QStringLiteral("1")});
    EXPECT_EQ(page->mydesk()->handles(), launcher->markers());  // the loading objects are gone

    // Without force a later visit reads the store only; a refresh scans again.
    const qsizetype before = launcher->desknames().size();
    addEntry(QStringLiteral("d.desktop"), QStringLiteral("丁"));
    load(false);
    EXPECT_EQ(launcher->desknames().size(), before);
    page->shuaButton()->click();
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(launcher->desknames().size(), before + 1);
    EXPECT_EQ(launcher->desknames().back(), QStringLiteral("丁"));
}

TEST_F(DeskLauncherTest, ATargetIsStoredOnceHoweverOftenTheDesktopIsScanned) {
    addEntries(1, 3);
    load(true);
    load(true);
    EXPECT_EQ(launcher->desknames().size(), 3);
    EXPECT_EQ(StoredIconCount(settings.deskpic), 3);
    EXPECT_EQ(StoredIconCount(openStore()->LoadSettings().deskpic), 3);
}

TEST_F(DeskLauncherTest, RefreshKeepsItsButtonDisabledWhileTheScanRunsInTheBackground) {
    addEntries(1, 3);
    page->shuaButton()->click();
    EXPECT_TRUE(launcher->loading());
    EXPECT_FALSE(page->shuaButton()->isEnabled());
    launcher->LoadDeskPage(true);  // a second load meanwhile is not started
    ASSERT_TRUE(waitForLoad());
    EXPECT_TRUE(page->shuaButton()->isEnabled());
    EXPECT_EQ(launcher->desknames().size(), 3);
}

TEST_F(DeskLauncherTest, MarkersPageThroughTenShortcutsAtATime) {
    addEntries(1, 11);
    load(false);
    ASSERT_EQ(launcher->markers().size(), 2);
    EXPECT_EQ(launcher->markerTexts(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(page->biao()->count(), 10);
    EXPECT_EQ(page->mydesk()->object(launcher->markers()[0])->position, QPoint(171, 6));
    EXPECT_EQ(page->mydesk()->object(launcher->markers()[1])->position, QPoint(195, 6));
    EXPECT_EQ(page->jiaButton()->geometry(), QRect(235, 184, 24, 24));
    EXPECT_EQ(page->shuaButton()->geometry(), QRect(265, 184, 24, 24));

    const QString eleventh = launcher->desknames()[10];
    emit page->mydesk()->pointerEntered(launcher->markers()[1]);
    EXPECT_EQ(launcher->currentPage(), 2);
    EXPECT_EQ(listedNames(), QStringList{eleventh});
    // The marker of the page shown is the red one; its number is drawn on it, in its middle.
    const QImage current = QPixmap(QStringLiteral(":/pictures/page_marker_current.png")).toImage();
    const QImage second = page->mydesk()->object(launcher->markers()[1])->picture.toImage();
    const QImage first = page->mydesk()->object(launcher->markers()[0])->picture.toImage();
    EXPECT_EQ(second.pixel(2, 10), current.pixel(2, 10));
    EXPECT_NE(first.pixel(2, 10), current.pixel(2, 10));
    EXPECT_NE(second.copy(5, 4, 10, 12), current.copy(5, 4, 10, 12));

    // Hovering what is not another page's marker changes nothing.
    emit page->mydesk()->pointerEntered(launcher->markers()[1]);
    emit page->mydesk()->pointerEntered(12345);
    EXPECT_EQ(launcher->currentPage(), 2);

    addEntries(12, 20);
    launcher->refresh();
    ASSERT_TRUE(waitForLoad());
    ASSERT_EQ(launcher->desknames().size(), 20);
    const QString program = desktop + QStringLiteral("/../tool.exe");
    writeFile(program, "#!/bin/sh\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    launcher->addProgram(QFileInfo(program).absoluteFilePath());
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(launcher->desknames().back(), QStringLiteral("tool"));
    ASSERT_EQ(launcher->markers().size(), 3);
    EXPECT_EQ(launcher->markerTexts()[2], QStringLiteral("3"));
    EXPECT_EQ(page->mydesk()->object(launcher->markers()[0])->position, QPoint(159, 6));
    EXPECT_EQ(page->message()->text(), QStringLiteral("加入快捷图标成功"));
    EXPECT_EQ(StoredIconCount(openStore()->LoadSettings().deskpic), 21);
}

TEST_F(DeskLauncherTest, AddingWhatIsListedOrCannotRunSaysWhyOnThePagesMessageLine) {
    const QString entry = addEntry(QStringLiteral("a.desktop"), QStringLiteral("甲"));
    const QString text = desktop + QStringLiteral("/notes.txt");
    writeFile(text, "not a program");
    load(false);
    const QString broken =
        addEntry(QStringLiteral("broken.desktop"), QStringLiteral("坏"), QStringLiteral("no-such-program-anywhere"));
    const QString garbage = desktop + QStringLiteral("/garbage.desktop");
    writeFile(garbage,
              "\x7f"
              "ELF garbage");
    const struct {
        QString file;
        QString message;
    } cases[] = {
        {entry, QStringLiteral("甲已存在")},
        {text, QStringLiteral("无法加入：不是启动器或可执行程序")},
        {broken, QStringLiteral("无法加入：启动器的程序未安装")},
        {garbage, QStringLiteral("无法加入：不是有效的启动器文件")},
        {desktop + QStringLiteral("/gone.desktop"), QStringLiteral("无法加入：文件无法读取")},
    };
    for (const auto& c : cases) {
        launcher->addProgram(c.file);
        EXPECT_EQ(page->message()->text(), c.message);
        EXPECT_FALSE(page->message()->isHidden());
        EXPECT_EQ(page->message()->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_GE(page->message()->font().pointSize(), 10);
        EXPECT_LE(page->message()->fontMetrics().horizontalAdvance(c.message), page->message()->width());
    }
    // It stays three seconds: each message starts the line's own timer once, and its end hides it.
    auto* const timer = page->findChild<QTimer*>(QStringLiteral("deskMessageTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), DeskPage::kMessageMs);
    EXPECT_FALSE(page->message()->isHidden());
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    EXPECT_TRUE(page->message()->isHidden());
    EXPECT_EQ(launcher->desknames(), QStringList{QStringLiteral("甲")});
}

TEST_F(DeskLauncherTest, AnEmptyDesktopShowsNoMarkersAndCentresTheButtons) {
    load(false);
    EXPECT_FALSE(page->emptyHint()->isHidden());  // says how to add launchers
    EXPECT_TRUE(page->emptyHint()->text().contains(QStringLiteral("加入")));
    EXPECT_EQ(page->biao()->count(), 0);
    EXPECT_TRUE(launcher->markers().isEmpty());
    EXPECT_TRUE(stripTexts().isEmpty());
    EXPECT_EQ(page->jiaButton()->geometry(), QRect(195, 184, 24, 24));
    EXPECT_EQ(page->shuaButton()->geometry(), QRect(225, 184, 24, 24));
}

TEST_F(DeskLauncherTest, OpeningAnItemLaunchesItsShortcut) {
    const QString witness = QFileInfo(desktop + QStringLiteral("/../opened")).absoluteFilePath();
    addEntry(QStringLiteral("open.desktop"), QStringLiteral("开"), QStringLiteral("touch ") + witness);
    load(false);
    ASSERT_EQ(page->biao()->count(), 1);
    emit page->biao()->itemActivated(page->biao()->item(0));
    EXPECT_TRUE(test_support::WaitUntil([&] { return QFile::exists(witness); }, 10000));
}

TEST_F(DeskLauncherTest, RowsWithoutAStoredIconShowTheGenericIcon) {
    {
        const auto store = openStore();
        for (const char* target : {"/bin/true", "/bin/false"}) ASSERT_TRUE(store->AddDeskShortcut({0, target, target}));
        StoredIcon red;
        red.pixels.fill(0xFFFF0000);
        ASSERT_TRUE(store->SaveDeskIcons(EncodeIconList(std::vector<StoredIcon>{red})));
        ASSERT_TRUE(store->MarkDesktopScanned());
        settings = store->LoadSettings();
    }
    load(false);
    ASSERT_EQ(page->biao()->count(), 2);
    const QImage first = page->biao()->item(0)->icon().pixmap(32, 32).toImage();
    const QImage second = page->biao()->item(1)->icon().pixmap(32, 32).toImage();
    EXPECT_EQ(first.pixel(16, 16), 0xFFFF0000u);
    EXPECT_FALSE(second.isNull());
    EXPECT_NE(second, first);
}

TEST_F(DeskLauncherTest, TwelveShortcutsRenderForReview) {
    addEntries(1, 11);
    addEntry(QStringLiteral("app12.desktop"), QStringLiteral("文件夹"), QStringLiteral("true"),
             QStringLiteral("Icon=folder\n"));
    load(false);
    page->resize(390, 220);
    const QImage shot = page->grab().toImage();
    QDir().mkpath(QStringLiteral(LUMEO_SNAPSHOT_DIR));
    ASSERT_TRUE(shot.save(QStringLiteral(LUMEO_SNAPSHOT_DIR "/desk_page.png")));
    EXPECT_EQ(page->biao()->count(), 10);
    const QPoint stripCorner = page->mydesk()->geometry().topLeft();
    const QPoint markerCentre = stripCorner + QPoint(171 + 10, 6 + 10);
    EXPECT_NE(shot.pixel(markerCentre), shot.pixel(stripCorner + QPoint(10, 16)));
}

TEST_F(DeskLauncherTest, HostileLaunchersNeitherBlockNorBlankThePage) {
    // Files that would block a reader for ever, or that are too large to read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(desktop + QStringLiteral("/pipe.desktop")).constData(), 0600), 0);
    const QString pipeIcon = desktop + QStringLiteral("/../icon-pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipeIcon).constData(), 0600), 0);
    addEntry(QStringLiteral("fifo-icon.desktop"), QStringLiteral("管"), QStringLiteral("true"),
             QStringLiteral("Icon=%1\n").arg(QFileInfo(pipeIcon).absoluteFilePath()));
    writeFile(desktop + QStringLiteral("/huge.desktop"),
              "[Desktop Entry]\nType=Application\nName=Huge\nExec=true\n#" + QByteArray(kDesktopEntryLimit, 'x'));
    // Without a name the launcher shows its file name.
    writeFile(desktop + QStringLiteral("/nameless.desktop"), "[Desktop Entry]\nType=Application\nExec=true\n");

    load(false);

    QStringList names = launcher->desknames();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("nameless.desktop"), QStringLiteral("管")}));
    EXPECT_EQ(page->biao()->count(), 2);
    EXPECT_EQ(openStore()->LoadSettings().opcount, 1);
}

TEST_F(DeskLauncherTest, AStoredRowWithoutANameIsLeftOutAndTheRestListed) {
    {
        const auto store = openStore();
        ASSERT_TRUE(store->AddDeskShortcut({0, "", "/bin/true"}));  // the first row, as an older version could leave it
        ASSERT_TRUE(store->AddDeskShortcut({0, "乙", "/bin/false"}));
        ASSERT_TRUE(store->AddDeskShortcut({0, "丙", ""}));
        ASSERT_TRUE(store->MarkDesktopScanned());
        settings = store->LoadSettings();
    }
    addEntry(QStringLiteral("d.desktop"), QStringLiteral("丁"));
    for (const bool force : {false, true}) {
        load(force);
        EXPECT_EQ(listedNames().front(), QStringLiteral("乙")) << force;
    }
    EXPECT_EQ(launcher->desknames(), (QStringList{QStringLiteral("乙"), QStringLiteral("丁")}));
    // Each listed row keeps the icon of its own row.
    const auto icons = DecodeIconList(openStore()->LoadSettings().deskpic);
    ASSERT_TRUE(icons.has_value());
    EXPECT_EQ(icons->size(), 4u);
}

TEST_F(DeskLauncherTest, AnIconThatWasNotFoundIsLookedUpAgainOnTheNextListing) {
    const QString iconFile = QFileInfo(desktop + QStringLiteral("/../later.png")).absoluteFilePath();
    addEntry(QStringLiteral("a.desktop"), QStringLiteral("甲"), QStringLiteral("true"),
             QStringLiteral("Icon=%1\n").arg(iconFile));
    load(false);
    ASSERT_EQ(page->biao()->count(), 1);
    auto stored = DecodeIconList(openStore()->LoadSettings().deskpic);
    ASSERT_TRUE(stored.has_value() && stored->size() == 1u);
    EXPECT_TRUE(IsMissingIcon(stored->front()));           // not stored as a found icon
    EXPECT_FALSE(page->biao()->item(0)->icon().isNull());  // the generic icon meanwhile

    QImage red(48, 48, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(iconFile));
    load(false);
    stored = DecodeIconList(openStore()->LoadSettings().deskpic);
    ASSERT_TRUE(stored.has_value() && stored->size() == 1u);
    EXPECT_EQ(stored->front().pixels[16 * 32 + 16], 0xFFFF0000u);
    EXPECT_EQ(page->biao()->item(0)->icon().pixmap(32, 32).toImage().pixel(16, 16), 0xFFFF0000u);
}

TEST_F(DeskLauncherTest, AnItemsMenuRemovesItWithItsStoredRowAndIcon) {
    addEntries(1, 3);
    load(false);
    ASSERT_EQ(launcher->desknames().size(), 3);
    const QString second = launcher->desknames()[1];
    const std::unique_ptr<QMenu> menu = launcher->itemMenu(1);
    ASSERT_NE(menu, nullptr);
    QStringList actions;
    for (const QAction* action : menu->actions()) actions.append(action->text());
    EXPECT_EQ(actions, (QStringList{QStringLiteral("删除"), QStringLiteral("打开文件位置")}));
    EXPECT_EQ(launcher->itemMenu(3), nullptr);  // no such item

    menu->actions().front()->trigger();
    EXPECT_EQ(launcher->desknames().size(), 2);
    EXPECT_FALSE(launcher->desknames().contains(second));
    EXPECT_EQ(page->biao()->count(), 2);
    EXPECT_EQ(openStore()->LoadDeskShortcuts().size(), 2u);
    EXPECT_EQ(StoredIconCount(openStore()->LoadSettings().deskpic), 2);
    // Later listings and refreshes keep it gone, until it is added again by hand.
    load(false);
    EXPECT_EQ(launcher->desknames().size(), 2);
    for (int refresh = 0; refresh < 2; ++refresh) {
        page->shuaButton()->click();
        ASSERT_TRUE(waitForLoad());
        EXPECT_FALSE(launcher->desknames().contains(second));
    }
    launcher->addProgram(desktop + QStringLiteral("/app02.desktop"));
    ASSERT_TRUE(waitForLoad());
    EXPECT_TRUE(launcher->desknames().contains(second));
    EXPECT_TRUE(openStore()->LoadRemovedDeskTargets().empty());
    page->shuaButton()->click();
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(launcher->desknames().size(), 3);
}

// A removal that the store refuses leaves the row, its icon and the list as
// they were, says so on the message line and logs why.
TEST_F(DeskLauncherTest, ARemovalTheStoreRefusesChangesNothingAndIsShownAndLogged) {
    addEntries(1, 3);
    load(false);
    const std::vector<std::uint8_t> icons = openStore()->LoadSettings().deskpic;
    ASSERT_EQ(StoredIconCount(icons), 3);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(openStore()->DatabaseFile().c_str(), &raw), SQLITE_OK);
    const int made = sqlite3_exec(
        raw, "CREATE TRIGGER refuse BEFORE INSERT ON deskremoved BEGIN SELECT RAISE(ABORT, 'refused'); END", nullptr,
        nullptr, nullptr);
    sqlite3_close(raw);
    ASSERT_EQ(made, SQLITE_OK);

    const test_support::LoggedMessages log;
    launcher->itemMenu(1)->actions().front()->trigger();  // 删除
    EXPECT_EQ(page->message()->text(), QStringLiteral("删除快捷图标失败"));
    EXPECT_FALSE(page->message()->isHidden());
    EXPECT_TRUE(
        log.Has(QtWarningMsg, "lumeo.desk", {QStringLiteral("app02.desktop failed: the target was not remembered")}))
        << log.Dump().toStdString();
    EXPECT_TRUE(log.Has(QtWarningMsg, "lumeo.desk", {QStringLiteral("refused")}));
    EXPECT_EQ(launcher->desknames().size(), 3);
    EXPECT_EQ(page->biao()->count(), 3);
    EXPECT_EQ(openStore()->LoadDeskShortcuts().size(), 3u);
    EXPECT_EQ(openStore()->LoadSettings().deskpic, icons);
    EXPECT_EQ(settings.deskpic, icons);
    EXPECT_TRUE(openStore()->LoadRemovedDeskTargets().empty());
}

// What a scan could not read is logged: each launcher skipped and why, and a desktop folder that is not there.
TEST_F(DeskLauncherTest, WhatAScanCouldNotReadIsLogged) {
    addEntries(1, 1);
    addEntry(QStringLiteral("b1.desktop"), QStringLiteral("坏"), QStringLiteral("no-such-program-anywhere"));
    {
        const test_support::LoggedMessages log;
        load(true);
        EXPECT_TRUE(log.Has(QtInfoMsg, "lumeo.desk", {QStringLiteral("b1.desktop - 启动器的程序未安装")}))
            << log.Dump().toStdString();
        EXPECT_FALSE(log.Has(QtWarningMsg, "lumeo.desk", {QStringLiteral("desktop folder")}));
    }
    ASSERT_TRUE(QDir(desktop).removeRecursively());
    const test_support::LoggedMessages log;
    load(true);
    EXPECT_TRUE(
        log.Has(QtWarningMsg, "lumeo.desk", {QStringLiteral("the desktop folder \"%1\" is missing").arg(desktop)}))
        << log.Dump().toStdString();
    EXPECT_EQ(launcher->desknames(), QStringList{QStringLiteral("程序1")});  // the stored ones stay listed
}

// The launchers a scan could not read are counted on the page; the tip names the first three and why.
TEST_F(DeskLauncherTest, LaunchersThatCannotBeReadAreCountedWithATipNamingThem) {
    addEntries(1, 2);
    load(false);
    EXPECT_TRUE(page->unreadNote()->isHidden());

    addEntry(QStringLiteral("b1.desktop"), QStringLiteral("坏"), QStringLiteral("no-such-program-anywhere"));
    writeFile(desktop + QStringLiteral("/b2.desktop"), "no group\n");
    writeFile(desktop + QStringLiteral("/b3.desktop"), "[Desktop Entry]\nType=Directory\nName=D\n");
    writeFile(desktop + QStringLiteral("/b4.desktop"), "[Desktop Entry]\nType=Application\nName=N\n");
    addEntry(QStringLiteral("hidden.desktop"), QStringLiteral("藏"), QStringLiteral("true"),
             QStringLiteral("Hidden=true\n"));  // asks not to be shown: not counted
    page->shuaButton()->click();
    ASSERT_TRUE(waitForLoad());
    EXPECT_FALSE(page->unreadNote()->isHidden());
    EXPECT_EQ(page->unreadNote()->text(), QStringLiteral("4 个启动器无法读取"));
    const QStringList tip = page->unreadNote()->toolTip().split(QLatin1Char('\n'));
    ASSERT_EQ(tip.size(), 4);
    for (int line = 0; line < 3; ++line)
        EXPECT_TRUE(tip[line].startsWith(QStringLiteral("b"))) << tip[line].toStdString();
    EXPECT_EQ(tip[3], QStringLiteral("等 4 个"));
    // Left of the marker and fully shown.
    EXPECT_LT(page->unreadNote()->geometry().right(), launcher->markers().isEmpty() ? 390 : 183);
    EXPECT_GE(page->unreadNote()->width(),
              page->unreadNote()->fontMetrics().horizontalAdvance(page->unreadNote()->text()));

    for (const char* name : {"b1", "b2", "b3", "b4"}) QFile::remove(desktop + QLatin1Char('/') + name + ".desktop");
    page->shuaButton()->click();
    ASSERT_TRUE(waitForLoad());
    EXPECT_TRUE(page->unreadNote()->isHidden());
}

// A launcher whose program is gone, and a folder with no file manager, say so instead of doing nothing.
TEST_F(DeskLauncherTest, OpenersThatFindNoProgramSaySo) {
    const QString entry = addEntry(QStringLiteral("a.desktop"), QStringLiteral("甲"));
    load(false);
    QList<QStringList> started;
    launcher->desktop = {[](const QString&) { return true; },
                         [&started](const QString& program, const QStringList& arguments) {
                             started.append(QStringList{program} + arguments);
                             return true;
                         },
                         [] { return false; }};
    launcher->itemMenu(0)->actions().back()->trigger();  // 打开文件位置
    EXPECT_EQ(page->message()->text(), QStringLiteral("未找到可用的程序"));
    EXPECT_FALSE(page->message()->isHidden());
    EXPECT_TRUE(started.isEmpty());
    launcher->desktop.hasFolderApplication = [] { return true; };
    launcher->itemMenu(0)->actions().back()->trigger();
    EXPECT_EQ(started, (QList<QStringList>{{"xdg-open", desktop}}));

    page->message()->hide();
    QFile::remove(entry);
    emit page->biao()->itemActivated(page->biao()->item(0));
    EXPECT_EQ(page->message()->text(), QStringLiteral("未找到可用的程序"));
    EXPECT_FALSE(page->message()->isHidden());
}

TEST_F(DeskLauncherTest, ManyPagesCollapseIntoStepsThatKeepTheButtonsInside) {
    {
        std::vector<DeskShortcut> rows;
        for (int i = 1; i <= 150; ++i)
            rows.push_back({0, "程序" + std::to_string(i), "/opt/none/" + std::to_string(i)});
        const auto store = openStore();
        ASSERT_TRUE(store->AddDeskShortcuts(rows));
        ASSERT_TRUE(store->MarkDesktopScanned());
        settings = store->LoadSettings();
    }
    load(false);
    EXPECT_EQ(launcher->markerTexts(),
              (QStringList{QStringLiteral("\u2039"), QStringLiteral("1/15"), QStringLiteral("\u203A")}));
    const int next = launcher->markers()[2];
    emit page->mydesk()->pointerEntered(next);
    EXPECT_EQ(launcher->currentPage(), 2);
    EXPECT_EQ(launcher->markerTexts()[1], QStringLiteral("2/15"));
    EXPECT_EQ(launcher->markers()[2], next);  // the same object: resting on it does not step again
    EXPECT_EQ(listedNames().front(), QStringLiteral("程序11"));
    emit page->mydesk()->pointerEntered(launcher->markers()[0]);
    EXPECT_EQ(launcher->currentPage(), 1);
    EXPECT_LE(page->shuaButton()->geometry().right(), page->mydesk()->width());
    EXPECT_GE(page->mydesk()->object(launcher->markers()[0])->position.x(), 0);
}

}  // namespace
}  // namespace lumeo
