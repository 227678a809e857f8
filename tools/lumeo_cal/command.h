#pragma once
// The subcommands of lumeo-cal. Each checks all of its arguments before it
// prints anything; on bad arguments it prints nothing and says so, and the
// caller prints the usage line. A command whose input cannot be used prints a
// one-line reason on standard error.

#include <ostream>
#include <span>
#include <string_view>

namespace lumeo::cal {

using Arguments = std::span<const std::string_view>;

enum class Outcome {
    kDone,          // exit status 0
    kBadInput,      // 1: the reason is on standard error
    kBadArguments,  // 2: the usage line follows
};

struct Command {
    std::string_view name;
    std::string_view usage;  // the arguments, as shown in the usage line
    Outcome (*run)(Arguments arguments, std::ostream& out);
};

Outcome RunDays(Arguments arguments, std::ostream& out);
Outcome RunTerms(Arguments arguments, std::ostream& out);
Outcome RunPillars(Arguments arguments, std::ostream& out);
Outcome RunPage(Arguments arguments, std::ostream& out);   // reads its moments from standard input
Outcome RunQimen(Arguments arguments, std::ostream& out);  // reads its moments from standard input
Outcome RunHolidays(Arguments arguments, std::ostream& out);
Outcome RunIcs(Arguments arguments, std::ostream& out);
// Reads a forecast answer (JSON) from standard input.
Outcome RunWeather(Arguments arguments, std::ostream& out);

}  // namespace lumeo::cal
