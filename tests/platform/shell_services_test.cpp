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

}  // namespace
}  // namespace lumeo
