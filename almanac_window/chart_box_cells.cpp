#include "almanac_window/chart_box_cells.h"

#include "platform/animation_box.h"

namespace lumeo {

std::string ChartBoxCells::CellText(int handle) const {
    const AnimationObject* cell = qmbox_.object(handle);
    return cell ? cell->text.toStdString() : std::string();
}

std::string ChartBoxCells::PalaceText(int palace) const {
    return CellText(handles_.palaceCell(palace));
}

void ChartBoxCells::SetPalaceText(int palace, std::string text) {
    qmbox_.setObjectText(handles_.palaceCell(palace), QString::fromStdString(text));
}

std::string ChartBoxCells::TitleText() const {
    return CellText(handles_.chartTitleCell);
}

void ChartBoxCells::SetTitleText(std::string text) {
    qmbox_.setObjectText(handles_.chartTitleCell, QString::fromStdString(text));
}

}  // namespace lumeo
