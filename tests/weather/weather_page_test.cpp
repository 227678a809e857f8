#include "weather/weather_page.h"

#include <gtest/gtest.h>

#include <random>

#include "calendar/text.h"

namespace lumeo {
namespace {

TEST(WeatherPage, DaytimeRunsFromSevenToBeforeEighteen) {
    const std::pair<int, bool> cases[] = {{0, false}, {6, false},  {7, true},  {12, true},
                                          {17, true}, {18, false}, {23, false}};
    for (const auto& [hour, daytime] : cases) EXPECT_EQ(IsDaytime(hour), daytime) << hour;
}

TEST(WeatherPage, NextRunIsAtTheNextSwitchBetweenDayAndNight) {
    struct Case {
        DateTime now;
        std::int64_t periodMs;
    };
    const Case cases[] = {
        {MakeDateTime(2014, 10, 2, 10, 0, 0), (8 * 3600 + 1) * 1000LL},    // 18:00:01 today
        {MakeDateTime(2014, 10, 2, 17, 59, 59), 2000},                     // 18:00:01 today
        {MakeDateTime(2014, 10, 2, 20, 0, 0), (11 * 3600 + 1) * 1000LL},   // 07:00:01 tomorrow
        {MakeDateTime(2014, 10, 2, 3, 0, 0), (28 * 3600 + 1) * 1000LL},    // 07:00:01 of the next day too
        {MakeDateTime(2014, 10, 2, 6, 59, 59), (24 * 3600 + 2) * 1000LL},  //
        {MakeDateTime(2014, 12, 31, 18, 0, 0), (13 * 3600 + 1) * 1000LL},  // into the next year
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextRunPeriodMs(c.now, IsDaytime(SplitDateTime(c.now).hour)), c.periodMs) << c.now;
    }
}

// The period follows the section the run read, even when the clock has moved
// on to the other half of the day by the time the run ends.
TEST(WeatherPage, NextRunFollowsTheSectionRead) {
    struct Case {
        DateTime now;
        bool daytime;
        std::int64_t periodMs;
    };
    const Case cases[] = {
        {MakeDateTime(2014, 10, 2, 18, 0, 0), true, 1000},                      // day read at 17:59, 18:00:01 today
        {MakeDateTime(2014, 10, 2, 18, 0, 30), true, kShortestNextRunMs},       // 18:00:01 passed: again soon
        {MakeDateTime(2014, 10, 2, 7, 0, 0), false, (24 * 3600 + 1) * 1000LL},  // night read at 06:59
    };
    for (const Case& c : cases) EXPECT_EQ(NextRunPeriodMs(c.now, c.daytime), c.periodMs) << c.now;
}

TEST(WeatherPage, CityIsTheTextOfTheCityBlockWithoutToday) {
    const std::pair<std::string, std::string> cases[] = {
        {"<p><div class=\"tab_hd clearfix\"><h3>安庆 今天<span>10月2日</span></div>", "安庆"},
        {"<div class=\"tab_hd clearfix\" id=\"c\"><h3 class=\"x\">合肥<span>", ""},  // "<span" missing before "</div>"
        {"<div class=\"tab_hd clearfix\"><h3>北京 今天 今天<span></span></div>", "北京"},
        {"<div class=\"tab_hd clearfix\"><h3安庆<span></div>", "庆"},  // one character after the marker is skipped
        {"<div class=\"tab_hd clearfix\"><h3><span></div>", ""},       // empty city
        {"<div class=\"tab_hd clearfix\"><h3<span></div>", ""},
        {"<div class=\"tab_hd clearfix\"><span><h3>安庆</div>", ""},  // no "<span" after "<h3"
        {"<h3>安庆<span></div>", ""},                                 // no city block
        {"<div class=\"tab_hd clearfix\"><h3>安庆<span>", ""},        // no end of block
        {"", ""},
    };
    for (const auto& [page, city] : cases) EXPECT_EQ(CityOfCityPage(page), city) << page;
}

TEST(WeatherPage, SectionIsCutBetweenItsMarkers) {
    const std::string page =
        "x<div class=\"day\">晴<div class=\"night\">多云<ul class=\"m_right\">y<div class=\"night\">z";
    EXPECT_EQ(CutSection(page, true).section, "<div class=\"day\">晴");
    EXPECT_EQ(CutSection(page, false).section, "<div class=\"night\">多云");
    EXPECT_EQ(CutSection(page, true).failureX, 0);

    struct Case {
        std::string page;
        bool daytime;
        int failureX;
    };
    const Case failures[] = {
        {"<div class=\"night\">a<ul class=\"m_right\">", true, 200},  // no day marker
        {"<div class=\"day\">a<ul class=\"m_right\">", true, 150},    // no night marker after it
        {"<div class=\"night\"><div class=\"day\">", true, 150},      // markers in the wrong order
        {"<div class=\"day\">a", false, 200},                         // no night marker
        {"<ul class=\"m_right\"><div class=\"night\">", false, 200},  // no end marker after it
        {"", false, 200},
    };
    for (const Case& c : failures) {
        const SectionCut cut = CutSection(c.page, c.daytime);
        EXPECT_EQ(cut.failureX, c.failureX) << c.page;
        EXPECT_TRUE(cut.section.empty()) << c.page;
    }
}

TEST(WeatherPage, PictureAddressIsTheFirstWebAddress) {
    const std::pair<std::string, std::string> cases[] = {
        {"<img src=\"http://icons.example.net/w/b0.png\">", "http://icons.example.net/w/b0.png"},
        {"<img src=\"http://icons.example.net:8080/a.png\">", "http://icons.example.net:8080/a.png"},
        {"<img src='http://weather-icons.example.net/a.png'>", "http://weather-icons.example.net/a.png"},
        {"http://a.example/~w/%E6.png http://b.example/c.png", "http://a.example/~w/%E6.png"},
        {"http://a.example/x|y_z.png?v=1", "http://a.example/x|y_z.png"},
        {"https://a.example/x.png", ""},
        {"no address here", ""},
    };
    for (const auto& [section, address] : cases) EXPECT_EQ(PictureAddress(section), address) << section;
}

// The markup loop written the plain way: the first tag, every occurrence of
// it removed, again until no "<" is left.
std::optional<std::string> StripTagByTag(std::string text) {
    for (;;) {
        const std::size_t open = text.find('<');
        if (open == std::string::npos) return text;
        const std::size_t close = text.find('>', open);
        if (close == std::string::npos) return std::nullopt;
        text = ReplaceAll(text, text.substr(open, close - open + 1), "");
    }
}

TEST(WeatherPage, MarkupIsRemovedTagByTag) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"<b>晴</b> <b>多云</b>", "晴 多云"},
        {"a<p>b<br/>c<p>d", "abcd"},
        {"<<b>a>", "a>"},     // removing "<<b>" leaves "a>"
        {"<a><<a>a>", ""},    // a removal forms the tag again, removed by the next round
        {"x>y<b>z", "x>yz"},  // a ">" before any "<" stays
        {"no markup", "no markup"},
        {"", ""},
        {"<b>a</b><i", std::nullopt},  // unterminated tag
    };
    for (const auto& [section, stripped] : cases) EXPECT_EQ(StripMarkup(section), stripped) << section;
}

