#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

namespace lumeo {
namespace {

constexpr int kNameTries = 16;  // fresh names tried for the new file before giving up

FileReplaceResult Failed(int error) {
    FileReplaceResult result;
    result.error = error;
    return result;
}

// "dir/.name.XXXXXX" beside `target`, with six random letters.
std::string NewFileName(const std::string& target, std::mt19937& random) {
    const std::size_t slash = target.rfind('/');
    const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    std::string name = target.substr(0, nameAt) + "." + target.substr(nameAt) + ".";
    for (int i = 0; i < 6; ++i) name += static_cast<char>('a' + random() % 26);
    return name;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

FileReplaceResult ReplaceFile(const std::string& path, std::string_view bytes) {
    std::string target = path;
    mode_t mode = 0666;  // less the umask, which open applies
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            FileReplaceResult result;
            result.notRegular = true;
            return result;
        }
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) != nullptr) target = resolved;  // through a link, to its file
        mode = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        return Failed(errno);
    }

    std::mt19937 random(std::random_device{}());
    std::string fresh;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < kNameTries; ++tries) {
        fresh = NewFileName(target, random);
        fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd < 0 && errno != EEXIST) return Failed(errno);
    }
    if (fd < 0) return Failed(EEXIST);
    // A file system may report a full disk only when the data reaches it: fsync and close are checked too.
    const bool complete = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    int error = complete ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(fresh.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(fresh.c_str());
        return Failed(error);
    }
    FileReplaceResult result;
    result.written = true;
    return result;
}

}  // namespace lumeo
