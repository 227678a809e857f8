/*
 * Reads the forecast source's JSON answers into typed results or a one-line failure. All three
 * readers start from ReadTopObject, which applies the byte cap, parses, and requires a top-level
 * object. Every number passes through Measurement, which takes only finite JSON numbers within the
 * largest accepted magnitude. ReadHourlyForecast requires the time list and the four value lists
 * to have one length, then converts each time to an hour number and each value according to its
 * list's index. WeatherFromForecast chains that reading with SectionAt, SummariseSection and
 * ComposeForecastWeather. PlaceTimeOf falls back to the machine's time instead of failing.
 */
#include "weather/forecast_answer.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <array>
#include <cmath>
#include <optional>

namespace lumeo {
namespace {

// A number of the answer further from zero than this is no measurement: it is
// refused before any arithmetic can overflow on it.
constexpr double kLargestValue = 1e6;

// An empty `failure` is the only sign that `object` was read.
struct ReadObject {
    QJsonObject object;
    std::string failure;  // empty when read
};

ReadObject ReadTopObject(std::string_view body) {
    // The size is checked before parsing, so an oversized body never reaches the JSON parser; the
    // message's 1 MiB is kForecastAnswerByteCap.
    if (body.size() > kForecastAnswerByteCap) return {{}, "answer larger than 1 MiB"};
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(body.data(), static_cast<qsizetype>(body.size())), &error);
    if (error.error != QJsonParseError::NoError) return {{}, "not JSON: " + error.errorString().toStdString()};
    if (!document.isObject()) return {{}, "not a JSON object"};
    return {document.object(), {}};
}

// Only JSON numbers count, so a quoted "12" is refused, and so is anything non-finite or beyond
// kLargestValue either way.
std::optional<double> Measurement(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::fabs(number) > kLargestValue) return std::nullopt;
    return number;
}

// The unsigned decimal number of exactly `digits` digits at `at`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t digits) {
    // The only caller checks the text's length first, so `substr` always yields `digits`
    // characters here; at most four digits keep `value` far below int's range.
    int value = 0;
    for (const char c : text.substr(at, digits)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "YYYY-MM-DDTHH:MM" as hours since 1899-12-30 00:00 (the minutes are part of that hour).
std::optional<std::int64_t> HourOfTime(std::string_view text) {
    // Only the exact 16-character form passes, with separators at fixed places and digits
    // everywhere else.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return {};
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
    if (!year || !month || !day || !hour || !minute) return {};
    // The day must lie within its month and the hour and minute within a day; the minute is then
    // dropped, so ":30" and ":00" of one hour give the same hour number.
    if (*day < 1 || *day > DaysInMonth(*year, *month) || *hour > 23 || *minute > 59) return {};
    return HourNumber(*year, *month, *day, *hour);
}

// The hourly lists of the answer, in the order of ForecastHour's values.
constexpr std::array<const char*, 4> kValueLists = {"weather_code", "temperature_2m", "wind_speed_10m",
                                                    "wind_direction_10m"};

// Entry `i` of value list `list` into `hour`: null stays nothing; a false
// answer names what is wrong.
bool ReadValue(const QJsonValue& value, std::size_t list, ForecastHour& hour) {
    // A null leaves the field empty, which later makes the hour incomplete and keeps it out of
    // SummariseSection.
    if (value.isNull()) return true;
    const std::optional<double> number = Measurement(value);
    if (!number) return false;
    switch (list) {
        // The weather code must be a whole number: 3.0 is taken as 3, while 3.5 is refused.
        case 0:
            if (*number != std::floor(*number)) return false;
            hour.weatherCode = static_cast<int>(*number);
            return true;
        case 1:
            hour.temperature = number;
            return true;
        case 2:
            // A negative wind speed is refused; a wind direction is taken as any measurement.
            if (*number < 0) return false;
            hour.windSpeed = number;
            return true;
        default:
            hour.windDirection = number;
            return true;
    }
}

}  // namespace

