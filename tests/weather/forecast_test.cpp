// The public forecast source's pure parts: the code, wind and direction
// tables, the section's hours, the summing up, the texts, the readers of both
// answers and the request addresses.
#include <gtest/gtest.h>

#include <QFile>
#include <QUrlQuery>
#include <string>
#include <variant>
#include <vector>

#include "weather/forecast_answer.h"
#include "weather/forecast_hours.h"
#include "weather/forecast_tables.h"
#include "weather/forecast_urls.h"

namespace lumeo {
namespace {

// Reads a recorded answer from the fixtures folder; if the file cannot be opened, the test fails
// with its name and the caller gets an empty body, because readAll on an unopened QFile returns
// nothing.
std::string Fixture(const char* name) {
    QFile file(QStringLiteral(LUMEO_WEATHER_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().toStdString();
}

// Each code in the table must map to its Chinese description and to a day and a night picture
// name. Codes outside the table fall back to 未知 and weather-severe-alert in both sections.
TEST(ForecastTables, EveryCodeOfTheTableHasItsDescriptionAndPicture) {
    struct Case {
        int code;
        const char* description;
        const char* day;
        const char* night;
    };
    // Only codes 0 to 2 have a night picture that differs from the day one; from 3 upward the same
    // name serves both sections.
    const Case cases[] = {
        {0, "晴", "weather-clear", "weather-clear-night"},
        {1, "晴间多云", "weather-clear", "weather-clear-night"},
        {2, "多云", "weather-few-clouds", "weather-few-clouds-night"},
        {3, "阴", "weather-overcast", "weather-overcast"},
        {45, "雾", "weather-fog", "weather-fog"},
        {48, "雾凇", "weather-fog", "weather-fog"},
        {51, "毛毛雨", "weather-showers-scattered", "weather-showers-scattered"},
        {53, "毛毛雨", "weather-showers-scattered", "weather-showers-scattered"},
        {55, "毛毛雨", "weather-showers-scattered", "weather-showers-scattered"},
        {56, "冻毛毛雨", "weather-showers-scattered", "weather-showers-scattered"},
        {57, "冻毛毛雨", "weather-showers-scattered", "weather-showers-scattered"},
        {61, "小雨", "weather-showers-scattered", "weather-showers-scattered"},
        {63, "中雨", "weather-showers", "weather-showers"},
        {65, "大雨", "weather-showers", "weather-showers"},
        {66, "冻雨", "weather-showers", "weather-showers"},
        {67, "冻雨", "weather-showers", "weather-showers"},
        {71, "小雪", "weather-snow", "weather-snow"},
        {73, "中雪", "weather-snow", "weather-snow"},
        {75, "大雪", "weather-snow", "weather-snow"},
        {77, "雪粒", "weather-snow", "weather-snow"},
        {80, "小阵雨", "weather-showers-scattered", "weather-showers-scattered"},
        {81, "阵雨", "weather-showers", "weather-showers"},
        {82, "强阵雨", "weather-showers", "weather-showers"},
        {85, "小阵雪", "weather-snow", "weather-snow"},
        {86, "阵雪", "weather-snow", "weather-snow"},
        {95, "雷阵雨", "weather-storm", "weather-storm"},
        {96, "雷阵雨伴有冰雹", "weather-storm", "weather-storm"},
        {99, "雷阵雨伴有冰雹", "weather-storm", "weather-storm"},
        // Codes outside the table.
        {4, "未知", "weather-severe-alert", "weather-severe-alert"},
        {100, "未知", "weather-severe-alert", "weather-severe-alert"},
        {-1, "未知", "weather-severe-alert", "weather-severe-alert"},
    };
    // Each case is checked three ways, so a code whose day and night names are swapped also fails.
    for (const Case& c : cases) {
        EXPECT_EQ(WeatherDescription(c.code), c.description) << c.code;
        EXPECT_EQ(WeatherIconName(c.code, true), c.day) << c.code;
        EXPECT_EQ(WeatherIconName(c.code, false), c.night) << c.code;
    }
    // The picture ranges: 64 lies inside 63-67; 50 and 58 lie outside 51-57.
    EXPECT_EQ(WeatherIconName(64, true), "weather-showers");
    EXPECT_EQ(WeatherIconName(50, true), "weather-severe-alert");
    EXPECT_EQ(WeatherIconName(58, false), "weather-severe-alert");
}

// Level n starts exactly at thresholds[n - 1], and a speed 0.01 below that stays one level lower.
// For example, 11.99 gives 2 and 12 gives 3. Anything at or above 118 stays at 12, so 500 gives
// 12.
TEST(ForecastTables, WindLevelsStartAtTheirThresholds) {
    // The lowest speed of levels 1 to 12, in the same unit that WindText's first argument uses;
    // below the first threshold the level is 0.
    const double thresholds[] = {1, 6, 12, 20, 29, 39, 50, 62, 75, 89, 103, 118};
    EXPECT_EQ(WindLevel(0), 0);
    EXPECT_EQ(WindLevel(0.99), 0);
    for (int level = 1; level <= 12; ++level) {
        const double low = thresholds[level - 1];
        EXPECT_EQ(WindLevel(low), level) << low;
        // For level 1 this checks 0.99 → 0, which repeats the check on 0.99 above.
        EXPECT_EQ(WindLevel(low - 0.01), level - 1) << low;
    }
    EXPECT_EQ(WindLevel(500), 12);
}

TEST(ForecastTables, WindTextNamesDirectionAndLevelFromLevelThree) {
    struct Case {
        double kmh;
        double degrees;
        const char* text;
    };
    const Case cases[] = {
        {0, 90, "微风"},
        {11.99, 90, "微风"},
        {12, 90, "东风 3级"},
        {19.9, 0, "北风 3级"},
        {20, 22.49, "北风 4级"},
        {20, 22.5, "东北风 4级"},
        {29, 67.5, "东风 5级"},
        {39, 135, "东南风 6级"},
        {50, 180, "南风 7级"},
        {62, 225, "西南风 8级"},
        {75, 270, "西风 9级"},
        {89, 315, "西北风 10级"},
        {103, 337.49, "西北风 11级"},
        {118, 337.5, "北风 12级"},
        {30, 360, "北风 5级"},
        {30, -90, "西风 5级"},
        {30, 720 + 180, "南风 5级"},
    };
    for (const Case& c : cases) EXPECT_EQ(WindText(c.kmh, c.degrees), c.text) << c.kmh << " " << c.degrees;
}

// The day section runs from 07:00 to 17:59:59 and holds the 11 hours 07 to 17. The night runs from
// 18:00 to 06:59:59 and holds the 13 hours 18 to 06. Any time before 07:00 belongs to the night
// that began at 18:00 the day before. This still holds across a year end (2015-01-01 00:00 →
// 2014-12-31 18) and a month end (2014-03-01 → 02-28, as 2014 is not a leap year).
TEST(ForecastHours, TheSectionFollowsTheLocalClock) {
    struct Case {
        DateTime now;
        bool daytime;
        std::int64_t firstHour;
        int hourCount;
    };
    const Case cases[] = {
        {MakeDateTime(2014, 10, 2, 7, 0, 0), true, HourNumber(2014, 10, 2, 7), 11},
        {MakeDateTime(2014, 10, 2, 17, 59, 59), true, HourNumber(2014, 10, 2, 7), 11},
        {MakeDateTime(2014, 10, 2, 18, 0, 0), false, HourNumber(2014, 10, 2, 18), 13},
        {MakeDateTime(2014, 12, 31, 23, 59, 59), false, HourNumber(2014, 12, 31, 18), 13},
        {MakeDateTime(2015, 1, 1, 0, 0, 0), false, HourNumber(2014, 12, 31, 18), 13},
        {MakeDateTime(2014, 3, 1, 6, 59, 59), false, HourNumber(2014, 2, 28, 18), 13},
    };
    // Each field is checked on its own, so a section with the right start but the wrong length
    // still fails.
    for (const Case& c : cases) {
        const ForecastSection section = SectionAt(c.now);
        EXPECT_EQ(section.daytime, c.daytime) << c.now;
        EXPECT_EQ(section.firstHour, c.firstHour) << c.now;
        EXPECT_EQ(section.hourCount, c.hourCount) << c.now;
    }
    // The night's last hour is 06:00 of the day after its start.
    const ForecastSection night = SectionAt(MakeDateTime(2014, 12, 31, 20, 0, 0));
    // 13 hours counted from 18:00 end at 06:00 of the next day: 18 to 23 are six hours and 00 to
    // 06 are seven.
    EXPECT_TRUE(night.Holds(HourNumber(2015, 1, 1, 6)));
    EXPECT_FALSE(night.Holds(HourNumber(2015, 1, 1, 7)));
    // 17:00 is the last hour of the day section, one hour before the night begins.
    EXPECT_FALSE(night.Holds(HourNumber(2014, 12, 31, 17)));
}

// Builds an hour of 2014-10-02. Any of the four values may be nullopt, which makes the hour
// incomplete.
ForecastHour Hour(int hourOfDay, std::optional<int> code, std::optional<double> temperature,
                  std::optional<double> speed, std::optional<double> direction) {
    return {HourNumber(2014, 10, 2, hourOfDay), code, temperature, speed, direction};
}

// Only the 07, 09 and 10 hours count. Hour 8 lacks a direction, so its storm, 50° and 99 km/h are
// ignored, and hours 6 and 18 lie outside the day. The expected code 3 is the largest of 2, 1 and
// 3. The temperature 12 is the highest value, 12.4, rounded. Wind 25 comes at 09 and at 10, and
// the direction 180 is taken from the earlier hour.
TEST(ForecastHours, TheSectionSumsUpItsCompleteHoursOnly) {
    const std::vector<ForecastHour> hours = {
        Hour(6, 95, 40.0, 90.0, 0.0),           // before the day
        Hour(7, 2, 10.0, 15.0, 90.0),           //
        Hour(8, 99, 50.0, 99.0, std::nullopt),  // incomplete: skipped
        Hour(9, 1, 12.4, 25.0, 180.0),          // the first of the two strongest winds
        Hour(10, 3, 11.0, 25.0, 270.0),         //
        Hour(11, std::nullopt, std::nullopt, std::nullopt, std::nullopt),
        Hour(18, 82, 60.0, 100.0, 0.0),  // after the day
    };
    const auto day = SummariseSection(hours, SectionAt(MakeDateTime(2014, 10, 2, 12, 0, 0)));
    ASSERT_TRUE(day);
    EXPECT_TRUE(day->daytime);
    EXPECT_EQ(day->weatherCode, 3);
    EXPECT_EQ(day->temperature, 12);
    EXPECT_EQ(day->windSpeed, 25.0);
    EXPECT_EQ(day->windDirection, 180.0);
    // No complete hour of that night.
    EXPECT_FALSE(SummariseSection(std::vector<ForecastHour>(hours.begin(), hours.end() - 1),
                                  SectionAt(MakeDateTime(2014, 10, 2, 20, 0, 0))));
}

// Each value is placed at 12:00 and at 20:00, so the day and the night section each hold exactly
// that one hour and round it.
TEST(ForecastHours, TemperaturesRoundHalfAwayFromZero) {
    struct Case {
        double value;
        int day;  // as the highest of a day, and as the lowest of a night
    };
    const Case cases[] = {{0.5, 1}, {-0.5, -1}, {0.49, 0}, {-0.49, 0}, {1.5, 2}, {-1.5, -2}, {-2.5, -3}, {24.5, 25}};
    for (const Case& c : cases) {
        const std::vector<ForecastHour> hours = {Hour(12, 0, c.value, 0.0, 0.0), Hour(20, 0, c.value, 0.0, 0.0)};
        EXPECT_EQ(SummariseSection(hours, SectionAt(MakeDateTime(2014, 10, 2, 12, 0, 0)))->temperature, c.day);
        EXPECT_EQ(SummariseSection(hours, SectionAt(MakeDateTime(2014, 10, 2, 20, 0, 0)))->temperature, c.day);
    }
    // By night the lowest counts, by day the highest.
    const std::vector<ForecastHour> hours = {Hour(19, 0, -0.5, 0.0, 0.0), Hour(20, 0, 0.5, 0.0, 0.0),
                                             Hour(12, 0, -0.5, 0.0, 0.0), Hour(13, 0, 0.5, 0.0, 0.0)};
    // At 23:00 the night holds 19 and 20, and its lowest value, -0.5, rounds to -1. At 08:00 the
    // day holds 12 and 13, and its highest value, 0.5, rounds to 1.
    EXPECT_EQ(SummariseSection(hours, SectionAt(MakeDateTime(2014, 10, 2, 23, 0, 0)))->temperature, -1);
    EXPECT_EQ(SummariseSection(hours, SectionAt(MakeDateTime(2014, 10, 2, 8, 0, 0)))->temperature, 1);
}

TEST(ForecastHours, TheTextHasTheProvidersShape) {
    const ForecastWeather day = ComposeForecastWeather({true, 61, 23, 21.0, 100.0}, "安庆");
    EXPECT_EQ(day.iconName, "weather-showers-scattered");
    EXPECT_EQ(day.Text(), "安庆\n白天：小雨\n最高气温：23℃\n东风 4级\n城市：安庆");
    const ForecastWeather night = ComposeForecastWeather({false, 0, -12, 3.0, 0.0}, "哈尔滨");
    EXPECT_EQ(night.iconName, "weather-clear-night");
    EXPECT_EQ(night.Text(), "哈尔滨\n夜间：晴\n最低气温：-12℃\n微风\n城市：哈尔滨");
}

// The 72 hours are three days: the day before and two days ahead. At 03:00 the night began on
// 10-01 at 18:00, so the day before is needed.
TEST(ForecastAnswer, TheRecordedAnswerGivesEachSection) {
    const std::string answer = Fixture("forecast_anqing.json");
    const auto hours = ReadHourlyForecast(answer);
    ASSERT_TRUE(std::holds_alternative<std::vector<ForecastHour>>(hours));
    EXPECT_EQ(std::get<std::vector<ForecastHour>>(hours).size(), 72u);
    struct Case {
        DateTime now;
        const char* icon;
        const char* text;
    };
    const Case cases[] = {
        {MakeDateTime(2014, 10, 2, 13, 5, 9), "weather-showers-scattered",
         "安庆\n白天：小雨\n最高气温：23℃\n东风 4级\n城市：安庆"},
        {MakeDateTime(2014, 10, 2, 20, 0, 0), "weather-few-clouds-night",
         "安庆\n夜间：多云\n最低气温：19℃\n北风 3级\n城市：安庆"},
        {MakeDateTime(2014, 10, 2, 3, 0, 0), "weather-storm",
         "安庆\n夜间：雷阵雨\n最低气温：15℃\n西南风 7级\n城市：安庆"},
    };
    for (const Case& c : cases) {
        const auto weather = WeatherFromForecast(answer, "安庆", c.now);
        // On a failure, the reason is printed before the test stops.
        ASSERT_TRUE(std::holds_alternative<ForecastWeather>(weather)) << std::get<AnswerFailure>(weather).reason;
        EXPECT_EQ(std::get<ForecastWeather>(weather).iconName, c.icon);
        EXPECT_EQ(std::get<ForecastWeather>(weather).Text(), c.text);
    }
}

// The section goes by the place's clock: the answer's offset over UTC, not the machine's zone.
TEST(ForecastAnswer, ThePlaceTimeComesFromTheAnswersOffset) {
    // 05:05:09 UTC plus 28800 s (8 h) is 13:05:09. Plus 50400 s (14 h) gives 19:05:09, which is in
    // the night section. Minus 21600 s (6 h) gives 23:05:09 on 10-01.
    const DateTime utc = MakeDateTime(2014, 10, 2, 5, 5, 9);      // 13:05:09 in China
    const DateTime machine = MakeDateTime(2014, 10, 2, 13, 5, 9);  // the machine's own clock
    struct Case {
        const char* offset;
        DateTime placeTime;
    };
    // 64801 is one second beyond 18 hours. Fractions, strings and null are not accepted either,
    // and each of them falls back to the machine's clock.
    const Case cases[] = {
        {"28800", MakeDateTime(2014, 10, 2, 13, 5, 9)},   // China
        {"50400", MakeDateTime(2014, 10, 2, 19, 5, 9)},   // UTC+14, six hours ahead: night
        {"-21600", MakeDateTime(2014, 10, 1, 23, 5, 9)},  // UTC-6, fourteen hours behind: last night
        {"-43200", MakeDateTime(2014, 10, 1, 17, 5, 9)},  // UTC-12
        {"0", utc},
        {"64801", machine},  // beyond any zone: the machine's clock
        {"-1e300", machine},
        {"3600.5", machine},
        {"\"28800\"", machine},
        {"null", machine},
    };
    for (const Case& c : cases) {
        // The body holds only the offset, so PlaceTimeOf is tested without any hourly data.
        const std::string body = std::string(R"({"utc_offset_seconds":)") + c.offset + "}";
        EXPECT_EQ(PlaceTimeOf(body, utc, machine), c.placeTime) << c.offset;
    }
    // A body that does not parse, or one without the key, also falls back to the machine's clock.
    EXPECT_EQ(PlaceTimeOf("not json", utc, machine), machine);
    EXPECT_EQ(PlaceTimeOf("{}", utc, machine), machine);
}

// Each reason is matched as a prefix, so the real message may carry more detail after it. The
// third body is cut short before its closing brace, so it is not JSON. Negative speeds, fractional
// codes, 1e300 degrees, booleans, 02-30 and a numeric time are all refused value by value. Only a
// fully valid hour whose code is null reaches "no complete hour".
TEST(ForecastAnswer, AnswersThatCannotBeUsedSayWhy) {
    // The block is left open with a trailing comma, so each case appends its own wind lists and
    // the closing braces.
    const std::string hourly = R"("time":["2014-10-02T12:00"],"weather_code":[1],"temperature_2m":[2],)";
    struct Case {
        std::string body;
        const char* reason;
    };
    const Case cases[] = {
        {"", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {R"({"hourly":{"time":["2014-10-02T12:00"]})", "not JSON"},  // cut short
        {R"({"hourly":[]})", "no hourly block"},
        {R"({"hourly":{"time":"2014-10-02T12:00"}})", "hourly.time is not a list"},
        {R"({"hourly":{)" + hourly + R"("wind_speed_10m":[1]}})", "hourly.wind_direction_10m is not a list"},
        {R"({"hourly":{)" + hourly + R"("wind_speed_10m":[1],"wind_direction_10m":[1,2]}})",
         "hourly.wind_direction_10m and hourly.time differ in length"},
        {R"({"hourly":{)" + hourly + R"("wind_speed_10m":[true],"wind_direction_10m":[1]}})",
         "hourly.wind_speed_10m[0] is not a fitting number"},
        {R"({"hourly":{)" + hourly + R"("wind_speed_10m":[-1],"wind_direction_10m":[1]}})",
         "hourly.wind_speed_10m[0] is not a fitting number"},
        {R"({"hourly":{"time":["2014-10-02T12:00"],"weather_code":[1.5],"temperature_2m":[2],"wind_speed_10m":[1],"wind_direction_10m":[1]}})",
         "hourly.weather_code[0] is not a fitting number"},
        {R"({"hourly":{"time":["2014-10-02T12:00"],"weather_code":[1],"temperature_2m":[1e300],"wind_speed_10m":[1],"wind_direction_10m":[1]}})",
         "hourly.temperature_2m[0] is not a fitting number"},
        {R"({"hourly":{"time":["2014-02-30T12:00"],"weather_code":[1],"temperature_2m":[2],"wind_speed_10m":[1],"wind_direction_10m":[1]}})",
         "hourly.time[0] is not YYYY-MM-DDTHH:MM"},
        {R"({"hourly":{"time":[20141002],"weather_code":[1],"temperature_2m":[2],"wind_speed_10m":[1],"wind_direction_10m":[1]}})",
         "hourly.time[0] is not YYYY-MM-DDTHH:MM"},
        {R"({"hourly":{"time":["2014-10-02T12:00"],"weather_code":[null],"temperature_2m":[2],"wind_speed_10m":[1],"wind_direction_10m":[1]}})",
         "no complete hour of the day"},
        {std::string(kForecastAnswerByteCap + 1, ' '), "answer larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        // At 12:00, the single hour 12:00 lies inside the day section, so only the listed fault
        // can make the answer fail.
        const auto weather = WeatherFromForecast(c.body, "安庆", MakeDateTime(2014, 10, 2, 12, 0, 0));
        ASSERT_TRUE(std::holds_alternative<AnswerFailure>(weather)) << c.body.substr(0, 80);
        EXPECT_TRUE(std::get<AnswerFailure>(weather).reason.starts_with(c.reason))
            << c.body.substr(0, 80) << ": " << std::get<AnswerFailure>(weather).reason;
    }
}

// The first result gives the place. An empty list, or the recorded answer for an unknown city,
// gives NoPlace. Malformed bodies, a latitude given as a string, and latitude 91, which is beyond
// 90, are failures.
TEST(ForecastAnswer, GeocodingTakesTheFirstPlaceOrFindsNone) {
    const auto anqing = ReadGeocodingAnswer(Fixture("geocoding_anqing.json"));
    ASSERT_TRUE(std::holds_alternative<GeoPoint>(anqing));
    EXPECT_DOUBLE_EQ(std::get<GeoPoint>(anqing).latitude, 30.51365);
    EXPECT_DOUBLE_EQ(std::get<GeoPoint>(anqing).longitude, 117.04723);
    EXPECT_TRUE(std::holds_alternative<NoPlace>(ReadGeocodingAnswer(Fixture("geocoding_none.json"))));
    EXPECT_TRUE(std::holds_alternative<NoPlace>(ReadGeocodingAnswer(R"({"results":[]})")));
    for (const char* bad :
         {"", "null", R"({"results":{}})", R"({"results":[1]})", R"({"results":[{"latitude":"30","longitude":117}]})",
          R"({"results":[{"latitude":91,"longitude":117}]})"}) {
        EXPECT_TRUE(std::holds_alternative<AnswerFailure>(ReadGeocodingAnswer(bad))) << bad;
    }
}

TEST(ForecastUrls, TheCityIsOneQueryValueWhateverItHolds) {
    const QString base = QStringLiteral("http://127.0.0.1:8080/v1/search");
    // The second city holds &, =, #, space, ?, % and +. It must still come back as the single
    // value of name, with exactly four items, no fragment and an unchanged base.
    for (const QString& city : {QStringLiteral("安庆"), QStringLiteral("a&count=9&b=c#frag /?%20+x")}) {
        const QUrl url = GeocodingRequestUrl(base, city);
        const QUrlQuery query(url);
        EXPECT_EQ(url.adjusted(QUrl::RemoveQuery).toString(), base);
        EXPECT_FALSE(url.hasFragment());
        EXPECT_EQ(query.queryItems().size(), 4);
        EXPECT_EQ(query.queryItemValue("name", QUrl::FullyDecoded), city);
        EXPECT_EQ(query.queryItemValue("count"), "1");
        EXPECT_EQ(query.queryItemValue("language"), "zh");
        EXPECT_EQ(query.queryItemValue("format"), "json");
    }
    // The city is sent as percent-encoded UTF-8, and the items keep the order name, count,
    // language, format.
    EXPECT_EQ(GeocodingRequestUrl(base, QStringLiteral("安庆")).toEncoded(),
              "http://127.0.0.1:8080/v1/search?name=%E5%AE%89%E5%BA%86&count=1&language=zh&format=json");
}

TEST(ForecastUrls, TheForecastAsksForThreeDaysOfHours) {
    // The coordinates are cut to four decimals, so 30.51361 becomes 30.5136 and -117.04723 becomes
    // -117.0472. past_days=1 with forecast_days=2 gives the three days, 72 hours, that the night
    // sections before 07:00 rely on.
    EXPECT_EQ(ForecastRequestUrl(QStringLiteral("http://127.0.0.1:8080/v1/forecast"), 30.51361, -117.04723).toEncoded(),
              "http://127.0.0.1:8080/v1/forecast?latitude=30.5136&longitude=-117.0472"
              "&hourly=weather_code,temperature_2m,wind_speed_10m,wind_direction_10m"
              "&timezone=auto&past_days=1&forecast_days=2");
}

}  // namespace
}  // namespace lumeo
