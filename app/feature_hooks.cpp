#include "app/feature_hooks.h"

#include "desk/desk_launcher.h"
#include "updates/update_messages.h"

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
    // The weather fetch is not built yet; its worker starts here.
}

void FeatureHooks::StartUpdateCheck() {
    if (updateMessages_ != nullptr) updateMessages_->startCheck();
}

}  // namespace lumeo
