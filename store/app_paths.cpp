#include "store/app_paths.h"

#include <filesystem>
#include <system_error>

namespace lumeo {

void AppPaths::InitPaths(const std::string& runDirectory, const std::string& executablePath) {
    runDirectory_ = runDirectory;
    if (runDirectory_.empty() || runDirectory_.back() != '/') runDirectory_ += '/';
    dataDirectory_ = runDirectory_ + "data/";
    databaseFile_ = dataDirectory_ + "vomra.sdb";
    executablePath_ = executablePath;
    lockFile_ = runDirectory_ + "login.txt";
}

void AppPaths::CreateDataDirectory() const {
    std::error_code ignored;
    std::filesystem::create_directories(dataDirectory_, ignored);
}

}  // namespace lumeo
