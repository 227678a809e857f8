#pragma once
// The columns of systable, each tied to the AppSettings field it holds. The
// CREATE TABLE text, the settings INSERT and UPDATE and the row reader are all
// made from this one table.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "store/app_settings.h"
#include "store/table_schema.h"

namespace lumeo {

// The field a column holds. The field's type says how a stored value is read:
// a colour (0 to 0x00FFFFFF), a 16-bit integer, a text or bytes.
using SettingsField = std::variant<std::uint32_t AppSettings::*, std::int16_t AppSettings::*,
                                   std::string AppSettings::*, std::vector<std::uint8_t> AppSettings::*>;

// Which writes of the whole row set a column.
enum class SettingsWrite {
    kSaved,           // InsertSettings and UpdateSettings write the record's value
    kInsertedAsZero,  // InsertSettings writes 0; only its own operation changes it later
    kOwnOperation,    // neither writes it; only its own operation does
};

struct SettingsColumn {
    ColumnShape shape;
    SettingsField field;
    SettingsWrite write;
};

namespace settings_columns {
using enum ColumnKind;
using enum SettingsWrite;

// In column order: the row is read back by position.
inline constexpr std::array<SettingsColumn, 15> kSettingsColumns = {{
    {{"ymcolour", kInt32, 0}, &AppSettings::ymcolour, kSaved},
    {{"daycolour", kInt32, 0}, &AppSettings::daycolour, kSaved},
    {{"weekdaycolour", kInt32, 0}, &AppSettings::weekdaycolour, kSaved},
    {{"timecolour", kInt32, 0}, &AppSettings::timecolour, kSaved},
    {{"nlrqcolour", kInt32, 0}, &AppSettings::nlrqcolour, kSaved},
    {{"sizhucolour", kInt32, 0}, &AppSettings::sizhucolour, kSaved},
    {{"taisuicolour", kInt32, 0}, &AppSettings::taisuicolour, kSaved},
    {{"richongcolour", kInt32, 0}, &AppSettings::richongcolour, kSaved},
    {{"jiericolour", kInt32, 0}, &AppSettings::jiericolour, kSaved},
    {{"weathercolour", kInt32, 0}, &AppSettings::weathercolour, kSaved},
    {{"bqbackdrop", kText, 0}, &AppSettings::bqbackdrop, kSaved},
    {{"isstart", kInt16, 0}, &AppSettings::isstart, kSaved},
    {{"weathercity", kText, 30}, &AppSettings::weathercity, kSaved},
    {{"opcount", kInt16, 0}, &AppSettings::opcount, kInsertedAsZero},
    {{"deskpic", kBytes, 0}, &AppSettings::deskpic, kOwnOperation},
}};
}  // namespace settings_columns

using settings_columns::kSettingsColumns;

}  // namespace lumeo
