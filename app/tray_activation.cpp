#include "app/tray_activation.h"

#include "platform/tray_icon.h"

namespace lumeo {

bool TrayEventToggles(TrayEvent event, std::optional<std::chrono::milliseconds> sinceLastToggle,
                      std::chrono::milliseconds doubleClickInterval) {
    if (event != TrayEvent::LeftRelease) return false;  // a double-click's first click has toggled
    return !sinceLastToggle.has_value() || *sinceLastToggle > doubleClickInterval;
}

}  // namespace lumeo
