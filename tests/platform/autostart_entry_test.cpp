#include "platform/autostart_entry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "platform/application_id.h"
#include "tests/support/temp_dir.h"

// Qt's keyword macro `signals` would rename a field in GIO's headers.
#undef signals
#include <gio/gdesktopappinfo.h>

namespace lumeo {
namespace {

// XDG_CONFIG_HOME set to `value` for the life of the object.
class ConfigHome {
  public:
    explicit ConfigHome(const QByteArray& value)
        : hadValue_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), saved_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", value);
    }
    ~ConfigHome() {
        if (hadValue_) {
            qputenv("XDG_CONFIG_HOME", saved_);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }

  private:
    bool hadValue_;
    QByteArray saved_;
};

TEST(AutostartEntry, LivesInTheConfigHomeOrInDotConfigAndIsNamedAfterTheApplicationId) {
    {
        const ConfigHome home("/tmp/config-of-a-test");
        EXPECT_EQ(AutostartEntryFile(),
                  QStringLiteral("/tmp/config-of-a-test/autostart/") + QLatin1String(kApplicationId) + ".desktop");
    }
    for (const QByteArray& notAbsolute : {QByteArray(), QByteArray("relative/config")}) {
        const ConfigHome home(notAbsolute);
        EXPECT_EQ(AutostartFolder(), QDir::homePath() + "/.config/autostart");
    }
}

TEST(AutostartEntry, ExecQuotesThePathAsDesktopEntriesRequire) {
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/lumeo", R"("/usr/bin/lumeo")"},
        {"/opt/my apps/lumeo", R"("/opt/my apps/lumeo")"},
        {R"(/opt/say "hi"/lumeo)", R"("/opt/say \\"hi\\"/lumeo")"},
        {"/opt/$HOME/`x`/lumeo", R"("/opt/\\$HOME/\\`x\\`/lumeo")"},
        {R"(/opt/back\slash/lumeo)", R"("/opt/back\\\\slash/lumeo")"},
        {"/opt/100%/lumeo", R"("/opt/100%%/lumeo")"},
        {"/opt/two\nlines/lumeo", R"("/opt/two\nlines/lumeo")"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExecArgument(QString::fromUtf8(c.path)), c.exec) << c.path;
}

TEST(AutostartEntry, CreatesTheFolderAndEntryOnceAndRemovesIt) {
    const test_support::TempDir dir;
    const ConfigHome home(QByteArray::fromStdString(dir.str() + "/fresh/config"));
    const QString entry = AutostartEntryFile();

    EXPECT_TRUE(RemoveAutostartEntry());  // nothing there: nothing to do
    EXPECT_FALSE(AutostartEntryExists());
    ASSERT_TRUE(CreateAutostartEntry("/usr/bin/lumeo"));
    EXPECT_TRUE(AutostartEntryExists());
    QFile written(entry);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), AutostartEntryText("/usr/bin/lumeo"));
    EXPECT_TRUE(AutostartEntryText("/usr/bin/lumeo").contains("\nExec=\"/usr/bin/lumeo\"\n"));
    EXPECT_TRUE(AutostartEntryText("/usr/bin/lumeo").contains("\nTryExec=/usr/bin/lumeo\n"));

    // An entry that is already there is the user's: it stays as it is.
    ASSERT_TRUE(CreateAutostartEntry("/somewhere/else/lumeo"));
    EXPECT_EQ(written.size(), AutostartEntryText("/usr/bin/lumeo").toUtf8().size());

    EXPECT_TRUE(RemoveAutostartEntry());
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(AutostartEntryExists());
}

TEST(AutostartEntry, AFolderThatCannotBeMadeIsAFailure) {
    const test_support::TempDir dir;
    std::ofstream(dir.str() + "/file") << "in the way";
    const ConfigHome home(QByteArray::fromStdString(dir.str() + "/file"));
    EXPECT_FALSE(CreateAutostartEntry("/usr/bin/lumeo"));
}

// Starts a desktop entry with GIO, as a desktop session starts its autostart entries.
bool LaunchAsTheDesktopDoes(const QString& entryFile) {
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(entryFile).constData());
    if (info == nullptr) return false;
    const bool started = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, nullptr);
    g_object_unref(info);
    return started;
}

// The entry starts the very file, however its path is spelled: blanks, quotes,
// a dollar sign and a backslash. (A "%" is written as the entry format wants
// it, "%%", but GIO looks for the program before it reads field codes and so
// cannot start such a path at all.)
TEST(AutostartEntry, TheDesktopStartsTheProgramAtAnAwkwardPath) {
    const test_support::TempDir dir;
    const ConfigHome home(QByteArray::fromStdString(dir.str() + "/config"));
    const std::filesystem::path folder = dir.path() / R"(it's "my" $HOME\dir)";
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = folder / "run me";
    std::ofstream(program) << "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    ASSERT_TRUE(CreateAutostartEntry(QString::fromStdString(program.string())));
    ASSERT_TRUE(LaunchAsTheDesktopDoes(AutostartEntryFile()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(folder / "started"); }, 10000));

    // Once the program is gone, its entry's TryExec makes the desktop skip it.
    std::filesystem::remove(program);
    EXPECT_FALSE(LaunchAsTheDesktopDoes(AutostartEntryFile()));
}

TEST(WindowsStartupFolder, FollowsTheTwoProfileLayouts) {
    EXPECT_EQ(WindowsStartupFolder("C:\\ProgramData"),
              "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Startup");
    EXPECT_EQ(WindowsStartupFolder("C:\\Documents and Settings\\All Users"),
              "C:\\Documents and Settings\\All Users\\「开始」菜单\\程序\\启动");
    EXPECT_EQ(WindowsStartupLink("D:\\ProgramData"),
              "D:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Startup\\Lumeo.lnk");
}

}  // namespace
}  // namespace lumeo
