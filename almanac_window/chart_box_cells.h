#pragma once
// The chart's cells as the chart box holds them: text objects of qmbox named
// by the handles that the almanac window keeps.

#include "almanac/rules/qimen_cells.h"
#include "almanac_window/chart_cell_handles.h"

namespace lumeo {

class AnimationBox;

class ChartBoxCells final : public QimenCells {
  public:
    ChartBoxCells(AnimationBox& qmbox, ChartCellHandles& handles) : qmbox_(qmbox), handles_(handles) {}

    std::string PalaceText(int palace) const override;
    void SetPalaceText(int palace, std::string text) override;
    std::string TitleText() const override;
    void SetTitleText(std::string text) override;

  private:
    std::string CellText(int handle) const;

    AnimationBox& qmbox_;
    ChartCellHandles& handles_;
};

}  // namespace lumeo
