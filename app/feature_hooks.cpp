#include "app/feature_hooks.h"

#include "desk/desk_launcher.h"
#include "weather/weather_feature.h"

namespace lumeo {

void FeatureHooks::LoadDeskPage(bool force) {
    if (deskLauncher_ != nullptr) deskLauncher_->LoadDeskPage(force);
}

void FeatureHooks::OpenSettingsWindow() {
    // The settings window "vomraSet" is not built yet.
}

void FeatureHooks::OpenAboutWindow() {
    // The about window is not built yet.
}

void FeatureHooks::OpenHelp() {
    // The help page is not built yet.
}

void FeatureHooks::StartWeatherFetch() {
    if (weather_ != nullptr) weather_->StartWeatherFetch();
}

void FeatureHooks::StartUpdateCheck() {
    // The update check is not built yet; its worker starts here.
}

}  // namespace lumeo
