// lumeo-cal: prints what the calendar engine computes, one result per line.
// --help lists the commands on standard output (in Chinese under a Chinese
// locale); --version prints the version.

#include <array>
#include <iomanip>
#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/message_language.h"
#include "tools/lumeo_cal/command.h"

namespace {

using lumeo::cal::Command;

// The dispatch table: main finds a command by scanning these names in order, and Help and Usage
// list them in this same order. kChineseUsages is indexed by position in this table, so an entry
// added here needs its counterpart at the same index there.
constexpr std::array<Command, 10> kCommands = {{
    {"days", "FROM TO  (YYYY-MM-DD)", lumeo::cal::RunDays},
    {"terms", "Y1 Y2  (1880-2079)", lumeo::cal::RunTerms},
    {"pillars", "'YYYY-MM-DD HH:MM:SS'", lumeo::cal::RunPillars},
    {"page", "[--home URL] [--section URL]  (moments 'YYYY-MM-DD HH:MM:SS' on standard input)", lumeo::cal::RunPage},
    {"qimen", "(moments 'YYYY-MM-DD HH:MM:SS' on standard input)", lumeo::cal::RunQimen},
    {"holidays", "Y1 Y2 [--file F]", lumeo::cal::RunHolidays},
    {"month", "YYYY-MM  (1901-01 .. 2048-12)", lumeo::cal::RunMonth},
    {"ics", "Y1 Y2 [--only terms,festivals,observances,rest,work,lunar] [--file F] [--stamp YYYYMMDDTHHMMSSZ]",
     lumeo::cal::RunIcs},
    {"weather", "--city NAME --at 'YYYY-MM-DD HH:MM:SS'  (a forecast answer, JSON, on standard input)",
     lumeo::cal::RunWeather},
    {"remind", "--lunar M-D [--leap] | --solar M-D  --from YYYY-MM-DD --count N", lumeo::cal::RunRemind},
}};

// The commands' argument lines for a Chinese locale, in the commands' order; the names and the notation stay.
constexpr std::array<std::pair<std::string_view, std::string_view>, kCommands.size()> kChineseUsages = {{
    {"days", "起 止  (YYYY-MM-DD)"},
    {"terms", "年1 年2  (1880-2079)"},
    {"pillars", "'YYYY-MM-DD HH:MM:SS'"},
    {"page", "[--home 网址] [--section 网址]  (标准输入上的时刻 'YYYY-MM-DD HH:MM:SS')"},
    {"qimen", "(标准输入上的时刻 'YYYY-MM-DD HH:MM:SS')"},
    {"holidays", "年1 年2 [--file 文件]"},
    {"month", "YYYY-MM  (1901-01 .. 2048-12)"},
    {"ics", "年1 年2 [--only terms,festivals,observances,rest,work,lunar] [--file 文件] [--stamp YYYYMMDDTHHMMSSZ]"},
    {"weather", "--city 城市 --at 'YYYY-MM-DD HH:MM:SS'  (标准输入上的天气预报应答，JSON)"},
    {"remind", "--lunar M-D [--leap] | --solar M-D  --from YYYY-MM-DD --count 次数"},
}};

// Compares names index by index. The static_assert below turns any mismatch into a compile error,
// and UsageOf relies on this because it looks up the Chinese line by position alone.
constexpr bool ChineseUsagesFollowTheCommands() {
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        if (kChineseUsages[i].first != kCommands[i].name) return false;
    }
    return true;
}
static_assert(ChineseUsagesFollowTheCommands());

std::string_view UsageOf(const Command& command, bool chinese) {
    if (!chinese) return command.usage;
    // The pointer difference is a valid index only because every caller passes a reference to an
    // element of kCommands: the loops in Help and main, and &command in main.
    const auto index = static_cast<std::size_t>(&command - kCommands.data());  // [0, kCommands.size())
    return kChineseUsages[index].second;
}

void Help(std::ostream& out, bool chinese) {
    out << (chinese ? "用法：lumeo-cal 命令 参数...\n"
                      "输出 Lumeo 历法引擎的计算结果，每行一条。\n"
                      "\n"
                      "命令：\n"
                    : "Usage: lumeo-cal COMMAND ARGUMENTS...\n"
                      "Prints what the Lumeo calendar engine computes, one result per line.\n"
                      "\n"
                      "Commands:\n");
    // Names are left-aligned and padded to 10 columns, so "days" is followed by six spaces and
    // then its usage line.
    for (const Command& each : kCommands)
        out << "  " << std::left << std::setw(10) << each.name << UsageOf(each, chinese) << "\n";
    out << (chinese ? "\n"
                      "选项：\n"
                      "  -h, --help     显示此帮助并退出。\n"
                      "  -v, --version  显示版本并退出。\n"
                    : "\n"
                      "Options:\n"
                      "  -h, --help     Show this help and exit.\n"
                      "  -v, --version  Show the version and exit.\n");
}

// Writes to standard error, never to standard output, and returns 2, which main passes on as the
// exit status for bad usage.
int Usage(const Command* command, bool chinese) {
    const char* usage = chinese ? "用法：lumeo-cal" : "usage: lumeo-cal";
    if (command) {
        std::cerr << usage << " " << command->name << " " << UsageOf(*command, chinese) << "\n";
    } else {
        std::cerr << usage;
        std::string_view separator = " ";
        // std::exchange yields " " the first time and " | " after that, giving "usage: lumeo-cal
        // days | terms | … | remind ARGUMENTS...".
        for (const Command& each : kCommands) std::cerr << std::exchange(separator, " | ") << each.name;
        std::cerr << " ARGUMENTS...\n";
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const bool chinese = lumeo::MessagesInChinese();
    if (argc < 2) return Usage(nullptr, chinese);
    const std::string_view name = argv[1];
    // Help and version are recognised only as the sole argument. "lumeo-cal --help x" goes on to
    // the command lookup, matches no command and ends with the general usage line.
    if (argc == 2 && (name == "--help" || name == "-h")) {
        Help(std::cout, chinese);
        return 0;
    }
    if (argc == 2 && (name == "--version" || name == "-v")) {
        std::cout << "lumeo-cal " << LUMEO_VERSION << "\n";
        return 0;
    }
    // The command sees only the arguments after its own name.
    const std::vector<std::string_view> arguments(argv + 2, argv + argc);
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        // Set once a command has matched and before it writes anything to std::cout.
        std::ios::sync_with_stdio(false);
        // Done exits with 0 and Failed with 1 (the command has already reported the reason).
        // BadArguments prints this command's usage line and exits with 2.
        switch (command.run(arguments, std::cout)) {
            case lumeo::cal::Outcome::Done:
                return 0;
            case lumeo::cal::Outcome::Failed:
                return 1;
            case lumeo::cal::Outcome::BadArguments:
                break;
        }
        return Usage(&command, chinese);
    }
    // No command has this name.
    return Usage(nullptr, chinese);
}
