#include "platform/instance_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

Q_LOGGING_CATEGORY(lcInstance, "lumeo.instance")

namespace lumeo {
namespace {

constexpr std::size_t kRequestLimit = 16;     // bytes read from a peer before it is dropped
constexpr int kPeerDeadlineMs = 2000;          // a connected peer that sends nothing is dropped after this
constexpr auto kRetryPause = std::chrono::milliseconds(20);

using Clock = std::chrono::steady_clock;

bool FillAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int MillisecondsLeft(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return static_cast<int>(std::max<long long>(left, 0));
}

// Only a process of this same user may ask.
bool PeerIsThisUser(int fd) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == ::geteuid();
}

// One connection attempt; -1 with errno set when it fails.
int Connect(const sockaddr_un& address) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

bool SendAll(int fd, const char* text) {
    const std::size_t size = std::strlen(text);
    return ::send(fd, text, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
}

// Reads until `expected` has come, the peer closes, or the deadline passes.
bool AwaitAnswer(int fd, const char* expected, Clock::time_point end) {
    std::string received;
    const std::size_t size = std::strlen(expected);
    while (received.size() < size) {
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, MillisecondsLeft(end)) <= 0) return false;
        char buffer[kRequestLimit];
        const ssize_t got = ::recv(fd, buffer, std::min(sizeof buffer, size - received.size()), 0);
        if (got <= 0) return false;
        received.append(buffer, static_cast<std::size_t>(got));
    }
    return received == expected;
}

}  // namespace

std::string InstanceSocketPath(const std::string& runtimeDirectory, const std::string& dataDirectory,
                               const std::string& runDirectory) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(runDirectory), QCryptographicHash::Sha256).toHex().left(16);
    std::string folder = runtimeDirectory.empty() ? dataDirectory : runtimeDirectory;
    if (folder.empty()) return {};
    if (folder.back() != '/') folder += '/';
    std::string path = folder + "lumeo-" + digest.toStdString() + ".socket";
    sockaddr_un address{};
    return FillAddress(path, address) ? path : std::string();
}

HandOff AskRunningCopyToShow(const std::string& socketPath, std::chrono::milliseconds deadline) {
    sockaddr_un address{};
    if (!FillAddress(socketPath, address)) return HandOff::kNoAnswer;
    const Clock::time_point end = Clock::now() + deadline;
    int fd = -1;
    // The running copy may hold the lock without listening yet: it is starting.
    while ((fd = Connect(address)) < 0) {
        if ((errno != ENOENT && errno != ECONNREFUSED) || Clock::now() + kRetryPause >= end) return HandOff::kNoAnswer;
        std::this_thread::sleep_for(kRetryPause);
    }
    const bool shown = SendAll(fd, kShowRequest) && AwaitAnswer(fd, kShownAnswer, end);
    ::close(fd);
    return shown ? HandOff::kShown : HandOff::kNoAnswer;
}

struct InstanceListener::Peer {
    int fd = -1;
    std::string received;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> deadline;
};

InstanceListener::InstanceListener(QObject* parent) : QObject(parent) {}

InstanceListener::~InstanceListener() {
    for (const auto& peer : peers_) ::close(peer->fd);
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(path_.c_str());
}

bool InstanceListener::listen(const std::string& socketPath) {
    sockaddr_un address{};
    if (fd_ >= 0 || !FillAddress(socketPath, address)) return false;
    struct stat status{};
    if (::lstat(socketPath.c_str(), &status) == 0) {
        if (!S_ISSOCK(status.st_mode)) {
            qCWarning(lcInstance) << "not a socket, left alone:" << socketPath.c_str();
            return false;
        }
        ::unlink(socketPath.c_str());  // left by a copy that crashed
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    // Only the user may connect, whatever the folder's own permissions.
    const mode_t previous = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::listen(fd, 4) != 0) {
        qCWarning(lcInstance) << "cannot listen on" << socketPath.c_str() << std::strerror(errno);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = socketPath;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InstanceListener::accept);
    return true;
}

void InstanceListener::accept() {
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    if (!PeerIsThisUser(fd)) {
        ::close(fd);
        return;
    }
    auto peer = std::make_unique<Peer>();
    Peer& added = *peer;
    added.fd = fd;
    added.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(added.notifier.get(), &QSocketNotifier::activated, this, [this, &added] { read(added); });
    added.deadline = std::make_unique<QTimer>();
    added.deadline->setSingleShot(true);
    connect(added.deadline.get(), &QTimer::timeout, this, [this, &added] { drop(added); });
    added.deadline->start(kPeerDeadlineMs);
    peers_.push_back(std::move(peer));
}

void InstanceListener::read(Peer& peer) {
    char buffer[kRequestLimit];
    const ssize_t got = ::recv(peer.fd, buffer, kRequestLimit - peer.received.size(), 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (got > 0) peer.received.append(buffer, static_cast<std::size_t>(got));
    const std::string_view request(kShowRequest);
    if (peer.received == request) {
        emit showRequested();
        SendAll(peer.fd, kShownAnswer);
        drop(peer);
        return;
    }
    // Closed, failed, too long, or not a prefix of the one request: dropped.
    const bool mayComplete = got > 0 && request.substr(0, peer.received.size()) == peer.received;
    if (!mayComplete) drop(peer);
}

void InstanceListener::drop(const Peer& peer) {
    const auto found =
        std::find_if(peers_.begin(), peers_.end(), [&peer](const auto& each) { return each.get() == &peer; });
    if (found == peers_.end()) return;
    (*found)->notifier->setEnabled(false);
    (*found)->deadline->stop();
    ::close(peer.fd);
    // The peer's own notifier or timer may be the caller: delete it once the call is over.
    (*found)->notifier.release()->deleteLater();
    (*found)->deadline.release()->deleteLater();
    peers_.erase(found);
}

}  // namespace lumeo
