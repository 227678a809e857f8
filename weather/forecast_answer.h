#pragma once
// Reading the public forecast source's JSON answers (geocoding and hourly
// forecast) and turning a forecast answer into the weather text and picture
// name. Outside data: every answer is capped, checked field by field and
// never trusted for a size. Uses QtCore's JSON reader only, no widgets, so
// that the inspection tool calls the very same code.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/date_time.h"
#include "weather/forecast_hours.h"

namespace lumeo {

// The largest answer read; a longer one is refused unread.
inline constexpr std::size_t kForecastAnswerByteCap = 1024 * 1024;

// Why an answer cannot be used, one line for the log and the tool.
struct AnswerFailure {
    std::string reason;
};

// The place a geocoding answer names first.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
};
// The answer lists no place for the name.
struct NoPlace {};

// `results[0].latitude/longitude`; NoPlace when there is no `results` or it is
// empty; a failure for anything else that is not as expected.
std::variant<GeoPoint, NoPlace, AnswerFailure> ReadGeocodingAnswer(std::string_view body);

// `hourly.time` ("YYYY-MM-DDTHH:MM") with `weather_code`, `temperature_2m`,
// `wind_speed_10m` and `wind_direction_10m`, all lists of one length; a value
// may be null. A failure for anything else.
std::variant<std::vector<ForecastHour>, AnswerFailure> ReadHourlyForecast(std::string_view body);

// The zone offsets an answer may give: the world's zones lie within UTC-12 and UTC+14.
inline constexpr int kLargestUtcOffsetSeconds = 18 * 3600;

// The local time of the answer's place at `utcNow`, by its `utc_offset_seconds`
// (a whole number of seconds within ±kLargestUtcOffsetSeconds); `localNow`, the
// machine's own, when the answer gives no usable offset. Its hours are the
// place's, so this is the time that picks their section.
DateTime PlaceTimeOf(std::string_view body, DateTime utcNow, DateTime localNow);

// The weather of the section that `now` falls in: the answer read, its hours
// summed up and composed for `city`. A failure when the answer cannot be read
// or holds no complete hour of the section.
std::variant<ForecastWeather, AnswerFailure> WeatherFromForecast(std::string_view body, std::string_view city,
                                                                 DateTime now);

}  // namespace lumeo
