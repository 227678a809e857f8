#include "platform/gio_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace lumeo {
namespace {

constexpr char kGioSoname[] = "libgio-2.0.so.0";

template <typename Call>
bool Resolve(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

// The library stays loaded for the rest of the run: GIO registers types that
// cannot be unregistered.
const GioLibrary* Load() {
    void* library = dlopen(kGioSoname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "Lumeo: %s\n", dlerror());
        return nullptr;
    }
    static GioLibrary gio;
    const bool complete = Resolve(library, "g_desktop_app_info_new_from_keyfile", gio.desktopAppInfoNewFromKeyfile) &&
                          Resolve(library, "g_app_info_get_commandline", gio.appInfoGetCommandline) &&
                          Resolve(library, "g_app_info_launch", gio.appInfoLaunch) &&
                          Resolve(library, "g_app_info_launch_default_for_uri", gio.appInfoLaunchDefaultForUri) &&
                          Resolve(library, "g_app_info_get_default_for_type", gio.appInfoGetDefaultForType) &&
                          Resolve(library, "g_object_unref", gio.objectUnref);
    if (!complete) {
        std::fprintf(stderr, "Lumeo: %s lacks a call the desk launcher needs\n", kGioSoname);
        return nullptr;
    }
    return &gio;
}

}  // namespace

const GioLibrary* Gio() {
    static const GioLibrary* const gio = Load();
    return gio;
}

}  // namespace lumeo
