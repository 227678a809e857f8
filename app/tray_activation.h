#pragma once
// What a click on the tray icon does. A left click (a host's Activate) shows
// the panel, or hides it when shown. A double-click must not undo its own
// first click: an XEmbed tray reports it as a click and then a double-click,
// a StatusNotifierItem host (swaybar) as two Activate calls.

#include <chrono>
#include <optional>

namespace lumeo {

enum class TrayEvent;

// Whether `event` toggles the panel, given the time since the last toggle
// (none yet: nullopt) and the desktop's double-click interval.
bool TrayEventToggles(TrayEvent event, std::optional<std::chrono::milliseconds> sinceLastToggle,
                      std::chrono::milliseconds doubleClickInterval);

}  // namespace lumeo
