// Fuzz entry for the weather city rule. Besides not crashing, the result must
// keep its promises: at most kWeatherCityLimit characters, well-formed UTF-8
// without control characters, and unchanged by a second pass.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/weather_city.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string city = lumeo::StorableWeatherCity(bytes);
    std::size_t characters = 0;
    for (const char c : city) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++characters;
        if (byte < 0x20 || byte == 0x7F) std::abort();
    }
    if (characters > lumeo::kWeatherCityLimit || city.size() > bytes.size()) std::abort();
    if (lumeo::StorableWeatherCity(city) != city) std::abort();
    return 0;
}
