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
#include "calendar/day_festivals.h"
#include "calendar/festivals.h"
#include "calendar/lunar.h"
#include "calendar/moment_facts.h"
#include "calendar/sexagenary.h"
#include "calendar/text.h"

namespace lumeo {
namespace {

// The section names that link to the section page, in the order the links are made.
constexpr std::array<std::string_view, 19> kSectionNames = {
    "四柱",   "十二宫", "地支暗藏", "甲子纳音", "太岁",     "年九星", "月像",   "月九星",   "当月节气", "旬空",
    "日九星", "建星",   "今日宜忌", "二十八宿", "彭祖百忌", "日凶星", "日吉神", "时上九星", "时家吉神",
};

// Four texts joined by four blanks, one per pillar in year, month, day, hour order.
template <typename Lookup>
std::string PerPillar(const FourPillars& pillars, Lookup lookup) {
    return lookup(pillars.year) + "    " + lookup(pillars.month) + "    " + lookup(pillars.day) + "    " +
           lookup(pillars.hour);
}

// "阴历二○一四年九月初五日14点30分": the lunar date of the calendar day with the moment's hour and minute.
std::string LunarText(const MomentFacts& facts) {
    const LunarDate& lunar = *facts.lunar;
    return "阴历" + ChineseNumerals(std::to_string(lunar.year)) + "年" + (lunar.leap ? "闰" : "") +
           LunarMonthName(lunar.month, false) + LunarDayName(lunar.day) + "日" + std::to_string(facts.parts.hour) +
           "点" + std::to_string(facts.parts.minute) + "分";
}

// The day's major festivals after the lunar date, under the names the month
// grid gives them ("  节日：春节"); empty on any other day.
std::string MajorFestivalsText(const DateTimeParts& parts, const TermZone& zone) {
    std::string text;
    for (const std::string& name : MajorFestivalsOfDay(parts.year, parts.month, parts.day, zone)) {
        text += (text.empty() ? "  节日：" : "、") + name;
    }
    return text;
}

// The text with the characters that end an attribute value or start markup
// replaced by their entities, fit for quoted attribute values and page text alike.
std::string EscapedHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// A link to `address` around `text` (already page text), opening a new browser window.
std::string Link(const std::string& address, const std::string& text) {
    return "<a href=\"" + EscapedHtml(address) + "\" target=_blank>" + text + "</a>";
}

std::string SectionLinks(std::string page, const std::string& sectionLinkUrl) {
    if (sectionLinkUrl.empty()) return page;  // a link to nowhere would only mislead
    for (std::string_view name : kSectionNames) {
        const std::string link = Link(sectionLinkUrl, std::string(name));
        page = ReplaceAll(std::move(page), name, link);
    }
    return page;
}

}  // namespace

AlmanacPage ComposeAlmanacPageText(DateTime moment, const AlmanacPageAddresses& addresses, const TermZone& zone) {
    return ComposeAlmanacPageText(FactsOfMoment(moment, zone), addresses);
}

AlmanacPage ComposeAlmanacPageText(const MomentFacts& facts, const AlmanacPageAddresses& addresses) {
    const DateTime moment = facts.moment;
    const TermZone& zone = facts.terms.zone();
    if (!facts.lunar) return {kAlmanacPageErrorText, false};
    const LunarDate& lunar = *facts.lunar;
    const int ly = lunar.year;
    const int lm = lunar.month;
    const int ld = lunar.day;
    const int monthDays = LunarMonthDays(ly, lm, lunar.leap);  // 29 or 30
    const DateTimeParts& parts = facts.parts;
    const FourPillars& gz = *facts.pillars;  // known wherever the lunar date is
    const GanZhi day = gz.day;
    const std::string officer = DayOfficer(lm, day.branch());

    std::string page;
    page.reserve(8192);
    // First line: the Gregorian moment.
    page += "<br> 所测时间：公历" + FullDateTimeText(moment);
    page += "  " + WeekdayName(WeekdayOf(moment));
    page += "  " + StarSign(parts.month, parts.day);
    page += "  " + facts.seasons.DayLabel(true);
    page += "<br><br>";
    page += " 所得农历：" + LunarText(facts) + MajorFestivalsText(parts, zone);

    page += "<br><br>     四柱：" + gz.year.name() + "年    " + gz.month.name() + "月    " + day.name() + "日    " +
            gz.hour.name() + "时";
    page += "<br><br>   十二宫：" + PerPillar(gz, [&](GanZhi p) { return LifeStage(day.stem(), p.branch()); });
    page += "<br><br> 地支暗藏：" + PerPillar(gz, [](GanZhi p) { return HiddenStems(p.branch()); });
    page += "<br><br> 甲子纳音：" + PerPillar(gz, [](GanZhi p) { return NaYin(p); });

    const Branch yearBranch = BranchOfYear(ly);
    page += "<br><br>     太岁：" + gz.year.name() + "【" + NaYin(gz.year) + "】，属相：" +
            std::string(AnimalName(yearBranch)) + ">" + TaiSuiText(yearBranch) + "  " + ThreeShaDirection(yearBranch) +
            " 年九星：" + YearNineStar(ly, gz.year) + " 总天数：" + std::to_string(LunarYearDays(ly)) + "天";
    page += "<br><br>     月像：    " + MonthSeasonText(gz.month.branch(), lm) + " 月九星：" +
            MonthNineStar(gz.year.branch(), lm) + "  " + MonthBuildName(lm) + "  本月总天数：" +
            std::to_string(monthDays) + (monthDays < 30 ? "天 （月小）" : "天 （月大）");
    page += "<br><br> 当月节气：  " + MonthSolarTerms(parts.month, facts.terms);
    page += "<br><br>     日主：" + MoonPhaseName(ld) + "  " + DayClashHarmText(day.branch()) + " 旬空：" +
            XunKongText(day) + "  日九星：" + DayNineStar(day, moment, facts.terms) + "  建星：" + officer;
    page += "<br><br> 今日宜忌：" + OfficerAdvice(officer) + " " + YangGongTaboo(lm, ld);
    page += "<br><br> 吉神方位：<font color=red>" + SpiritDirections(day.stem()) + "</font>";
    if (!addresses.homePageUrl.empty()) {
        page += "     " + Link(addresses.homePageUrl, "官方网站:" + EscapedHtml(addresses.homePageUrl));
    }
    page += "<br><br> 二十八宿：" + LunarMansion(moment);

    // The rule classes, in the order of their rows, each computed just before it is read.
    PengZuTaboos pengZu;
    pengZu.Compute(day, officer);
    page += "<br><br> 彭祖百忌：" + pengZu.Text();
    DayEvilStars evilStars;
    evilStars.Compute(day, lm);
    page += "<br><br>   日凶星：<font color=#003366>" + evilStars.Text() + "</font>";
    DayGoodSpirits goodSpirits;
    goodSpirits.Compute(day, lm);
    page += "<br><br>   日吉神：<font color=red>" + goodSpirits.Text() + "</font>";
    page += "<br><br> 时上九星：" + HourNineStars(day.branch(), moment, gz.hour.branch(), facts.terms);
    LuckyHours luckyHours;
    luckyHours.Compute(day);
    page += "<br><br> 时家吉神：<font color=red>" + luckyHours.Text() + "</font>";
    page += "<br><br> " + facts.seasons.SeasonSummary();

    return {SectionLinks(std::move(page), addresses.sectionLinkUrl), true};
}

}  // namespace lumeo
