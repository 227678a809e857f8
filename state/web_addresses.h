#pragma once
// The web addresses the program uses, as read from data/lumeo.ini (group
// [Addresses]; LoadAddresses reads and writes the file). An empty address
// hides its link or disables its button; an empty weather or update address
// switches that feature off quietly.

#include <QString>

#include "platform/regular_file.h"

namespace lumeo {

struct Addresses {
    QString homePageUrl;       // HomePageUrl: home page (tool button, about window, almanac page)
    QString onlineTvUrl;       // OnlineTvUrl: online-TV page
    QString helpUrl;           // HelpUrl: help page; empty = the built-in one
    QString tencentWeiboUrl;   // TencentWeiboUrl: the maker's Tencent Weibo page
    QString sinaWeiboUrl;      // SinaWeiboUrl: the maker's Sina Weibo page
    QString sectionLinkUrl;    // SectionLinkUrl: target of the almanac's section links
    QString weatherServerUrl;  // WeatherServerUrl: the weather provider's server; set = weather from its pages
    QString forecastApiUrl;    // ForecastApiUrl: the public forecast API, used when WeatherServerUrl is empty
    QString geocodingApiUrl;   // GeocodingApiUrl: finds the weather city's coordinates for the forecast API
    QString updateBaseUrl;     // UpdateBaseUrl: base address of the update feed; empty = off
    FileProblem iniProblem = FileProblem::None;  // why the file could not be read: the network is off
};

}  // namespace lumeo
