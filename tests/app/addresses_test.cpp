#include "app/addresses.h"

#include <gtest/gtest.h>

#include <QFile>

#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

TEST(Addresses, MissingFileIsWrittenWithTheDefaultsAndNoneIsAPlaceholder) {
    test_support::TempDir dir;
    const QString ini = QString::fromStdString(dir.str() + "/lumeo.ini");
    const Addresses addresses = LoadAddresses(ini);
    // Only the online TV has a real page; every other address is empty until the user names one.
    EXPECT_EQ(addresses.onlineTvUrl, "https://tv.cctv.com/live/");
    for (const QString* empty :
         {&addresses.homePageUrl, &addresses.helpUrl, &addresses.tencentWeiboUrl, &addresses.sinaWeiboUrl,
          &addresses.sectionLinkUrl, &addresses.weatherServerUrl, &addresses.updateBaseUrl}) {
        EXPECT_TRUE(empty->isEmpty()) << empty->toStdString();
    }
    EXPECT_TRUE(QFile::exists(ini));
    EXPECT_EQ(LoadAddresses(ini).onlineTvUrl, addresses.onlineTvUrl);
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
