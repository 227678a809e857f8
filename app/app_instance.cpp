#include "app/app_instance.h"

#include <cstdlib>
#include <utility>

#include "platform/instance_channel.h"

namespace lumeo {

AppInstance::AppInstance(FileVersionInfo version) : version_(std::move(version)) {}

bool AppInstance::PassesStartupTest() { return AcquireSingleInstanceLock(); }

bool AppInstance::AcquireSingleInstanceLock() { return lock_.Acquire(LockFile(), 4); }

std::string AppInstance::FileVersionText() const { return version_.fileVersion; }

std::string AppInstance::HandOffSocket() const {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return InstanceSocketPath(runtime != nullptr ? runtime : "", DataDirectory(), RunDirectory());
}

}  // namespace lumeo
