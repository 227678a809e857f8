#pragma once
// The chart's cells as the chart box holds them: text objects of qmbox named
// by the handles that the almanac window keeps.

#include <string>

#include "almanac/rules/qimen_chart.h"
#include "almanac_window/chart_cell_handles.h"

namespace lumeo {

class AnimationBox;

class ChartBoxCells {
  public:
    ChartBoxCells(AnimationBox& qmbox, ChartCellHandles& handles) : qmbox_(qmbox), handles_(handles) {}

    // Writes a drawn chart into the nine palace cells and the title cell.
    void Write(const QimenChartTexts& texts);
    std::string PalaceText(int palace) const;  // palace 1..9
    std::string TitleText() const;

  private:
    std::string CellText(int handle) const;

    AnimationBox& qmbox_;
    ChartCellHandles& handles_;
};

}  // namespace lumeo
