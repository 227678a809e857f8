#include "app/addresses.h"

#include <QSettings>

#include "almanac/almanac_page_addresses.h"
#include "app/ini_file.h"

namespace lumeo {
namespace {

struct AddressKey {
    const char* key;
    const char* defaultValue;
    QString Addresses::*field;
    bool fetched;  // the program itself asks this address (else it is a link a click opens)
};

// No weather provider or update server is built in: those stay off until the
// user names one. The weather comes from the public forecast API (Open-Meteo,
// no key, CC BY 4.0) by default, and only once the user has typed a city. The
// online TV is the national broadcaster's public live page, opened only by a
// click; the program has no home or microblog pages of its own yet.
constexpr AddressKey kAddressKeys[] = {
    {"HomePageUrl", kDefaultHomePageUrl, &Addresses::homePageUrl, false},
    {"OnlineTvUrl", "https://tv.cctv.com/live/", &Addresses::onlineTvUrl, false},
    {"HelpUrl", "", &Addresses::helpUrl, false},
    {"TencentWeiboUrl", "", &Addresses::tencentWeiboUrl, false},
    {"SinaWeiboUrl", "", &Addresses::sinaWeiboUrl, false},
    {"SectionLinkUrl", kDefaultSectionLinkUrl, &Addresses::sectionLinkUrl, false},
    {"WeatherServerUrl", "", &Addresses::weatherServerUrl, true},
    {"ForecastApiUrl", "https://api.open-meteo.com/v1/forecast", &Addresses::forecastApiUrl, true},
    {"GeocodingApiUrl", "https://geocoding-api.open-meteo.com/v1/search", &Addresses::geocodingApiUrl, true},
    {"UpdateBaseUrl", "", &Addresses::updateBaseUrl, true},
};

}  // namespace

Addresses LoadAddresses(const QString& iniPath) {
    Addresses addresses;
    const FileProblem problem = IniProblem(iniPath);
    if (problem != FileProblem::None && problem != FileProblem::Missing) {
        for (const AddressKey& entry : kAddressKeys) {
            if (!entry.fetched) addresses.*entry.field = QString::fromUtf8(entry.defaultValue);
        }
        addresses.iniProblem = problem;
        return addresses;
    }
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup("Addresses");
    for (const AddressKey& entry : kAddressKeys) {
        if (problem == FileProblem::Missing) ini.setValue(entry.key, QString::fromUtf8(entry.defaultValue));
        addresses.*entry.field = ini.value(entry.key, QString::fromUtf8(entry.defaultValue)).toString();
    }
    return addresses;
}

QString NetworkOffNote(const Addresses& addresses) {
    QString why;
    switch (addresses.iniProblem) {
        case FileProblem::None:
        case FileProblem::Missing:
            return {};
        case FileProblem::NotRegular:
            why = QStringLiteral("不是普通文件");
            break;
        case FileProblem::TooLarge:
            why = QStringLiteral("文件过大");
            break;
        case FileProblem::Unreadable:
            why = QStringLiteral("没有读取权限");
            break;
    }
    return QStringLiteral("lumeo.ini 无法读取（%1），联网功能已关闭").arg(why);
}

}  // namespace lumeo
