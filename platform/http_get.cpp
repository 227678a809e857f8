#include "platform/http_get.h"

#include <dlfcn.h>

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <filesystem>
#include <string>

#include "platform/http_module.h"
#include "platform/http_module_print.h"
#include "platform/regular_file.h"
#include "platform/safe_link.h"

namespace lumeo {
namespace {

Q_LOGGING_CATEGORY(lcHttp, "lumeo.http")

// The network module beside the program, at the same place relative to the
// program's folder in the build as once installed. Tests, whose programs live
// elsewhere, name the module in LUMEO_HTTP_MODULE; either way only the module
// built with this program is loaded (ModuleProblem).
std::string ModulePath() {
    const QByteArray named = qgetenv("LUMEO_HTTP_MODULE");
    if (!named.isEmpty()) return named.toStdString();
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (program.parent_path() / LUMEO_HTTP_MODULE_FROM_PROGRAM).lexically_normal().string();
}

// Why the file at `path` is not the module this program was built with; empty
// when it is. A truncated, damaged or foreign module would crash at its first
// call: its size and checksum, recorded when it was built, are compared first.
QString ModuleProblem(const std::string& path) {
    const QString foreign = QStringLiteral("damaged, or not the one built with this program");
    const FileBytes read = ReadRegularFile(path, kHttpModuleSize);
    if (read.problem == FileProblem::Missing) return QStringLiteral("not installed");
    if (read.problem == FileProblem::TooLarge) return foreign;
    if (read.problem != FileProblem::None) return QString::fromUtf8(FileProblemText(read.problem));
    const QByteArray digest = QCryptographicHash::hash(QByteArrayView(read.bytes.data(), qsizetype(read.bytes.size())),
                                                       QCryptographicHash::Sha256);
    return read.bytes.size() == kHttpModuleSize && digest.toHex() == kHttpModuleSha256 ? QString() : foreign;
}

struct LoadedModule {
    HttpModuleGet get = nullptr;
    QString failure;  // why the module cannot be used, when `get` is null
};

LoadedModule Load() {
    LoadedModule loaded;
    const std::string path = ModulePath();
    loaded.failure = ModuleProblem(path);
    if (loaded.failure.isEmpty()) {
        if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            loaded.get = reinterpret_cast<HttpModuleGet>(dlsym(module, kHttpModuleGet));
            if (loaded.get == nullptr) loaded.failure = QStringLiteral("lacks its fetch");
        } else {
            loaded.failure = QString::fromLocal8Bit(dlerror());
        }
    }
    if (!loaded.failure.isEmpty()) {
        loaded.failure = QStringLiteral("%1 %2").arg(QLatin1StringView(kHttpModuleFailurePrefix), loaded.failure);
        qCWarning(lcHttp).noquote() << loaded.failure << "(" << QString::fromStdString(path) << "), no fetch this run";
    }
    return loaded;
}

}  // namespace

HttpResponse HttpGet(const QUrl& url, const HttpGetLimits& limits, const std::atomic<bool>* stop) {
    // Loaded once, by the first fetch (from any thread), and kept for the run;
    // a module that cannot be used is reported once.
    static const LoadedModule module = Load();
    HttpResponse response;
    if (module.get == nullptr) {
        response.failure = module.failure;
        response.moduleMissing = true;
        return response;
    }
    module.get(url, limits, stop, &OpensInBrowser, response);
    return response;
}

QString FetchFailureText(const QUrl& url, const HttpResponse& response) {
    const QString failure =
        response.moduleMissing ? QStringLiteral("not fetched, no usable network module") : response.failure;
    return QStringLiteral("GET %1: %2").arg(url.toDisplayString(QUrl::RemoveUserInfo), failure);
}

}  // namespace lumeo
