#pragma once
// Repainting the today panel from the current settings after they were saved.

namespace lumeo {

struct AppState;

// The background picture and the colours of the panel's texts (with the
// Saturday and Sunday rule) from `state.settings`, at once, and weathercolour
// for the weather text when there is one: both follow the settings signal.
void ApplySettingsToPanel(AppState& state);

}  // namespace lumeo
