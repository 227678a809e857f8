/*
 * Builds the page's fixed label texts: the Gregorian date-time, the star sign, the season and
 * month rank, the month's build name, the month's two solar terms, the moon phase and the lunar
 * mansion. Each comes from a file-local table indexed by month, day or branch. Compile-time checks
 * confirm that the star-sign rows chain into one another and that the term rows follow the
 * calendar's term order.
 */
#include "almanac/page_labels.h"

#include <array>

#include "calendar/solar_terms.h"
#include "calendar/text.h"

namespace lumeo {
namespace {

// A day up to and including limit takes upToLimit; a later day takes afterLimit. For example,
// January 20 gives 魔羯座 and January 21 gives 水瓶座.
struct StarSignRow {
    std::string_view upToLimit;
    std::string_view afterLimit;
    int limit;
};

// By Gregorian month 1..12.
constexpr std::array<StarSignRow, 12> kStarSigns = {{
    {"魔羯座", "水瓶座", 20},
    {"水瓶座", "双鱼座", 19},
    {"双鱼座", "白羊座", 20},
    {"白羊座", "金牛座", 20},
    {"金牛座", "双子座", 21},
    {"双子座", "巨蟹座", 21},
    {"巨蟹座", "狮子座", 22},
    {"狮子座", "处女座", 23},
    {"处女座", "天秤座", 23},
    {"天秤座", "天蝎座", 23},
    {"天蝎座", "射手座", 22},
    {"射手座", "魔羯座", 21},
}};

// Each month's later sign is the next month's earlier one.
constexpr bool StarSignsChain() {
    // The index wraps, so December's later sign must equal January's earlier one.
    for (std::size_t i = 0; i < kStarSigns.size(); ++i) {
        if (kStarSigns[i].afterLimit != kStarSigns[(i + 1) % kStarSigns.size()].upToLimit) return false;
    }
    return true;
}
static_assert(StarSignsChain());

// The first row whose lastMonth is at least the lunar month gives the season: month 4 passes 3 and
// stops at 6, which is 夏季.
struct SeasonRow {
    int lastMonth;
    std::string_view season;
};

constexpr std::array<SeasonRow, 4> kSeasons = {{
    {3, "春季 "},
    {6, "夏季 "},
    {9, "秋季 "},
    {12, "冬季 "},
}};

// By the month branch's place among every third branch: 子卯午酉 仲, 丑辰未戌 季, 寅巳申亥 孟.
constexpr std::array<std::string_view, 3> kMonthRanks = {"仲月", "季月", "孟月"};

// By lunar month 1..12.
constexpr std::array<std::string_view, 12> kMonthBuildNames = {
    "正月建寅", "二月建卯", "三月建辰", "四月建巳", "五月建午", "六月建未",
    "七月建申", "八月建酉", "九月建戌", "十月建亥", "冬月建子", "腊月建丑",
};

// The two solar terms of one Gregorian month, each preceded by its label.
struct MonthTermsRow {
    SolarTerm firstTerm;
    std::string_view firstLabel;
    SolarTerm secondTerm;
    std::string_view secondLabel;
};

// By Gregorian month 1..12.
constexpr std::array<MonthTermsRow, 12> kMonthTerms = {{
    {SolarTerm::kMinorCold, "小寒：", SolarTerm::kMajorCold, " 大寒："},
    {SolarTerm::kSpringBegins, "立春：", SolarTerm::kRainWater, " 雨水："},
    {SolarTerm::kInsectsWaken, "惊蛰：", SolarTerm::kSpringEquinox, " 春分："},
    {SolarTerm::kClearBright, "清明：", SolarTerm::kGrainRain, " 谷雨："},
    {SolarTerm::kSummerBegins, "立夏：", SolarTerm::kGrainBuds, " 小满："},
    {SolarTerm::kGrainInEar, "芒种：", SolarTerm::kSummerSolstice, " 夏至："},
    {SolarTerm::kSlightHeat, "小暑：", SolarTerm::kGreatHeat, " 大暑："},
    {SolarTerm::kAutumnBegins, "立秋：", SolarTerm::kHeatEnds, " 处暑："},
    {SolarTerm::kWhiteDew, "白露：", SolarTerm::kAutumnEquinox, " 秋分："},
    {SolarTerm::kColdDew, "寒露：", SolarTerm::kFrostDescends, " 霜降："},
    {SolarTerm::kWinterBegins, "立冬：", SolarTerm::kLightSnow, " 小雪："},
    {SolarTerm::kHeavySnow, "大雪：", SolarTerm::kWinterSolstice, "冬至："},
}};

// Each month holds the two terms after the previous month's, in calendar order.
static_assert([] {
    // Row i must hold the slots 2i+1 and 2i+2, so January's row holds slots 1 and 2.
    for (std::size_t i = 0; i < kMonthTerms.size(); ++i) {
        if (SlotOf(kMonthTerms[i].firstTerm) != 2 * static_cast<int>(i) + 1) return false;
        if (SlotOf(kMonthTerms[i].secondTerm) != 2 * static_cast<int>(i) + 2) return false;
    }
    return true;
}());

// By lunar day 1..30, ten to a line.
constexpr std::array<std::string_view, 30> kMoonPhases = {
    "新(朔)月", "既朔月", "娥眉新月", "娥眉新月", "娥眉月",   "夕月",     "上弦月",   "上弦月", "九夜月", "宵月",
    "宵月",     "宵月",   "渐盈凸月", "小望月",   "满(望)月", "既望月",   "立待月",   "居待月", "寝待月", "更待月",
    "渐亏凸月", "下弦月", "下弦月",   "有明月",   "有明月",   "娥眉残月", "娥眉残月", "残月",   "晓月",   "晦月",
};

// LunarMansion joins the quarter, name and verdict in bold, with the verse set in colour after
// them.
struct Mansion {
    std::string_view quarter;
    std::string_view name;
    std::string_view verdict;
    std::string_view verse;
};

// Mansions 1..28.
constexpr std::array<Mansion, 28> kMansions = {{
    {"东方", "角木蛟", "吉", "角星造作主荣昌,文人及第见君王;嫁娶婚姻多贵子,修坟埋葬主双亡"},       // 1
    {"东方", "亢金龙", "凶", "亢星造作长房当，十日之中即有殃；埋葬婚姻逢此宿，丁殇媳寡守空房"},    // 2
    {"东方", "氐土貉", "凶", "氐星造作主遭凶；嫁娶婚姻祸几重，行船必逢沉溺害，葬埋如用子孙穷"},    // 3
    {"东方", "房日兔", "吉", "房行造作旺丁财，富贵荣华福禄来；埋葬若然逢此日，加官进爵位三台"},    // 4
    {"东方", "心月狐", "凶", "心行造作大为凶，事事教君殁始终；埋葬婚姻皆不利，三年之内豁重重"},    // 5
    {"东方", "尾火虎", "吉", "尾行造作庆财丁，开门放水子孙兴；埋葬婚姻依此日，代代公候达帝京"},    // 6
    {"东方", "箕水豹", "吉", "箕星造作主高强，开创门前大吉昌；，嫁娶修坟皆吉利，库满金银谷满仓"},  // 7
    {"北方", "斗木獬", "吉", "斗星造作最财丰，修坟埋葬子孙隆；来门放水多牛马，婚姻嫁娶喜事重"},    // 8
    {"北方", "牛金牛", "凶", "牛星造作是灾厄，田蚕不利主人啼；嫁娶开门重祸至，猪羊牛马亦悲凄"},    // 9
    {"北方", "女土蝠", "凶", "女星造作损娇娘，兄弟相残似虎狼；埋葬婚姻逢至此宿，家财衰败复离乡"},  // 10
    {"北方", "虚日鼠", "凶", "虚星造作主灾殃，男女孤眠各一方；内乱风声无礼节，儿孙媳妇伴人床"},    // 11
    {"北方", "危月燕", "凶", "危星不可造高堂，埋葬修坟见血光；开门放水遭刑杖，三年两载一悲伤"},    // 12
    {"北方", "室火猪", "吉", "室星修造进田牛，儿孙世代进王候；创业兴财家宅旺，婚姻埋葬永无忧"},    // 13
    {"北方", "壁水貐", "吉", "壁星造作日兴隆，嫁娶婚姻喜庆重；埋葬招财人口旺，开门放水子孙逢"},    // 14
    {"西方", "奎木狼", "凶", "奎星造作有祯祥，家门和顺大吉昌；若是埋葬阴卒死，开门恐及惹灾殃"},    // 15
    {"西方", "娄金狗", "吉", "娄星临挂天门庭，家庭添财事事兴；婚姻他日生贤子，世代相逢禄位升"},    // 16
    {"西方", "胃土雉", "吉", "胃星造作事如何，富贵荣华喜气多；埋葬加官升爵位，婚姻用此室家和"},    // 17
    {"西方", "昴日鸡", "凶", "昂星造作进田牛，埋葬官非永不休；开门一定招灾人，婚姻嫁娶两生忧"},    // 18
    {"西方", "毕月乌", "吉", "毕星造作每光前，田蚕大熟永丰年；门户相逢多吉庆，婚姻埋藏寿绵绵"},    // 19
    {"西方", "觜火猴", "凶", "觜星造作受官刑，埋葬不久就家倾；三丧凶兆皆由此，仓库金银尽去清"},    // 20
    {"西方", "参水猿", "吉", "参星造作堪称夸，文星拱照大光华；放水开门皆吉兆,埋葬婚姻主破家"},     // 21
    {"南方", "井木犴", "吉", "井星造作旺田蚕，金榜名题第一衔；埋葬须防惊丧死;，开门相旺有钱男"},   // 22
    {"南方", "鬼金羊", "凶", "鬼星造作令人亡，堂前不见主人郎；埋葬此日如官禄，婚姻必定守空房"},    // 23
    {"南方", "柳土獐", "凶", "柳星造作主官非，灾殃盗贼见家危；埋葬婚姻同建立，三年两载一伤悲"},    // 24
    {"南方", "星日马", "凶", "星宿分明好造房，进路加官近帝王；不可埋葬兼放水，妇别夫君另嫁郎"},    // 25
    {"南方", "张月鹿", "吉", "张星之日造层轩，世代为官近帝前；埋葬放水招财贵，婚姻和合福连绵"},    // 26
    {"南方", "翼火蛇", "凶", "翼星最忌建高堂，三年两载主人亡；埋葬婚姻俱不利，少女贪花恋外郎"},    // 27
    {"南方", "轸水蚓", "吉", "轸星造作主升官，婚姻同是受皇封；埋葬文星高照耀，堆金积玉巨兴隆"},    // 28
}};

// The row (from 0) of a month-like value 1..length; every other value takes the last row.
std::size_t RowOrLast(int value, std::size_t length) {
    // Out-of-range values such as 0 or 13 fall to the last row, which is December in the month
    // tables.
    return value >= 1 && value <= static_cast<int>(length) ? static_cast<std::size_t>(value) - 1 : length - 1;
}

}  // namespace

// Trailing zero time parts are dropped, and any nonzero part forces the larger parts to show.
// 14:30:05 gives "14时30分5秒", 14:00:00 gives "14时", 00:30:00 gives "0时30分", and midnight gives the
// date alone.
std::string FullDateTimeText(DateTime moment) {
    const DateTimeParts t = SplitDateTime(moment);
    std::string text = std::to_string(t.year) + "年" + std::to_string(t.month) + "月" + std::to_string(t.day) + "日";
    if (t.second != 0) {
        text += std::to_string(t.hour) + "时" + std::to_string(t.minute) + "分" + std::to_string(t.second) + "秒";
    } else if (t.minute != 0) {
        text += std::to_string(t.hour) + "时" + std::to_string(t.minute) + "分";
    } else if (t.hour != 0) {
        text += std::to_string(t.hour) + "时";
    }
    return text;
}

// A month outside 1..12 reads the December row.
std::string StarSign(int month, int day) {
    const StarSignRow& row = kStarSigns[RowOrLast(month, kStarSigns.size())];
    return std::string(day > row.limit ? row.afterLimit : row.upToLimit);
}

// A month above 12 matches no row and returns empty, while a month of 0 or below takes 春季. The
// rank comes from the branch's index mod 3: 子 gives 仲月 and 寅 gives 孟月.
std::string MonthSeasonText(Branch monthBranch, int lunarMonth) {
    std::string text;
    for (const SeasonRow& row : kSeasons) {
        if (lunarMonth <= row.lastMonth) {
            text = row.season;
            break;
        }
    }
    if (text.empty()) return text;
    return text.append(kMonthRanks[static_cast<std::size_t>(monthBranch) % 3]);
}

// Empty outside 1..12.
std::string MonthBuildName(int lunarMonth) {
    if (lunarMonth < 1 || lunarMonth > 12) return {};
    return std::string(kMonthBuildNames[lunarMonth - 1]);
}

// Both terms are read from the terms' own year. A month outside 1..12 shows December's 大雪 and 冬至.
std::string MonthSolarTerms(int month, const YearTerms& terms) {
    const MonthTermsRow& row = kMonthTerms[RowOrLast(month, kMonthTerms.size())];
    std::string text(row.firstLabel);
    text.append(FullDateTimeText(terms.Moment(terms.year(), row.firstTerm)));
    text.append(row.secondLabel);
    text.append(FullDateTimeText(terms.Moment(terms.year(), row.secondTerm)));
    return text;
}

// Days past 30 and days below 1 get fixed names rather than a table entry.
std::string MoonPhaseName(int lunarDay) {
    if (lunarDay > 30) return "有明月";
    if (lunarDay < 1) return "夕月";
    return std::string(kMoonPhases[lunarDay - 1]);
}

// The returned text is the quarter, name and verdict in bold, followed by the coloured verse.
std::string LunarMansion(DateTime moment) {
    // Whole calendar days from 1900-01-01, whose mansion is entry 5; the time of day never counts.
    const int d = DaysBetween(MakeDateTime(1900, 1, 1), moment);
    // Day 0 (1900-01-01) gives i=5, which is 心月狐. Day 23 gives 28 mod 28 = 0, which maps to entry
    // 28 on the next line. Adding 28 before the second mod keeps dates before 1900 in range.
    const int i = ((d + 5) % 28 + 28) % 28;
    const Mansion& mansion = kMansions[(i == 0 ? 28 : i) - 1];
    std::string text = "<b>";
    text.append(mansion.quarter).append(mansion.name).append("-").append(mansion.verdict);
    text.append("</b> <font color=#996600>释义:").append(mansion.verse).append("</font>");
    return text;
}

}  // namespace lumeo
