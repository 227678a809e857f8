#pragma once
// One prepared SQLite statement, finalised when it goes out of scope.
// Texts are UTF-8 on both sides, as everywhere in the program, so they are
// bound and read back as they are, with no conversion.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lumeo {

class SqlStatement {
  public:
    // Prepares `sql` on `db`; a null connection or a text that does not
    // prepare gives a statement whose every use fails.
    SqlStatement(sqlite3* db, std::string_view sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Parameters are numbered from 1. A failed bind makes Run fail.
    void BindInt64(int index, std::int64_t value);
    void BindDouble(int index, double value);
    void BindText(int index, std::string_view value);
    void BindBlob(int index, std::span<const std::uint8_t> value);

    // Steps to the end; true when the statement completed.
    bool Run();

    // Steps once through the whole result, then rewinds so that NextRow
    // starts from the first row again. 0 when the query fails.
    int CountRows();

    // Moves to the next result row; false at the end or on failure.
    bool NextRow();

    // True when the statement did not prepare or bind, or its last step failed.
    bool Failed() const;

    // Columns of the current row, numbered from 0. NULL reads as 0 or empty.
    bool IsNull(int column) const;
    bool HoldsInteger(int column) const;
    bool HoldsNumber(int column) const;  // an integer or a floating-point value
    std::int64_t Int64(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;
    std::vector<std::uint8_t> Blob(int column) const;

    // Name of result column `column` (from 0); the number of columns.
    int ColumnCount() const;
    std::string ColumnName(int column) const;

  private:
    sqlite3_stmt* statement_ = nullptr;
    bool bound_ = true;
    bool stepFailed_ = false;
};

}  // namespace lumeo
