/*
 * Turns a fetched feed into an UpdateCheckResult on the worker thread and folds that result into
 * the UpdateRecord on the UI thread. CheckForUpdates runs the connection test, fetch and parse,
 * then ReadUpdateFeed. ApplyCheckResult is the only function here that writes to the record.
 */
#include "updates/update_check.h"

#include "platform/http_get.h"
#include "store/store.h"
#include "updates/update_texts.h"

namespace lumeo {

QUrl FeedAddress(const QString& updateBaseUrl) {
    if (updateBaseUrl.isEmpty()) return {};
    // No slash is added, so the base must end with its own separator.
    return QUrl(updateBaseUrl + QStringLiteral("wnl.xml"));
}

UpdateCheckResult ReadUpdateFeed(const UpdateFeed& feed, const QString& fileVersion, bool versionHandled,
                                 const std::function<int(qint64)>& countSeen) {
    UpdateCheckResult result;
    // A notice needs the version unhandled and different from fileVersion, with all three Vers
    // attributes present.
    if (!versionHandled && feed.vernum && !SameVersion(fileVersion, *feed.vernum) && feed.releaseTime &&
        feed.downloadUrl) {
        result.hasNewVersion = true;
        result.notice = {fileVersion, *feed.vernum, *feed.releaseTime, *feed.downloadUrl, 0};
    }
    if (!feed.timeLine) return result;
    const qint64 stamp = BatchStamp(*feed.timeLine);
    // A nonzero count means the batch was shown before. An unreadable TimeLine gives stamp 0,
    // which is still looked up.
    if (countSeen(stamp) != 0) return result;
    const QString lines = NewsLinesHtml(feed.newsItems);
    if (lines.isEmpty()) return result;
    result.newsStamp = stamp;
    result.newsHtml = lines.toUtf8();
    return result;
}

UpdateCheckResult CheckForUpdates(const UpdateCheckJob& job, const BackgroundRunner::StopFlag& stop) {
    UpdateCheckResult failed;  // nothing found; the next check in a day
    // An unset connected test counts as connected.
    if (job.connected && !job.connected()) {
        failed.nextCheckMs = kUpdateOfflineRetryMs;
        return failed;
    }
    HttpGetLimits limits;
    limits.maxBytes = kFeedByteCap;
    const HttpResponse response = HttpGet(job.feedUrl, limits, &stop);
    // A failed fetch keeps nextCheckMs at a day.
    if (!response.ok) {
        failed.failure = FetchFailureText(job.feedUrl, response);
        return failed;
    }
    const std::optional<UpdateFeed> feed = ParseUpdateFeed(response.body, response.contentType);
    if (!feed) {
        failed.failure = QStringLiteral("no update feed at ") + job.feedUrl.toDisplayString();
        return failed;
    }
    // The store is opened only after a feed parsed.
    const std::unique_ptr<Store> store = job.openStore();
    return ReadUpdateFeed(*feed, job.fileVersion, job.versionHandled,
                          [&store](qint64 stamp) { return store->CountSeenInfoLine(stamp); });
}

bool ApplyCheckResult(const UpdateCheckResult& result, UpdateRecord& record) {
    if (result.hasNewVersion) {
        record.hasNewVersion = 1;
        // versionHandled survives the notice's replacement, so a notice closed in this run stays
        // closed.
        const int handled = record.notice.versionHandled;
        record.notice = result.notice;
        record.notice.versionHandled = handled;
    }
    if (result.newsStamp) {
        record.newsStamp = *result.newsStamp;
        record.newsHtml = result.newsHtml;
    }
    // A batch with stamp 0 is stored but does not count as waiting.
    return record.hasNewVersion == 1 || record.newsStamp > 0;
}

}  // namespace lumeo
