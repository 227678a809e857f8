#include "almanac/almanac_page.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "almanac/page_labels.h"
#include "calendar/date_time.h"
#include "calendar/year_terms.h"

namespace lumeo {
namespace {

const AlmanacPageAddresses kAddresses{"http://home.test/", "http://sections.test/"};

// A section name as the page links it.
std::string Link(std::string_view name) {
    return "<a href=\"http://sections.test/\" target=_blank>" + std::string(name) + "</a>";
}

std::string PageAt(int year, int month, int day, int hour, int minute) {
    return ComposeAlmanacPageText(MakeDateTime(year, month, day, hour, minute), kAddresses).text;
}

std::size_t Occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// The whole page of 2014-10-02 14:30:00, row by row. Checked by hand against the calendar: rows 1-3 (date,
// Thursday, Libra, no day label), 5-13 (lunar 九月初九, 重阳节, of a 30-day month in a 384-day year; pillars 甲午 癸酉
// 丙午 乙未; the life stages, hidden stems and 纳音 of those pillars; 马 year with 子 against the 太岁 and the three
// killings in the north; 四绿 year, 九紫 month, 九月建戌; 寒露 and 霜降 moments to the minute), 14 (moon of day 9, 午
// day's clash, harm and punishment, 旬空 寅卯 of the 甲辰 decade, officer 成), 15 (no Yang Gong day), 16 (the home
// link), 18 (the 丙 and 午 verses) and 23 (入伏 7-18, 进九 on the 冬至 date). Rows 17, 19-22 and the day star
// of row 14 are the lookups' and rule classes' own texts, which their tables' tests pin.
TEST(AlmanacPage, ComposesEveryRowInOrder) {
    const std::array<std::string, 23> rows = {
        "<br> 所测时间：公历2014年10月2日14时30分",
        "  星期四",
        "  天秤座",
        "  ",
        "<br><br>",
        " 所得农历：阴历二○一四年九月初九日14点30分  节日：重阳节",
        "<br><br>     " + Link("四柱") + "：甲午年    癸酉月    丙午日    乙未时",
        "<br><br>   " + Link("十二宫") + "： 帝旺       死       帝旺       衰  ",
        "<br><br> " + Link("地支暗藏") + "： 丁己       辛       丁己     乙己丁",
        "<br><br> " + Link("甲子纳音") + "：沙中金    剑锋金    天河水    沙中金",
        "<br><br>     " + Link("太岁") + "：甲午【沙中金】，属相：马>子（属鼠）人犯" + Link("太岁") +
            "  煞在北,坎宫位 " + Link("年九星") + "：四绿 总天数：384天",
        "<br><br>     " + Link("月像") + "：    秋季 仲月 " + Link("月九星") +
            "：九紫  九月建戌  本月总天数：30天 （月大）",
        "<br><br> " + Link("当月节气") + "：  " + MonthSolarTerms(10, YearTerms(2014)),
        "<br><br>     日主：九夜月  马日冲子（鼠）害丑（牛）自刑午（马） " + Link("旬空") + "：寅卯  " +
            Link("日九星") + "：三碧  " + Link("建星") + "：成",
        "<br><br> " + Link("今日宜忌") +
            "：<font color=red>宜：</font>祈福,入学,开市,求医,成服    <font color=#003366>忌：</font>词讼,安門,移徙 ",
        "<br><br> 吉神方位：<font color=red>喜神：西南  福神：正东  财神：西南</font>     "
        "<a href=\"http://home.test/\" target=_blank>官方网站:http://home.test/</a>",
        "<br><br> " + Link("二十八宿") +
            "：<b>东方角木蛟-吉</b> <font color=#996600>释义:角星造作主荣昌,文人及第见君王;嫁娶婚姻多贵子,"
            "修坟埋葬主双亡</font>",
        "<br><br> " + Link("彭祖百忌") + "：丙不修灶,必见火殃;午不苫盖,室主更张;成行入学,争讼不强;",
        "<br><br>   " + Link("日凶星") + "：<font color=#003366>天刑黑道 天雄 五鬼 </font>",
        "<br><br>   " + Link("日吉神") + "：<font color=red>天德 月德 天喜,天医 成 要安 天仓 地解神 三合 金匮 </font>",
        "<br><br> " + Link("时上九星") +
            "：子【九紫】 丑【八白】 寅【七赤】 卯【六白】 辰【五黄】 巳【四绿】<br><br>           午【三碧】 "
            "<font color=#9933FF>未【二黑】</font> 申【一白】 酉【九紫】 戌【八白】 亥【七赤】",
        "<br><br> " + Link("时家吉神") +
            "：<font color=red>明堂黄道时(酉时) 金匮黄道时(子时) 天德黄道时(丑时) 玉堂黄道时(卯时) "
            "司命黄道时(午时) <br><br>           青龙黄道时(申时) 六合时(未时) 三合时(寅、戌时) 驿马时(申时) "
            "<br><br>           八禄时(巳时) 阳贵人时(酉时) 阴贵人时(亥时) 福星贵人时(戌、子时) "
            "天官贵人时(子时) </font>",
        "<br><br> 今年入伏：2014年7月18日  入梅：2014年6月14日  出梅：2014年7月11日  进九：2014年12月22日",
    };
    // The term table's seconds follow its generator; the minutes are checked by hand.
    ASSERT_TRUE(rows[12].find("寒露：2014年10月8日16时47分") != std::string::npos);
    ASSERT_TRUE(rows[12].find(" 霜降：2014年10月23日19时5") != std::string::npos);
    const AlmanacPage page = ComposeAlmanacPageText(MakeDateTime(2014, 10, 2, 14, 30), kAddresses);
    EXPECT_TRUE(page.converted);
    std::string_view rest = page.text;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        ASSERT_TRUE(rest.starts_with(rows[row])) << "row " << row + 1 << ":\n" << rest.substr(0, 400);
        rest.remove_prefix(rows[row].size());
    }
    EXPECT_EQ(rest, "");
}

TEST(AlmanacPage, LateEveningTakesTheNextDaysPillarButKeepsTheCalendarDay) {
    const std::string page = PageAt(2014, 10, 2, 23, 30);
    EXPECT_NE(page.find("公历2014年10月2日23时30分"), std::string::npos);
    EXPECT_NE(page.find("阴历二○一四年九月初九日23点30分"), std::string::npos);
    EXPECT_NE(page.find("：甲午年    癸酉月    丁未日    庚子时"), std::string::npos);
    // 丁未 in the ninth month (建戌) is a 收 day; 丁 days keep the 丁 verse.
    EXPECT_NE(page.find(Link("建星") + "：收"), std::string::npos);
    EXPECT_NE(page.find("：丁不剃头"), std::string::npos);
}

TEST(AlmanacPage, NamesTheMonthLongOrShortAndTheLeapMonth) {
    struct Case {
        int month;
        int day;
        const char* lunarText;
        const char* monthDays;
    };
    const Case kCases[] = {
        {10, 2, "阴历二○一四年九月初九日", "本月总天数：30天 （月大）"},
        {11, 1, "阴历二○一四年闰九月初九日", "本月总天数：29天 （月小）"},
        {1, 30, "阴历二○一三年腊月三十日", "本月总天数：30天 （月大）"},
        {2, 28, "阴历二○一四年正月廿九日", "本月总天数：29天 （月小）"},
    };
    for (const Case& c : kCases) {
        const std::string page = PageAt(2014, c.month, c.day, 8, 0);
        EXPECT_NE(page.find(c.lunarText), std::string::npos) << c.month << "-" << c.day;
        EXPECT_NE(page.find(c.monthDays), std::string::npos) << c.month << "-" << c.day;
    }
}

TEST(AlmanacPage, NamesTheMajorFestivalsAfterTheLunarDate) {
    const struct {
        int year, month, day;
        std::string_view after;  // what follows the lunar date's "分"
    } cases[] = {
        {2026, 2, 16, "  节日：除夕<br>"},
        {2026, 2, 17, "  节日：春节<br>"},
        {2020, 10, 1, "  节日：中秋节、国庆节<br>"},
        {2026, 4, 5, "  节日：清明节<br>"},
        {2026, 2, 10, "  节日：小年<br>"},
        {2026, 1, 5, "<br>"},   // a term alone
        {2014, 11, 1, "<br>"},  // 重阳 again in the leap month: not the festival
    };
    for (const auto& c : cases) {
        const std::string page = PageAt(c.year, c.month, c.day, 8, 0);
        const std::size_t lunar = page.find("8点0分", page.find(" 所得农历："));
        ASSERT_NE(lunar, std::string::npos);
        EXPECT_EQ(page.substr(lunar + std::string_view("8点0分").size(), c.after.size()), c.after)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(AlmanacPage, LinksEveryOccurrenceOfEverySectionName) {
    constexpr std::string_view kNames[] = {
        "四柱",   "十二宫", "地支暗藏", "甲子纳音", "太岁",     "年九星", "月像",   "月九星",   "当月节气", "旬空",
        "日九星", "建星",   "今日宜忌", "二十八宿", "彭祖百忌", "日凶星", "日吉神", "时上九星", "时家吉神"};
    for (int month = 1; month <= 12; ++month) {
        const std::string page = PageAt(2014, month, 15, 10, 0);
        for (std::string_view name : kNames) {
            EXPECT_GE(Occurrences(page, Link(name)), 1u) << name;
            EXPECT_EQ(Occurrences(page, name), Occurrences(page, Link(name))) << name << " in month " << month;
        }
        // The 太岁 of the label and the one inside the year's 犯太岁 text.
        EXPECT_EQ(Occurrences(page, Link("太岁")), 2u);
        EXPECT_NE(page.find("人犯" + Link("太岁")), std::string::npos);
    }
}

TEST(AlmanacPage, AddressesAreQuotedAndEscapedAttributeValues) {
    struct Case {
        const char* address;
        const char* written;  // as it stands inside the quotes and as the link's text
    };
    constexpr Case kCases[] = {
        {"http://a.test/x y>z", "http://a.test/x y&gt;z"},
        {"http://a.test/\" onclick=\"x", "http://a.test/&quot; onclick=&quot;x"},
        {"http://a.test/?a=1&b='2'", "http://a.test/?a=1&amp;b=&#39;2&#39;"},
        {"javascript:alert(\"<b>\")", "javascript:alert(&quot;&lt;b&gt;&quot;)"},
    };
    const std::string plain = PageAt(2014, 10, 2, 14, 30);
    for (const Case& c : kCases) {
        const std::string page = ComposeAlmanacPageText(MakeDateTime(2014, 10, 2, 14, 30), {c.address, c.address}).text;
        const std::string href = std::string("<a href=\"") + c.written + "\" target=_blank>";
        EXPECT_EQ(Occurrences(page, href + "四柱</a>"), 1u) << c.address;
        EXPECT_EQ(Occurrences(page, href + "官方网站:" + c.written + "</a>"), 1u) << c.address;
        // No quote ends a value early and no tag leaks out of one.
        EXPECT_EQ(Occurrences(page, "\""), Occurrences(plain, "\"")) << c.address;
        EXPECT_EQ(Occurrences(page, "<"), Occurrences(plain, "<")) << c.address;
    }
}

TEST(AlmanacPage, EmptyAddressesLeaveNoLinkBehind) {
    const DateTime moment = MakeDateTime(2014, 10, 2, 14, 30);
    const std::string linked = ComposeAlmanacPageText(moment, kAddresses).text;
    const std::string plain = ComposeAlmanacPageText(moment, {"", ""}).text;
    EXPECT_EQ(Occurrences(plain, "<a "), 0u);
    EXPECT_EQ(Occurrences(plain, "官方网站"), 0u);
    EXPECT_EQ(Occurrences(plain, "四柱"), Occurrences(linked, "四柱</a>"));  // the names stay, as plain text
    EXPECT_NE(plain.find("吉神方位：<font color=red>"), std::string::npos);

    const std::string homeOnly = ComposeAlmanacPageText(moment, {"http://home.test/", ""}).text;
    EXPECT_EQ(Occurrences(homeOnly, "<a "), 1u);
    EXPECT_EQ(Occurrences(homeOnly, "官方网站:http://home.test/</a>"), 1u);
    // The built-in defaults are these empty addresses.
    EXPECT_EQ(ComposeAlmanacPageText(moment, {}).text, plain);
}

TEST(AlmanacPage, ShowsTheErrorTextOutsideTheLunarCalendar) {
    for (const DateTime moment : {MakeDateTime(1901, 2, 18, 12), MakeDateTime(2049, 1, 1), MakeDateTime(1880, 5, 5)}) {
        const AlmanacPage page = ComposeAlmanacPageText(moment, kAddresses);
        EXPECT_FALSE(page.converted);
        EXPECT_EQ(page.text, kAlmanacPageErrorText);
    }
    EXPECT_TRUE(ComposeAlmanacPageText(MakeDateTime(1901, 2, 19), kAddresses).converted);
    EXPECT_TRUE(ComposeAlmanacPageText(MakeDateTime(2048, 12, 31, 23, 59, 59), kAddresses).converted);
}

TEST(AlmanacPage, IsOneLineWithTheSameTextForTheSameMoment) {
    for (DateTime day = MakeDateTime(2014, 1, 1, 14, 30); day < MakeDateTime(2015, 1, 1); day = AddDays(day, 1)) {
        const AlmanacPage page = ComposeAlmanacPageText(day, kAddresses);
        ASSERT_TRUE(page.converted);
        ASSERT_EQ(page.text.find('\n'), std::string::npos);
        ASSERT_EQ(page.text, ComposeAlmanacPageText(day, kAddresses).text);
    }
}

}  // namespace
}  // namespace lumeo
