#include "store/sql_statement.h"

#include <sqlite3.h>

namespace lumeo {

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) {
    if (db == nullptr) return;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(statement_);
}

void SqlStatement::BindInt64(int index, std::int64_t value) {
    bound_ = bound_ && sqlite3_bind_int64(statement_, index, value) == SQLITE_OK;
}

void SqlStatement::BindDouble(int index, double value) {
    bound_ = bound_ && sqlite3_bind_double(statement_, index, value) == SQLITE_OK;
}

void SqlStatement::BindText(int index, std::string_view value) {
    // A text without a data pointer would be stored as NULL; an empty text stays an empty text.
    const char* data = value.data() == nullptr ? "" : value.data();
    bound_ = bound_ &&
             sqlite3_bind_text64(statement_, index, data, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

void SqlStatement::BindBlob(int index, std::span<const std::uint8_t> value) {
    // An empty span may have no data pointer, which SQLite would store as NULL.
    const int result = value.empty()
                           ? sqlite3_bind_zeroblob(statement_, index, 0)
                           : sqlite3_bind_blob64(statement_, index, value.data(), value.size(), SQLITE_TRANSIENT);
    bound_ = bound_ && result == SQLITE_OK;
}

bool SqlStatement::Run() {
    if (statement_ == nullptr || !bound_) return false;
    int result = sqlite3_step(statement_);
    while (result == SQLITE_ROW) result = sqlite3_step(statement_);
    sqlite3_reset(statement_);
    return result == SQLITE_DONE;
}

int SqlStatement::CountRows() {
    if (statement_ == nullptr || !bound_) return 0;
    int count = 0;
    int result = sqlite3_step(statement_);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement_)) ++count;
    sqlite3_reset(statement_);
    stepFailed_ = result != SQLITE_DONE;
    return stepFailed_ ? 0 : count;
}

bool SqlStatement::NextRow() {
    if (statement_ == nullptr || !bound_) return false;
    const int result = sqlite3_step(statement_);
    stepFailed_ = result != SQLITE_ROW && result != SQLITE_DONE;
    return result == SQLITE_ROW;
}

bool SqlStatement::Failed() const {
    return statement_ == nullptr || !bound_ || stepFailed_;
}

bool SqlStatement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

bool SqlStatement::HoldsInteger(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

bool SqlStatement::HoldsNumber(int column) const {
    const int type = sqlite3_column_type(statement_, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

std::int64_t SqlStatement::Int64(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqlStatement::Double(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string SqlStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::vector<std::uint8_t> SqlStatement::Blob(int column) const {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
    if (bytes == nullptr) return {};
    return std::vector<std::uint8_t>(bytes, bytes + sqlite3_column_bytes(statement_, column));
}

int SqlStatement::ColumnCount() const {
    return sqlite3_column_count(statement_);
}

std::string SqlStatement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(statement_, column);
    return name == nullptr ? std::string() : std::string(name);
}

}  // namespace lumeo
