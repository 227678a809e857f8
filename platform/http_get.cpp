#include "platform/http_get.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "platform/http_module.h"
#include "platform/safe_link.h"

namespace lumeo {
namespace {

// The network module beside an installed program (its place relative to the
// program's folder), then where the build made it.
std::string ModuleNextToProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (program.parent_path() / LUMEO_HTTP_MODULE_FROM_PROGRAM).lexically_normal().string();
}

struct LoadedModule {
    HttpModuleGet get = nullptr;
    QString failure;  // why the module cannot be used, when `get` is null
};

// Loaded once, by the first fetch (from any thread), and kept for the run.
LoadedModule Load() {
    LoadedModule loaded;
    void* module = nullptr;
    for (const std::string& path : {ModuleNextToProgram(), std::string(LUMEO_HTTP_MODULE_BUILT)}) {
        if (path.empty() || !std::filesystem::is_regular_file(path)) continue;
        module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) loaded.failure = QString::fromLocal8Bit(dlerror());
        break;
    }
    if (module == nullptr) {
        if (loaded.failure.isEmpty()) loaded.failure = QStringLiteral("the network module is not installed");
        return loaded;
    }
    loaded.get = reinterpret_cast<HttpModuleGet>(dlsym(module, kHttpModuleGet));
    if (loaded.get == nullptr) loaded.failure = QStringLiteral("the network module lacks its fetch");
    return loaded;
}

}  // namespace

HttpResponse HttpGet(const QUrl& url, const HttpGetLimits& limits, const std::atomic<bool>* stop) {
    static const LoadedModule module = Load();
    HttpResponse response;
    if (module.get == nullptr) {
        response.failure = module.failure;
        return response;
    }
    module.get(url, limits, stop, &OpensInBrowser, response);
    return response;
}

}  // namespace lumeo
