#include "platform/shell_services.h"

#include <gtest/gtest.h>

#include "platform/platform_plugin.h"

namespace lumeo {
namespace {

TEST(ShellServices, TakesTheFirstInstalledCandidateInOrder) {
    constexpr const char* candidates[] = {"gnome-calculator", "kcalc", "galculator"};
    auto installed = [](std::initializer_list<const char*> names) {
        return [names](const QString& program) {
            for (const char* name : names) {
                if (program == QLatin1String(name)) return true;
            }
            return false;
        };
    };
    EXPECT_EQ(FirstInstalledProgram(candidates, installed({"galculator", "kcalc"})), "kcalc");
    EXPECT_EQ(FirstInstalledProgram(candidates, installed({"galculator"})), "galculator");
    EXPECT_EQ(FirstInstalledProgram(candidates, installed({})), "");
}

// A desktop that records what it is asked to start and has only `installed`.
struct StandInDesktop {
    QStringList installed;
    bool fileManager = false;
    QList<QStringList> started;  // program, then its arguments
    Desktop desktop() {
        return {[this](const QString& program) { return installed.contains(program); },
                [this](const QString& program, const QStringList& arguments) {
                    started.append(QStringList{program} + arguments);
                    return true;
                },
                [this] { return fileManager; }};
    }
};

TEST(ShellServices, OnlyWebAddressesReachTheOpenerAsOneEncodedArgument) {
    struct Case {
        const char* address;
        const char* opened;  // null: refused, nothing started
    };
    constexpr Case kCases[] = {
        {"https://lumeo.example.org/", "https://lumeo.example.org/"},
        {"  http://a.test/tv  ", "http://a.test/tv"},
        {"http://a.test/x y>z", "http://a.test/x%20y%3Ez"},
        {"http://a.test/\"a b\"", "http://a.test/%22a%20b%22"},
        {"file:///etc/shadow", nullptr},
        {"javascript:alert(1)", nullptr},
        {"--manual", nullptr},
        {"-http://a.test/", nullptr},
        {"http:///no-host", nullptr},
        {"a.test/page", nullptr},
        {"", nullptr},
        {"   ", nullptr},
    };
    for (const Case& c : kCases) {
        StandInDesktop stand;
        EXPECT_EQ(OpenAddress(QString::fromUtf8(c.address), stand.desktop()), c.opened != nullptr) << c.address;
        if (c.opened == nullptr) {
            EXPECT_TRUE(stand.started.isEmpty()) << c.address;
        } else {
            ASSERT_EQ(stand.started.size(), 1) << c.address;
            EXPECT_EQ(stand.started[0], (QStringList{"xdg-open", c.opened})) << c.address;
        }
    }
}

TEST(ShellServices, SystemToolsStartTheFirstInstalledCandidateOrReportNone) {
    StandInDesktop stand;
    EXPECT_FALSE(OpenControlPanel(stand.desktop()));
    EXPECT_FALSE(OpenTextEditor(stand.desktop()));
    EXPECT_TRUE(stand.started.isEmpty());
    stand.installed = {"kate", "xed", "lxqt-config"};
    EXPECT_TRUE(OpenTextEditor(stand.desktop()));
    EXPECT_TRUE(OpenControlPanel(stand.desktop()));
    EXPECT_EQ(stand.started, (QList<QStringList>{{"kate"}, {"lxqt-config"}}));
}

// Without a file manager the folder openers start nothing and say so by their answer.
TEST(ShellServices, FoldersOpenOnlyWithAFileManager) {
    struct Case {
        QStringList installed;
        bool fileManager;
        bool opened;
    };
    const Case cases[] = {
        {{"xdg-open"}, true, true},
        {{"xdg-open"}, false, false},
        {{}, true, false},
    };
    for (const Case& c : cases) {
        StandInDesktop stand{c.installed, c.fileManager, {}};
        EXPECT_EQ(OpenFolder(QStringLiteral("/tmp"), stand.desktop()), c.opened);
        EXPECT_EQ(OpenComputerFolder(stand.desktop()), c.opened);
        EXPECT_EQ(stand.started.size(), c.opened ? 2 : 0);
    }
}

TEST(ShellServices, AMissingProgramFailsQuietly) {
    EXPECT_FALSE(StartProgram("lumeo-no-such-program-anywhere"));
    EXPECT_FALSE(StartProgram(""));
}

TEST(PlatformPlugin, X11IsChosenOnlyForWaylandWithXWaylandAndNoChoiceMade) {
    struct Case {
        const char* wayland;
        const char* display;
        const char* qpa;
        bool x11;
    };
    constexpr Case cases[] = {
        {"wayland-0", ":0", nullptr, true},    {"wayland-0", ":0", "", true},
        {"wayland-0", ":0", "wayland", false}, {"wayland-0", nullptr, nullptr, false},
        {"wayland-0", "", nullptr, false},     {nullptr, ":0", nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrefersX11Plugin(c.wayland, c.display, c.qpa), c.x11)
            << (c.wayland ? c.wayland : "-") << " " << (c.display ? c.display : "-") << " " << (c.qpa ? c.qpa : "-");
    }
}

TEST(PlatformPlugin, SharedMemoryImagesAreSwitchedOffUnlessTheEnvironmentChose) {
    const char* kVariable = "QT_XCB_NO_MITSHM";
    const QByteArray saved = qgetenv(kVariable);
    const bool wasSet = qEnvironmentVariableIsSet(kVariable);

    qunsetenv(kVariable);
    EXPECT_TRUE(PreferPlainX11Images());
    EXPECT_EQ(qgetenv(kVariable), "1");
    // Once Qt has read it, the programs Lumeo starts do not inherit it.
    ForgetQtStartVariables(false, true);
    EXPECT_FALSE(qEnvironmentVariableIsSet(kVariable));
    for (const char* chosen : {"0", ""}) {
        qputenv(kVariable, chosen);
        EXPECT_FALSE(PreferPlainX11Images());
        ForgetQtStartVariables(false, false);
        EXPECT_EQ(qgetenv(kVariable), chosen);
        EXPECT_TRUE(qEnvironmentVariableIsSet(kVariable));
    }

    if (wasSet) {
        qputenv(kVariable, saved);
    } else {
        qunsetenv(kVariable);
    }
}

}  // namespace
}  // namespace lumeo
