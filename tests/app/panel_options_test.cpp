// [Panel] of data/lumeo.ini: the auto-hide delay and the tray menu's switches.
#include "app/panel_options.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

TEST(PanelOptions, AMissingFileGetsTheDefaultsWrittenDown) {
    test_support::TempDir dir;
    const QString ini = QString::fromStdString(dir.str() + "/lumeo.ini");
    const PanelOptions options = LoadPanelOptions(ini);
    EXPECT_EQ(options.autoHideSeconds, 60);
    EXPECT_TRUE(options.autoHide);
    EXPECT_FALSE(options.topmost);
    EXPECT_EQ(AutoHidePeriodMs(options), 60000);
    QSettings written(ini, QSettings::IniFormat);
    EXPECT_EQ(written.value("Panel/AutoHideSeconds").toInt(), 60);
    EXPECT_TRUE(written.contains("Panel/AutoHide"));
    EXPECT_TRUE(written.contains("Panel/Topmost"));
}

TEST(PanelOptions, TheDelayIsANumberOfSecondsInItsRangeOrTheDefault) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"1", 1}, {"86400", 86400}, {"86401", 60}, {"-5", 60}, {"soon", 60}, {"", 60}, {"2.5", 60},
    };
    for (const auto& [text, seconds] : cases) {
        test_support::TempDir dir;
        const std::string path = dir.str() + "/lumeo.ini";
        std::ofstream(path) << "[Panel]\nAutoHideSeconds=" << text << "\n";
        EXPECT_EQ(LoadPanelOptions(QString::fromStdString(path)).autoHideSeconds, seconds) << text;
    }
}

TEST(PanelOptions, TheSwitchesAreWrittenAndTheDelayKept) {
    test_support::TempDir dir;
    const std::string path = dir.str() + "/lumeo.ini";
    std::ofstream(path) << "[Addresses]\nHelpUrl=\n[Panel]\nAutoHideSeconds=30\n";
    const QString ini = QString::fromStdString(path);
    PanelOptions options = LoadPanelOptions(ini);
    options.autoHide = false;
    options.topmost = true;
    SavePanelSwitches(ini, options);
    const PanelOptions read = LoadPanelOptions(ini);
    EXPECT_EQ(read.autoHideSeconds, 30);
    EXPECT_FALSE(read.autoHide);
    EXPECT_TRUE(read.topmost);
    EXPECT_EQ(AutoHidePeriodMs(read), 0);  // switched off: never
    EXPECT_TRUE(QSettings(ini, QSettings::IniFormat).contains("Addresses/HelpUrl"));
}

}  // namespace
}  // namespace lumeo
