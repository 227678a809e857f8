/*
 * Tests reading desktop launchers and opening shortcut targets in the folder the DeskTest fixture
 * gives as `desktop`. It checks which entries yield a shortcut and, when one doesn't, which
 * EntryProblem tells why. It also checks the working directory a launched program starts in.
 * Launches run apart from the test, so each is checked by polling with WaitUntil for a file the
 * started command creates.
 */
#include "platform/desktop_entries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tests/desk/desk_fixture.h"

namespace lumeo {
namespace {

using DesktopEntriesTest = DeskTest;

// UserDesktopFolder must agree with the folder the fixture set up as the user's desktop.
TEST_F(DesktopEntriesTest, DesktopFolderComesFromTheUsersDirectoryList) {
    EXPECT_EQ(UserDesktopFolder(), desktop);
}

TEST_F(DesktopEntriesTest, ReadsLaunchersAndLinksAndTellsWhyOthersCannotRun) {
    using enum EntryProblem;
    struct Case {
        const char* file;
        const char* content;
        const char* name;  // null: skipped
        const char* icon;
        EntryProblem problem;
    };
    // The zh_CN name wins over Name, the target is the entry file's own path and not its Exec, and
    // a missing Icon gives an empty one. Hidden entries, an absent or unfound Exec or TryExec
    // program, directories and files without a [Desktop Entry] group give no shortcut.
    const Case cases[] = {
        {"chinese.desktop",
         "[Desktop Entry]\nType=Application\nName=Files\nName[zh_CN]=文件\nExec=true %U\nIcon=folder\n", "文件",
         "folder", None},
        {"plain.desktop", "[Desktop Entry]\nType=Application\nName=Plain\nExec=/bin/true\n", "Plain", "", None},
        {"quoted.desktop", "[Desktop Entry]\nType=Application\nName=Quoted\nExec=\"/bin/true\" --x\n", "Quoted", "",
         None},
        {"link.desktop", "[Desktop Entry]\nType=Link\nName=Home page\nURL=http://127.0.0.1/\nIcon=/x/y.png\n",
         "Home page", "/x/y.png", None},
        {"hidden.desktop", "[Desktop Entry]\nType=Application\nName=H\nExec=true\nHidden=true\n", nullptr, nullptr,
         Hidden},
        {"noexec.desktop", "[Desktop Entry]\nType=Application\nName=N\n", nullptr, nullptr, ProgramMissing},
        {"missing.desktop", "[Desktop Entry]\nType=Application\nName=M\nExec=no-such-program-anywhere\n", nullptr,
         nullptr, ProgramMissing},
        {"tryexec.desktop",
         "[Desktop Entry]\nType=Application\nName=T\nExec=true\nTryExec=no-such-program-anywhere\n", nullptr,
         nullptr, ProgramMissing},
        {"folder.desktop", "[Desktop Entry]\nType=Directory\nName=D\n", nullptr, nullptr, NotLaunchable},
        {"garbage.desktop",
         "\x7f"
         "ELF\x01\x02\x00\xff\xfe garbage",
         nullptr, nullptr, NotAnEntry},
        {"nogroup.desktop", "Name=X\nExec=true\n", nullptr, nullptr, NotAnEntry},
    };
    for (const Case& c : cases) {
        const QString path = desktop + QLatin1Char('/') + QLatin1String(c.file);
        writeFile(path, QByteArray(c.content));
        const EntryRead read = ReadDesktopEntry(path);
        EXPECT_EQ(read.problem, c.problem) << c.file;
        // ShortcutOf must agree with ReadDesktopEntry on whether a shortcut exists.
        EXPECT_EQ(ShortcutOf(path).has_value(), read.shortcut.has_value()) << c.file;
        ASSERT_EQ(read.shortcut.has_value(), c.name != nullptr) << c.file;
        if (!read.shortcut) continue;
        EXPECT_EQ(read.shortcut->name, QString::fromUtf8(c.name)) << c.file;
        EXPECT_EQ(read.shortcut->target, path) << c.file;
        EXPECT_EQ(read.shortcut->icon, QString::fromUtf8(c.icon)) << c.file;
    }
    // A file that does not exist is Unreadable, not NotAnEntry.
    EXPECT_EQ(ReadDesktopEntry(desktop + QStringLiteral("/absent.desktop")).problem, EntryProblem::Unreadable);
    // Every written file is listed, including those that cannot run, while the absent one was
    // never written.
    EXPECT_EQ(DesktopEntryFiles(desktop).size(), std::size(cases));
}

TEST_F(DesktopEntriesTest, LaunchingAnEntryRunsItsProgram) {
    // The witness lies beside the desktop folder, not in it, and touch gets its absolute path.
    const QString witness = desktop + QStringLiteral("/../launched");
    const QString entry = addEntry(QStringLiteral("touch.desktop"), QStringLiteral("T"),
                                   QStringLiteral("touch ") + QFileInfo(witness).absoluteFilePath());
    ASSERT_TRUE(OpenShortcutTarget(entry));
    EXPECT_TRUE(test_support::WaitUntil([&] { return QFile::exists(witness); }, 10000));
    // Opening a file that does not exist fails at once.
    EXPECT_FALSE(OpenShortcutTarget(desktop + QStringLiteral("/absent.desktop")));
}

// Not in the program's own folder: launchers and programs start in the home folder unless the launcher names one.
TEST_F(DesktopEntriesTest, ProgramsStartInTheHomeFolderUnlessTheLauncherSetsPath) {
    // Each launch runs a relative touch, whose file lands in the working directory and so shows
    // where the launch started.
    const QString home = QDir::homePath();
    const QString program = desktop + QStringLiteral("/write-here.sh");
    writeFile(program, "#!/bin/sh\ntouch program-started-here\n");
    // Only an owner-executable script can be started directly as a program.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(OpenShortcutTarget(program));
    EXPECT_TRUE(test_support::WaitUntil([&] { return QFile::exists(home + QStringLiteral("/program-started-here")); },
                                        10000));

    const QString plain = addEntry(QStringLiteral("plain.desktop"), QStringLiteral("P"),
                                   QStringLiteral("touch entry-started-here"));
    ASSERT_TRUE(OpenShortcutTarget(plain));
    EXPECT_TRUE(test_support::WaitUntil([&] { return QFile::exists(home + QStringLiteral("/entry-started-here")); },
                                        10000));

    const QString withPath = desktop + QStringLiteral("/path.desktop");
    // A Path key moves the start to the desktop folder, so the file appears there and not in home.
    writeFile(withPath, ("[Desktop Entry]\nType=Application\nName=W\nExec=touch started-in-path\nPath=" +
                         desktop + "\n")
                            .toUtf8());
    ASSERT_TRUE(OpenShortcutTarget(withPath));
    EXPECT_TRUE(test_support::WaitUntil([&] { return QFile::exists(desktop + QStringLiteral("/started-in-path")); },
                                        10000));
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/started-in-path")));
}

}  // namespace
}  // namespace lumeo
