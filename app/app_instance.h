#pragma once
// The application object's core: the program's paths, its version record and
// the single-instance lock. Created first, destroyed when the process ends
// (which releases the lock).

#include <string>

#include "platform/single_instance_lock.h"
#include "store/app_paths.h"

namespace lumeo {

// The strings of the program's version record. This platform has no version
// resource: the file version is the project's version from the build.
struct FileVersionInfo {
    std::string fileVersion;
};

class AppInstance : public AppPaths {
public:
    explicit AppInstance(FileVersionInfo version);

    virtual bool PassesStartupTest();          // exactly AcquireSingleInstanceLock
    virtual bool AcquireSingleInstanceLock();  // "login.txt" held exclusively, 4 bytes long
    virtual std::string FileVersionText() const;
    // Where the copy holding the lock listens for a second start (see
    // platform/instance_channel.h): in XDG_RUNTIME_DIR, else the data directory.
    std::string HandOffSocket() const;

private:
    FileVersionInfo version_;
    SingleInstanceLock lock_;
};

}  // namespace lumeo
