/*
 * Checks that LoadAddresses fills each address from the [Addresses] section of an INI file and
 * writes the defaults when the file is missing. It also checks that an absent key gets its default
 * while a key present with an empty value stays empty and switches that service off. A file that
 * exists but is not a regular file, or is too large, gives empty network addresses and is left as
 * it is. NetworkOffNote then states the cause. Each test works in its own temporary directory, so
 * no run sees another's file.
 */
#include "app/addresses.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <utility>

#include "app/calendar_options.h"
#include "app/ini_file.h"
#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

TEST(Addresses, MissingFileIsWrittenWithTheDefaultsAndNoneIsAPlaceholder) {
    test_support::TempDir dir;
    const QString ini = QString::fromStdString(dir.str() + "/lumeo.ini");
    // The file does not exist yet, so this load returns the defaults and also creates the file
    // checked below.
    const Addresses addresses = LoadAddresses(ini);
    // Only the online TV has a real page; every other address is empty until the user names one.
    EXPECT_EQ(addresses.onlineTvUrl, "https://tv.cctv.com/live/");
    for (const QString* empty :
         {&addresses.homePageUrl, &addresses.helpUrl, &addresses.tencentWeiboUrl, &addresses.sinaWeiboUrl,
          &addresses.sectionLinkUrl, &addresses.weatherServerUrl, &addresses.updateBaseUrl}) {
        EXPECT_TRUE(empty->isEmpty()) << empty->toStdString();
    }
    EXPECT_EQ(addresses.forecastApiUrl, "https://api.open-meteo.com/v1/forecast");
    EXPECT_EQ(addresses.geocodingApiUrl, "https://geocoding-api.open-meteo.com/v1/search");
    EXPECT_TRUE(QFile::exists(ini));
    // A second load reads the file just written and must give the same value, so what is written
    // and what is read agree.
    EXPECT_EQ(LoadAddresses(ini).onlineTvUrl, addresses.onlineTvUrl);
    // The file is read back with QSettings directly to prove the two forecast defaults were
    // written under their keys, not only returned.
    const QSettings written(ini, QSettings::IniFormat);
    EXPECT_EQ(written.value("Addresses/ForecastApiUrl").toString(), addresses.forecastApiUrl);
    EXPECT_EQ(written.value("Addresses/GeocodingApiUrl").toString(), addresses.geocodingApiUrl);
}

TEST(Addresses, AFileOfAnOlderVersionGetsTheForecastAddressesAndEmptyOnesStayOff) {
    test_support::TempDir dir;
    const QString older = QString::fromStdString(dir.str() + "/older.ini");
    const QString off = QString::fromStdString(dir.str() + "/off.ini");
    // Each QFile is closed by its destructor at the end of its iteration, before either file is
    // loaded. The first file lacks the forecast keys entirely, and the second has them with empty
    // values.
    for (const auto& [path, text] : {std::pair{older, "[Addresses]\nWeatherServerUrl=\n"},
                                     std::pair{off, "[Addresses]\nForecastApiUrl=\nGeocodingApiUrl=\n"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const Addresses upgraded = LoadAddresses(older);
    // Keys absent from an older file take their defaults, even though the file has an [Addresses]
    // section.
    EXPECT_EQ(upgraded.forecastApiUrl, "https://api.open-meteo.com/v1/forecast");
    EXPECT_EQ(upgraded.geocodingApiUrl, "https://geocoding-api.open-meteo.com/v1/search");
    const Addresses switchedOff = LoadAddresses(off);
    // An empty value in the file is kept empty rather than replaced by the default.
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

TEST(Addresses, AnIniThatCannotBeReadIsNotOpenedAndLeavesTheNetworkOff) {
    test_support::TempDir dir;
    const QString fifo = QString::fromStdString(dir.str() + "/lumeo.ini");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);  // QSettings would wait for a writer
    // The temporary directory itself, given as the INI path, is a second kind of path that is not
    // a regular file.
    const QString folder = QString::fromStdString(dir.str());
    const QString huge = QString::fromStdString(dir.str() + "/huge.ini");
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Addresses]\nHomePageUrl=http://127.0.0.1:8080/\n");
    // The valid first lines plus kIniFileLimit padding bytes put the file over the limit, so it
    // counts as too large even though it starts well.
    file.write(QByteArray(kIniFileLimit, '#'));
    file.close();
    // This is the home page a fresh, readable file gets, used as the expected value for the
    // unreadable ones.
    const QString defaultHome = LoadAddresses(QString::fromStdString(dir.str() + "/fresh.ini")).homePageUrl;
    const struct {
        QString ini;
        const char* note;
    } kCases[] = {
        {fifo, "lumeo.ini 无法读取（不是普通文件），联网功能已关闭"},
        {folder, "lumeo.ini 无法读取（不是普通文件），联网功能已关闭"},
        {huge, "lumeo.ini 无法读取（文件过大），联网功能已关闭"},
    };
    for (const auto& c : kCases) {
        const Addresses addresses = LoadAddresses(c.ini);
        EXPECT_EQ(addresses.homePageUrl, defaultHome) << c.ini.toStdString();  // a link, opened only by a click
        // Never the public defaults: the user may have emptied them or pointed them at 127.0.0.1.
        EXPECT_TRUE(addresses.weatherServerUrl.isEmpty()) << c.ini.toStdString();
        EXPECT_TRUE(addresses.forecastApiUrl.isEmpty()) << c.ini.toStdString();
        EXPECT_TRUE(addresses.geocodingApiUrl.isEmpty()) << c.ini.toStdString();
        EXPECT_TRUE(addresses.updateBaseUrl.isEmpty()) << c.ini.toStdString();
        // The note depends on the cause: the FIFO and the folder share one text, and the oversized
        // file has its own.
        EXPECT_EQ(NetworkOffNote(addresses), QString::fromUtf8(c.note));
        // Calendar options read from the same unreadable path still keep showHolidays on.
        EXPECT_TRUE(LoadCalendarOptions(c.ini).showHolidays) << c.ini.toStdString();
    }
    // A readable file gives an empty note, so the note appears only when an unreadable file turned
    // the network off.
    EXPECT_EQ(NetworkOffNote(LoadAddresses(QString::fromStdString(dir.str() + "/fresh.ini"))), "");
    // 47 is the length of the text written before the padding: 12 bytes for the section line, 12
    // for the key, 22 for the value and 1 for its newline. An unchanged size shows the oversized
    // file was not rewritten with defaults.
    EXPECT_EQ(QFileInfo(huge).size(), static_cast<qint64>(kIniFileLimit) + 47);  // not rewritten
}

}  // namespace
}  // namespace lumeo
