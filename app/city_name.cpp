#include "app/city_name.h"

#include <array>

namespace lumeo {
namespace {

// Removed in this order; the last two are the half-width and the full-width space.
constexpr std::array<std::string_view, 5> kRemovedParts = {"省", "市", "县", " ", "\u3000"};

void RemoveEvery(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

std::string CleanCityName(std::string_view typed) {
    std::string city(typed);
    for (const std::string_view part : kRemovedParts) RemoveEvery(city, part);
    return city;
}

}  // namespace lumeo
