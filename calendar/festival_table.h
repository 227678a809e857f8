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
    // The observance of `text` that `major` stands for wherever the day's
    // festivals are named (新年 is 春节 there); empty when `major` is one of
    // the text's observances itself or is named beside them.
    std::string_view renamed{};
};

// The first row whose key is `key`; null when no row has it.
constexpr const FestivalRow* FirstRow(std::span<const FestivalRow> rows, std::string_view key) {
    for (const FestivalRow& row : rows) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

// Text of the first row whose key is `key`; empty when no row has it.
constexpr std::string_view FirstRowText(std::span<const FestivalRow> rows, std::string_view key) {
    const FestivalRow* row = FirstRow(rows, key);
    return row != nullptr ? row->text : std::string_view();
}

// The major festival of the first row whose key is `key`; empty when that row
// marks none.
constexpr std::string_view FirstRowMajor(std::span<const FestivalRow> rows, std::string_view key) {
    const FestivalRow* row = FirstRow(rows, key);
    return row != nullptr ? row->major : std::string_view();
}

// How many rows name a major festival.
constexpr int MajorRows(std::span<const FestivalRow> rows) {
    int count = 0;
    for (const FestivalRow& row : rows) count += row.major.empty() ? 0 : 1;
    return count;
}

// Each row's renamed observance, when it has one, is a whole observance of its
// text (blank-separated) and the row names a major festival.
constexpr bool RenamedAreObservances(std::span<const FestivalRow> rows) {
    for (const FestivalRow& row : rows) {
        if (row.renamed.empty()) continue;
        if (row.major.empty()) return false;
        bool found = false;
        for (std::size_t start = 0; start <= row.text.size();) {
            const std::size_t blank = row.text.find(' ', start);
            const std::size_t end = blank == std::string_view::npos ? row.text.size() : blank;
            if (row.text.substr(start, end - start) == row.renamed) found = true;
            start = end + 1;
        }
        if (!found) return false;
    }
    return true;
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
