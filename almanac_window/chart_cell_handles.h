#pragma once
// The handles of the chart box's cells: text objects of qmbox that the almanac
// window builds once and the chart writes into.

#include <algorithm>
#include <array>

namespace lumeo {

struct ChartCellHandles {
    static constexpr int kNoCell = 0;  // an empty cell handle

    std::array<int, 9> palaceCells{};  // PalaceCells, by palace number 1..9 at index 0..8
    int chartTitleCell = kNoCell;      // ChartTitleCell

    int& palaceCell(int palace) { return palaceCells[static_cast<std::size_t>(palace - 1)]; }
    int palaceCell(int palace) const { return palaceCells[static_cast<std::size_t>(palace - 1)]; }
    bool hasNoPalaceCells() const {
        return std::ranges::all_of(palaceCells, [](int handle) { return handle == kNoCell; });
    }
};

}  // namespace lumeo
