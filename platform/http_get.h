#pragma once
// Reads one whole web resource by HTTP GET. Usable from any thread: the call
// runs its own event loop and blocks its caller until the answer is complete,
// refused, too large, too slow, or stopped.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <atomic>
#include <chrono>

namespace lumeo {

inline constexpr qint64 kPageByteCap = 4 * 1024 * 1024;     // a provider page or a feed
inline constexpr qint64 kPictureByteCap = 1 * 1024 * 1024;  // a fetched picture

struct HttpGetLimits {
    qint64 maxBytes = kPageByteCap;             // checked on the header and while reading
    std::chrono::milliseconds deadline{15000};  // for the whole resource, redirects included
    int maxRedirects = 5;                       // each one again http or https, to the same host, never https to http
};

struct HttpResponse {
    bool ok = false;             // a 2xx answer read whole within the limits
    QByteArray body;             // empty unless ok
    QByteArray contentType;      // the Content-Type header (its charset names the encoding)
    QString failure;             // why not, for the log and the tests; empty when ok
    bool moduleMissing = false;  // the network module could not be used: no fetch at all this run
};

// How `failure` starts when the network module could not be used.
inline constexpr char kHttpModuleFailurePrefix[] = "the network module is";

// Only http and https addresses with a host are fetched. A status outside
// 200-299, a refused or broken connection, the deadline, the size cap or a
// `stop` flag that turns true all give ok = false and an empty body.
HttpResponse HttpGet(const QUrl& url, const HttpGetLimits& limits = {}, const std::atomic<bool>* stop = nullptr);

// A failed fetch for the log: "GET <address>: <failure>". A module that cannot
// be used is only named (lumeo.http has said what is wrong with it, once).
QString FetchFailureText(const QUrl& url, const HttpResponse& response);

}  // namespace lumeo
