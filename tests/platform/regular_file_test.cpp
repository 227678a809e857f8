#include "platform/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

class RegularFileTest : public ::testing::Test {
  protected:
    std::string write(const std::string& name, const std::string& content) const {
        const std::string path = folder_.str() + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string path(const std::string& name) const { return folder_.str() + "/" + name; }

  private:
    test_support::TempDir folder_;
};

TEST_F(RegularFileTest, ReadsOnlyRegularFilesWithoutBlocking) {
    const std::string fifo = path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // nobody writes: a blocking open would never return
    const std::string target = write("target", "abc");
    std::filesystem::create_symlink(target, path("link"));
    std::filesystem::create_symlink(path("loop"), path("loop"));
    const struct {
        std::string path;
        FileProblem problem;
        std::string bytes;
    } cases[] = {
        {target, FileProblem::None, "abc"},
        {path("link"), FileProblem::None, "abc"},  // launchers on a desktop are often links
        {write("empty", ""), FileProblem::None, ""},
        {path("absent"), FileProblem::Missing, ""},
        {target + "/below", FileProblem::Missing, ""},
        {fifo, FileProblem::NotRegular, ""},
        {path(""), FileProblem::NotRegular, ""},  // the folder itself
        {"/dev/zero", FileProblem::NotRegular, ""},
        {path("loop"), FileProblem::Unreadable, ""},
    };
    for (const auto& c : cases) {
        const FileBytes read = ReadRegularFile(c.path, 16);
        EXPECT_EQ(read.problem, c.problem) << c.path;
        EXPECT_EQ(read.bytes, c.bytes) << c.path;
        EXPECT_FALSE(read.cut) << c.path;
        EXPECT_EQ(CheckRegularFile(c.path, 16), c.problem) << c.path;
    }
}

TEST_F(RegularFileTest, TheCapRefusesOrCuts) {
    const std::string atCap = write("at", std::string(8, 'a'));
    const std::string overCap = write("over", "0123456789");
    EXPECT_EQ(ReadRegularFile(atCap, 8).bytes, std::string(8, 'a'));
    EXPECT_EQ(ReadRegularFile(overCap, 8).problem, FileProblem::TooLarge);
    EXPECT_TRUE(ReadRegularFile(overCap, 8).bytes.empty());
    EXPECT_EQ(CheckRegularFile(overCap, 8), FileProblem::TooLarge);

    const FileBytes cut = ReadRegularFile(overCap, 8, OverCap::Cut);
    EXPECT_EQ(cut.problem, FileProblem::None);
    EXPECT_EQ(cut.bytes, "01234567");
    EXPECT_TRUE(cut.cut);
    EXPECT_FALSE(ReadRegularFile(atCap, 8, OverCap::Cut).cut);
}

TEST_F(RegularFileTest, AFileThatStatesNoSizeIsStillCapped) {
    // Kernel files say size 0 and hold more.
    const FileBytes status = ReadRegularFile("/proc/self/status", 1024 * 1024);
    EXPECT_EQ(status.problem, FileProblem::None);
    EXPECT_NE(status.bytes.find("Name:"), std::string::npos);
    EXPECT_EQ(ReadRegularFile("/proc/self/status", 4).problem, FileProblem::TooLarge);
    EXPECT_EQ(ReadRegularFile("/proc/self/status", 4, OverCap::Cut).bytes, "Name");
}

TEST_F(RegularFileTest, AFileWithoutReadPermissionIsUnreadable) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string locked = write("locked", "x");
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    EXPECT_EQ(ReadRegularFile(locked, 16).problem, FileProblem::Unreadable);
}

TEST(FileProblemText, NamesEachProblem) {
    EXPECT_EQ(FileProblemText(FileProblem::None), "");
    EXPECT_EQ(FileProblemText(FileProblem::Missing), "no such file");
    EXPECT_EQ(FileProblemText(FileProblem::NotRegular), "not a regular file");
    EXPECT_EQ(FileProblemText(FileProblem::TooLarge), "too large");
    EXPECT_EQ(FileProblemText(FileProblem::Unreadable), "unreadable");
}

}  // namespace
}  // namespace lumeo
