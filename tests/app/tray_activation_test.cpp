#include "app/tray_activation.h"

#include <gtest/gtest.h>

#include "platform/tray_icon.h"

namespace lumeo {
namespace {

using std::chrono::milliseconds;

TEST(TrayActivation, AClickTogglesOnceWhateverTheHostMakesOfADoubleClick) {
    const milliseconds interval(400);
    const struct {
        TrayEvent event;
        std::optional<milliseconds> sinceLastToggle;
        bool toggles;
    } cases[] = {
        {TrayEvent::LeftRelease, std::nullopt, true},       // the first click ever
        {TrayEvent::LeftRelease, milliseconds(401), true},  // a click of its own
        {TrayEvent::LeftRelease, milliseconds(150), false}, // a second Activate of one double-click (swaybar)
        {TrayEvent::LeftRelease, milliseconds(400), false},
        {TrayEvent::LeftDoubleClick, milliseconds(150), false},  // XEmbed: its first click has toggled
        {TrayEvent::LeftDoubleClick, std::nullopt, false},
        {TrayEvent::RightRelease, std::nullopt, false},  // the menu
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrayEventToggles(c.event, c.sinceLastToggle, interval), c.toggles)
            << static_cast<int>(c.event) << " after " << (c.sinceLastToggle ? c.sinceLastToggle->count() : -1);
    }
}

}  // namespace
}  // namespace lumeo
