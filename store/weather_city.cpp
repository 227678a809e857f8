#include "store/weather_city.h"

namespace lumeo {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` and its
// code point; length 0 for a malformed byte.
std::size_t DecodeOne(std::string_view text, char32_t& point) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, point = lead & 0x07;
    } else {
        return 0;
    }
    if (length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80) return 0;
        point = (point << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

bool IsControl(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

}  // namespace

std::string StorableWeatherCity(std::string_view city) {
    std::string kept;
    std::size_t characters = 0;
    while (!city.empty() && characters < kWeatherCityLimit) {
        char32_t point = 0;
        const std::size_t length = DecodeOne(city, point);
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
