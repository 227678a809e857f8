#pragma once
// The hand-off between two copies of the program over one run directory: the
// copy that holds the single-instance lock listens on a local socket of the
// user's own; a second start connects, asks it to show its panel, and ends.
// Plain POSIX sockets under a QSocketNotifier: the start loads no Qt Network.

#include <QObject>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

namespace lumeo {

// The socket's path for the run directory `runDirectory`: in `runtimeDirectory`
// (the session's XDG_RUNTIME_DIR) when it is given, else in `dataDirectory`,
// named after a digest of the run directory. Empty when the path would not
// fit a socket address.
std::string InstanceSocketPath(const std::string& runtimeDirectory, const std::string& dataDirectory,
                               const std::string& runDirectory);

// The one request a second copy sends, and the answer once the panel shows.
inline constexpr char kShowRequest[] = "show\n";
inline constexpr char kShownAnswer[] = "ok\n";

enum class HandOff {
    kShown,      // the running copy answered: its panel shows
    kNoAnswer,   // nobody listens, or no answer came in time
};

// Connects to `socketPath` (retrying while the running copy is still getting
// ready), sends the show request and waits for the answer; never longer than
// `deadline` in all.
HandOff AskRunningCopyToShow(const std::string& socketPath, std::chrono::milliseconds deadline);

class InstanceListener : public QObject {
    Q_OBJECT
  public:
    explicit InstanceListener(QObject* parent = nullptr);
    ~InstanceListener() override;

    // Listens on `socketPath`, replacing a socket left there by a copy that
    // ended without removing it (the caller holds the lock, so none listens
    // there). False when the path is empty, is something other than a socket,
    // or cannot be bound; the program then runs without the hand-off.
    bool listen(const std::string& socketPath);

  signals:
    // A copy of the same user asked to show the panel. The handler shows it
    // before the answer goes out.
    void showRequested();

  private:
    struct Peer;
    void accept();
    void read(Peer& peer);
    void drop(const Peer& peer);

    int fd_ = -1;
    std::string path_;
    QSocketNotifier* notifier_ = nullptr;
    std::vector<std::unique_ptr<Peer>> peers_;
};

}  // namespace lumeo
