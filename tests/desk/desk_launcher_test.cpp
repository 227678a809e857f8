#include "desk/desk_launcher.h"

#include <unistd.h>

#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include "desk/desk_icons.h"
#include "tests/desk/desk_fixture.h"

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

    launcher->LoadDeskPage(false);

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
    EXPECT_EQ(launcher->markers().size(), 1);
    EXPECT_EQ(stripTexts(), QStringList{QStringLiteral("1")});  // the loading objects are gone

    // Without force a later visit reads the store only; a refresh scans again.
    const qsizetype before = launcher->desknames().size();
    addEntry(QStringLiteral("d.desktop"), QStringLiteral("丁"));
    launcher->LoadDeskPage(false);
    EXPECT_EQ(launcher->desknames().size(), before);
    launcher->refresh();
    EXPECT_EQ(launcher->desknames().size(), before + 1);
    EXPECT_EQ(launcher->desknames().back(), QStringLiteral("丁"));
}

TEST_F(DeskLauncherTest, ATargetIsStoredOnceHoweverOftenTheDesktopIsScanned) {
    addEntries(1, 3);
    launcher->LoadDeskPage(true);
    launcher->LoadDeskPage(true);
    EXPECT_EQ(launcher->desknames().size(), 3);
    EXPECT_EQ(StoredIconCount(settings.deskpic), 3);
    EXPECT_EQ(StoredIconCount(openStore()->LoadSettings().deskpic), 3);
}

TEST_F(DeskLauncherTest, RefreshKeepsItsButtonDisabledWhileEventsRunBetweenEntries) {
    addEntries(1, 3);
    std::optional<bool> enabledDuringScan;
    QTimer::singleShot(0, [&] { enabledDuringScan = page->shuaButton()->isEnabled(); });
    page->shuaButton()->click();
    ASSERT_TRUE(enabledDuringScan.has_value());
    EXPECT_FALSE(*enabledDuringScan);
    EXPECT_TRUE(page->shuaButton()->isEnabled());
}

TEST_F(DeskLauncherTest, MarkersPageThroughTenShortcutsAtATime) {
    addEntries(1, 11);
    launcher->LoadDeskPage(false);
    ASSERT_EQ(launcher->markers().size(), 2);
    EXPECT_EQ(stripTexts(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(page->biao()->count(), 10);
    EXPECT_EQ(page->mydesk()->object(launcher->markers()[0])->position, QPoint(171, 6));
    EXPECT_EQ(page->mydesk()->object(launcher->markers()[1])->position, QPoint(195, 6));
    EXPECT_EQ(page->jiaButton()->geometry(), QRect(235, 184, 24, 24));
    EXPECT_EQ(page->shuaButton()->geometry(), QRect(265, 184, 24, 24));

    const QString eleventh = launcher->desknames()[10];
    emit page->mydesk()->pointerEntered(launcher->markers()[1]);
    EXPECT_EQ(launcher->currentPage(), 2);
    EXPECT_EQ(listedNames(), QStringList{eleventh});
    const QImage current = QPixmap(QStringLiteral(":/pictures/page_marker_current.png")).toImage();
    EXPECT_EQ(page->mydesk()->object(launcher->markers()[1])->picture.toImage(), current);
    EXPECT_NE(page->mydesk()->object(launcher->markers()[0])->picture.toImage(), current);

    // Hovering what is not another page's marker changes nothing.
    emit page->mydesk()->pointerEntered(launcher->markers()[1]);
    emit page->mydesk()->pointerEntered(12345);
    EXPECT_EQ(launcher->currentPage(), 2);

    addEntries(12, 20);
    launcher->refresh();
    ASSERT_EQ(launcher->desknames().size(), 20);
    const QString program = desktop + QStringLiteral("/../tool.exe");
    writeFile(program, "#!/bin/sh\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    launcher->addProgram(QFileInfo(program).absoluteFilePath());
    EXPECT_EQ(launcher->desknames().back(), QStringLiteral("tool"));
    ASSERT_EQ(launcher->markers().size(), 3);
    EXPECT_EQ(page->mydesk()->object(launcher->markers()[2])->text, QStringLiteral("3"));
    EXPECT_EQ(page->mydesk()->object(launcher->markers()[0])->position, QPoint(159, 6));
    EXPECT_TRUE(stripTexts().contains(QStringLiteral("加入快捷图标成功")));
    EXPECT_EQ(StoredIconCount(openStore()->LoadSettings().deskpic), 21);
}

TEST_F(DeskLauncherTest, AddingWhatIsListedOrCannotRunShowsTheNameInRedForASecond) {
    const QString entry = addEntry(QStringLiteral("a.desktop"), QStringLiteral("甲"));
    const QString text = desktop + QStringLiteral("/notes.txt");
    writeFile(text, "not a program");
    launcher->LoadDeskPage(false);
    const struct {
        QString file;
        QString message;
    } cases[] = {{entry, QStringLiteral("甲已存在")}, {text, QStringLiteral("notes.txt已存在")}};
    for (const auto& c : cases) {
        launcher->addProgram(c.file);
        const AnimationObject* message = page->mydesk()->object(page->mydesk()->handles().back());
        EXPECT_EQ(message->text, c.message);
        EXPECT_EQ(message->textColor, QColor(255, 0, 0));
        EXPECT_EQ(message->position, QPoint(0, 20));
        EXPECT_EQ(message->lifetimeMs, 1000);
    }
    EXPECT_EQ(launcher->desknames(), QStringList{QStringLiteral("甲")});
}

TEST_F(DeskLauncherTest, AnEmptyDesktopShowsNoMarkersAndCentresTheButtons) {
    launcher->LoadDeskPage(false);
    EXPECT_EQ(page->biao()->count(), 0);
    EXPECT_TRUE(launcher->markers().isEmpty());
    EXPECT_TRUE(stripTexts().isEmpty());
    EXPECT_EQ(page->jiaButton()->geometry(), QRect(195, 184, 24, 24));
    EXPECT_EQ(page->shuaButton()->geometry(), QRect(225, 184, 24, 24));
}

TEST_F(DeskLauncherTest, OpeningAnItemLaunchesItsShortcut) {
    const QString witness = QFileInfo(desktop + QStringLiteral("/../opened")).absoluteFilePath();
    addEntry(QStringLiteral("open.desktop"), QStringLiteral("开"), QStringLiteral("touch ") + witness);
    launcher->LoadDeskPage(false);
    ASSERT_EQ(page->biao()->count(), 1);
    emit page->biao()->itemActivated(page->biao()->item(0));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(witness), 10000);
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
    launcher->LoadDeskPage(false);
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
    launcher->LoadDeskPage(false);
    page->resize(390, 220);
    const QImage shot = page->grab().toImage();
    QDir().mkpath(QStringLiteral(LUMEO_SNAPSHOT_DIR));
    ASSERT_TRUE(shot.save(QStringLiteral(LUMEO_SNAPSHOT_DIR "/desk_page.png")));
    EXPECT_EQ(page->biao()->count(), 10);
    const QPoint stripCorner = page->mydesk()->geometry().topLeft();
    const QPoint markerCentre = stripCorner + QPoint(171 + 10, 6 + 10);
    EXPECT_NE(shot.pixel(markerCentre), shot.pixel(stripCorner + QPoint(10, 16)));
}

}  // namespace
}  // namespace lumeo
