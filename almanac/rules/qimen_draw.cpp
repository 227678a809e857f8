// Drawing the Qimen chart: four lines per palace cell (spirit, door, star,
// earth stem, separated by blank lines) and the one-line title.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "almanac/rules/qimen_chart.h"

namespace lumeo {
namespace {

constexpr std::array<std::string_view, 9> kJuNumerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 2> kDunNames = {"阴遁", "阳遁"};  // by dun: 0 yin, 1 yang
static_assert(QimenChart::kYin == 0 && QimenChart::kYang == 1);

constexpr std::string_view kCrlf2 = "\r\n\r\n";

// Puts `line` and a blank line above the text of the palace's cell.
void PrependLine(QimenChartTexts& texts, int palace, std::string_view line) {
    std::string& cell = texts.palaces[palace - 1];
    cell.insert(0, kCrlf2);
    cell.insert(0, line);
}

}  // namespace

QimenChartTexts UndrawnQimenCells() {
    QimenChartTexts texts;
    for (int palace = 1; palace <= 9; ++palace) texts.palaces[palace - 1] = std::to_string(palace);
    return texts;
}

std::string_view QimenChart::JuNumeral() const {
    return 1 <= ju && ju <= 9 ? kJuNumerals[ju - 1] : std::string_view();
}

QimenChartTexts QimenChart::Draw() const {
    QimenChartTexts texts = UndrawnQimenCells();
    for (int k = 0; k < 9; ++k) texts.palaces[earthWalk[k] - 1] = EarthStem(k + 1);
    for (int k = 0; k < 9; ++k) PrependLine(texts, leaderWalk[k], starWalk[k]);
    for (int k = 0; k < 9; ++k) PrependLine(texts, envoyWalk[k], doorWalk[k]);
    for (int k = 0; k < 9; ++k) PrependLine(texts, leaderWalk[k], SpiritAt(k + 1));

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
    texts.title = std::move(title);
    return texts;
}

}  // namespace lumeo
