#pragma once
// GIO's calls that read and launch desktop entries, loaded on first use: only
// the desk launcher needs them, and linking GIO would load and relocate it,
// GObject and five more libraries at every start. The types of the calls come
// from GIO's own headers, so a call cannot be made with the wrong signature.

// Qt's keyword macro `signals` would rename a field in GIO's headers.
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace lumeo {

struct GioLibrary {
    decltype(&g_desktop_app_info_new_from_keyfile) desktopAppInfoNewFromKeyfile;
    decltype(&g_app_info_get_commandline) appInfoGetCommandline;
    decltype(&g_app_info_launch) appInfoLaunch;
    decltype(&g_app_info_launch_default_for_uri) appInfoLaunchDefaultForUri;
    decltype(&g_app_info_get_default_for_type) appInfoGetDefaultForType;
    decltype(&g_object_unref) objectUnref;
};

// GIO's calls, loaded once (from any thread); nullptr when the library or one
// of its calls is missing.
const GioLibrary* Gio();

// A desktop entry's application as the interface its calls take; the cast
// GIO's G_APP_INFO macro would check, without linking GObject's type system.
inline GAppInfo* AsAppInfo(GDesktopAppInfo* info) {
    return reinterpret_cast<GAppInfo*>(info);
}

}  // namespace lumeo
