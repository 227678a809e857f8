#pragma once
// The tables of the database file and how their CREATE TABLE texts are built.

#include <span>
#include <string>
#include <string_view>

namespace lumeo {

enum class ColumnKind { kPrimaryKey, kByte, kInt16, kInt32, kInt64, kBoolean, kSingle, kDouble, kText, kBytes };

struct ColumnShape {
    std::string_view name;
    ColumnKind kind;
    int size;  // for text: the declared length, 0 = none
};

struct TableShape {
    std::string_view name;
    std::span<const ColumnShape> columns;  // in column order: rows are read back by position
};

// systable, desktable, bianqiantable, myinfotable, weatherplace, remindtable,
// in that order.
std::span<const TableShape> StoreTables();

// "CREATE TABLE name (column type, ...)".
std::string CreateTableStatement(const TableShape& table);

}  // namespace lumeo
