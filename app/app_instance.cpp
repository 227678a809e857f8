#include "app/app_instance.h"

#include <utility>

namespace lumeo {

AppInstance::AppInstance(FileVersionInfo version) : version_(std::move(version)) {}

bool AppInstance::PassesStartupTest() { return AcquireSingleInstanceLock(); }

bool AppInstance::AcquireSingleInstanceLock() { return lock_.Acquire(LockFile(), 4); }

std::string AppInstance::FileVersionText() const { return version_.fileVersion; }

}  // namespace lumeo
