#pragma once
// The subcommands of lumeo-cal. Each checks all of its arguments before it
// prints anything; on bad arguments it prints nothing and returns false, and
// the caller prints the usage line.

#include <ostream>
#include <span>
#include <string_view>

namespace lumeo::cal {

using Arguments = std::span<const std::string_view>;

struct Command {
    std::string_view name;
    std::string_view usage;  // the arguments, as shown in the usage line
    bool (*run)(Arguments arguments, std::ostream& out);
};

bool RunDays(Arguments arguments, std::ostream& out);
bool RunTerms(Arguments arguments, std::ostream& out);
bool RunPillars(Arguments arguments, std::ostream& out);
bool RunPage(Arguments arguments, std::ostream& out);   // reads its moments from standard input
bool RunQimen(Arguments arguments, std::ostream& out);  // reads its moments from standard input
bool RunHolidays(Arguments arguments, std::ostream& out);
bool RunIcs(Arguments arguments, std::ostream& out);

}  // namespace lumeo::cal
