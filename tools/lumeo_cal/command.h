#pragma once
// The subcommands of lumeo-cal. Each checks all of its arguments before it
// prints anything; on bad arguments it prints nothing and answers
// BadArguments, and the caller prints the usage line (exit 2). A file named in
// the arguments that cannot be used is reported on standard error with its
// path, and the command answers Failed (exit 1).

#include <ostream>
#include <span>
#include <string_view>

namespace lumeo::cal {

using Arguments = std::span<const std::string_view>;

enum class Outcome { Done, BadArguments, Failed };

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
Outcome RunMonth(Arguments arguments, std::ostream& out);
Outcome RunIcs(Arguments arguments, std::ostream& out);
Outcome RunRemind(Arguments arguments, std::ostream& out);
// Reads a forecast answer (JSON) from standard input; an answer it cannot use
// is reported on standard error, and the command answers Failed.
Outcome RunWeather(Arguments arguments, std::ostream& out);

}  // namespace lumeo::cal