std::variant<GeoPoint, NoPlace, AnswerFailure> ReadGeocodingAnswer(std::string_view body) {
    const ReadObject top = ReadTopObject(body);
    if (!top.failure.empty()) return AnswerFailure{top.failure};
    const QJsonValue results = top.object.value(QLatin1String("results"));
    // A missing `results` key and an empty list both mean no place; a `results` that is present
    // but not a list is a failure.
    if (results.isUndefined()) return NoPlace{};
    if (!results.isArray()) return AnswerFailure{"results is not a list"};
    const QJsonArray places = results.toArray();
    if (places.isEmpty()) return NoPlace{};
    // Only the first place is used; a first entry that is no object converts to an empty object,
    // so it fails the coordinate check below.
    const QJsonObject first = places.first().toObject();
    const auto latitude = Measurement(first.value(QLatin1String("latitude")));
    const auto longitude = Measurement(first.value(QLatin1String("longitude")));
    if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180)
        return AnswerFailure{"results[0] has no latitude and longitude"};
    return GeoPoint{*latitude, *longitude};
}

std::variant<std::vector<ForecastHour>, AnswerFailure> ReadHourlyForecast(std::string_view body) {
    const ReadObject top = ReadTopObject(body);
    if (!top.failure.empty()) return AnswerFailure{top.failure};
    const QJsonValue hourlyValue = top.object.value(QLatin1String("hourly"));
    if (!hourlyValue.isObject()) return AnswerFailure{"no hourly block"};
    const QJsonObject hourly = hourlyValue.toObject();
    const QJsonValue timeValue = hourly.value(QLatin1String("time"));
    if (!timeValue.isArray()) return AnswerFailure{"hourly.time is not a list"};
    const QJsonArray times = timeValue.toArray();

    // Every list must exist and match the length of `time`, which lets the loop below index all
    // five lists with the same `i`.
    std::array<QJsonArray, kValueLists.size()> lists;
    for (std::size_t list = 0; list < lists.size(); ++list) {
        const QJsonValue value = hourly.value(QLatin1String(kValueLists[list]));
        if (!value.isArray()) return AnswerFailure{std::string("hourly.") + kValueLists[list] + " is not a list"};
        lists[list] = value.toArray();
        if (lists[list].size() != times.size())
            return AnswerFailure{std::string("hourly.") + kValueLists[list] + " and hourly.time differ in length"};
    }

    // The lists are as long as the answer is (at most one hour per few bytes).
    std::vector<ForecastHour> hours(static_cast<std::size_t>(times.size()));
    // The first bad time or value ends the read with a failure naming the list and index; a partly
    // read list is never returned.
    for (qsizetype i = 0; i < times.size(); ++i) {
        ForecastHour& hour = hours[static_cast<std::size_t>(i)];
        const QJsonValue time = times.at(i);
        const auto number = time.isString() ? HourOfTime(time.toString().toStdString()) : std::nullopt;
        if (!number) return AnswerFailure{"hourly.time[" + std::to_string(i) + "] is not YYYY-MM-DDTHH:MM"};
        hour.hour = *number;
        for (std::size_t list = 0; list < lists.size(); ++list) {
            if (!ReadValue(lists[list].at(i), list, hour))
                return AnswerFailure{std::string("hourly.") + kValueLists[list] + "[" + std::to_string(i) +
                                     "] is not a fitting number"};
        }
    }
    return hours;
}

// An unreadable body and a missing or non-number offset both yield `localNow`, not a failure.
DateTime PlaceTimeOf(std::string_view body, DateTime utcNow, DateTime localNow) {
    const ReadObject top = ReadTopObject(body);
    const QJsonValue offset = top.object.value(QLatin1String("utc_offset_seconds"));
    if (!top.failure.empty() || !offset.isDouble()) return localNow;
    const double seconds = offset.toDouble();
    // The negated comparison also refuses NaN; for example, 28800 gives `utcNow` plus eight hours,
    // while 3600.5 falls back to `localNow`.
    if (!(std::fabs(seconds) <= kLargestUtcOffsetSeconds) || seconds != std::trunc(seconds)) return localNow;
    return AddSeconds(utcNow, static_cast<std::int64_t>(seconds));
}

std::variant<ForecastWeather, AnswerFailure> WeatherFromForecast(std::string_view body, std::string_view city,
                                                                 DateTime now) {
    auto hours = ReadHourlyForecast(body);
    if (const auto* failure = std::get_if<AnswerFailure>(&hours)) return *failure;
    // The section is chosen from `now`, so `now` must be on the place's clock, as PlaceTimeOf
    // gives it, or the wrong hours are summed.
    const ForecastSection section = SectionAt(now);
    const auto summary = SummariseSection(std::get<std::vector<ForecastHour>>(hours), section);
    if (!summary)
        return AnswerFailure{section.daytime ? "no complete hour of the day" : "no complete hour of the night"};
    return ComposeForecastWeather(*summary, city);
}

}  // namespace lumeo
