#pragma once
// Repainting the today panel from the current settings after they were saved.

#include <functional>

#include "platform/colorref.h"

namespace lumeo {

struct AppState;

// Gives the weather text object, when the weather feature has made one, its new colour.
using WeatherTextRecolour = std::function<void(ColorRef weathercolour)>;

// The background picture and the colours of the panel's texts (with the
// Saturday and Sunday rule) from `state.settings`, at once; the weather text
// gets weathercolour through `recolourWeatherText` when one is given.
void ApplySettingsToPanel(AppState& state, const WeatherTextRecolour& recolourWeatherText = {});

}  // namespace lumeo
