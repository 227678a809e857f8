// lumeo-cal qimen: reads moments "YYYY-MM-DD HH:MM:SS", one a line, from standard
// input and prints the Qimen chart of each on one line: the texts of palace cells
// 1 to 9, then the title cell, separated by tabs, with each cell's blank-line
// separator (CR LF CR LF) written as "/".

#include <iostream>
#include <string>

#include "almanac/rules/qimen_chart.h"
#include "calendar/lunar.h"
#include "calendar/text.h"
#include "tools/lumeo_cal/arguments.h"
#include "tools/lumeo_cal/command.h"

namespace lumeo::cal {
namespace {

void PrintCells(const QimenChartTexts& texts, std::ostream& out) {
    for (const std::string& palace : texts.palaces) out << ReplaceAll(palace, "\r\n\r\n", "/") << '\t';
    out << texts.title << '\n';
}

}  // namespace

Outcome RunQimen(Arguments arguments, std::ostream& out) {
    if (!arguments.empty()) return Outcome::BadArguments;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        const auto moment = ParseMoment(line);
        if (!moment) return Outcome::BadArguments;
        // Fresh cells as the almanac window builds them; like the window, a day outside the
        // lunar calendar's range is not charted and leaves them as they are.
        if (SolarToLunar(*moment)) {
            QimenChart chart(*moment);
            chart.Compute();
            PrintCells(chart.Draw(), out);
        } else {
            PrintCells(UndrawnQimenCells(), out);
        }
    }
    return Outcome::Done;
}

}  // namespace lumeo::cal
