#include "app/addresses.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <utility>

#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

TEST(Addresses, MissingFileIsWrittenWithTheDefaults) {
    test_support::TempDir dir;
    const QString ini = QString::fromStdString(dir.str() + "/lumeo.ini");
    const Addresses addresses = LoadAddresses(ini);
    EXPECT_TRUE(addresses.homePageUrl.startsWith("https://"));
    EXPECT_TRUE(addresses.weatherServerUrl.isEmpty());
    EXPECT_TRUE(addresses.updateBaseUrl.isEmpty());
    EXPECT_EQ(addresses.forecastApiUrl, "https://api.open-meteo.com/v1/forecast");
    EXPECT_EQ(addresses.geocodingApiUrl, "https://geocoding-api.open-meteo.com/v1/search");
    EXPECT_TRUE(QFile::exists(ini));
    EXPECT_EQ(LoadAddresses(ini).sectionLinkUrl, addresses.sectionLinkUrl);
    const QSettings written(ini, QSettings::IniFormat);
    EXPECT_EQ(written.value("Addresses/ForecastApiUrl").toString(), addresses.forecastApiUrl);
    EXPECT_EQ(written.value("Addresses/GeocodingApiUrl").toString(), addresses.geocodingApiUrl);
}

TEST(Addresses, AFileOfAnOlderVersionGetsTheForecastAddressesAndEmptyOnesStayOff) {
    test_support::TempDir dir;
    const QString older = QString::fromStdString(dir.str() + "/older.ini");
    const QString off = QString::fromStdString(dir.str() + "/off.ini");
    for (const auto& [path, text] : {std::pair{older, "[Addresses]\nWeatherServerUrl=\n"},
                                     std::pair{off, "[Addresses]\nForecastApiUrl=\nGeocodingApiUrl=\n"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const Addresses upgraded = LoadAddresses(older);
    EXPECT_EQ(upgraded.forecastApiUrl, "https://api.open-meteo.com/v1/forecast");
    EXPECT_EQ(upgraded.geocodingApiUrl, "https://geocoding-api.open-meteo.com/v1/search");
    const Addresses switchedOff = LoadAddresses(off);
    EXPECT_TRUE(switchedOff.forecastApiUrl.isEmpty());
    EXPECT_TRUE(switchedOff.geocodingApiUrl.isEmpty());
}

TEST(Addresses, FileValuesWinAndEmptySwitchesOff) {
    test_support::TempDir dir;
    const QString ini = QString::fromStdString(dir.str() + "/lumeo.ini");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Addresses]\nHomePageUrl=http://127.0.0.1:8080/\nHelpUrl=\nUpdateBaseUrl=http://127.0.0.1:9/\n");
    file.close();
    const Addresses addresses = LoadAddresses(ini);
    EXPECT_EQ(addresses.homePageUrl, "http://127.0.0.1:8080/");
    EXPECT_TRUE(addresses.helpUrl.isEmpty());
    EXPECT_EQ(addresses.updateBaseUrl, "http://127.0.0.1:9/");
    EXPECT_FALSE(addresses.onlineTvUrl.isEmpty());  // a missing key keeps its default
}

}  // namespace
}  // namespace lumeo
