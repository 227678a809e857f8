#pragma once
// The two web addresses of the almanac page and their built-in defaults, kept
// in one place for the program's settings file and the inspection tool.

#include <string>

namespace lumeo {

inline constexpr char kDefaultHomePageUrl[] = "https://lumeo.example.org/";
inline constexpr char kDefaultSectionLinkUrl[] = "https://lumeo.example.org/almanac/";

struct AlmanacPageAddresses {
    std::string homePageUrl = kDefaultHomePageUrl;        // shown as a link on the 吉神方位 line
    std::string sectionLinkUrl = kDefaultSectionLinkUrl;  // target of every section name
};

}  // namespace lumeo