TEST(WeatherPage, MarkupRemovalMatchesThePlainLoopOnRandomTexts) {
    std::mt19937 random(20141002);
    constexpr char kAlphabet[] = {'<', '>', 'a', 'b', '/', ' '};
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 40, ' ');
        for (char& c : text) c = kAlphabet[random() % sizeof kAlphabet];
        ASSERT_EQ(StripMarkup(text), StripTagByTag(text)) << text;
    }
}

TEST(WeatherPage, MarkupOfLookalikeTagsInsideTagsIsGivenUpOn) {
    // Every round of the plain loop would look at every later tag: beyond
    // about linear work the section counts as one with a broken tag.
    std::string section = "<<a>";
    for (int i = 0; i < 30000; ++i) section += "<" + std::to_string(i) + "<a>";
    EXPECT_EQ(StripMarkup(section), std::nullopt);
    EXPECT_EQ(StripMarkup("<<a><1<a>x<2<a>"), "x");
}

TEST(WeatherPage, LinesAreTidied) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\r\n\r\nb\r\nc", "ab\r\nc"},  // lines a, empty, b, c: two breaks vanish, one stays
        {"a\r\n\r\n\r\nb", "a\r\nb"},    // three become one
        {"a\r\nb", "a\r\nb"},           {"a|b", "a\r\nb"}, {"a\nb", "a\nb"},
    };
    for (const auto& [text, tidied] : cases) EXPECT_EQ(TidyLines(text), tidied) << text;
}

TEST(WeatherPage, ForecastPageGivesPictureAndLines) {
    const std::string page =
        "<div class=\"day\"><img src=\"http://127.0.0.1/d.png\" /><p>晴</p>\r\n<p>25℃</p>\r\n"
        "<div class=\"night\"><img src=\"http://127.0.0.1/n.png\" /><p>多云</p>\r\n\r\n<p>18℃</p>"
        "<ul class=\"m_right\">";
    const ForecastReading day = ReadForecastPage(page, true);
    EXPECT_EQ(day.failureX, 0);
    EXPECT_EQ(day.pictureAddress, "http://127.0.0.1/d.png");
    EXPECT_EQ(day.lines, "晴\r\n25℃\r\n");
    const ForecastReading night = ReadForecastPage(page, false);
    EXPECT_EQ(night.pictureAddress, "http://127.0.0.1/n.png");
    EXPECT_EQ(night.lines, "多云18℃");

    EXPECT_EQ(ReadForecastPage("<div class=\"day\">晴<div class=\"night\">", true).failureX, 150);
    EXPECT_EQ(ReadForecastPage("<div class=\"night\">晴<ul class=\"m_right\">", false).failureX, 200);
    EXPECT_FALSE(ReadForecastPage("<div class=\"day\">http://a/b.png<p<div class=\"night\">", true).lines);
}

}  // namespace
}  // namespace lumeo
