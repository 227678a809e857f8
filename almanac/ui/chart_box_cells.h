#pragma once
// The chart's cells as the chart box holds them: text objects of qmbox named
// by the handles kept in the almanac state.

#include "almanac/rules/qimen_cells.h"
#include "almanac/ui/almanac_state.h"

namespace lumeo {

class AnimationBox;

class ChartBoxCells final : public QimenCells {
  public:
    ChartBoxCells(AnimationBox& qmbox, AlmanacState& state) : qmbox_(qmbox), state_(state) {}

    std::string PalaceText(int palace) const override;
    void SetPalaceText(int palace, std::string text) override;
    std::string TitleText() const override;
    void SetTitleText(std::string text) override;

  private:
    std::string CellText(int handle) const;

    AnimationBox& qmbox_;
    AlmanacState& state_;
};

}  // namespace lumeo
