#include "store/store.h"

#include <sqlite3.h>

#include "store/sql_statement.h"
#include "store/table_schema.h"

namespace lumeo {

namespace {

// A write that meets another connection's short write waits this long for it
// instead of failing at once.
constexpr int kBusyTimeoutMilliseconds = 2000;

}  // namespace

Store::~Store() {
    sqlite3_close(db_);
}

bool Store::Open() {
    sqlite3_close(db_);
    db_ = nullptr;
    const std::string path = DatabaseFile();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMilliseconds);
    // Reading the schema checks the file's header. A file that is not a
    // database is closed again here, so that no later statement can write to it.
    const int probe = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (probe != SQLITE_OK && probe != SQLITE_BUSY) {
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    return true;
}

void Store::CreateMissingTables() {
    for (const TableSpec& table : StoreTables()) {
        SqlStatement lookup(db_, "Select * From sqlite_master Where name Like ? And type In ('table','view')");
        lookup.BindText(1, table.name);
        if (lookup.CountRows() == 0 && !lookup.Failed()) Execute(CreateTableStatement(table).c_str());
    }
}

bool Store::AddSeenInfoLine(std::int64_t lineStamp) {
    SqlStatement insert(db_, "Insert Into [myinfotable] ([infoline]) Values (?)");
    insert.BindInt64(1, lineStamp);
    return RunInTransaction(insert);
}

int Store::CountSeenInfoLine(std::int64_t lineStamp) {
    SqlStatement query(db_, "Select * From [myinfotable] Where [infoline]=?");
    query.BindInt64(1, lineStamp);
    return query.CountRows();
}

bool Store::RunInTransaction(SqlStatement& statement) {
    if (!Execute("BEGIN TRANSACTION ")) return false;
    if (statement.Run() && Execute("COMMIT TRANSACTION ")) return true;
    Execute("ROLLBACK TRANSACTION ");
    return false;
}

bool Store::Execute(const char* sql) {
    return db_ != nullptr && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace lumeo
