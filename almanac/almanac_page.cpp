#include "almanac/almanac_page.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "almanac/branch_relations.h"
#include "almanac/day_officers.h"
#include "almanac/nine_stars.h"
#include "almanac/page_labels.h"
#include "almanac/rules/day_evil_stars.h"
#include "almanac/rules/day_good_spirits.h"
#include "almanac/rules/lucky_hours.h"
#include "almanac/rules/peng_zu_taboos.h"
#include "calendar/day_info.h"
#include "calendar/festivals.h"
#include "calendar/lunar.h"
#include "calendar/sexagenary.h"
#include "calendar/text.h"

namespace lumeo {
namespace {

// The section names that link to the section page, in the order the links are made.
constexpr std::array<std::string_view, 19> kSectionNames = {
    "四柱",   "十二宫", "地支暗藏", "甲子纳音", "太岁",     "年九星", "月像",   "月九星",   "当月节气", "旬空",
    "日九星", "建星",   "今日宜忌", "二十八宿", "彭祖百忌", "日凶星", "日吉神", "时上九星", "时家吉神",
};

// The four pillars of a moment, each split into its stem and branch characters.
struct Pillar {
    std::string name;
    std::string_view stem() const { return CharAt(name, 0); }
    std::string_view branch() const { return CharAt(name, 1); }
};

struct Pillars {
    Pillar year, month, day, hour;
};

Pillars PillarsOf(DateTime moment) {
    Pillars pillars;
    GanZhiTextsOfDate(moment, &pillars.year.name, &pillars.month.name, &pillars.day.name, &pillars.hour.name);
    return pillars;
}

// Four texts joined by four blanks, one per pillar in year, month, day, hour order.
template <typename Lookup>
std::string PerPillar(const Pillars& pillars, Lookup lookup) {
    return lookup(pillars.year) + "    " + lookup(pillars.month) + "    " + lookup(pillars.day) + "    " +
           lookup(pillars.hour);
}

// "阴历二○一四年九月初五日14点30分": the lunar date of the calendar day with the moment's hour and minute.
std::string LunarText(int lunarYear, int lunarMonth, int lunarDay, bool leap, const DateTimeParts& time) {
    return "阴历" + ChineseNumerals(std::to_string(lunarYear)) + "年" + (leap ? "闰" : "") +
           LunarMonthName(lunarMonth, false) + LunarDayName(lunarDay) + "日" + std::to_string(time.hour) + "点" +
           std::to_string(time.minute) + "分";
}

std::string SectionLinks(std::string page, const std::string& sectionLinkUrl) {
    for (std::string_view name : kSectionNames) {
        const std::string link = "<a href=" + sectionLinkUrl + " target=_blank>" + std::string(name) + "</a>";
        page = ReplaceAll(std::move(page), name, link);
    }
    return page;
}

}  // namespace

AlmanacPage ComposeAlmanacPageText(DateTime moment, const AlmanacPageAddresses& addresses) {
    int ly = 0;
    int lm = 0;
    int ld = 0;
    bool leap = false;
    SolarToLunar(moment, &ly, &lm, &ld, &leap);
    if (ly == 0 || lm == 0 || ld == 0) return {kAlmanacPageErrorText, false};
    const int monthDays = LunarMonthDays(ly, lm, leap);  // 29 or 30

    const DateTimeParts parts = SplitDateTime(moment);
    DayInfo firstLineInfo;
    firstLineInfo.SetDate(moment);
    const Pillars gz = PillarsOf(moment);
    int dayIndex = 0;  // [1, 60]
    GanZhiOfDate(moment, nullptr, nullptr, &dayIndex);
    const std::string officer = DayOfficer(lm, gz.day.branch());
    const std::string dayStem(gz.day.stem());
    const std::string dayBranch(gz.day.branch());

    std::string page;
    page.reserve(8192);
    // First line: the Gregorian moment.
    page += "<br> 所测时间：公历" + FullDateTimeText(moment);
    page += "  " + WeekdayName(WeekdayOf(moment));
    page += "  " + StarSign(parts.month, parts.day);
    page += "  " + firstLineInfo.DayLabel(true);
    page += "<br><br>";
    page += " 所得农历：" + LunarText(ly, lm, ld, leap, parts);

    page += "<br><br>     四柱：" + gz.year.name + "年    " + gz.month.name + "月    " + gz.day.name + "日    " +
            gz.hour.name + "时";
    page += "<br><br>   十二宫：" + PerPillar(gz, [&](const Pillar& p) { return LifeStage(dayStem, p.branch()); });
    page += "<br><br> 地支暗藏：" + PerPillar(gz, [](const Pillar& p) { return HiddenStems(p.branch()); });
    page += "<br><br> 甲子纳音：" + PerPillar(gz, [](const Pillar& p) { return NaYin(p.name); });

    int animalNo = 0;  // [1, 12]
    const std::string animal = ZodiacOfYear(ly, &animalNo);
    page += "<br><br>     太岁：" + gz.year.name + "【" + NaYin(gz.year.name) + "】，属相：" + animal + ">" +
            TaiSuiText(animalNo) + "  " + ThreeShaDirection(animalNo) + " 年九星：" + YearNineStar(ly, gz.year.name) +
            " 总天数：" + std::to_string(LunarYearDays(ly)) + "天";
    page += "<br><br>     月像：    " + MonthSeasonText(gz.month.branch(), lm) + " 月九星：" +
            MonthNineStar(gz.year.branch(), lm) + "  " + MonthBuildName(lm) + "  本月总天数：" +
            std::to_string(monthDays) + (monthDays < 30 ? "天 （月小）" : "天 （月大）");
    page += "<br><br> 当月节气：  " + MonthSolarTerms(parts.year, parts.month);
    page += "<br><br>     日主：" + MoonPhaseName(ld) + "  " + DayClashHarmText(dayBranch) + " 旬空：" +
            XunKongText(dayIndex) + "  日九星：" + DayNineStar(dayIndex, parts.year, moment) + "  建星：" + officer;
    page += "<br><br> 今日宜忌：" + OfficerAdvice(officer) + " " + YangGongTaboo(lm, ld);
    page += "<br><br> 吉神方位：<font color=red>" + SpiritDirections(dayStem) +
            "</font>     <a href=" + addresses.homePageUrl + " target=_blank>官方网站:" + addresses.homePageUrl +
            "</a>";
    page += "<br><br> 二十八宿：" + LunarMansion(moment);

    // The rule classes, in the order of their rows, each computed just before it is read.
    PengZuTaboos pengZu;
    pengZu.Compute(gz.day.name, officer);
    page += "<br><br> 彭祖百忌：" + pengZu.Text();
    DayEvilStars evilStars;
    evilStars.Compute(gz.day.name, dayStem, dayBranch, lm);
    page += "<br><br>   日凶星：<font color=#003366>" + evilStars.Text() + "</font>";
    DayGoodSpirits goodSpirits;
    goodSpirits.Compute(lm, dayStem, dayBranch);
    page += "<br><br>   日吉神：<font color=red>" + goodSpirits.Text() + "</font>";
    page += "<br><br> 时上九星：" + HourNineStars(dayBranch, moment, gz.hour.branch());
    LuckyHours luckyHours;
    luckyHours.Compute(gz.day.name);
    page += "<br><br> 时家吉神：<font color=red>" + luckyHours.Text() + "</font>";

    DayInfo summaryInfo;
    summaryInfo.SetDate(moment);
    page += "<br><br> " + summaryInfo.SeasonSummary();

    return {SectionLinks(std::move(page), addresses.sectionLinkUrl), true};
}

}  // namespace lumeo
