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

std::string ChartBoxCells::TitleText() const {
    return CellText(handles_.chartTitleCell);
}

void ChartBoxCells::Write(const QimenChartTexts& texts) {
    for (int palace = 1; palace <= 9; ++palace)
        qmbox_.setObjectText(handles_.palaceCell(palace), QString::fromStdString(texts.palaces[palace - 1]));
    qmbox_.setObjectText(handles_.chartTitleCell, QString::fromStdString(texts.title));
}

}  // namespace lumeo
