// lumeo-cal page [--home URL] [--section URL]: reads moments "YYYY-MM-DD HH:MM:SS",
// one a line, from standard input and prints the almanac page of each on one line.

#include <iostream>
#include <string>

#include "almanac/almanac_page.h"
#include "tools/lumeo_cal/arguments.h"
#include "tools/lumeo_cal/command.h"

namespace lumeo::cal {
namespace {

// Fills the addresses from "--home URL" and "--section URL" pairs; false on anything else.
bool ReadAddressOptions(Arguments arguments, AlmanacPageAddresses& addresses) {
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 == arguments.size()) return false;
        if (arguments[i] == "--home") {
            addresses.homePageUrl = arguments[i + 1];
        } else if (arguments[i] == "--section") {
            addresses.sectionLinkUrl = arguments[i + 1];
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

Outcome RunPage(Arguments arguments, std::ostream& out) {
    AlmanacPageAddresses addresses;
    if (!ReadAddressOptions(arguments, addresses)) return Outcome::BadArguments;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        const auto moment = ParseMoment(line);
        if (!moment) return Outcome::BadArguments;
        out << ComposeAlmanacPageText(*moment, addresses).text << '\n';
    }
    return Outcome::Done;
}

}  // namespace lumeo::cal
