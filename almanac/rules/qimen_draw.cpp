// Drawing the Qimen chart: four lines per palace cell (spirit, door, star,
// earth stem, separated by blank lines) and the one-line title.

#include <array>
#include <string>
#include <string_view>

#include "almanac/rules/qimen_chart.h"

namespace lumeo {
namespace {

constexpr std::array<std::string_view, 9> kJuNumerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 2> kDunNames = {"阴遁", "阳遁"};  // by dun: 0 yin, 1 yang
static_assert(QimenChart::kYin == 0 && QimenChart::kYang == 1);

constexpr std::string_view kCrlf2 = "\r\n\r\n";

// Puts `line` and a blank line above the text the palace's cell holds.
void PrependLine(QimenCells& cells, int palace, std::string_view line) {
    std::string text(line);
    text += kCrlf2;
    text += cells.PalaceText(palace);
    cells.SetPalaceText(palace, std::move(text));
}

}  // namespace

std::string_view QimenChart::JuNumeral() const {
    return 1 <= ju && ju <= 9 ? kJuNumerals[ju - 1] : std::string_view();
}

void QimenChart::Draw(QimenCells& cells) const {
    for (int k = 0; k < 9; ++k) cells.SetPalaceText(earthWalk[k], std::string(EarthStem(k + 1)));
    for (int k = 0; k < 9; ++k) PrependLine(cells, leaderWalk[k], starWalk[k]);
    for (int k = 0; k < 9; ++k) PrependLine(cells, envoyWalk[k], doorWalk[k]);
    for (int k = 0; k < 9; ++k) PrependLine(cells, leaderWalk[k], SpiritAt(k + 1));

    std::string title(kDunNames[dun == kYang ? 1 : 0]);
    title += JuNumeral();
    title += "局 直符";
    title += starWalk[0];
    title += "星落";
    title += std::to_string(leaderPalace);
    title += "宫 直使";
    title += doorWalk[0];
    title += "门落";
    title += std::to_string(envoyPalace);
    title += "宫";
    cells.SetTitleText(std::move(title));
}

}  // namespace lumeo
