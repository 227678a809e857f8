#pragma once
// The web addresses the program uses, read from data/lumeo.ini (group
// [Addresses]). A missing key takes its built-in default (so a file of an older
// version gets the new addresses). No default points at a page that does not
// exist: those with no real target are empty. An empty help address opens the
// help page shipped with the program; any other empty address hides its link
// or disables its button, and an empty weather or update address switches that
// feature off quietly. A file that exists but cannot be read leaves every
// address the program fetches from empty (the network off, the user may have
// emptied them or pointed them at a machine of their own) and says why; the
// links keep their defaults.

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

// Why the network is off, for the weather's tip ("lumeo.ini 无法读取（文件过大），联网功能已关闭");
// empty when the file was read.
QString NetworkOffNote(const Addresses& addresses);

// Reads the file, writing it with the defaults first when it does not exist.
Addresses LoadAddresses(const QString& iniPath);

}  // namespace lumeo
