#pragma once
// The fixed drawing of the chart box qmbox (270 x 270): the grid of nine
// 90 x 80 cells, the black strip under it, the yellow palace names, and where
// the palace cells and the title cell sit. South is at the top (Luoshu square
// 4 9 2 / 3 5 7 / 8 1 6).

#include <array>
#include <string_view>

namespace lumeo::chart_box {

struct Point {
    int x;
    int y;
};

struct Line {
    Point from;
    Point to;
};

inline constexpr int kSize = 270;

inline constexpr std::array<Line, 4> kGridLines = {{
    {{0, 80}, {270, 80}},
    {{0, 160}, {270, 160}},
    {{90, 0}, {90, 240}},
    {{180, 0}, {180, 240}},
}};

// The strip from (0, 241) to (270, 270), outlined and filled in black; the title cell sits in it.
inline constexpr Point kStripTopLeft = {0, 241};
inline constexpr Point kStripBottomRight = {270, 270};

struct PalaceName {
    std::string_view name;
    Point at;  // top left of the text
};

inline constexpr unsigned kPalaceNameColour = 0x0000FFFF;  // COLORREF yellow

inline constexpr std::array<PalaceName, 9> kPalaceNames = {{
    {"巽四宫", {40, 65}},
    {"离九宫", {130, 65}},
    {"坤二宫", {220, 65}},
    {"震三宫", {40, 145}},
    {"中五宫", {130, 145}},
    {"兑七宫", {220, 145}},
    {"艮八宫", {40, 225}},
    {"坎一宫", {130, 225}},
    {"乾六宫", {220, 225}},
}};

// Palace cells by palace number 1..9, each 11 pixels right of and below its grid cell's corner.
inline constexpr std::array<Point, 9> kPalaceCellPositions = {{
    {101, 171},  // 1 坎
    {191, 11},   // 2 坤
    {11, 91},    // 3 震
    {11, 11},    // 4 巽
    {101, 91},   // 5 中
    {191, 171},  // 6 乾
    {191, 91},   // 7 兑
    {11, 171},   // 8 艮
    {101, 11},   // 9 离
}};
inline constexpr Point kTitleCellPosition = {20, 250};

inline constexpr unsigned kCellTextColour = 0x00FFFFFF;  // COLORREF white

// A drawn palace cell (four lines with a blank line between each two) should end inside its grid cell.
inline constexpr int kCellTextHeight = 80 - 11;

// Every cell sits at 11, 11 inside the grid cell whose name carries its palace's number.
constexpr bool CellsMatchNames() {
    constexpr std::array<std::string_view, 9> kDigits = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    for (std::size_t palace = 0; palace < 9; ++palace) {
        const Point cell = kPalaceCellPositions[palace];
        if ((cell.x - 11) % 90 != 0 || (cell.y - 11) % 80 != 0) return false;
        bool named = false;
        for (const PalaceName& entry : kPalaceNames) {
            const bool sameCell = entry.at.x / 90 == cell.x / 90 && entry.at.y / 80 == cell.y / 80;
            if (sameCell) named = entry.name.substr(3, 3) == kDigits[palace];
        }
        if (!named) return false;
    }
    return true;
}
static_assert(CellsMatchNames());

}  // namespace lumeo::chart_box
