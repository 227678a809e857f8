#pragma once
// What the almanac keeps for the whole program: the moment last chosen for it
// and the handles of the chart box's cells, which its window builds and empties.

#include <algorithm>
#include <array>

#include "calendar/date_time.h"

namespace lumeo {

struct AlmanacState {
    static constexpr int kNoCell = 0;  // an empty cell handle

    DateTime almanacTime = 0;          // AlmanacTime: read by the date box and the chart
    std::array<int, 9> palaceCells{};  // PalaceCells, by palace number 1..9 at index 0..8
    int chartTitleCell = kNoCell;      // ChartTitleCell

    int& palaceCell(int palace) { return palaceCells[static_cast<std::size_t>(palace - 1)]; }
    bool hasNoPalaceCells() const {
        return std::ranges::all_of(palaceCells, [](int handle) { return handle == kNoCell; });
    }
};

}  // namespace lumeo
