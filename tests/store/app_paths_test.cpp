#include "store/app_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

TEST(AppPaths, PathsAreBuiltWithoutTouchingTheDiskAndTheDataDirectoryOnlyWhenAsked) {
    test_support::TempDir dir;
    AppPaths paths;
    paths.InitPaths(dir.str(), dir.str() + "/lumeo");
    EXPECT_EQ(paths.RunDirectory(), dir.str() + "/");
    EXPECT_EQ(paths.DataDirectory(), dir.str() + "/data/");
    EXPECT_EQ(paths.DatabaseFile(), dir.str() + "/data/vomra.sdb");
    EXPECT_EQ(paths.ExecutablePath(), dir.str() + "/lumeo");
    EXPECT_EQ(paths.LockFile(), dir.str() + "/login.txt");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"));

    paths.CreateDataDirectory();
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "data"));
    paths.CreateDataDirectory();  // an existing directory is left as it is
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "data"));
}

}  // namespace
}  // namespace lumeo
