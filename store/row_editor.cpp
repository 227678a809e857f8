#include "store/row_editor.h"

#include <algorithm>

#include "store/sql_format.h"
#include "store/sql_statement.h"

namespace lumeo {

RowEditor::RowEditor(sqlite3* db, std::string_view table) : db_(db), table_(table) {}

bool RowEditor::Open() {
    columns_.clear();
    rowIds_.clear();
    SqlStatement columnQuery(db_, FormatSql("SELECT * FROM %s LIMIT 0", {table_}));
    if (!columnQuery.Run()) return false;
    for (int column = 0; column < columnQuery.ColumnCount(); ++column)
        columns_.push_back(columnQuery.ColumnName(column));

    SqlStatement rowIdQuery(db_, FormatSql("SELECT _ROWID_ FROM %s ORDER BY _ROWID_ ", {table_}));
    while (rowIdQuery.NextRow()) rowIds_.push_back(rowIdQuery.Int64(0));
    return !rowIdQuery.Failed();
}

bool RowEditor::UpdateBlob(std::size_t row, std::string_view column, std::span<const std::uint8_t> bytes) {
    if (row >= rowIds_.size() || !HasColumn(column)) return false;
    std::string assignments = FormatSql("%s=?,", {column});
    assignments.pop_back();  // the final comma
    const std::string sql = FormatSql("UPDATE %s SET ", {table_}) + assignments +
                            FormatSql(" WHERE _ROWID_=%s", {std::to_string(rowIds_[row])});
    return RunWithBlob(sql, bytes);
}

bool RowEditor::InsertBlob(std::string_view column, std::span<const std::uint8_t> bytes) {
    if (!HasColumn(column)) return false;
    const std::string sql = FormatSql("INSERT INTO %s (", {table_}) + std::string(column) + ") VALUES (?)";
    return RunWithBlob(sql, bytes);
}

bool RowEditor::HasColumn(std::string_view column) const {
    return std::find(columns_.begin(), columns_.end(), column) != columns_.end();
}

bool RowEditor::RunWithBlob(const std::string& sql, std::span<const std::uint8_t> bytes) {
    SqlStatement statement(db_, sql);
    statement.BindBlob(1, bytes);
    return statement.Run();
}

}  // namespace lumeo
