// The settings row of systable.
#include <array>

#include "store/icon_list.h"
#include "store/row_editor.h"
#include "store/sql_statement.h"
#include "store/store.h"

namespace lumeo {

namespace {

// The ten colour columns of systable, in column order (columns 0 to 9).
constexpr std::array<std::uint32_t AppSettings::*, 10> kColourColumns = {
    &AppSettings::ymcolour,       // 0
    &AppSettings::daycolour,      // 1
    &AppSettings::weekdaycolour,  // 2
    &AppSettings::timecolour,     // 3
    &AppSettings::nlrqcolour,     // 4
    &AppSettings::sizhucolour,    // 5
    &AppSettings::taisuicolour,   // 6
    &AppSettings::richongcolour,  // 7
    &AppSettings::jiericolour,    // 8
    &AppSettings::weathercolour,  // 9
};

// Positions of the remaining columns.
constexpr int kBqbackdropColumn = 10;
constexpr int kIsstartColumn = 11;
constexpr int kWeathercityColumn = 12;
constexpr int kOpcountColumn = 13;
constexpr int kDeskpicColumn = 14;
static_assert(kBqbackdropColumn == static_cast<int>(kColourColumns.size()));

// Binds the ten colours, bqbackdrop, isstart and weathercity to parameters 1 to 13.
void BindEditableSettings(SqlStatement& statement, const AppSettings& settings) {
    int parameter = 1;
    for (std::uint32_t AppSettings::*colour : kColourColumns) statement.BindInt64(parameter++, settings.*colour);
    statement.BindText(parameter++, settings.bqbackdrop);
    statement.BindInt64(parameter++, settings.isstart);
    statement.BindText(parameter++, settings.weathercity);
}

AppSettings ReadSettingsRow(const SqlStatement& row) {
    AppSettings settings;
    for (std::size_t column = 0; column < kColourColumns.size(); ++column) {
        settings.*kColourColumns[column] = static_cast<std::uint32_t>(row.Int64(static_cast<int>(column)));
    }
    settings.bqbackdrop = row.Text(kBqbackdropColumn);
    settings.isstart = static_cast<std::int16_t>(row.Int64(kIsstartColumn));
    settings.weathercity = row.Text(kWeathercityColumn);
    settings.opcount = static_cast<std::int16_t>(row.Int64(kOpcountColumn));
    settings.deskpic = row.Blob(kDeskpicColumn);
    return settings;
}

}  // namespace

bool Store::InsertSettings(const AppSettings& settings) {
    SqlStatement insert(db_,
                        "Insert Into [systable] ([ymcolour],[daycolour],[weekdaycolour],[timecolour],[nlrqcolour],"
                        "[sizhucolour],[taisuicolour],[richongcolour],[jiericolour],[weathercolour],[bqbackdrop],"
                        "[isstart],[weathercity],[opcount]) Values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    BindEditableSettings(insert, settings);
    insert.BindInt64(14, 0);  // opcount: the desktop has not been scanned yet
    return RunInTransaction(insert);
}

int Store::CountSettingsRows() {
    SqlStatement query(db_, "Select * From [systable]");
    return query.CountRows();
}

bool Store::UpdateSettings(const AppSettings& settings) {
    SqlStatement update(db_,
                        "Update [systable] Set [ymcolour]=?,[daycolour]=?,[weekdaycolour]=?,[timecolour]=?,"
                        "[nlrqcolour]=?,[sizhucolour]=?,[taisuicolour]=?,[richongcolour]=?,[jiericolour]=?,"
                        "[weathercolour]=?,[bqbackdrop]=?,[isstart]=?,[weathercity]=?");
    BindEditableSettings(update, settings);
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
    SqlStatement query(db_, "Select * From [systable]");
    if (query.CountRows() == 1 && query.NextRow()) return ReadSettingsRow(query);
    // No row, several rows or no readable table: a first start's settings, kept as a new row.
    const AppSettings defaults = DefaultAppSettings();
    InsertSettings(defaults);
    return defaults;
}

bool Store::SaveDeskIcons(std::span<const std::uint8_t> iconList) {
    RowEditor editor(db_, "systable");
    if (!editor.Open()) return false;
    if (editor.RowCount() == 1) return editor.UpdateBlob(0, "deskpic", iconList);
    return editor.InsertBlob("deskpic", iconList);
}

bool Store::SaveWeatherCity(const AppSettings& current) {
    SqlStatement update(db_, "Update [systable] Set [weathercity]=?");
    update.BindText(1, current.weathercity);
    return RunInTransaction(update);
}

}  // namespace lumeo
