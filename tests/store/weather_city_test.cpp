#include "store/weather_city.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/store/temp_run_directory.h"

namespace lumeo {
namespace {

TEST(StorableWeatherCity, DropsControlsAndMalformedBytesAndKeepsThirtyCharacters) {
    const std::string thirty = [] {
        std::string text;
        for (int i = 0; i < 30; ++i) text += "长";
        return text;
    }();
    const struct {
        std::string city;
        std::string stored;
    } cases[] = {
        {"安庆", "安庆"},
        {"", ""},
        {"An\rQing\n", "AnQing"},
        {"安\t庆\x7f\xc2\x85", "安庆"},                       // tab, DEL, C1 NEL
        {"安\u2028庆\u2029", "安庆"},                          // line and paragraph separators
        {"\xe5\xae\x89\xff\xc0\xaf庆\xe5\xae", "安庆"},         // a stray byte, an overlong slash, a cut sequence
        {thirty + "长长", thirty},                             // cut after thirty characters, never inside one
        {std::string(3011, 'x'), std::string(30, 'x')},
        {"\n\n" + thirty, thirty},                             // controls do not count
    };
    for (const auto& c : cases) EXPECT_EQ(StorableWeatherCity(c.city), c.stored) << c.city;
}

TEST(StorableWeatherCity, AppliesToWhatTheStoreWritesAndReadsBack) {
    TempRunDirectory dir;
    Store store;
    ASSERT_TRUE(dir.OpenStore(store));
    store.CreateMissingTables();
    AppSettings settings = store.LoadSettings();
    settings.weathercity = "安庆\r\n" + std::string(100, 'y');
    ASSERT_TRUE(store.SaveWeatherCity(settings));
    EXPECT_EQ(store.LoadSettings().weathercity, "安庆" + std::string(28, 'y'));

    RawConnection raw(dir.DatabaseFile());
    ASSERT_TRUE(raw.Execute("UPDATE systable SET weathercity='合肥' || char(13) || char(10) || hex(zeroblob(50))"));
    EXPECT_EQ(store.LoadSettings().weathercity, "合肥" + std::string(28, '0'));
    ASSERT_TRUE(store.UpdateSettings(settings));
    EXPECT_EQ(raw.Number("SELECT length(weathercity) FROM systable"), 30);
}

}  // namespace
}  // namespace lumeo
