#pragma once
// What a feature test builds a feature from: the services over a fresh run
// directory with the program's tables made, a pinned clock, the shared state,
// addresses and a network state the test sets, and a stand-in desktop that
// records what it was asked to start. A feature is built from `services()`.

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/clock.h"
#include "state/app_services.h"
#include "tests/store/temp_run_directory.h"

namespace lumeo {

class FeatureServices {
  public:
    explicit FeatureServices(DateTime now) : clock(now) {
        Store store;
        if (run_.OpenStore(store)) store.CreateMissingTables();
    }

    AppServices services() {
        return {.clock = clock,
                .openStore = [this] { return openStore(); },
                .state = state,
                .connected = [this] { return connected; },
                .addresses = addresses,
                .desktop = desktop,
                .mainWindow = mainWindow};
    }

    std::unique_ptr<Store> openStore() const {
        auto store = std::make_unique<Store>();
        run_.OpenStore(*store);
        return store;
    }
    std::string databaseFile() const { return run_.DatabaseFile(); }

    FixedClock clock;
    AppState state;
    Addresses addresses;  // all empty: every network feature off until a test names its server
    bool connected = true;
    QStringList started;  // what the desktop was asked to start, one "program arguments" line each
    Desktop desktop{[](const QString&) { return true; },
                    [this](const QString& program, const QStringList& arguments) {
                        started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
                        return true;
                    },
                    [] { return true; }};
    QWidget* mainWindow = nullptr;  // where the feature places its windows beside; none by default

  private:
    TempRunDirectory run_;
};

}  // namespace lumeo
