/*
 * Holds a constant table of anniversaries, keyed by four-digit month-day text, and answers lookups
 * into it through Anniversary. Compile-time checks pin the table's shape: its row count, that
 * KeysAreMonthDays holds against kLongestGregorianMonths, how many rows are births, deaths or
 * several names joined by a full-width comma, and that keys only ascend with a single repeat. A
 * row that breaks any of these stops the build, so adding or removing a row means updating the
 * counts asserted below. The lookup goes through FirstRowText, so of two rows with one key only
 * the first is reached.
 */
#include <iterator>
#include <string_view>

#include "calendar/festival_table.h"
#include "calendar/festivals.h"

namespace lumeo {
namespace {

// Birth anniversaries of scientists, writers, composers, philosophers and
// statesmen, and two death anniversaries, keyed by Gregorian month and day.
// Every date is Gregorian and firmly recorded; the comment gives the year of
// birth (or death).
constexpr FestivalRow kAnniversaries[] = {
    {"0104", "牛顿诞辰"},                                 // 1643 (1642-12-25 in England's Julian calendar)
    {"0108", "霍金诞辰"},                                 // 1942
    {"0118", "孟德斯鸠诞辰"},                             // 1689
    {"0122", "拜伦诞辰"},                                 // 1788
    {"0125", "彭斯诞辰，弗吉尼亚·伍尔夫诞辰，毛姆诞辰"},  // 1759, 1882, 1874
    {"0127", "莫扎特诞辰"},                               // 1756
    {"0131", "舒伯特诞辰"},                               // 1797
    {"0207", "狄更斯诞辰"},                               // 1812
    {"0208", "儒勒·凡尔纳诞辰"},                          // 1828
    {"0211", "爱迪生诞辰"},                               // 1847
    {"0212", "达尔文诞辰，林肯诞辰"},                     // 1809, 1809
    {"0222", "叔本华诞辰，赫兹诞辰"},                     // 1788, 1857
    {"0226", "雨果诞辰"},                                 // 1802
    {"0303", "贝尔诞辰"},                                 // 1847
    {"0305", "周恩来诞辰"},                               // 1898
    {"0312", "孙中山逝世纪念日"},                         // died 1925
    {"0314", "爱因斯坦诞辰"},                             // 1879
    {"0320", "易卜生诞辰"},                               // 1828
    {"0327", "伦琴诞辰"},                                 // 1845
    {"0331", "笛卡尔诞辰"},                               // 1596
    {"0402", "安徒生诞辰，左拉诞辰"},                     // 1805, 1840
    {"0415", "欧拉诞辰"},                                 // 1707
    {"0422", "康德诞辰"},                                 // 1724
    {"0423", "普朗克诞辰"},                               // 1858
    {"0430", "高斯诞辰"},                                 // 1777
    {"0505", "马克思诞辰"},                               // 1818
    {"0506", "弗洛伊德诞辰"},                             // 1856
    {"0507", "勃拉姆斯诞辰，泰戈尔诞辰"},                 // 1833, 1861
    {"0518", "罗素诞辰"},                                 // 1872
    {"0520", "巴尔扎克诞辰"},                             // 1799
    {"0522", "瓦格纳诞辰，柯南·道尔诞辰"},                // 1813, 1859
    {"0531", "惠特曼诞辰"},                               // 1819
    {"0608", "舒曼诞辰"},                                 // 1810
    {"0613", "麦克斯韦诞辰"},                             // 1831
    {"0615", "格里格诞辰"},                               // 1843
    {"0619", "帕斯卡诞辰"},                               // 1623
    {"0621", "萨特诞辰"},                                 // 1905
    {"0623", "图灵诞辰"},                                 // 1912
    {"0628", "卢梭诞辰"},                                 // 1712
    {"0703", "卡夫卡诞辰"},                               // 1883
    {"0707", "马勒诞辰"},                                 // 1860
    {"0721", "海明威诞辰"},                               // 1899
    {"0724", "大仲马诞辰"},                               // 1802
    {"0726", "萧伯纳诞辰，荣格诞辰"},                     // 1856, 1875
    {"0805", "莫泊桑诞辰"},                               // 1850
    {"0812", "薛定谔诞辰"},                               // 1887
    {"0815", "拿破仑诞辰，司各特诞辰"},                   // 1769, 1771
    {"0822", "邓小平诞辰"},                               // 1904
    {"0826", "拉瓦锡诞辰"},                               // 1743
    {"0827", "黑格尔诞辰"},                               // 1770
    {"0828", "歌德诞辰"},                                 // 1749
    {"0830", "卢瑟福诞辰"},                               // 1871
    {"0908", "德沃夏克诞辰"},                             // 1841
    {"0911", "欧·亨利诞辰"},                              // 1862
    {"0922", "法拉第诞辰"},                               // 1791
    {"0925", "鲁迅诞辰"},                                 // 1881
    {"0929", "费米诞辰"},                                 // 1901
    {"1005", "狄德罗诞辰"},                               // 1713
    {"1007", "玻尔诞辰"},                                 // 1885
    {"1015", "尼采诞辰"},                                 // 1844
    {"1016", "王尔德诞辰"},                               // 1854
    {"1019", "鲁迅逝世纪念日"},                           // died 1936
    {"1021", "诺贝尔诞辰"},                               // 1833
    {"1022", "李斯特诞辰"},                               // 1811
    {"1025", "约翰·施特劳斯诞辰"},                        // 1825
    {"1107", "玛丽·居里诞辰"},                            // 1867
    {"1107", "加缪诞辰"},                                 // 1913 (shadowed by the row above)
    {"1110", "席勒诞辰"},                                 // 1759
    {"1112", "孙中山诞辰"},                               // 1866
    {"1124", "斯宾诺莎诞辰"},                             // 1632
    {"1128", "恩格斯诞辰"},                               // 1820
    {"1130", "马克·吐温诞辰，丘吉尔诞辰"},                // 1835, 1874
    {"1212", "福楼拜诞辰"},                               // 1821
    {"1213", "海涅诞辰"},                                 // 1797
    {"1216", "简·奥斯汀诞辰"},                            // 1775
    {"1222", "普契尼诞辰"},                               // 1858
    {"1226", "毛泽东诞辰"},                               // 1893
    {"1227", "巴斯德诞辰"},                               // 1822
    {"1228", "冯·诺依曼诞辰"},                            // 1903
};
// The row count is asserted so that any edit to the table must also revisit the birth, death and
// several-name counts below.
static_assert(std::size(kAnniversaries) == 79);
static_assert(KeysAreMonthDays(kAnniversaries, kLongestGregorianMonths));

// The suffixes and separator are matched on the row text's bytes. A name joined with an ASCII ','
// instead of the full-width comma would count as a single name.
constexpr std::string_view kBirth = "诞辰";
constexpr std::string_view kDeath = "逝世纪念日";
constexpr std::string_view kNameSeparator = "，";

// Takes a plain function pointer so it can run at compile time. The predicates below are therefore
// free functions, not capturing lambdas. It returns how many rows the predicate accepts.
constexpr int CountRows(bool (*matches)(const FestivalRow&)) {
    int count = 0;
    for (const FestivalRow& row : kAnniversaries) count += matches(row) ? 1 : 0;
    return count;
}
// The whole row text is tested, so a row of several births counts once.
constexpr bool IsBirth(const FestivalRow& row) {
    return row.text.ends_with(kBirth);
}
constexpr bool IsDeath(const FestivalRow& row) {
    return row.text.ends_with(kDeath);
}
// True for the rows that put more than one name on a single date.
constexpr bool NamesSeveral(const FestivalRow& row) {
    return row.text.find(kNameSeparator) != std::string_view::npos;
}
// Each part of a row of several names is itself a birth anniversary.
constexpr bool PartsAreBirths(const FestivalRow& row) {
    // Walks the text part by part. For "A诞辰，B诞辰" the first cut gives "A诞辰", and rest skips the
    // separator's full byte length to "B诞辰". The next find gives npos, so substr takes all of it
    // and rest becomes empty. A single-name birth row passes with its one part, and empty text
    // passes with none.
    for (std::string_view rest = row.text; !rest.empty();) {
        const std::size_t cut = rest.find(kNameSeparator);
        if (!rest.substr(0, cut).ends_with(kBirth)) return false;
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + kNameSeparator.size());
    }
    return true;
}
// Keys never go backwards, and exactly one key is given twice.
constexpr bool KeysAscendWithOneRepeat() {
    int repeats = 0;
    for (std::size_t i = 1; i < std::size(kAnniversaries); ++i) {
        if (kAnniversaries[i].key < kAnniversaries[i - 1].key) return false;
        repeats += kAnniversaries[i].key == kAnniversaries[i - 1].key ? 1 : 0;
    }
    return repeats == 1;
}

// 77 births and 2 deaths sum to the 79 rows, so every row ends in one of the two suffixes.
static_assert(CountRows(IsBirth) == 77);
static_assert(CountRows(IsDeath) == 2);
static_assert(CountRows(NamesSeveral) == 9);
// PartsAreBirths also holds for each single-name birth row. Matching the birth count here
// therefore means no row of several names slips a death in among its parts.
static_assert(CountRows(PartsAreBirths) == 77);
static_assert(KeysAscendWithOneRepeat());

}  // namespace

// Returns an owned copy of the text that FirstRowText finds for the key.
std::string Anniversary(std::string_view key) {
    return std::string(FirstRowText(kAnniversaries, key));
}

}  // namespace lumeo
