#pragma once
// The chart's cells as the chart box holds them: text objects of qmbox named
// by the handles kept in the almanac state.

#include <string>

#include "almanac/rules/qimen_chart.h"
#include "almanac/ui/almanac_state.h"

namespace lumeo {

class AnimationBox;

class ChartBoxCells {
  public:
    ChartBoxCells(AnimationBox& qmbox, AlmanacState& state) : qmbox_(qmbox), state_(state) {}

    // Writes a drawn chart into the nine palace cells and the title cell.
    void Write(const QimenChartTexts& texts);
    std::string PalaceText(int palace) const;  // palace 1..9
    std::string TitleText() const;

  private:
    std::string CellText(int handle) const;

    AnimationBox& qmbox_;
    AlmanacState& state_;
};

}  // namespace lumeo
