#pragma once
// The two web addresses of the almanac page and their built-in defaults, kept
// in one place for the program's settings file and the inspection tool. Both
// are empty until the user names a real page: an empty home page drops its
// link from the page, an empty section address leaves the section names plain.

#include <string>

namespace lumeo {

inline constexpr char kDefaultHomePageUrl[] = "";
inline constexpr char kDefaultSectionLinkUrl[] = "";

struct AlmanacPageAddresses {
    std::string homePageUrl = kDefaultHomePageUrl;        // shown as a link on the 吉神方位 line
    std::string sectionLinkUrl = kDefaultSectionLinkUrl;  // target of every section name
};

}  // namespace lumeo
