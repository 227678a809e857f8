#include "store/table_schema.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace lumeo {
namespace {

TEST(TableSchema, BuildsTheSevenCreateStatementsExactly) {
    const std::array<std::string, 7> expected = {
        "CREATE TABLE systable (ymcolour INTEGER, daycolour INTEGER, weekdaycolour INTEGER, timecolour INTEGER, "
        "nlrqcolour INTEGER, sizhucolour INTEGER, taisuicolour INTEGER, richongcolour INTEGER, jiericolour INTEGER, "
        "weathercolour INTEGER, bqbackdrop TEXT, isstart INTEGER, weathercity TEXT(30), opcount INTEGER, deskpic "
        "BLOB)",
        "CREATE TABLE desktable (id INTEGER PRIMARY KEY, deskname TEXT(200), filename TEXT)",
        "CREATE TABLE bianqiantable (id INTEGER PRIMARY KEY, bqtext TEXT, bqtime INTEGER, bqstatus INTEGER, "
        "bqstatime INTEGER)",
        "CREATE TABLE myinfotable (id INTEGER PRIMARY KEY, infoline INTEGER)",
        "CREATE TABLE weatherplace (id INTEGER PRIMARY KEY, city TEXT(30), latitude NUMERIC, longitude NUMERIC)",
        "CREATE TABLE deskremoved (id INTEGER PRIMARY KEY, filename TEXT)",
        "CREATE TABLE remindtable (id INTEGER PRIMARY KEY, title TEXT(100), datekind INTEGER, remmonth INTEGER, "
        "remday INTEGER, leapmonth INTEGER, firstyear INTEGER, countkind INTEGER, leaddays INTEGER, shownday "
        "INTEGER)",
    };
    ASSERT_EQ(StoreTables().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(CreateTableStatement(StoreTables()[i]), expected[i]);
}

TEST(TableSchema, MapsEveryColumnKindToItsTypeWord) {
    using enum ColumnKind;
    constexpr std::array<ColumnShape, 11> kColumns = {{
        {"a", kPrimaryKey, 0},
        {"b", kByte, 0},
        {"c", kInt16, 0},
        {"d", kInt32, 0},
        {"e", kInt64, 0},
        {"f", kBoolean, 0},
        {"g", kSingle, 0},
        {"h", kDouble, 0},
        {"i", kText, 0},
        {"j", kText, 7},
        {"k", kBytes, 0},
    }};
    EXPECT_EQ(CreateTableStatement({"t", kColumns}),
              "CREATE TABLE t (a INTEGER PRIMARY KEY, b INTEGER, c INTEGER, d INTEGER, e INTEGER, f INTEGER, "
              "g NUMERIC, h NUMERIC, i TEXT, j TEXT(7), k BLOB)");
}

}  // namespace
}  // namespace lumeo
