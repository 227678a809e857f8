#include "almanac/rules/peng_zu_taboos.h"

#include <array>
#include <cstddef>

#include "almanac/day_officers.h"
#include "calendar/sexagenary.h"

namespace lumeo {
namespace {

// clang-format off
constexpr std::array<std::string_view, 10> kStemVerses = {
    "甲不开仓,财物耗亡;",  // 1
    "乙不栽植,千株不长;",  // 2
    "丙不修灶,必见火殃;",  // 3
    "丁不剃头,头主生疮;",  // 4
    "戊不受田,田主不祥;",  // 5
    "己不破券,二主并亡;",  // 6
    "庚不经终,织机虚张;",  // 7
    "辛不合酱,主人不尝;",  // 8
    "壬不决水,难更堤防;",  // 9
    "癸不词讼,理弱敌强;",  // 10
};

constexpr std::array<std::string_view, 12> kBranchVerses = {
    "子不问卜,自惹灾殃;",  // 1
    "丑不冠带,主不还乡;",  // 2
    "寅不祭祀,鬼神不尝;",  // 3
    "卯不穿井,泉水不香;",  // 4
    "辰不哭泣,必主重丧;",  // 5
    "巳不远行,财物伏藏;",  // 6
    "午不苫盖,室主更张;",  // 7
    "未不服药,毒气入肠;",  // 8
    "申不安床,鬼崇入房;",  // 9
    "酉不会客,宾主有伤;",  // 10
    "戌不吃犬,作怪上床;",  // 11
    "亥不嫁娶,必主分张;",  // 12
};

constexpr std::array<std::string_view, 12> kOfficerVerses = {
    "建宜出行,不可开仓;",  // 1
    "除可涂泥,安机吉昌;",  // 2
    "满可肆市,服药遭殃;",  // 3
    "平可涂泥,安机吉昌;",  // 4
    "定宜进畜,人不名扬;",  // 5
    "执可捕捉,盗贼难藏;",  // 6
    "破宜治病,必主安康;",  // 7
    "危可捕鱼,不利行船;",  // 8
    "成行入学,争讼不强;",  // 9
    "收宜纳财,却忌安葬;",  // 10
    "开可求治,针灸不祥;",  // 11
    "闭不竖造,只许安康;",  // 12
};
// clang-format on

// Each verse opens with the stem, branch or officer it belongs to, so the tables stay in cycle order.
template <std::size_t N>
constexpr bool VersesFollow(const std::array<std::string_view, N>& verses,
                            const std::array<std::string_view, N>& heads) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!verses[i].starts_with(heads[i])) return false;
    }
    return true;
}
static_assert(VersesFollow(kStemVerses, kStems));
static_assert(VersesFollow(kBranchVerses, kBranches));
static_assert(VersesFollow(kOfficerVerses, kOfficers));

}  // namespace

void PengZuTaboos::Compute(GanZhi day, std::string_view dayOfficer) {
    text_.clear();
    const int officer = OfficerNumber(dayOfficer);  // [0, 12], 0 for no officer
    if (officer == 0) return;
    text_ = std::string(kStemVerses[static_cast<std::size_t>(day.stem())]) +
            std::string(kBranchVerses[static_cast<std::size_t>(day.branch())]) +
            std::string(kOfficerVerses[officer - 1]);
}

}  // namespace lumeo
