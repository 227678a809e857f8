// Fuzz entry for the reading of the weather provider's pages (as UTF-8 text).
// Besides not crashing, the results must keep their promises: a section
// starts with its marker and lies inside the page, a picture address starts
// with "http://" and lies inside the section, a city needs a city block,
// stripped text holds no "<", and tidied lines hold no "|".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/fetched_text.h"
#include "weather/weather_page.h"

namespace {

bool Inside(std::string_view part, std::string_view whole) {
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

void CheckReading(std::string_view page, bool daytime) {
    const lumeo::SectionCut cut = lumeo::CutSection(page, daytime);
    const std::string_view marker = daytime ? lumeo::kDaySectionMarker : lumeo::kNightSectionMarker;
    if ((cut.failureX == 0) == cut.section.empty()) std::abort();
    if (cut.failureX == 0 && (!cut.section.starts_with(marker) || !Inside(cut.section, page))) std::abort();
    const std::string_view address = lumeo::PictureAddress(cut.section);
    if (!address.empty() && (!address.starts_with("http://") || !Inside(address, cut.section))) std::abort();
    const lumeo::ForecastReading reading = lumeo::ReadForecastPage(page, daytime);
    if (reading.failureX == 0 && reading.pictureAddress != address) std::abort();
    if (reading.lines && reading.lines->find_first_of("<|") != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    CheckReading(page, true);
    CheckReading(page, false);
    if (!lumeo::CityOfCityPage(page).empty() && page.find(lumeo::kCityBlockMarker) == std::string_view::npos) {
        std::abort();
    }
    if (const auto stripped = lumeo::StripMarkup(page); stripped && stripped->find('<') != std::string::npos) {
        std::abort();
    }
    lumeo::DeclaredCharset(page.substr(0, 64), page, lumeo::FetchedFormat::Html);
    lumeo::DeclaredCharset(page.substr(0, 64), page, lumeo::FetchedFormat::Xml);
    return 0;
}
