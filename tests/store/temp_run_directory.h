#pragma once
// A fresh run directory under the system's temporary folder for one test,
// removed again afterwards, so that tests never touch the user's files.

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "store/store.h"
#include "tests/support/temp_dir.h"

namespace lumeo {

class TempRunDirectory {
  public:
    std::string Path() const { return dir_.str(); }
    std::string DatabaseFile() const { return (dir_.path() / "data" / "vomra.sdb").string(); }

    // Fills the store's paths from this directory, makes its data directory and opens the store.
    bool OpenStore(Store& store) const {
        store.InitPaths(Path(), (dir_.path() / "lumeo").string());
        store.CreateDataDirectory();
        return store.Open();
    }

  private:
    test_support::TempDir dir_;
};

// A plain connection to the same file, for looking at what the store wrote.
class RawConnection {
  public:
    explicit RawConnection(const std::string& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db_, 2000);
    }
    ~RawConnection() { sqlite3_close(db_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Execute(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // The first column of the first row of `sql`, or -1 when there is none.
    std::int64_t Number(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::int64_t value = -1;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
        return value;
    }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace lumeo
