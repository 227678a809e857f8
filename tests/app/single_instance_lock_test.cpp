/*
 * Tests the lock that lets only one copy of the program hold a file at a time. Each test builds a
 * lock path inside a fresh temporary directory and calls Acquire(path, 4). It then checks who else
 * can take the lock, both from a second lock object in the same process and from a forked child.
 * It also checks what Acquire leaves in the file, and that a path in a missing directory fails.
 */
#include "platform/single_instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

class SingleInstanceLockTest : public ::testing::Test {
protected:
    test_support::TempDir dir;
    // Members initialise in declaration order, so dir already exists when path is built from it;
    // each test therefore starts with no lock file.
    std::string path = (dir.path() / "login.txt").string();
};

TEST_F(SingleInstanceLockTest, SecondHolderFailsUntilTheFirstReleases) {
    SingleInstanceLock first;
    SingleInstanceLock second;
    ASSERT_TRUE(first.Acquire(path, 4));
    // Acquiring again on the object that already holds the lock returns false, not true.
    EXPECT_FALSE(first.Acquire(path, 4));  // already held by this object
    EXPECT_FALSE(second.Acquire(path, 4));
    first.Release();
    EXPECT_TRUE(second.Acquire(path, 4));
}

TEST_F(SingleInstanceLockTest, SecondProcessFailsWhileHeld) {
    SingleInstanceLock lock;
    ASSERT_TRUE(lock.Acquire(path, 4));
    const auto acquiredInChild = [&] {
        // Each call forks a child that tries the same path with a lock object of its own and
        // reports through its exit status, 0 meaning acquired.
        const pid_t child = fork();
        if (child == 0) {
            SingleInstanceLock other;
            // _exit ends the child without running destructors or atexit handlers, so the child's
            // copy of the fixture does not remove the temporary directory.
            _exit(other.Acquire(path, 4) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that crashed or was killed counts as not having acquired the lock.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    EXPECT_FALSE(acquiredInChild());
    lock.Release();
    EXPECT_TRUE(acquiredInChild());
}

TEST_F(SingleInstanceLockTest, ExistingFileIsTruncatedAndGrownToFourBytes) {
    // The leftover text is longer than four bytes, so ending with exactly four zero bytes shows
    // Acquire truncates the file rather than keeping its start.
    std::ofstream(path) << "left over from an earlier run";
    SingleInstanceLock lock;
    ASSERT_TRUE(lock.Acquire(path, 4));
    EXPECT_EQ(std::filesystem::file_size(path), 4u);
    std::ifstream in(path, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, std::string(4, '\0'));
}

TEST_F(SingleInstanceLockTest, RefusedCopyLeavesTheFileAlone) {
    SingleInstanceLock holder;
    ASSERT_TRUE(holder.Acquire(path, 4));
    SingleInstanceLock refused;
    ASSERT_FALSE(refused.Acquire(path, 4));
    // The refused Acquire leaves the holder's four-byte file as it was.
    EXPECT_EQ(std::filesystem::file_size(path), 4u);
}

TEST_F(SingleInstanceLockTest, MissingDirectoryFails) {
    SingleInstanceLock lock;
    EXPECT_FALSE(lock.Acquire((dir.path() / "missing" / "login.txt").string(), 4));
    // A failed Acquire leaves the object not holding anything.
    EXPECT_FALSE(lock.IsHeld());
}

}  // namespace
}  // namespace lumeo
