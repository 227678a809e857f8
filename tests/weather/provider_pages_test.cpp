/*
 * Checks the weather provider's page helpers: that Qt can decode GBK, that page addresses are
 * built below a configured server address with the city encoded as GBK, and that PageText turns a
 * body into UTF-8 text using the charset declared in the header or in a meta tag, else GBK.
 */
#include "weather/provider_pages.h"

#include <gtest/gtest.h>

#include <QStringDecoder>

#include "tests/weather/weather_server.h"

namespace lumeo {
namespace {

// The GBK fallback and city encoding below depend on this codec being present.
TEST(ProviderPages, GbkDecodingIsAvailable) {
    EXPECT_TRUE(QStringDecoder("GBK").isValid());
}

TEST(ProviderPages, AddressesSitBelowTheServer) {
    EXPECT_EQ(CityPageUrl(QStringLiteral("http://127.0.0.1:8080")).toEncoded(),
              "http://127.0.0.1:8080/iframe_weather.php?type=w");
    // A trailing slash on the base adds no second slash.
    EXPECT_EQ(ForecastPageUrl(QStringLiteral("http://127.0.0.1:8080/w/"), QStringLiteral("安庆")).toEncoded(),
              "http://127.0.0.1:8080/w/search.php?city=%B0%B2%C7%EC&dpc=1");
    // A city's "&" and "=" are escaped so they cannot start another query field.
    EXPECT_EQ(ForecastPageUrl(QStringLiteral("http://127.0.0.1"), QStringLiteral("A&B=C")).toEncoded(),
              "http://127.0.0.1/search.php?city=A%26B%3DC&dpc=1");
}

TEST(ProviderPages, PagesAreReadInTheirCharsetElseGbk) {
    const QString city = QStringLiteral("安庆 今天");
    struct Case {
        const char* name;
        QByteArray body;
        QByteArray contentType;
        std::string text;
    };
    // An unknown charset falls back to GBK; each invalid byte becomes U+FFFD.
    const Case cases[] = {
        {"undeclared GBK", test_support::Gbk(city), "text/html", "安庆 今天"},
        {"UTF-8 in the header", city.toUtf8(), "text/html; charset=utf-8", "安庆 今天"},
        {"UTF-8 in a meta", "<meta charset=utf-8>" + city.toUtf8(), "", "<meta charset=utf-8>安庆 今天"},
        {"GB2312 in a meta", "<meta content='text/html; charset=gb2312'>" + test_support::Gbk(city), "",
         "<meta content='text/html; charset=gb2312'>安庆 今天"},
        {"unknown charset is read as GBK", test_support::Gbk(city), "text/html; charset=no-such-set", "安庆 今天"},
        {"invalid bytes", QByteArray("a\xff\xfe"), "text/html; charset=utf-8", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    // The case name is printed on a mismatch.
    for (const Case& c : cases) EXPECT_EQ(PageText(c.body, c.contentType), c.text) << c.name;
    // A wrong declaration gives other characters, never lost or broken ones.
    EXPECT_FALSE(PageText(test_support::Gbk(city), "text/html; charset=utf-8").empty());
}

}  // namespace
}  // namespace lumeo
