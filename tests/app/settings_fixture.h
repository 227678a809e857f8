#pragma once
// The started application of MainWindowTest with the user's configuration
// folder (XDG_CONFIG_HOME, where the autostart entry goes) in a temporary
// folder, and a second store over the program's database to read back what a
// window stored.

#include <QFile>
#include <QPushButton>
#include <memory>
#include <string>

#include "app/settings_window.h"
#include "platform/autostart_entry.h"
#include "platform/picture_button.h"
#include "store/store.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/temp_dir.h"

namespace lumeo {

class SettingsTest : public MainWindowTest {
  protected:
    void WriteDataFiles(const std::string& dataDirectory) override {
        MainWindowTest::WriteDataFiles(dataDirectory);  // a saved city asks no server
        runDirectory_ = dataDirectory.substr(0, dataDirectory.size() - std::string("data/").size());
    }

    void SetUp() override {
        hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(configHome.str()));
        MainWindowTest::SetUp();
    }

    void TearDown() override {
        if (hadConfigHome_) {
            qputenv("XDG_CONFIG_HOME", savedConfigHome_);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }

    std::unique_ptr<Store> OpenStore() const {
        auto store = std::make_unique<Store>();
        store->InitPaths(runDirectory_, ExecutablePath());
        store->Open();
        return store;
    }
    AppSettings StoredSettings() const { return OpenStore()->LoadSettings(); }
    std::string ExecutablePath() const { return runDirectory_ + "lumeo"; }

    // The settings window as the settings button opens it.
    SettingsWindow* OpenSettingsWindow() {
        window->buttonOfTag(17)->click();
        return window->findChild<SettingsWindow*>();
    }

    test_support::TempDir configHome;

  private:
    std::string runDirectory_;
    bool hadConfigHome_ = false;
    QByteArray savedConfigHome_;
};

}  // namespace lumeo
