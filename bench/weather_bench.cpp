// What reading a weather provider's page costs: a 200 KB page with a 100 KB
// day section (cut, picture address, markup, lines), and a hostile 4 MiB
// page whose section is nothing but distinct tags (plain ones, and behind a
// tag that holds a second "<"), and one of tags inside tags.

#include <benchmark/benchmark.h>

#include <string>

#include "weather/weather_page.h"

namespace {

std::string Rows(std::size_t bytes) {
    std::string rows;
    for (int i = 0; rows.size() < bytes; ++i) {
        rows += "<li class=\"r" + std::to_string(i % 7) + "\"><span>晴转多云</span><b>" + std::to_string(i % 40) +
                "℃</b></li>\r\n";
    }
    return rows;
}

std::string ProviderPage() {
    return "<html><head><meta charset=\"gbk\"></head><body>" + Rows(50 * 1024) +
           "<div class=\"day\"><img src=\"http://icons.example.net:8080/d00.png\" />" + Rows(100 * 1024) +
           "<div class=\"night\"><img src=\"http://icons.example.net/n00.png\" />" + Rows(40 * 1024) +
           "<ul class=\"m_right\">" + Rows(10 * 1024) + "</body></html>";
}

// `opening` leads the section: a tag that holds a second "<" takes the
// general way of removing markup instead of the one for plain tags.
std::string DistinctTagsPage(const std::string& opening) {
    std::string page = "<div class=\"day\">http://icons.example.net/d00.png" + opening;
    for (int i = 0; page.size() < 4 * 1024 * 1024 - 64; ++i) page += "<t" + std::to_string(i) + ">";
    return page + "<div class=\"night\">";
}

void ReadProviderPage(benchmark::State& state) {
    const std::string page = ProviderPage();
    for (auto _ : state) benchmark::DoNotOptimize(lumeo::ReadForecastPage(page, true));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(ReadProviderPage)->Unit(benchmark::kMicrosecond);

void ReadPageOfDistinctTags(benchmark::State& state, const std::string& opening) {
    const std::string page = DistinctTagsPage(opening);
    for (auto _ : state) benchmark::DoNotOptimize(lumeo::ReadForecastPage(page, true));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK_CAPTURE(ReadPageOfDistinctTags, plain_tags, std::string())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadPageOfDistinctTags, nested_tag_first, std::string("<<b>a>"))->Unit(benchmark::kMillisecond);

// Tags that all end alike behind a second "<": the plain loop's work grows
// with the square of their number; this one is given up on.
void ReadPageOfLookalikeNestedTags(benchmark::State& state) {
    std::string page = "<div class=\"day\">http://icons.example.net/d00.png<<a>";
    for (int i = 0; page.size() < 4 * 1024 * 1024 - 64; ++i) page += "<" + std::to_string(i) + "<a>";
    page += "<div class=\"night\">";
    for (auto _ : state) benchmark::DoNotOptimize(lumeo::ReadForecastPage(page, true));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(ReadPageOfLookalikeNestedTags)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
