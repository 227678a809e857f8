// Fuzz entry for the readers of the public forecast source's answers. Besides
// not crashing, the results must keep their promises: a place lies on the
// globe; every hour read lies in years 0 to 9999 with finite values and no
// negative wind; an answer taken gives a text with the city first and last,
// of the section the clock is in; one refused says why in one line.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "weather/forecast_answer.h"

namespace {

void CheckWeather(std::string_view body, lumeo::DateTime now) {
    const auto weather = lumeo::WeatherFromForecast(body, "安庆", now);
    if (const auto* failure = std::get_if<lumeo::AnswerFailure>(&weather)) {
        if (failure->reason.empty() || failure->reason.find('\n') != std::string::npos) std::abort();
        return;
    }
    const lumeo::ForecastWeather& composed = std::get<lumeo::ForecastWeather>(weather);
    if (composed.lines[0] != "安庆" || composed.lines[4] != "城市：安庆" || composed.iconName.empty()) std::abort();
    if (composed.daytime != (lumeo::SplitDateTime(now).hour >= 7 && lumeo::SplitDateTime(now).hour < 18)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto place = lumeo::ReadGeocodingAnswer(body);
    if (const auto* point = std::get_if<lumeo::GeoPoint>(&place)) {
        if (!(std::fabs(point->latitude) <= 90) || !(std::fabs(point->longitude) <= 180)) std::abort();
    }
    const auto hours = lumeo::ReadHourlyForecast(body);
    if (const auto* read = std::get_if<std::vector<lumeo::ForecastHour>>(&hours)) {
        for (const lumeo::ForecastHour& hour : *read) {
            if (hour.hour < lumeo::HourNumber(0, 1, 1, 0) || hour.hour > lumeo::HourNumber(9999, 12, 31, 23))
                std::abort();
            if (hour.windSpeed && !(*hour.windSpeed >= 0)) std::abort();
            if (hour.temperature && !std::isfinite(*hour.temperature)) std::abort();
        }
    }
    // The place's time is never more than a day's zone offset from UTC.
    const lumeo::DateTime utc = lumeo::MakeDateTime(2014, 10, 2, 5, 5, 9);
    const lumeo::DateTime placeNow = lumeo::PlaceTimeOf(body, utc, lumeo::MakeDateTime(2014, 10, 2, 13, 5, 9));
    if (std::fabs(placeNow - utc) * 86400 > lumeo::kLargestUtcOffsetSeconds + 0.5) std::abort();
    CheckWeather(body, placeNow);
    CheckWeather(body, lumeo::MakeDateTime(2014, 10, 2, 13, 5, 9));
    CheckWeather(body, lumeo::MakeDateTime(2014, 10, 2, 20, 0, 0));
    CheckWeather(body, lumeo::MakeDateTime(2014, 10, 3, 3, 0, 0));
    return 0;
}
