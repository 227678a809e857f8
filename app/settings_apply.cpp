#include "app/settings_apply.h"

#include "state/app_state.h"

namespace lumeo {

void ApplySettingsToPanel(AppState& state) {
    // The today panel and the weather display listen for this signal and re-apply their looks.
    emit state.settingsSignal.changed();
}

}  // namespace lumeo
