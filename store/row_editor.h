#pragma once
// Edits the rows of one table by row id, without a text statement per value:
// it learns the table's columns and row ids, then writes a BLOB into one
// column of an existing row or of a new row. It opens no transaction.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace lumeo {

class RowEditor {
  public:
    // `table` must be one of the program's own table names, never outside text.
    RowEditor(sqlite3* db, std::string_view table);

    // Reads the column list and the row ids (in row id order); false when either query fails.
    bool Open();
    std::size_t RowCount() const { return rowIds_.size(); }

    // Sets `column` of row number `row` (from 0, in row id order) to `bytes`.
    bool UpdateBlob(std::size_t row, std::string_view column, std::span<const std::uint8_t> bytes);

    // Adds a row that holds only `bytes` in `column`.
    bool InsertBlob(std::string_view column, std::span<const std::uint8_t> bytes);

  private:
    bool HasColumn(std::string_view column) const;
    bool RunWithBlob(const std::string& sql, std::span<const std::uint8_t> bytes);

    sqlite3* db_;
    std::string table_;
    std::vector<std::string> columns_;
    std::vector<std::int64_t> rowIds_;
};

}  // namespace lumeo
