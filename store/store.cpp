#include "store/store.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

#include "store/sql_statement.h"
#include "store/table_schema.h"

namespace lumeo {

namespace {

// Pauses between tries while another connection holds a lock: short at
// first, so that a short write is followed closely, then steady.
constexpr std::array<int, 6> kBusyPausesMilliseconds = {1, 2, 5, 10, 20, 25};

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
        lastFailure_ = "cannot open " + path + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_handler(db, &Store::WaitWhileBusy, this);
    // Reading the schema checks the file's header. A file that is not a
    // database is closed again here, so that no later statement can write to it.
    const int probe = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (probe != SQLITE_OK && probe != SQLITE_BUSY) {
        lastFailure_ = path + " is no database: " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    return true;
}

// The tables a first start makes are made in one transaction: one journal and
// one sync to the disk instead of one per table. A table that cannot be made
// does not keep the others from being made.
void Store::CreateMissingTables() {
    bool inTransaction = false;
    for (const TableShape& table : StoreTables()) {
        SqlStatement lookup(db_, "Select * From sqlite_master Where name Like ? And type In ('table','view')");
        lookup.BindText(1, table.name);
        if (lookup.CountRows() != 0 || lookup.Failed()) continue;
        if (!inTransaction) inTransaction = Execute("BEGIN TRANSACTION ");
        Execute(CreateTableStatement(table).c_str());
    }
    if (inTransaction && !Execute("COMMIT TRANSACTION ")) Execute("ROLLBACK TRANSACTION ");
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
    if (!statement.Run()) {
        NoteFailure();
    } else if (Execute("COMMIT TRANSACTION ")) {
        return true;
    }
    RollBack();
    return false;
}

int Store::WaitWhileBusy(void* store, int triesSoFar) {
    using namespace std::chrono;
    Store& self = *static_cast<Store*>(store);
    const steady_clock::time_point now = steady_clock::now();
    if (triesSoFar == 0) self.waitEnd_ = std::min(now + kBusyTimeout, self.busyDeadline_);
    if (now >= self.waitEnd_) return 0;
    const auto left = ceil<milliseconds>(self.waitEnd_ - now);
    const std::size_t step = std::min<std::size_t>(triesSoFar, kBusyPausesMilliseconds.size() - 1);
    const milliseconds pause(kBusyPausesMilliseconds[step]);
    sqlite3_sleep(static_cast<int>(std::min(left, pause).count()));
    return 1;
}

bool Store::Execute(const char* sql) {
    if (db_ != nullptr && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    NoteFailure();
    return false;
}

void Store::RollBack() {
    // A failed step may have ended the transaction already; then this one fails, and that is no news.
    if (db_ != nullptr) sqlite3_exec(db_, "ROLLBACK TRANSACTION ", nullptr, nullptr, nullptr);
}

void Store::NoteFailure() {
    if (db_ == nullptr) {
        lastFailure_ = "the database is not open";
    } else if (sqlite3_errcode(db_) == SQLITE_OK) {
        lastFailure_ = "the statement did not prepare or bind";  // its error was cleared by the statements after it
    } else {
        lastFailure_ = sqlite3_errmsg(db_);
    }
}

}  // namespace lumeo
