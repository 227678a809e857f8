#include "app/settings_apply.h"

#include "platform/app_state.h"

namespace lumeo {

void ApplySettingsToPanel(AppState& state, const WeatherTextRecolour& recolourWeatherText) {
    // The today panel listens for this signal and re-applies its backdrop and colours.
    emit state.settingsSignal.changed();
    if (recolourWeatherText) recolourWeatherText(state.settings.weathercolour);
}

}  // namespace lumeo
