#include "almanac/branch_relations.h"

#include <array>

namespace lumeo {
namespace {

// Stages 1..12, each padded to two characters' width plus two blanks.
constexpr std::array<std::string_view, 12> kLifeStages = {
    " 长生 ", " 沐浴 ", " 冠带 ", " 临官 ", " 帝旺 ", "  衰  ",
    "  病  ", "  死  ", "  库  ", "  绝  ", "  胎  ", "  养  ",
};

// The stage of each stem (甲 .. 癸) at the branch 子.
constexpr std::array<int, 10> kStartStages = {2, 7, 11, 10, 11, 10, 8, 1, 5, 4};

// By branch 子 .. 亥.
constexpr std::array<std::string_view, 12> kHiddenStems = {
    "  癸  ", "己癸辛", "甲丙戊", "  乙  ", "乙戊癸", "庚丙戊",
    " 丁己 ", "乙己丁", "庚戊壬", "  辛  ", "辛丁戊", " 甲壬 ",
};

struct ShaRow {
    std::array<Branch, 3> yearBranches;
    std::string_view direction;
};

constexpr std::array<ShaRow, 4> kThreeSha = {{
    {{Branch::kZi, Branch::kChen, Branch::kShen}, "煞在南,离宫位"},
    {{Branch::kYin, Branch::kWu, Branch::kXu}, "煞在北,坎宫位"},
    {{Branch::kMao, Branch::kWei, Branch::kHai}, "煞在西,兑宫位"},
    {{Branch::kChou, Branch::kSi, Branch::kYou}, "煞在东,震宫位"},
}};

// Each branch is in exactly one row.
constexpr bool ThreeShaCoversEveryAnimalOnce() {
    std::array<int, kBranchCount> seen{};
    for (const ShaRow& row : kThreeSha) {
        for (const Branch branch : row.yearBranches) {
            if (seen[static_cast<std::size_t>(branch)]++ != 0) return false;
        }
    }
    return true;
}
static_assert(ThreeShaCoversEveryAnimalOnce());

// By day branch 子 .. 亥 (the 辰 row keeps its one ASCII parenthesis).
constexpr std::array<std::string_view, 12> kClashHarm = {
    "鼠日冲午（马）害未（羊）刑卯（兔）",    // 子
    "牛日冲未（羊）害午（马）刑戌（狗）",    // 丑
    "虎日冲申（猴）害巳（蛇）刑巳（蛇）",    // 寅
    "兔日冲酉（鸡）害辰（龙）刑子（鼠）",    // 卯
    "龙日冲戌（狗）害卯(兔）自刑辰（龙）",   // 辰
    "蛇日冲亥（猪）害寅（虎）刑申（猴）",    // 巳
    "马日冲子（鼠）害丑（牛）自刑午（马）",  // 午
    "羊日冲丑（牛）害子（鼠）刑丑（牛）",    // 未
    "猴日冲寅（虎）害亥（猪）刑寅（虎）",    // 申
    "鸡日冲卯（兔）害戌（狗）自刑酉（鸡）",  // 酉
    "狗日冲辰（龙）害酉（鸡）刑未（羊）",    // 戌
    "猪日冲巳（蛇）害申（猴）自刑亥（猪）",  // 亥
};

struct SpiritRow {
    std::string_view joy;      // 喜神
    std::string_view fortune;  // 福神
    std::string_view wealth;   // 财神
};

// By day stem 甲 .. 癸.
constexpr std::array<SpiritRow, 10> kSpirits = {{
    {"喜神：东北 ", "福神：东南 ", "财神：东北"},  // 甲
    {"喜神：西北 ", "福神：东南 ", "财神：东北"},  // 乙
    {"喜神：西南 ", "福神：正东 ", "财神：西南"},  // 丙
    {"喜神：正南 ", "福神：正东 ", "财神：西南"},  // 丁
    {"喜神：东南 ", "福神：正北 ", "财神：正北"},  // 戊
    {"喜神：东北 ", "福神：正南 ", "财神：正北"},  // 己
    {"喜神：西北 ", "福神：西南 ", "财神：正东"},  // 庚
    {"喜神：西南 ", "福神：西南 ", "财神：正东"},  // 辛
    {"喜神：正南 ", "福神：西北 ", "财神：正南"},  // 壬
    {"喜神：东南 ", "福神：正西 ", "财神：正南"},  // 癸
}};

}  // namespace

std::string LifeStage(Stem stem, Branch branch) {
    const int s = NumberOf(stem);
    const int b = NumberOf(branch);
    const int k = kStartStages[s - 1];
    const bool yang = s % 2 == 1;  // 甲 丙 戊 庚 壬 run forward with the branches, the others backward
    const int offset = yang ? (k - 1) + (b - 1) : (k - 1) - (b - 1);
    const int stage = (offset % 12 + 12) % 12 + 1;  // [1, 12]
    return std::string(kLifeStages[stage - 1]);
}

std::string HiddenStems(Branch branch) {
    return std::string(kHiddenStems[static_cast<std::size_t>(branch)]);
}

std::string ThreeShaDirection(Branch yearBranch) {
    for (const ShaRow& row : kThreeSha) {
        for (const Branch branch : row.yearBranches) {
            if (branch == yearBranch) return std::string(row.direction);
        }
    }
    return {};
}

std::string DayClashHarmText(Branch dayBranch) {
    return std::string(kClashHarm[static_cast<std::size_t>(dayBranch)]);
}

std::string SpiritDirections(Stem dayStem) {
    const SpiritRow& row = kSpirits[static_cast<std::size_t>(dayStem)];
    std::string text(row.joy);
    text.append(" ").append(row.fortune).append(" ").append(row.wealth);
    return text;
}

}  // namespace lumeo
