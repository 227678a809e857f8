#pragma once
// What a feature is built from: the program's shared services, filled in once
// by the main window (tests fill their own over a temporary run directory and
// a pinned clock). A feature keeps what it needs, owns its timers and its
// background runner, and takes the main window only to place its own windows
// beside it, never as the owner of anything it makes.

#include <QWidget>
#include <functional>

#include "platform/shell_services.h"
#include "state/app_state.h"
#include "state/web_addresses.h"
#include "store/store_opener.h"

namespace lumeo {

class Clock;

struct AppServices {
    const Clock& clock;               // every "now" of the features
    StoreOpener openStore;            // a store of the caller's own, from any thread
    AppState& state;                  // the settings and what the windows share; UI thread only
    std::function<bool()> connected;  // whether the machine is connected, asked from any thread
    const Addresses& addresses;       // data/lumeo.ini's [Addresses], as read at start
    const Desktop& desktop;           // how programs and addresses are opened; tests put stand-ins here
    QWidget* mainWindow = nullptr;    // the panel, for placing a feature's windows beside it; may be null
};

}  // namespace lumeo
