#include "app/addresses.h"

#include <QFileInfo>
#include <QSettings>

#include "almanac/almanac_page_addresses.h"
#include "app/ini_file.h"

namespace lumeo {
namespace {

struct AddressKey {
    const char* key;
    const char* defaultValue;
    QString Addresses::*field;
};

// No weather provider or update server is built in: those stay off until the
// user names one. The weather comes from the public forecast API (Open-Meteo,
// no key, CC BY 4.0) by default, and only once the user has typed a city. The
// online TV is the national broadcaster's public live page, opened only by a
// click; the program has no home or microblog pages of its own yet.
constexpr AddressKey kAddressKeys[] = {
    {"HomePageUrl", kDefaultHomePageUrl, &Addresses::homePageUrl},
    {"OnlineTvUrl", "https://tv.cctv.com/live/", &Addresses::onlineTvUrl},
    {"HelpUrl", "", &Addresses::helpUrl},
    {"TencentWeiboUrl", "", &Addresses::tencentWeiboUrl},
    {"SinaWeiboUrl", "", &Addresses::sinaWeiboUrl},
    {"SectionLinkUrl", kDefaultSectionLinkUrl, &Addresses::sectionLinkUrl},
    {"WeatherServerUrl", "", &Addresses::weatherServerUrl},
    {"ForecastApiUrl", "https://api.open-meteo.com/v1/forecast", &Addresses::forecastApiUrl},
    {"GeocodingApiUrl", "https://geocoding-api.open-meteo.com/v1/search", &Addresses::geocodingApiUrl},
    {"UpdateBaseUrl", "", &Addresses::updateBaseUrl},
};

}  // namespace

Addresses LoadAddresses(const QString& iniPath) {
    Addresses addresses;
    if (!IniCanBeOpened(iniPath)) {
        for (const AddressKey& entry : kAddressKeys) addresses.*entry.field = QString::fromUtf8(entry.defaultValue);
        return addresses;
    }
    const bool exists = QFileInfo::exists(iniPath);
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup("Addresses");
    for (const AddressKey& entry : kAddressKeys) {
        if (!exists) ini.setValue(entry.key, QString::fromUtf8(entry.defaultValue));
        addresses.*entry.field = ini.value(entry.key, QString::fromUtf8(entry.defaultValue)).toString();
    }
    return addresses;
}

}  // namespace lumeo
