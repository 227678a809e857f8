#pragma once
// The main window's hooks into features whose windows and workers come with
// their own parts of the program. Each body says what is still missing.

namespace lumeo {

class DeskLauncher;
class UpdateMessages;

class FeatureHooks {
  public:
    void AttachDeskLauncher(DeskLauncher* launcher) { deskLauncher_ = launcher; }
    void AttachUpdateMessages(UpdateMessages* messages) { updateMessages_ = messages; }
    void LoadDeskPage(bool force);
    void OpenSettingsWindow();
    void OpenAboutWindow();
    void OpenHelp();
    void StartWeatherFetch();
    void StartUpdateCheck();

  private:
    DeskLauncher* deskLauncher_ = nullptr;
    UpdateMessages* updateMessages_ = nullptr;
};

}  // namespace lumeo
