#pragma once
// One row of a festival or anniversary table, the first-row-wins lookup shared
// by those tables, and compile-time checks of their keys.

#include <cstddef>
#include <span>
#include <string_view>

namespace lumeo {

struct FestivalRow {
    std::string_view key;      // "MMDD"
    std::string_view text;     // one or more observances
    std::string_view major{};  // a major festival's short name, shown in the month grid's cells
};

// Text of the first row whose key is `key`; empty when no row has it.
constexpr std::string_view FirstRowText(std::span<const FestivalRow> rows, std::string_view key) {
    for (const FestivalRow& row : rows) {
        if (row.key == key) return row.text;
    }
    return {};
}

// The major festival of the first row whose key is `key`; empty when that row
// marks none.
constexpr std::string_view FirstRowMajor(std::span<const FestivalRow> rows, std::string_view key) {
    for (const FestivalRow& row : rows) {
        if (row.key == key) return row.major;
    }
    return {};
}

// How many rows name a major festival.
constexpr int MajorRows(std::span<const FestivalRow> rows) {
    int count = 0;
    for (const FestivalRow& row : rows) count += row.major.empty() ? 0 : 1;
    return count;
}

// Month and day of a four-digit key; 0 for a key that is not four digits.
constexpr int KeyMonth(std::string_view key) {
    if (key.size() != 4) return 0;
    for (char c : key) {
        if (c < '0' || c > '9') return 0;
    }
    return (key[0] - '0') * 10 + (key[1] - '0');  // [0, 99]
}
constexpr int KeyDay(std::string_view key) {
    return KeyMonth(key) == 0 ? 0 : (key[2] - '0') * 10 + (key[3] - '0');
}

// Longest month lengths: Gregorian (February in a leap year) and lunar.
inline constexpr int kLongestGregorianMonths[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
inline constexpr int kLongestLunarMonths[12] = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};

// Every key is four digits naming month 1-12 and a day from 1 to that month's
// longest length (`monthDays[month - 1]`).
constexpr bool KeysAreMonthDays(std::span<const FestivalRow> rows, std::span<const int, 12> monthDays) {
    for (const FestivalRow& row : rows) {
        const int month = KeyMonth(row.key);  // [0, 99]
        if (month < 1 || month > 12) return false;
        const int day = KeyDay(row.key);  // [0, 99]
        if (day < 1 || day > monthDays[month - 1]) return false;
    }
    return true;
}

}  // namespace lumeo
