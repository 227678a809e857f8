#include "platform/desktop_entries.h"

#include <QFile>
#include <QFileInfo>

#include "tests/desk/desk_fixture.h"

namespace lumeo {
namespace {

using DesktopEntriesTest = DeskTest;

TEST_F(DesktopEntriesTest, DesktopFolderComesFromTheUsersDirectoryList) {
    EXPECT_EQ(UserDesktopFolder(), desktop);
}

TEST_F(DesktopEntriesTest, ReadsLaunchersAndLinksAndSkipsWhatCannotRun) {
    struct Case {
        const char* file;
        const char* content;
        const char* name;  // null: skipped
        const char* icon;
    };
    const Case cases[] = {
        {"chinese.desktop",
         "[Desktop Entry]\nType=Application\nName=Files\nName[zh_CN]=文件\nExec=true %U\nIcon=folder\n", "文件",
         "folder"},
        {"plain.desktop", "[Desktop Entry]\nType=Application\nName=Plain\nExec=/bin/true\n", "Plain", ""},
        {"quoted.desktop", "[Desktop Entry]\nType=Application\nName=Quoted\nExec=\"/bin/true\" --x\n", "Quoted", ""},
        {"link.desktop", "[Desktop Entry]\nType=Link\nName=Home page\nURL=http://127.0.0.1/\nIcon=/x/y.png\n",
         "Home page", "/x/y.png"},
        {"hidden.desktop", "[Desktop Entry]\nType=Application\nName=H\nExec=true\nHidden=true\n", nullptr, nullptr},
        {"noexec.desktop", "[Desktop Entry]\nType=Application\nName=N\n", nullptr, nullptr},
        {"missing.desktop", "[Desktop Entry]\nType=Application\nName=M\nExec=no-such-program-anywhere\n", nullptr,
         nullptr},
        {"tryexec.desktop", "[Desktop Entry]\nType=Application\nName=T\nExec=true\nTryExec=no-such-program-anywhere\n",
         nullptr, nullptr},
        {"folder.desktop", "[Desktop Entry]\nType=Directory\nName=D\n", nullptr, nullptr},
        {"garbage.desktop",
         "\x7f"
         "ELF\x01\x02\x00\xff\xfe garbage",
         nullptr, nullptr},
        {"nogroup.desktop", "Name=X\nExec=true\n", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const QString path = desktop + QLatin1Char('/') + QLatin1String(c.file);
        writeFile(path, QByteArray(c.content));
        const std::optional<DesktopShortcut> shortcut = ShortcutOf(path);
        ASSERT_EQ(shortcut.has_value(), c.name != nullptr) << c.file;
        if (!shortcut) continue;
        EXPECT_EQ(shortcut->name, QString::fromUtf8(c.name)) << c.file;
        EXPECT_EQ(shortcut->target, path) << c.file;
        EXPECT_EQ(shortcut->icon, QString::fromUtf8(c.icon)) << c.file;
    }
    EXPECT_EQ(ShortcutOf(desktop + QStringLiteral("/absent.desktop")), std::nullopt);
    EXPECT_EQ(DesktopEntryFiles(desktop).size(), std::size(cases));
}

TEST_F(DesktopEntriesTest, LaunchingAnEntryRunsItsProgram) {
    const QString witness = desktop + QStringLiteral("/../launched");
    const QString entry = addEntry(QStringLiteral("touch.desktop"), QStringLiteral("T"),
                                   QStringLiteral("touch ") + QFileInfo(witness).absoluteFilePath());
    ASSERT_TRUE(OpenShortcutTarget(entry));
    EXPECT_TRUE(test_support::WaitUntil([&] { return QFile::exists(witness); }, 10000));
    EXPECT_FALSE(OpenShortcutTarget(desktop + QStringLiteral("/absent.desktop")));
}

TEST_F(DesktopEntriesTest, AProgramStartsInItsOwnFolder) {
    const QString program = desktop + QStringLiteral("/write-here.sh");
    writeFile(program, "#!/bin/sh\ntouch started-here\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(OpenShortcutTarget(program));
    EXPECT_TRUE(test_support::WaitUntil([&] { return QFile::exists(desktop + QStringLiteral("/started-here")); }, 10000));
}

}  // namespace
}  // namespace lumeo
