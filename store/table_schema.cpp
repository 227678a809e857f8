#include "store/table_schema.h"

#include <array>
#include <string>

#include "store/settings_columns.h"
#include "store/sql_format.h"

namespace lumeo {

namespace {

using enum ColumnKind;

// The settings columns as the settings row describes them.
constexpr std::array<ColumnShape, kSettingsColumns.size()> kSystableColumns = [] {
    std::array<ColumnShape, kSettingsColumns.size()> shapes{};
    for (std::size_t i = 0; i < shapes.size(); ++i) shapes[i] = kSettingsColumns[i].shape;
    return shapes;
}();

constexpr std::array<ColumnShape, 3> kDesktableColumns = {{
    {"id", kPrimaryKey, 0},
    {"deskname", kText, 200},
    {"filename", kText, 0},
}};

constexpr std::array<ColumnShape, 5> kBianqiantableColumns = {{
    {"id", kPrimaryKey, 0},
    {"bqtext", kText, 0},
    {"bqtime", kInt64, 0},
    {"bqstatus", kInt16, 0},
    {"bqstatime", kInt64, 0},
}};

constexpr std::array<ColumnShape, 2> kMyinfotableColumns = {{
    {"id", kPrimaryKey, 0},
    {"infoline", kInt64, 0},
}};

// One row at most (id 1): the weather city and its coordinates.
constexpr std::array<ColumnShape, 4> kWeatherplaceColumns = {{
    {"id", kPrimaryKey, 0},
    {"city", kText, 30},
    {"latitude", kDouble, 0},
    {"longitude", kDouble, 0},
}};

// The launchers the user removed from the desk page, by file path: a scan
// leaves them out until one is added again by hand.
constexpr std::array<ColumnShape, 2> kDeskremovedColumns = {{
    {"id", kPrimaryKey, 0},
    {"filename", kText, 0},
}};

// The user's yearly reminders (calendar/reminder.h): the date kind is 0 for
// lunar, 1 for Gregorian; the count 0 for an age, 1 for years; shownday is
// the day (yyyymmdd) it was last shown, so that it is shown once a day.
constexpr std::array<ColumnShape, 10> kRemindtableColumns = {{
    {"id", kPrimaryKey, 0},
    {"title", kText, 100},
    {"datekind", kInt16, 0},
    {"remmonth", kInt16, 0},
    {"remday", kInt16, 0},
    {"leapmonth", kBoolean, 0},
    {"firstyear", kInt32, 0},
    {"countkind", kInt16, 0},
    {"leaddays", kInt16, 0},
    {"shownday", kInt32, 0},
}};

constexpr std::array<TableShape, 7> kTables = {{
    {"systable", kSystableColumns},
    {"desktable", kDesktableColumns},
    {"bianqiantable", kBianqiantableColumns},
    {"myinfotable", kMyinfotableColumns},
    {"weatherplace", kWeatherplaceColumns},
    {"deskremoved", kDeskremovedColumns},
    {"remindtable", kRemindtableColumns},
}};

static_assert(kDesktableColumns.front().kind == kPrimaryKey && kBianqiantableColumns.front().kind == kPrimaryKey &&
              kMyinfotableColumns.front().kind == kPrimaryKey && kWeatherplaceColumns.front().kind == kPrimaryKey &&
              kDeskremovedColumns.front().kind == kPrimaryKey && kRemindtableColumns.front().kind == kPrimaryKey);

std::string TypeWord(const ColumnShape& column) {
    switch (column.kind) {
        case kPrimaryKey:
            return "INTEGER PRIMARY KEY";
        case kByte:
        case kInt16:
        case kInt32:
        case kInt64:
        case kBoolean:
            return "INTEGER";
        case kSingle:
        case kDouble:
            return "NUMERIC";
        case kText:
            return column.size > 0 ? FormatSql("TEXT(%d)", {std::to_string(column.size)}) : "TEXT";
        case kBytes:
            return "BLOB";
    }
    return "";
}

}  // namespace

std::span<const TableShape> StoreTables() {
    return kTables;
}

std::string CreateTableStatement(const TableShape& table) {
    std::string columns;
    for (const ColumnShape& column : table.columns) {
        if (!columns.empty()) columns += ", ";
        columns += FormatSql("%s %s", {column.name, TypeWord(column)});
    }
    return FormatSql("CREATE TABLE %s (%s)", {table.name, columns});
}

}  // namespace lumeo
