// The network module, liblumeo_http.so: Qt Network and the fetch loop over it.
// The program does not link it; HttpGet (http_get.cpp) loads it on the first
// fetch, so that Qt Network and its Kerberos, proxy and resolver libraries stay
// out of the start.
#include "platform/http_module.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>
#include <type_traits>

namespace lumeo {
namespace {

constexpr int kStopPollMs = 50;  // how soon a raised stop flag ends a fetch
// What Qt may hold unread for us: a fast server then waits for the reader
// instead of filling memory (Qt reads ahead without limit otherwise).
constexpr qint64 kReadBufferBytes = 64 * 1024;

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// One request in progress: its reply, what has been read, and the first reason to give up.
class Exchange {
  public:
    Exchange(QNetworkReply* reply, qint64 maxBytes, QDeadlineTimer deadline)
        : reply_(reply), maxBytes_(maxBytes), deadline_(deadline) {}

    void Fail(const QString& why) {
        if (failure_.isEmpty()) failure_ = why;
        if (reply_->isRunning()) reply_->abort();
    }

    void OnMetaData() {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes_) Fail(QStringLiteral("declared size over the cap"));
    }

    // The running count of the bytes read, whatever the answer declared or how it was cut;
    // a flood of small reads may keep the deadline's timer waiting, so it is checked here too.
    void ReadAvailable() {
        body_ += reply_->read(maxBytes_ + 1 - body_.size());
        if (body_.size() > maxBytes_) Fail(QStringLiteral("size over the cap"));
        if (deadline_.hasExpired()) Fail(QStringLiteral("deadline passed"));
    }

    // Where a redirect answer points, or an empty address.
    QUrl RedirectTarget() const {
        if (!failure_.isEmpty()) return {};
        const QUrl target = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        return target.isEmpty() ? QUrl() : reply_->url().resolved(target);
    }

    HttpResponse Result() {
        HttpResponse response;
        if (failure_.isEmpty()) ReadAvailable();
        if (failure_.isEmpty() && reply_->error() != QNetworkReply::NoError) failure_ = reply_->errorString();
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (failure_.isEmpty() && (status < 200 || status > 299)) failure_ = QStringLiteral("status %1").arg(status);
        if (!failure_.isEmpty()) {
            response.failure = failure_;
            return response;
        }
        response.ok = true;
        response.body = std::move(body_);
        response.contentType = reply_->rawHeader("Content-Type");
        return response;
    }

  private:
    QNetworkReply* reply_;
    qint64 maxBytes_;
    QDeadlineTimer deadline_;
    QByteArray body_;
    QString failure_;
};

HttpResponse Failed(const QString& why) {
    HttpResponse response;
    response.failure = why;
    return response;
}

// Why a redirect from `from` to `to` is not followed; empty when it may be. A
// redirect stays on the host that was asked (an answer cannot send the fetch
// to another machine) and never leaves https for plain http.
QString RefusedRedirect(const QUrl& from, const QUrl& to) {
    if (to.host().compare(from.host(), Qt::CaseInsensitive) != 0) return QStringLiteral("redirect to another host");
    if (from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https")) {
        return QStringLiteral("redirect from https to http");
    }
    return {};
}

HttpResponse Fetch(const QUrl& url, const HttpGetLimits& limits, const std::atomic<bool>* stop,
                   bool (*allowed)(const QUrl&)) {
    if (stop != nullptr && stop->load()) return Failed(QStringLiteral("stopped"));
    QNetworkAccessManager manager;
    QDeadlineTimer deadline(limits.deadline);
    QUrl address = url;
    // Redirects are followed here, not by Qt, so that each target passes the web-address rule.
    for (int redirects = 0;; ++redirects) {
        if (!allowed(address)) return Failed(QStringLiteral("not a web address"));
        QNetworkRequest request(address);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // Asking for the bytes as they are keeps Qt from inflating a compressed body behind the cap.
        request.setRawHeader("Accept-Encoding", "identity");
        std::unique_ptr<QNetworkReply, DeleteLater> reply(manager.get(request));
        reply->setReadBufferSize(kReadBufferBytes);

        Exchange exchange(reply.get(), limits.maxBytes, deadline);
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] { exchange.OnMetaData(); });
        QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] { exchange.ReadAvailable(); });
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer deadlineTimer;
        deadlineTimer.setSingleShot(true);
        deadlineTimer.setTimerType(Qt::PreciseTimer);  // a coarse timer of 15 s may be 750 ms off
        QObject::connect(&deadlineTimer, &QTimer::timeout, &loop,
                         [&] { exchange.Fail(QStringLiteral("deadline passed")); });
        deadlineTimer.start(std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()));
        QTimer stopWatch;
        if (stop != nullptr) {
            QObject::connect(&stopWatch, &QTimer::timeout, &loop, [&] {
                if (stop->load()) exchange.Fail(QStringLiteral("stopped"));
            });
            stopWatch.start(kStopPollMs);
        }
        if (!reply->isFinished()) loop.exec();

        const QUrl next = exchange.RedirectTarget();
        if (next.isEmpty()) return exchange.Result();
        if (redirects == limits.maxRedirects) return Failed(QStringLiteral("too many redirects"));
        if (const QString refused = RefusedRedirect(address, next); !refused.isEmpty()) return Failed(refused);
        address = next;
    }
}

}  // namespace
}  // namespace lumeo

extern "C" Q_DECL_EXPORT void lumeo_http_get(const QUrl& url, const lumeo::HttpGetLimits& limits,
                                             const std::atomic<bool>* stop, bool (*allowed)(const QUrl&),
                                             lumeo::HttpResponse& response) {
    response = lumeo::Fetch(url, limits, stop, allowed);
}
static_assert(std::is_same_v<decltype(&lumeo_http_get), lumeo::HttpModuleGet>);
