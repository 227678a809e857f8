#pragma once
// The program's paths, built once from the run directory and never changed.
// Base of Store and of the application object.

#include <string>

namespace lumeo {

class AppPaths {
  public:
    virtual ~AppPaths() = default;

    // Fills the five paths from the run directory (the folder that holds data/
    // and the lock file) and the executable's full path. Touches no file.
    void InitPaths(const std::string& runDirectory, const std::string& executablePath);

    // Creates the data directory when it is missing, once at start-up. A
    // failure is ignored: opening the database then fails.
    void CreateDataDirectory() const;

    // Each path ends without a separator, except the two directories, which end with '/'.
    virtual std::string RunDirectory() const { return runDirectory_; }
    virtual std::string DataDirectory() const { return dataDirectory_; }
    virtual std::string DatabaseFile() const { return databaseFile_; }
    virtual std::string ExecutablePath() const { return executablePath_; }
    virtual std::string LockFile() const { return lockFile_; }

  private:
    std::string dataDirectory_;
    std::string runDirectory_;
    std::string databaseFile_;
    std::string executablePath_;
    std::string lockFile_;
};

}  // namespace lumeo
