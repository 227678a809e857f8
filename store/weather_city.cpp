/*
 * Copies a city name one decoded character at a time, dropping control characters and undecodable
 * bytes, and stops once kWeatherCityLimit characters have been kept.
 */
#include "store/weather_city.h"

#include "calendar/text.h"

namespace lumeo {
namespace {

bool IsControl(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

}  // namespace

std::string StorableWeatherCity(std::string_view city) {
    std::string kept;
    std::size_t characters = 0;
    // Only kept characters count toward the limit, so dropped control characters never shorten the
    // result.
    while (!city.empty() && characters < kWeatherCityLimit) {
        char32_t point = 0;
        const std::size_t length = DecodeUtf8Char(city, point);
        // A zero length means no character could be decoded here; skipping a single byte lets
        // decoding resume at the next byte.
        if (length == 0) {
            city.remove_prefix(1);
            continue;
        }
        if (!IsControl(point)) {
            kept.append(city.substr(0, length));
            ++characters;
        }
        city.remove_prefix(length);
    }
    return kept;
}

}  // namespace lumeo
