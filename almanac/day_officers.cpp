/*
 * Works out the day officer from the lunar month and the day branch, then looks up that officer's
 * suits and forbids lists and the Yang Gong taboo mark. OfficerNumber links the officer text back
 * to its row in kAdvice.
 */
#include "almanac/day_officers.h"

#include <algorithm>
#include <array>

#include "calendar/festivals.h"

namespace lumeo {
namespace {

// One officer's two comma-separated lists, shown after the red 宜 and the dark 忌 labels.
struct Advice {
    std::string_view suits;
    std::string_view forbids;
};

// By officer number, in the order of kOfficers.
constexpr std::array<Advice, 12> kAdvice = {{
    {"出行,上任,会友,上书,见工", "动土,开仓,嫁娶,纳采"},       // 建
    {"除服,疗病,出行,拆卸,入宅", "求官,上任,开张,搬家,探病"},  // 除
    {"祈福,祭祀,结亲,开市,交易", "服药,求医,栽种,动土,迁移"},  // 满
    {"祭祀,修墳,涂泥,餘事勿取", "移徙,入宅,嫁娶,开市,安葬"},   // 平
    {"交易,立券,会友,签約,納畜", "种植,置业,卖田,掘井,造船"},  // 定
    {"祈福,祭祀,求子,结婚,立约", "开市,交易,搬家,远行"},       // 执
    {"求医,赴考,祭祀,餘事勿取", "动土,出行,移徙,开市,修造"},   // 破
    {"经营,交易,求官,納畜,動土", "登高,行船,安床,入宅,博彩"},  // 危
    {"祈福,入学,开市,求医,成服", "词讼,安門,移徙"},            // 成
    {"祭祀,求财,签约,嫁娶,订盟", "开市,安床,安葬,入宅,破土"},  // 收
    {"疗病,结婚,交易,入仓,求职", "安葬,动土,针灸"},            // 开
    {"祭祀,交易,收财,安葬", "宴会,安床,出行,嫁娶,移徙"},       // 闭
}};

// Lunar month and day as month-day keys.
constexpr std::string_view kYangGongDays = "0113,0211,0309,0407,0505,0603,0701,0729,0827,0925,1023,1121,1219";

}  // namespace

// The officer counts forward from the month's build branch. Month 1 with 寅 (number 3) gives
// (3-1-2)=0, which is 建. Month 11 with 子 (number 1) gives -12, which is also 建.
std::string DayOfficer(int lunarMonth, Branch dayBranch) {
    const int b = NumberOf(dayBranch);
    if (lunarMonth < 1 || lunarMonth > 12) return {};
    const int officer = ((b - lunarMonth - 2) % 12 + 12) % 12;  // [0, 11]; the month's own branch is 建
    return std::string(kOfficers[officer]);
}

// Counts from 1, so that 0 can mean an unknown officer.
int OfficerNumber(std::string_view officer) {
    const auto it = std::find(kOfficers.begin(), kOfficers.end(), officer);
    return it == kOfficers.end() ? 0 : static_cast<int>(it - kOfficers.begin()) + 1;
}

std::string OfficerAdvice(std::string_view officer) {
    const int number = OfficerNumber(officer);
    if (number == 0) return {};
    const Advice& advice = kAdvice[number - 1];
    std::string text = "<font color=red>宜：</font>";
    text.append(advice.suits).append("    <font color=#003366>忌：</font>").append(advice.forbids);
    return text;
}

// Builds the month-day key and looks for it anywhere in the comma-separated list text.
std::string YangGongTaboo(int lunarMonth, int lunarDay) {
    const std::string key = FestivalKey(lunarMonth, lunarDay);
    if (kYangGongDays.find(key) == std::string_view::npos) return {};
    return "<font color=#003366>杨公忌日</font>";
}

}  // namespace lumeo
