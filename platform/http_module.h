#pragma once
// What the program and its network module (liblumeo_http.so, http_module.cpp)
// agree on: the module's one call, found by name once the module is loaded.

#include <QUrl>
#include <atomic>

#include "platform/http_get.h"

namespace lumeo {

// Fetches `url` within `limits` into `response`; `allowed` says which
// addresses, the first and each redirect's, may be fetched at all.
using HttpModuleGet = void (*)(const QUrl& url, const HttpGetLimits& limits, const std::atomic<bool>* stop,
                               bool (*allowed)(const QUrl&), HttpResponse& response);

inline constexpr char kHttpModuleGet[] = "lumeo_http_get";

}  // namespace lumeo
