#pragma once
// A started application over a temporary run directory, with the clock pinned,
// whose main window the tests drive through its handlers.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_instance.h"
#include "app/application.h"
#include "app/main_window.h"
#include "platform/clock.h"
#include "store/store.h"
#include "tests/support/temp_dir.h"

namespace lumeo {

// data/lumeo.ini lines that keep every network feature off: both weather
// sources and the update check. A test that writes its own file starts with them.
inline constexpr char kOfflineAddresses[] =
    "[Addresses]\nWeatherServerUrl=\nForecastApiUrl=\nGeocodingApiUrl=\nUpdateBaseUrl=\n";

class MainWindowTest : public ::testing::Test {
  protected:
    // Files a test puts into the data directory before the program starts.
    virtual void WriteDataFiles(const std::string& dataDirectory) {
        std::ofstream(dataDirectory + "lumeo.ini") << kOfflineAddresses;
    }

    void SetUp() override {
        instance_ = std::make_unique<AppInstance>(FileVersionInfo{LUMEO_VERSION});
        instance_->InitPaths(dir_.str(), dir_.str() + "/lumeo");
        instance_->CreateDataDirectory();
        WriteDataFiles(instance_->DataDirectory());
        application_ = std::make_unique<Application>(*instance_, clock);
        ASSERT_EQ(application_->StartProgram(), 0);
        window = application_->mainWindow();
    }

    QTimer* timer(const char* name) const { return window->findChild<QTimer*>(QString::fromUtf8(name)); }
    // The feature of type T the main window built and wired.
    template <typename T>
    T* feature() const {
        return window->findChild<T*>();
    }
    static QSize screenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }
    AppState& state() { return application_->state(); }
    std::string databaseFile() const { return instance_->DatabaseFile(); }
    Application& application() const { return *application_; }
    QString iniPath() const { return QString::fromStdString(instance_->DataDirectory()) + "lumeo.ini"; }
    std::unique_ptr<Store> openStore() const { return application_->OpenStore(); }

    FixedClock clock{MakeDateTime(2014, 10, 2, 13, 5, 9)};
    MainWindow* window = nullptr;

  private:
    test_support::TempDir dir_;
    std::unique_ptr<AppInstance> instance_;
    std::unique_ptr<Application> application_;
};

}  // namespace lumeo
