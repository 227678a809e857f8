/*
 * Tests two helpers that read a display environment of four strings, passed in the order platform
 * request, X display, Wayland display name and runtime folder. WaylandSocketPath builds the
 * Wayland socket path from the last two. FindsWindowSystem takes the same four strings plus a
 * callback that says whether a path is a socket. It answers whether the requested platform, or the
 * default one, can reach a window system.
 */
#include "platform/display_session.h"

#include <gtest/gtest.h>

#include <set>

namespace lumeo {
namespace {

TEST(DisplaySession, WaylandSocketIsNamedInTheRuntimeFolderOrAbsolute) {
    struct Case {
        const char* wayland;
        const char* runtime;
        const char* socket;
    };
    // A relative name goes under the runtime folder. A null or empty name means wayland-0. An
    // absolute name is used unchanged, even with no runtime folder. A relative name with a null or
    // empty runtime folder gives an empty path.
    constexpr Case cases[] = {
        {"wayland-1", "/run/user/1000", "/run/user/1000/wayland-1"},
        {nullptr, "/run/user/1000", "/run/user/1000/wayland-0"},
        {"", "/run/user/1000", "/run/user/1000/wayland-0"},
        {"/tmp/compositor.sock", nullptr, "/tmp/compositor.sock"},
        {"wayland-0", nullptr, ""},
        {"wayland-0", "", ""},
    };
    for (const Case& c : cases) {
        // The first two fields are null here because only the Wayland name and runtime folder
        // should affect the socket path.
        EXPECT_EQ(WaylandSocketPath({nullptr, nullptr, c.wayland, c.runtime}), c.socket)
            << (c.wayland ? c.wayland : "-") << " " << (c.runtime ? c.runtime : "-");
    }
}

TEST(DisplaySession, AWindowSystemIsFoundOnlyWhereThePluginCanReachOne) {
    const std::set<std::string> sockets = {"/run/user/1000/wayland-0"};
    // Only the one path in `sockets` passes the check, so any case whose socket resolves elsewhere
    // cannot reach Wayland.
    const auto isSocket = [&sockets](const std::string& path) { return sockets.contains(path); };
    struct Case {
        const char* qpa;
        const char* display;
        const char* wayland;
        const char* runtime;
        bool found;
    };
    // The platform request is a semicolon-separated list tried in order. offscreen, minimal and
    // vnc succeed with nothing else set. An explicit xcb or wayland request needs its own system:
    // xcb fails on a Wayland-only session. The list "wayland;xcb" falls through to X11. A bare ";"
    // names no platform, so nothing is found.
    constexpr Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, false},               // a console or a service: nothing
        {"", "", "", "", false},                                   // empty values are unset
        {nullptr, ":0", nullptr, nullptr, true},                   // X11
        {nullptr, nullptr, "wayland-0", "/run/user/1000", true},   // Wayland
        {nullptr, nullptr, nullptr, "/run/user/1000", true},       // Wayland's default socket
        {nullptr, nullptr, "wayland-1", "/run/user/1000", false},  // named socket missing
        {nullptr, nullptr, "wayland-0", "/run/user/1001", false},  // no socket there
        {"offscreen", nullptr, nullptr, nullptr, true},            // the tests
        {"minimal", nullptr, nullptr, nullptr, true},
        {"vnc:size=800x600", nullptr, nullptr, nullptr, true},
        {"xcb", nullptr, "wayland-0", "/run/user/1000", false},  // X11 asked, no X display
        {"xcb", ":1", nullptr, nullptr, true},
        {"wayland", ":0", nullptr, nullptr, false},     // Wayland asked, no socket
        {"wayland;xcb", ":0", nullptr, nullptr, true},  // the second choice reaches X11
        {"wayland-egl", nullptr, nullptr, "/run/user/1000", true},
        {";", nullptr, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindsWindowSystem({c.qpa, c.display, c.wayland, c.runtime}, isSocket), c.found)
            << (c.qpa ? c.qpa : "-") << " " << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-")
            << " " << (c.runtime ? c.runtime : "-");
    }
}

}  // namespace
}  // namespace lumeo
