#include "almanac/rules/qimen_chart.h"

#include "calendar/sexagenary.h"
#include "calendar/solar_terms.h"

namespace lumeo {
namespace {

constexpr int kWinterSolstice = 22;  // 冬至
constexpr int kMinorCold = 23;       // 小寒, in January of the year it is numbered with
constexpr int kSummerSolstice = 10;  // 夏至

}  // namespace

QimenChart::QimenChart(DateTime moment) : chartMoment(moment), year(SplitDateTime(moment).year) {
    GanZhiTextsOfDate(moment, nullptr, nullptr, &dayGanZhi, &hourGanZhi);
    termMoments[0] = SolarTermDate(year - 1, kWinterSolstice);
    for (int k = 1; k <= 24; ++k) termMoments[k] = SolarTermDate(year, k);
    termMoments[25] = SolarTermDate(year + 1, kMinorCold);
    termMoments[26] = SolarTermDate(year + 1, kSummerSolstice);
}

void QimenChart::ComputeChart() {
    ComputeDunAndJu();
    ComputePlates();
}

}  // namespace lumeo
