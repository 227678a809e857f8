#pragma once
// One update check: fetch the feed, read it, and answer what it found as a
// value for the UI thread (UpdateCheckResult), which lays it over the update
// record. The check itself never touches the record.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "platform/background_runner.h"
#include "store/store_opener.h"
#include "updates/update_feed.h"
#include "updates/update_record.h"

namespace lumeo {

inline constexpr int kFirstCheckDelayMs = 30000;     // from the start to the first check
inline constexpr int kNextCheckMs = 86400000;        // a day after each check
inline constexpr int kUpdateOfflineRetryMs = 15000;  // while the system reports no connection
inline constexpr int kShowInfoDelayMs = 1000;        // from a check's result to the message window

// The feed's address under the update base address; empty (no check at all)
// when the base is empty.
QUrl FeedAddress(const QString& updateBaseUrl);

// What a check takes; `feedUrl` empty switches checking off.
struct UpdateCheckJob {
    QUrl feedUrl;
    QString fileVersion;
    std::function<bool()> connected;  // the system's connected state
    StoreOpener openStore;            // a store of the check's own
    bool versionHandled = false;      // the notice was closed in this run
};

struct UpdateCheckResult {
    int nextCheckMs = kNextCheckMs;
    bool hasNewVersion = false;
    VersionNotice notice;             // filled when hasNewVersion
    std::optional<qint64> newsStamp;  // set when the feed brought news lines
    QByteArray newsHtml;              // those lines; empty when none
    QString failure;                  // why the feed could not be read, for the log; empty when it was or when offline
};

// The version and news steps over a read feed. `countSeen` answers how often
// a batch stamp was shown already.
UpdateCheckResult ReadUpdateFeed(const UpdateFeed& feed, const QString& fileVersion, bool versionHandled,
                                 const std::function<int(qint64)>& countSeen);

// The whole check, the job of the background runner: offline, fetch, read;
// `stop` ends a fetch in flight.
UpdateCheckResult CheckForUpdates(const UpdateCheckJob& job, const BackgroundRunner::StopFlag& stop);

// Lays a check's findings over the record (UI thread). True when something
// waits to be shown: a notice or a batch with a positive stamp.
bool ApplyCheckResult(const UpdateCheckResult& result, UpdateRecord& record);

}  // namespace lumeo
