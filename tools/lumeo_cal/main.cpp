// lumeo-cal: prints what the calendar engine computes, one result per line.
// --help lists the commands on standard output; --version prints the version.

#include <array>
#include <iomanip>
#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/lumeo_cal/command.h"

namespace {

using lumeo::cal::Command;

constexpr std::array<Command, 10> kCommands = {{
    {"days", "FROM TO  (YYYY-MM-DD)", lumeo::cal::RunDays},
    {"terms", "Y1 Y2  (1880-2079)", lumeo::cal::RunTerms},
    {"pillars", "'YYYY-MM-DD HH:MM:SS'", lumeo::cal::RunPillars},
    {"page", "[--home URL] [--section URL]  (moments 'YYYY-MM-DD HH:MM:SS' on standard input)", lumeo::cal::RunPage},
    {"qimen", "(moments 'YYYY-MM-DD HH:MM:SS' on standard input)", lumeo::cal::RunQimen},
    {"holidays", "Y1 Y2 [--file F]", lumeo::cal::RunHolidays},
    {"month", "YYYY-MM  (1901-01 .. 2048-12)", lumeo::cal::RunMonth},
    {"ics", "Y1 Y2 [--only terms,festivals,holidays,lunar] [--file F] [--stamp YYYYMMDDTHHMMSSZ]", lumeo::cal::RunIcs},
    {"weather", "--city NAME --at 'YYYY-MM-DD HH:MM:SS'  (a forecast answer, JSON, on standard input)",
     lumeo::cal::RunWeather},
    {"remind", "--lunar M-D [--leap] | --solar M-D  --from YYYY-MM-DD --count N", lumeo::cal::RunRemind},
}};

void Help(std::ostream& out) {
    out << "Usage: lumeo-cal COMMAND ARGUMENTS...\n"
           "Prints what the Lumeo calendar engine computes, one result per line.\n"
           "\n"
           "Commands:\n";
    for (const Command& each : kCommands) out << "  " << std::left << std::setw(10) << each.name << each.usage << "\n";
    out << "\n"
           "Options:\n"
           "  -h, --help     Show this help and exit.\n"
           "  -v, --version  Show the version and exit.\n";
}

int Usage(const Command* command) {
    if (command) {
        std::cerr << "usage: lumeo-cal " << command->name << " " << command->usage << "\n";
    } else {
        std::cerr << "usage: lumeo-cal";
        std::string_view separator = " ";
        for (const Command& each : kCommands) std::cerr << std::exchange(separator, " | ") << each.name;
        std::cerr << " ARGUMENTS...\n";
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage(nullptr);
    const std::string_view name = argv[1];
    if (argc == 2 && (name == "--help" || name == "-h")) {
        Help(std::cout);
        return 0;
    }
    if (argc == 2 && (name == "--version" || name == "-v")) {
        std::cout << "lumeo-cal " << LUMEO_VERSION << "\n";
        return 0;
    }
    const std::vector<std::string_view> arguments(argv + 2, argv + argc);
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        std::ios::sync_with_stdio(false);
        switch (command.run(arguments, std::cout)) {
            case lumeo::cal::Outcome::Done:
                return 0;
            case lumeo::cal::Outcome::Failed:
                return 1;
            case lumeo::cal::Outcome::BadArguments:
                break;
        }
        return Usage(&command);
    }
    return Usage(nullptr);
}
