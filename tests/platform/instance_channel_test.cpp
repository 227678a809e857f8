/*
 * Tests the single-instance hand-off. InstanceSocketPath chooses a Unix socket path for a run
 * directory. InstanceListener listens on that path and emits showRequested for each valid request.
 * AskRunningCopyToShow connects, sends the request and waits up to a deadline, returning a HandOff
 * result. The fixture keeps its sockets in a temporary folder and offers a raw socket that binds
 * and listens but never accepts.
 */
#include "platform/instance_channel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSignalSpy>
#include <cstring>
#include <fstream>
#include <future>

#include "tests/support/temp_dir.h"
#include "tests/support/wait_until.h"

namespace lumeo {
namespace {

using namespace std::chrono_literals;
using test_support::WaitUntil;

TEST(InstanceSocketPath, LivesInTheRuntimeFolderNamedAfterTheRunDirectory) {
    const std::string inRuntime = InstanceSocketPath("/run/user/1000", "/home/u/app/data/", "/home/u/app/");
    // The path is the runtime folder, then "/lumeo-", then 16 characters that depend only on the
    // run directory (the third argument), then ".socket".
    EXPECT_EQ(inRuntime.rfind("/run/user/1000/lumeo-", 0), 0u) << inRuntime;
    EXPECT_EQ(inRuntime.size(), std::strlen("/run/user/1000/lumeo-") + 16 + std::strlen(".socket"));
    // The same run directory meets the same socket; another one has its own.
    EXPECT_EQ(InstanceSocketPath("/run/user/1000/", "/x/data/", "/home/u/app/"), inRuntime);
    EXPECT_NE(InstanceSocketPath("/run/user/1000", "/home/u/other/data/", "/home/u/other/"), inRuntime);
    // Without a runtime folder, the data directory.
    EXPECT_EQ(InstanceSocketPath("", "/home/u/app/data/", "/home/u/app/").rfind("/home/u/app/data/lumeo-", 0), 0u);
    // Too long for a socket address, or nowhere at all: no hand-off.
    EXPECT_EQ(InstanceSocketPath("/" + std::string(100, 'r'), "/d/", "/a/"), "");
    EXPECT_EQ(InstanceSocketPath("", "", "/a/"), "");
}

class InstanceChannelTest : public ::testing::Test {
  protected:
    std::string path() const { return dir_.str() + "/lumeo-test.socket"; }
    // Asks from another thread, as a second process would, while this one runs the listener.
    HandOff ask(std::chrono::milliseconds deadline) {
        auto asked = std::async(std::launch::async, [this, deadline] { return AskRunningCopyToShow(path(), deadline); });
        EXPECT_TRUE(WaitUntil([&asked] { return asked.wait_for(0s) == std::future_status::ready; }));
        return asked.get();
    }
    // A socket on path() that is bound and listens but never accepts, or (closed) a stale file.
    int bindRaw() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path().c_str());
        // bind creates the socket file and fails if something already exists at the path.
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // With a backlog of 1 and no accept, the kernel can still queue a connection, but nothing
        // ever answers it.
        EXPECT_EQ(::listen(fd, 1), 0);
        return fd;
    }

  private:
    test_support::TempDir dir_;
};

TEST_F(InstanceChannelTest, ASecondStartIsAnsweredOnceThePanelShows) {
    InstanceListener listener;
    ASSERT_TRUE(listener.listen(path()));
    QSignalSpy asked(&listener, &InstanceListener::showRequested);
    // Each ask raises the signal count by one, so a listener keeps serving after its first
    // request.
    EXPECT_EQ(ask(2s), HandOff::kShown);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(ask(2s), HandOff::kShown);  // and every later one
    EXPECT_EQ(asked.count(), 2);
}

TEST_F(InstanceChannelTest, ASocketLeftByACrashIsReplacedAndItsFileRemovedAtTheEnd) {
    ::close(bindRaw());  // the file stays, nobody listens
    EXPECT_EQ(ask(200ms), HandOff::kNoAnswer);
    {
        InstanceListener listener;
        // listen succeeds over the stale socket file, so the listener takes over a dead socket.
        ASSERT_TRUE(listener.listen(path()));
        EXPECT_EQ(ask(2s), HandOff::kShown);
    }
    // Once the listener is destroyed, its socket file is gone.
    EXPECT_NE(::access(path().c_str(), F_OK), 0);
}

TEST_F(InstanceChannelTest, ACopyThatDoesNotAnswerEndsTheWaitAtTheDeadline) {
    const int fd = bindRaw();  // listening, never accepting
    const auto start = std::chrono::steady_clock::now();
    // The 5 s bound shows the wait ends near the 300 ms deadline instead of hanging on the queued
    // connection.
    EXPECT_EQ(AskRunningCopyToShow(path(), 300ms), HandOff::kNoAnswer);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    ::close(fd);
    // A path with nothing at it also gives kNoAnswer.
    EXPECT_EQ(AskRunningCopyToShow(path() + ".none", 100ms), HandOff::kNoAnswer);
}

TEST_F(InstanceChannelTest, SomethingElseAtThePathIsLeftAlone) {
    std::ofstream(path()) << "user file";
    InstanceListener listener;
    // A regular file at the path makes listen fail, and the file keeps its contents.
    EXPECT_FALSE(listener.listen(path()));
    std::ifstream kept(path());
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "user file");
    EXPECT_FALSE(InstanceListener().listen(""));
}

TEST_F(InstanceChannelTest, AnyOtherRequestIsDroppedUnanswered) {
    InstanceListener listener;
    ASSERT_TRUE(listener.listen(path()));
    QSignalSpy asked(&listener, &InstanceListener::showRequested);
    // A different word, the right word followed by more text, and a change of case are all
    // rejected.
    for (const char* request : {"hello\n", "show and more\n", "shoW\n"}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path().c_str());
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_GT(::send(fd, request, std::strlen(request), 0), 0);
        char answer[8];
        ssize_t got = -1;
        // recv runs on another thread so this thread can serve the listener. recv returns 0 when
        // the peer closes without sending anything.
        auto closed = std::async(std::launch::async, [&] { got = ::recv(fd, answer, sizeof answer, 0); });
        EXPECT_TRUE(WaitUntil([&closed] { return closed.wait_for(0s) == std::future_status::ready; })) << request;
        EXPECT_EQ(got, 0) << request;  // closed without an answer
        ::close(fd);
    }
    EXPECT_EQ(asked.count(), 0);
}

}  // namespace
}  // namespace lumeo
