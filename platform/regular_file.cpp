#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace lumeo {
namespace {

constexpr std::size_t kReadStep = 64 * 1024;

// Closes the descriptor at the end of the scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Non-blocking, so that opening a FIFO without a writer returns at once and the
// check below turns it away; no controlling terminal from a terminal device.
Descriptor OpenForReading(const std::string& path) {
    return Descriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
}

FileProblem OpenProblem(int error) {
    return error == ENOENT || error == ENOTDIR ? FileProblem::Missing : FileProblem::Unreadable;
}

// The problem of an opened descriptor before any byte is read.
FileProblem KindProblem(int fd, std::size_t cap, OverCap overCap, struct stat& status) {
    if (::fstat(fd, &status) != 0) return FileProblem::Unreadable;
    if (!S_ISREG(status.st_mode)) return FileProblem::NotRegular;
    if (overCap == OverCap::Refuse && static_cast<std::uintmax_t>(status.st_size) > cap) return FileProblem::TooLarge;
    return FileProblem::None;
}

}  // namespace

FileBytes ReadRegularFile(const std::string& path, std::size_t cap, OverCap overCap) {
    FileBytes result;
    const Descriptor file = OpenForReading(path);
    if (file.get() < 0) {
        result.problem = OpenProblem(errno);
        return result;
    }
    struct stat status {};
    result.problem = KindProblem(file.get(), cap, overCap, status);
    if (result.problem != FileProblem::None) return result;
    // One byte past the cap shows a file that is longer than its size said
    // (it grew, or it is a kernel file that states no size).
    const std::size_t wanted = cap + 1;
    std::string& bytes = result.bytes;
    bytes.resize(std::min(wanted, static_cast<std::size_t>(status.st_size) + 1));
    std::size_t filled = 0;
    while (filled < wanted) {
        if (filled == bytes.size()) bytes.resize(std::min(wanted, bytes.size() + kReadStep));
        const ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {FileProblem::Unreadable, {}, false};
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    if (filled > cap) {
        if (overCap == OverCap::Refuse) return {FileProblem::TooLarge, {}, false};
        bytes.resize(cap);
        result.cut = true;
    }
    return result;
}

FileProblem CheckRegularFile(const std::string& path, std::size_t cap) {
    const Descriptor file = OpenForReading(path);
    if (file.get() < 0) return OpenProblem(errno);
    struct stat status {};
    return KindProblem(file.get(), cap, OverCap::Refuse, status);
}

std::string_view FileProblemText(FileProblem problem) {
    switch (problem) {
        case FileProblem::None:
            return {};
        case FileProblem::Missing:
            return "no such file";
        case FileProblem::NotRegular:
            return "not a regular file";
        case FileProblem::TooLarge:
            return "too large";
        case FileProblem::Unreadable:
            return "unreadable";
    }
    return {};
}

}  // namespace lumeo
