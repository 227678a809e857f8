#include "calendar/festivals.h"

#include <array>
#include <cstdio>
#include <iterator>

#include "calendar/festival_table.h"
#include "calendar/sexagenary.h"
#include "calendar/text.h"

namespace lumeo {
namespace {

// Gregorian festivals and memorial days (公历节日), keyed by month and day. The
// third column names the major festivals that the month grid writes in a cell,
// the fourth the observance that name replaces elsewhere.
constexpr FestivalRow kGregorianFestivals[] = {
    {"0101", "元旦", "元旦"},
    {"0202", "世界湿地日"},
    {"0207", "国际声援南非日"},
    {"0210", "国际气象节"},
    {"0214", "情人节"},
    {"0301", "国际海豹日"},
    {"0303", "全国爱耳日"},
    {"0305", "学雷锋活动日"},
    {"0308", "国际妇女节"},
    {"0312", "植树节"},
    {"0314", "国际警察日"},
    {"0315", "消费者权益日"},
    {"0317", "中国国医节 国际航海日"},
    {"0321", "世界森林日 消除种族歧视国际日 世界儿歌日"},
    {"0322", "世界水日"},
    {"0323", "世界气象日"},
    {"0324", "世界防治结核病日"},
    {"0325", "全国中小学生安全教育日"},
    {"0330", "巴勒斯坦国土日"},
    {"0401", "愚人节"},
    {"0407", "世界卫生日"},
    {"0422", "世界地球日"},
    {"0423", "世界图书和版权日"},
    {"0424", "亚非新闻工作者日"},
    {"0501", "国际劳动节", "劳动节", "国际劳动节"},
    {"0504", "五四青年节"},
    {"0505", "碘缺乏病防治日"},
    {"0508", "世界红十字日"},
    {"0510", "母亲节-妈妈我爱您!"},
    {"0512", "国际护士节"},
    {"0515", "国际家庭日"},
    {"0517", "世界电信日"},
    {"0518", "国际博物馆日"},
    {"0520", "全国学生营养日"},
    {"0523", "国际牛奶日"},
    {"0531", "世界无烟日"},
    {"0601", "国际儿童节"},
    {"0605", "世界环境日"},
    {"0606", "全国爱眼日"},
    {"0617", "防治荒漠化和干旱日"},
    {"0623", "国际奥林匹克日"},
    {"0625", "全国土地日"},
    {"0626", "国际反毒品日"},
    {"0701", "党的生日 香港回归纪念日 世界建筑日"},
    {"0702", "国际体育记者日"},
    {"0707", "中国人民抗日战争纪念日"},
    {"0711", "世界人口日"},
    {"0730", "非洲妇女日"},
    {"0801", "八一建军节"},
    {"0908", "国际扫盲日"},
    {"0910", "中国教师节"},
    {"0914", "世界清洁地球日"},
    {"0916", "国际和平日 国际臭氧层保护日"},
    {"0918", "九·一八事变纪念日"},
    {"0920", "国际爱牙日"},
    {"0927", "世界旅游日"},
    {"1001", "国庆节 国际音乐日 国际老人节", "国庆节"},
    {"1002", "国际和平与民主自由斗争日"},
    {"1004", "世界动物日"},
    {"1005", "世界住房日"},
    {"1008", "全国高血压日 世界视觉日"},
    {"1009", "世界邮政日"},
    {"1010", "辛亥革命纪念日 世界精神卫生日"},
    {"1013", "世界保健日 国际教师节"},
    {"1014", "世界标准日"},
    {"1015", "国际盲人节(白手杖节)"},
    {"1016", "世界粮食日"},
    {"1017", "世界消除贫困日"},
    {"1022", "世界传统医药日"},
    {"1024", "联合国日 世界发展信息日"},
    {"1031", "世界勤俭日 万圣节前夜"},
    {"1107", "十月社会主义革命纪念日"},
    {"1108", "中国记者日"},
    {"1109", "全国消防安全宣传教育日"},
    {"1110", "世界青年节"},
    {"1114", "世界糖尿病日"},
    {"1117", "国际大学生节 世界学生节"},
    {"1121", "世界问候日 世界电视日"},
    {"1129", "国际声援巴勒斯坦人民国际日"},
    {"1201", "世界爱滋病日"},
    {"1203", "世界残疾人日"},
    {"1205", "国际经济和社会发展志愿人员日"},
    {"1208", "国际儿童电视日"},
    {"1209", "纪念一二·九运动 世界足球日"},
    {"1210", "世界人权日"},
    {"1212", "西安事变纪念日"},
    {"1213", "南京大屠杀(1937年)纪念日！紧记血泪史！"},
    {"1221", "国际篮球日"},
    {"1224", "平安夜"},
    {"1220", "澳门回归纪念日"},
    {"1225", "圣诞节"},
    {"1229", "国际生物多样性日"},
};
static_assert(std::size(kGregorianFestivals) == 92);
static_assert(MajorRows(kGregorianFestivals) == 3);
static_assert(RenamedAreObservances(kGregorianFestivals));
static_assert(KeysAreMonthDays(kGregorianFestivals, kLongestGregorianMonths));

// Lunar festivals (农历节日), keyed by lunar month and day; a leap month shares
// the festivals of the ordinary month of its number. The third column names
// the major festivals the month grid writes in a cell (the 小年 of the north
// falls on 腊月廿三, beside its 洗灶日), the fourth the observance that name
// replaces elsewhere.
constexpr FestivalRow kLunarFestivals[] = {
    {"0101", "新年", "春节", "新年"},
    {"0103", "天庆节"},
    {"0105", "五路财神日"},
    {"0108", "江东神诞"},
    {"0109", "昊天皇帝诞"},
    {"0111", "太均娘娘诞"},
    {"0113", "散花灯 哥升节"},
    {"0115", "元宵节", "元宵节"},
    {"0116", "馄饨节 门神诞"},
    {"0119", "丘处机诞"},
    {"0120", "女娲补天日 黄道婆祭"},
    {"0125", "填仓节"},
    {"0127", "天地水三官诞"},
    {"0202", "龙头节 太昊伏羲氏祭"},
    {"0203", "文昌诞"},
    {"0208", "芳春节 插花节"},
    {"0210", "彩蛋节"},
    {"0212", "花朝节"},
    {"0215", "老子诞"},
    {"0219", "观音诞"},
    {"0228", "寒潮节 岱诞"},
    {"0303", "上巳节 踏青节"},
    {"0305", "大禹诞"},
    {"0310", "撒种节"},
    {"0315", "孙膑诞 龙华会"},
    {"0316", "蒙恬诞"},
    {"0318", "中岳节"},
    {"0320", "鲁班诞"},
    {"0322", "子孙娘娘诞"},
    {"0323", "天后玛祖诞"},
    {"0328", "仓颉先师诞"},
    {"0401", "清和节"},
    {"0402", "公输般日"},
    {"0408", "洗佛放生节 牛王诞 跳月节"},
    {"0410", "葛洪诞"},
    {"0411", "孔子祭"},
    {"0414", "吕洞宾诞 菖蒲日"},
    {"0415", "钟离权诞 外萨卡佛陀日"},
    {"0417", "金花女诞"},
    {"0418", "锡伯迁移节"},
    {"0419", "浣花日"},
    {"0426", "炎帝神农氏诞"},
    {"0428", "扁鹊诞"},
    {"0501", "女儿节"},
    {"0504", "采花节"},
    {"0505", "端午节", "端午节"},
    {"0511", "范蠡祭"},
    {"0513", "关羽诞"},
    {"0522", "曹娥日"},
    {"0529", "祖娘节"},
    {"0606", "天贶节 盘古逝"},
    {"0612", "彭祖笺铿诞"},
    {"0615", "捕鱼祭"},
    {"0616", "爬坡节"},
    {"0619", "太阳日 观音日"},
    {"0623", "火神诞"},
    {"0624", "观莲节"},
    {"0707", "乞丐节 七夕情人节", "七夕", "七夕情人节"},
    {"0712", "地狱开门日"},
    {"0713", "轩辕诞"},
    {"0715", "中元节"},
    {"0723", "诸葛亮诞"},
    {"0727", "黄老诞"},
    {"0801", "天医节"},
    {"0803", "华佗诞"},
    {"0815", "中秋节", "中秋节"},
    {"0818", "观潮节"},
    {"0824", "稻节"},
    {"0909", "重阳节", "重阳节"},
    {"0913", "钉鞋日"},
    {"0916", "伯余诞"},
    {"0919", "观音逝"},
    {"0930", "采参节"},
    {"1001", "送寒衣节 祭祖节"},
    {"1015", "下元节 文成公主诞"},
    {"1016", "盘古节"},
    {"1208", "腊八节", "腊八节"},
    {"1212", "百福日 蚕花娘娘诞"},
    {"1223", "洗灶日", "小年"},
    {"1224", "小年"},
    {"1225", "上帝下界之辰"},
};
static_assert(std::size(kLunarFestivals) == 81);
static_assert(MajorRows(kLunarFestivals) == 8);
static_assert(RenamedAreObservances(kLunarFestivals));
static_assert(KeysAreMonthDays(kLunarFestivals, kLongestLunarMonths));

// Chinese digits 0-9 for writing a year.
constexpr std::array<std::string_view, 10> kYearDigits = {"○", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// Weekday 1 = Sunday .. 7 = Saturday.
constexpr std::array<std::string_view, 7> kWeekdayNames = {"星期日", "星期一", "星期二", "星期三",
                                                           "星期四", "星期五", "星期六"};

// Who clashes with the year's 太岁, by the year's animal 1 = 鼠 .. 12 = 猪.
// The first text opens with a half-width parenthesis, as the program has always shown it.
constexpr std::array<std::string_view, 12> kTaiSuiTexts = {
    "午(属马）人犯太岁",   // 鼠
    "未（属羊）人犯太岁",  // 牛
    "申（属猴）人犯太岁",  // 虎
    "酉（属鸡）人犯太岁",  // 兔
    "戌（属狗）人犯太岁",  // 龙
    "亥（属猪）人犯太岁",  // 蛇
    "子（属鼠）人犯太岁",  // 马
    "丑（属牛）人犯太岁",  // 羊
    "寅（属虎）人犯太岁",  // 猴
    "卯（属兔）人犯太岁",  // 鸡
    "辰（属龙）人犯太岁",  // 狗
    "巳（属蛇）人犯太岁",  // 猪
};

// The day's clash, by the branch of the day 子 .. 亥.
constexpr std::array<std::string_view, 12> kDayClashTexts = {
    "鼠日冲午（马）",  // 子
    "牛日冲未（羊）",  // 丑
    "虎日冲申（猴）",  // 寅
    "兔日冲酉（鸡）",  // 卯
    "龙日冲戌（狗）",  // 辰
    "蛇日冲亥（猪）",  // 巳
    "马日冲子（鼠）",  // 午
    "羊日冲丑（牛）",  // 未
    "猴日冲寅（虎）",  // 申
    "鸡日冲卯（兔）",  // 酉
    "狗日冲辰（龙）",  // 戌
    "猪日冲巳（蛇）",  // 亥
};

// The two "empty" branches (旬空) of each decade of the sexagenary cycle.
constexpr std::array<std::string_view, 6> kXunKongTexts = {
    "戌亥",  // 1-10
    "申酉",  // 11-20
    "午未",  // 21-30
    "辰巳",  // 31-40
    "寅卯",  // 41-50
    "子丑",  // 51-60
};

// A row's text with its major festival under the grid's name: the renamed
// observance replaced, or the name put first when the text does not hold it.
std::string MajorNamedText(const FestivalRow* row) {
    if (row == nullptr) return {};
    const std::string_view text = row->text;
    if (row->major.empty()) return std::string(text);
    const std::string_view standsFor = row->renamed.empty() ? row->major : row->renamed;
    std::string named;
    bool replaced = false;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t blank = text.find(' ', start);
        const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
        const std::string_view observance = text.substr(start, end - start);
        if (!named.empty()) named += ' ';
        if (observance == standsFor) {
            named += row->major;
            replaced = true;
        } else {
            named += observance;
        }
        start = end + 1;
    }
    return replaced ? named : std::string(row->major) + " " + named;
}

// The entry for a number counted from 1; empty outside the table.
template <std::size_t N>
std::string EntryFromOne(const std::array<std::string_view, N>& table, int number) {
    if (number < 1 || number > static_cast<int>(N)) return {};
    return std::string(table[number - 1]);
}

}  // namespace

std::string FestivalKey(int month, int day) {
    char key[24];  // room for any two ints
    std::snprintf(key, sizeof key, "%02d%02d", month, day);
    return key;
}

std::string GregorianFestival(std::string_view key) {
    return std::string(FirstRowText(kGregorianFestivals, key));
}

std::string LunarFestival(std::string_view key) {
    return std::string(FirstRowText(kLunarFestivals, key));
}

std::string GregorianFestivalMajorNamed(std::string_view key) {
    return MajorNamedText(FirstRow(kGregorianFestivals, key));
}

std::string LunarFestivalMajorNamed(std::string_view key) {
    return MajorNamedText(FirstRow(kLunarFestivals, key));
}

std::string GregorianMajorFestival(std::string_view key) {
    return std::string(FirstRowMajor(kGregorianFestivals, key));
}

std::string LunarMajorFestival(std::string_view key) {
    return std::string(FirstRowMajor(kLunarFestivals, key));
}

std::string ChineseNumerals(std::string_view digits) {
    std::string numerals;
    const std::size_t count = CharCount(digits);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view ch = CharAt(digits, i);
        const bool isDigit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
        numerals += kYearDigits[isDigit ? ch[0] - '0' : 0];
    }
    return numerals;
}

std::string WeekdayName(int weekday) {
    return EntryFromOne(kWeekdayNames, weekday);
}

std::string TaiSuiText(Branch yearBranch) {
    return std::string(kTaiSuiTexts[static_cast<std::size_t>(yearBranch)]);
}

std::string DayClashText(Branch dayBranch) {
    return std::string(kDayClashTexts[static_cast<std::size_t>(dayBranch)]);
}

// "戌亥" up to 10, "申酉" up to 20, ..., "子丑" above 50.
std::string XunKongText(GanZhi day) {
    return std::string(kXunKongTexts[(day.index() - 1) / 10]);
}

}  // namespace lumeo
