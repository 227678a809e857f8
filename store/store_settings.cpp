// The settings row of systable.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "store/icon_list.h"
#include "store/row_editor.h"
#include "store/settings_columns.h"
#include "store/weather_city.h"
#include "store/sql_statement.h"
#include "store/store.h"

namespace lumeo {

namespace {

using enum SettingsWrite;

// The field types of the settings row, as SettingsField holds them.
template <typename Member>
using FieldType = std::remove_cvref_t<decltype(std::declval<AppSettings&>().*std::declval<Member>())>;

// The column kind that each field type is declared with.
consteval bool KindFitsField(const SettingsColumn& column) {
    switch (column.shape.kind) {
        case ColumnKind::kInt32:
            return std::holds_alternative<std::uint32_t AppSettings::*>(column.field);
        case ColumnKind::kInt16:
            return std::holds_alternative<std::int16_t AppSettings::*>(column.field);
        case ColumnKind::kText:
            return std::holds_alternative<std::string AppSettings::*>(column.field);
        case ColumnKind::kBytes:
            return std::holds_alternative<std::vector<std::uint8_t> AppSettings::*>(column.field);
        default:
            return false;
    }
}
static_assert(std::ranges::all_of(kSettingsColumns, KindFitsField));

enum class RowWrite { kInsert, kUpdate };

// True when a write of the whole row of this sort sets `column`.
bool Writes(RowWrite write, const SettingsColumn& column) {
    return column.write == kSaved || (column.write == kInsertedAsZero && write == RowWrite::kInsert);
}

// "Insert Into [systable] ([ymcolour],...) Values (?,...)" over the columns an insert sets.
std::string InsertSql() {
    std::string names;
    std::string parameters;
    for (const SettingsColumn& column : kSettingsColumns) {
        if (!Writes(RowWrite::kInsert, column)) continue;
        names += (names.empty() ? "[" : ",[") + std::string(column.shape.name) + "]";
        parameters += parameters.empty() ? "?" : ",?";
    }
    return "Insert Into [systable] (" + names + ") Values (" + parameters + ")";
}

// "Update [systable] Set [ymcolour]=?,..." over the columns an update sets.
std::string UpdateSql() {
    std::string assignments;
    for (const SettingsColumn& column : kSettingsColumns) {
        if (!Writes(RowWrite::kUpdate, column)) continue;
        assignments += (assignments.empty() ? "[" : ",[") + std::string(column.shape.name) + "]=?";
    }
    return "Update [systable] Set " + assignments;
}

// "Select [ymcolour],... From [systable] Order By _ROWID_ Limit 1" over every
// column in order; a byte column longer than kIconListLimit (the icon list) is
// read as NULL, without its bytes being loaded.
std::string SelectFirstRowSql() {
    std::string columns;
    for (const SettingsColumn& column : kSettingsColumns) {
        const std::string name = "[" + std::string(column.shape.name) + "]";
        columns += columns.empty() ? "" : ",";
        columns += column.shape.kind == ColumnKind::kBytes
                       ? "Case When length(" + name + ")<=" + std::to_string(kIconListLimit) + " Then " + name + " End"
                       : name;
    }
    return "Select " + columns + " From [systable] Order By _ROWID_ Limit 1";
}

// Binds the columns that `write` sets, in column order, to parameters 1, 2, ...
void BindRow(SqlStatement& statement, RowWrite write, const AppSettings& settings) {
    int parameter = 1;
    for (const SettingsColumn& column : kSettingsColumns) {
        if (!Writes(write, column)) continue;
        if (column.write == kInsertedAsZero) {
            statement.BindInt64(parameter++, 0);
            continue;
        }
        std::visit(
            [&](auto member) {
                using Field = FieldType<decltype(member)>;
                if constexpr (std::is_same_v<Field, std::string>) {
                    if (member == &AppSettings::weathercity)
                        statement.BindText(parameter, StorableWeatherCity(settings.*member));
                    else
                        statement.BindText(parameter, settings.*member);
                } else if constexpr (std::is_same_v<Field, std::vector<std::uint8_t>>) {
                    statement.BindBlob(parameter, settings.*member);
                } else {
                    statement.BindInt64(parameter, settings.*member);
                }
            },
            column.field);
        ++parameter;
    }
}

// A stored number for a field of type `Field`: NULL reads as 0; a value that
// is not an integer or does not fit the field (a colour is 0 to 0x00FFFFFF)
// reads as `fallback`, so that a damaged row never paints black on the panel.
template <typename Field>
Field ReadNumber(const SqlStatement& row, int column, Field fallback) {
    constexpr bool kColour = std::is_same_v<Field, std::uint32_t>;
    constexpr std::int64_t kLowest = kColour ? 0 : std::numeric_limits<Field>::min();
    constexpr std::int64_t kHighest = kColour ? 0x00FFFFFF : std::numeric_limits<Field>::max();
    if (row.IsNull(column)) return 0;
    if (!row.HoldsInteger(column)) return fallback;
    const std::int64_t value = row.Int64(column);
    return value < kLowest || value > kHighest ? fallback : static_cast<Field>(value);
}

AppSettings ReadSettingsRow(const SqlStatement& row) {
    const AppSettings defaults = DefaultAppSettings();
    AppSettings settings;
    for (int column = 0; column < static_cast<int>(kSettingsColumns.size()); ++column) {
        std::visit(
            [&](auto member) {
                using Field = FieldType<decltype(member)>;
                if constexpr (std::is_same_v<Field, std::string>) {
                    settings.*member = row.Text(column);
                } else if constexpr (std::is_same_v<Field, std::vector<std::uint8_t>>) {
                    settings.*member = row.Blob(column);
                } else {
                    settings.*member = ReadNumber<Field>(row, column, defaults.*member);
                }
            },
            kSettingsColumns[static_cast<std::size_t>(column)].field);
    }
    settings.weathercity = StorableWeatherCity(settings.weathercity);  // as an older version may have left it
    return settings;
}

}  // namespace

bool Store::InsertSettings(const AppSettings& settings) {
    static const std::string kSql = InsertSql();
    SqlStatement insert(db_, kSql);
    BindRow(insert, RowWrite::kInsert, settings);
    return RunInTransaction(insert);
}

int Store::CountSettingsRows() {
    SqlStatement query(db_, "Select * From [systable]");
    return query.CountRows();
}

bool Store::UpdateSettings(const AppSettings& settings) {
    static const std::string kSql = UpdateSql();
    SqlStatement update(db_, kSql);
    BindRow(update, RowWrite::kUpdate, settings);
    return RunInTransaction(update);
}

bool Store::SaveBackdrop(std::string_view picturePath) {
    SqlStatement update(db_, "Update [systable] Set [bqbackdrop]=?");
    update.BindText(1, picturePath);
    return RunInTransaction(update);
}

bool Store::MarkDesktopScanned() {
    SqlStatement update(db_, "Update [systable] Set [opcount]=1");
    return RunInTransaction(update);
}

AppSettings Store::LoadSettings() {
    // Several rows (left by an older version) read as the first; saves write
    // every row alike, so they agree again after the next save.
    static const std::string kSql = SelectFirstRowSql();
    SqlStatement query(db_, kSql);
    if (query.NextRow()) return ReadSettingsRow(query);
    // Only a table read and found empty gets a first start's row. A read that
    // failed (a busy or missing file) adds nothing: the user's row may be there.
    const AppSettings defaults = DefaultAppSettings();
    if (!query.Failed()) InsertSettings(defaults);
    return defaults;
}

bool Store::SaveDeskIcons(std::span<const std::uint8_t> iconList) {
    RowEditor editor(db_, "systable");
    if (!editor.Open()) return false;
    if (editor.RowCount() == 0) return editor.InsertBlob("deskpic", iconList);
    // Several rows (left by an older version) all get the icons, like every
    // other settings write, so that the row that is read holds them.
    bool written = true;
    for (std::size_t row = 0; row < editor.RowCount(); ++row)
        written = editor.UpdateBlob(row, "deskpic", iconList) && written;
    return written;
}

bool Store::SaveWeatherCity(const AppSettings& current) {
    SqlStatement update(db_, "Update [systable] Set [weathercity]=?");
    update.BindText(1, StorableWeatherCity(current.weathercity));
    return RunInTransaction(update);
}

}  // namespace lumeo
