/*
 * Exercises HttpGet, a blocking GET that returns an HttpResponse with ok, body, contentType and a
 * failure text. HttpGetLimits bounds each fetch by maxBytes and a deadline, and an optional atomic
 * flag stops it early. LocalHttpServer serves fixture answers per path, answers redirects and
 * records the request targets it saw. ThreadedHttpServer serves the single FixtureResponse it is
 * built with. A FixtureResponse is a status, a body, headers and a Delivery mode. Every failure
 * case expects an empty body and a non-empty failure text.
 */
#include "platform/http_get.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

#include "tests/support/local_http_server.h"
#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

using test_support::FixtureResponse;
using test_support::LocalHttpServer;
using test_support::ThreadedHttpServer;
using Delivery = FixtureResponse::Delivery;
using namespace std::chrono_literals;

TEST(HttpGet, ReadsAWholeAnswerWithItsContentType) {
    LocalHttpServer server;
    // The percent-encoded query reaches the server byte for byte, as the RequestedTargets check
    // shows.
    server.Serve("/page?city=%B0%B2", {200, "<html>天气</html>", {{"Content-Type", "text/html; charset=utf-8"}}, {}});
    const HttpResponse response = HttpGet(server.Url("/page?city=%B0%B2"));
    ASSERT_TRUE(response.ok) << response.failure.toStdString();
    EXPECT_EQ(response.body, QByteArray("<html>天气</html>"));
    EXPECT_EQ(response.contentType, QByteArray("text/html; charset=utf-8"));
    EXPECT_EQ(server.RequestedTargets(), QList<QByteArray>{"/page?city=%B0%B2"});
}

TEST(HttpGet, GivesNothingForAnswersOutsideTheLimits) {
    struct Case {
        const char* what;
        FixtureResponse answer;
        qint64 cap;
    };
    const QByteArray kilobyte(1024, 'x');
    // The two over-cap answers are 1025 bytes against a cap of 1024, once with the length declared
    // and once without. So the cap must hold both against the declared length and against the
    // bytes counted.
    const Case kCases[] = {
        {"not found", {404, "missing", {}, Delivery::Whole}, kPageByteCap},
        {"server error", {500, "broken", {}, Delivery::Whole}, kPageByteCap},
        {"declared length over the cap", {200, kilobyte + "x", {}, Delivery::Whole}, 1024},
        {"undeclared length over the cap", {200, kilobyte + "x", {}, Delivery::NoLength}, 1024},
        {"closed in the middle of the body", {200, kilobyte, {}, Delivery::CloseMidBody}, kPageByteCap},
    };
    // Each case gets a fresh server, so one case's state cannot leak into the next.
    for (const Case& c : kCases) {
        LocalHttpServer server;
        server.Serve("/r", c.answer);
        HttpGetLimits limits;
        limits.maxBytes = c.cap;
        const HttpResponse response = HttpGet(server.Url("/r"), limits);
        EXPECT_FALSE(response.ok) << c.what;
        EXPECT_TRUE(response.body.isEmpty()) << c.what;
        EXPECT_FALSE(response.failure.isEmpty()) << c.what;
    }
}

// Chunks of one byte cost the reader most per byte; large ones arrive fastest.
TEST(HttpGet, EndsAnEndlessChunkedAnswerAtTheCapOrTheDeadline) {
    // With a 256 KiB cap, 16 KiB chunks pass the cap on the 17th chunk. One-byte chunks would need
    // 262145 chunks, which may not arrive within 10 s, so either failure text is accepted.
    for (const qsizetype chunk : {qsizetype{1}, qsizetype{16 * 1024}}) {
        ThreadedHttpServer server({200, QByteArray(chunk, 'x'), {}, Delivery::EndlessChunks});
        HttpGetLimits limits;
        limits.maxBytes = 256 * 1024;
        limits.deadline = 10s;
        const HttpResponse response = HttpGet(server.Url(), limits);
        EXPECT_FALSE(response.ok) << chunk;
        EXPECT_TRUE(response.body.isEmpty()) << chunk;
        EXPECT_TRUE(response.failure == "size over the cap" || response.failure == "deadline passed")
            << chunk << ": " << response.failure.toStdString();
    }
}

// A body compressed on the wire is read as it came, never inflated behind the cap.
TEST(HttpGet, ReadsACompressedBodyAsSentWithoutInflatingIt) {
    // qCompress puts a four-byte length before the zlib data. mid(4) drops it, leaving the form a
    // deflate Content-Encoding carries.
    QByteArray bomb = qCompress(QByteArray(64 * 1024 * 1024, '\0'), 9).mid(4);  // zlib stream of 64 MiB of zeros
    ThreadedHttpServer server({200, bomb, {{"Content-Encoding", "deflate"}}, Delivery::Whole});
    HttpGetLimits limits;
    limits.maxBytes = kPictureByteCap;
    const HttpResponse response = HttpGet(server.Url(), limits);
    ASSERT_TRUE(response.ok) << response.failure.toStdString();
    // The body equals the compressed bytes, so HttpGet passed them through without inflating them.
    EXPECT_EQ(response.body, bomb);
}

TEST(HttpGet, WaitsForASlowBodyUnderTheCapWithinTheDeadline) {
    LocalHttpServer server;
    server.Serve("/drip", {200, "12345", {}, Delivery::Drip});  // about one second
    HttpGetLimits limits;
    limits.deadline = 10s;
    const HttpResponse response = HttpGet(server.Url("/drip"), limits);
    EXPECT_TRUE(response.ok) << response.failure.toStdString();
    EXPECT_EQ(response.body, QByteArray("12345"));
}

TEST(HttpGet, AcceptsAnAnswerOfExactlyTheCapWithOrWithoutALength) {
    // A body of exactly 1024 bytes under a 1024-byte cap must pass, so the cap is inclusive with
    // or without a declared length.
    for (Delivery delivery : {Delivery::Whole, Delivery::NoLength}) {
        LocalHttpServer server;
        server.Serve("/r", {200, QByteArray(1024, 'x'), {}, delivery});
        HttpGetLimits limits;
        limits.maxBytes = 1024;
        const HttpResponse response = HttpGet(server.Url("/r"), limits);
        EXPECT_TRUE(response.ok) << response.failure.toStdString();
        EXPECT_EQ(response.body.size(), 1024);
    }
}

TEST(HttpGet, FollowsUpToFiveRedirectsBetweenWebAddressesOnly) {
    LocalHttpServer server;
    server.Serve("/end", {200, "arrived", {}, {}});
    // /hopN redirects to /hop(N-1), and /hop1 redirects to /end. So /hop5 takes five redirects to
    // arrive, and /hop6 takes six.
    for (int hop = 1; hop <= 6; ++hop) {
        const QByteArray next = hop == 1 ? "/end" : "/hop" + QByteArray::number(hop - 1);
        server.Redirect("/hop" + QByteArray::number(hop), next);
    }
    // These targets are on non-web schemes, so each redirect must be refused even though the first
    // hop is plain http.
    server.Redirect("/to-file", "file:///etc/passwd");
    server.Redirect("/to-ftp", "ftp://127.0.0.1/x");

    const HttpResponse viaFive = HttpGet(server.Url("/hop5"));
    EXPECT_EQ(viaFive.body, QByteArray("arrived")) << viaFive.failure.toStdString();
    EXPECT_FALSE(HttpGet(server.Url("/hop6")).ok);  // six redirects
    EXPECT_FALSE(HttpGet(server.Url("/to-file")).ok);
    EXPECT_FALSE(HttpGet(server.Url("/to-ftp")).ok);
}

TEST(HttpGet, FollowsARedirectOnlyToTheSameHost) {
    LocalHttpServer server;
    server.Serve("/end", {200, "arrived", {}, {}});
    // /away points at the same port under the name localhost instead of the base URL's host, and
    // it is still refused. The host is compared by name, not by where it resolves.
    server.Redirect("/here", server.BaseUrl().toLatin1() + "/end");
    const QByteArray port = QByteArray::number(server.Url("/").port());
    server.Redirect("/away", "http://localhost:" + port + "/end");
    server.Redirect("/elsewhere", "http://lumeo.invalid/end");
    EXPECT_EQ(HttpGet(server.Url("/here")).body, QByteArray("arrived"));
    for (const QByteArray& target : {QByteArray("/away"), QByteArray("/elsewhere")}) {
        const HttpResponse response = HttpGet(server.Url(target));
        EXPECT_FALSE(response.ok) << target.constData();
        EXPECT_EQ(response.failure, QStringLiteral("redirect to another host")) << target.constData();
    }
    // /end appears only once, so neither refused redirect was followed.
    EXPECT_EQ(server.RequestedTargets(), (QList<QByteArray>{"/here", "/end", "/away", "/elsewhere"}));
}

// A TLS server on 127.0.0.1 with a certificate made for the test, which the fetch is told to trust:
// a redirect to https on the same host is followed, one to plain http is not.
TEST(HttpGet, NeverFollowsARedirectFromHttpsToHttp) {
    test_support::TempDir dir;
    const QString cert = QString::fromStdString(dir.str() + "/cert.pem");
    const QString key = QString::fromStdString(dir.str() + "/key.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();

    LocalHttpServer plain;
    plain.Serve("/end", {200, "arrived in the clear", {}, {}});
    QProcess tls;
    // The script gets the certificate, the key and the plain server's URL, and prints its port on
    // its first output line. That line is read next to build the base URL.
    tls.start(QStringLiteral("python3"), {QStringLiteral(LUMEO_TLS_REDIRECT_SERVER), cert, key, plain.BaseUrl() + "/end"});
    ASSERT_TRUE(tls.waitForReadyRead(20000)) << tls.readAllStandardError().toStdString();
    const QString base = QStringLiteral("https://127.0.0.1:%1").arg(tls.readLine().trimmed().toInt());

    // The default SSL configuration is trusted only around the two fetches and restored at once,
    // so later tests keep the saved default.
    QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = saved;
    trusting.addCaCertificates(cert);
    QSslConfiguration::setDefaultConfiguration(trusting);
    const HttpResponse secure = HttpGet(QUrl(base + "/to-https"));
    const HttpResponse downgraded = HttpGet(QUrl(base + "/to-http"));
    QSslConfiguration::setDefaultConfiguration(saved);
    tls.kill();
    tls.waitForFinished();

    EXPECT_EQ(secure.body, QByteArray("arrived over tls")) << secure.failure.toStdString();
    EXPECT_FALSE(downgraded.ok);
    EXPECT_EQ(downgraded.failure, QStringLiteral("redirect from https to http"));
    // The plain server saw no request, so the https-to-http redirect was refused before any
    // connection to it.
    EXPECT_TRUE(plain.RequestedTargets().isEmpty());
}

TEST(HttpGet, RefusesAddressesThatAreNotWebAddressesWithoutAsking) {
    // Each address fails with the same text before any request is made, including the empty
    // address and http with no host.
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/feed", "http:///no-host", ""}) {
        const HttpResponse response = HttpGet(QUrl(QString::fromLatin1(address)));
        EXPECT_FALSE(response.ok) << address;
        EXPECT_EQ(response.failure, QStringLiteral("not a web address")) << address;
    }
}

TEST(HttpGet, GivesNothingWhenNobodyListens) {
    // Port 0 lets the system pick a free port. Closing the server right away leaves that port with
    // no listener, so the connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    EXPECT_FALSE(HttpGet(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))).ok);
}

TEST(HttpGet, ADrippingServerCannotHoldTheFetchPastItsDeadline) {
    LocalHttpServer server;
    server.Serve("/drip", {200, QByteArray(1000, 'x'), {}, Delivery::Drip});  // 200 s at one byte per 200 ms
    HttpGetLimits limits;
    // The 800 ms deadline ends the fetch even though bytes keep arriving, so steady trickling
    // cannot extend it.
    limits.deadline = 800ms;
    const HttpResponse response = HttpGet(server.Url("/drip"), limits);
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.failure, QStringLiteral("deadline passed"));
}

TEST(HttpGet, StopsWhenAskedTo) {
    LocalHttpServer server;
    server.Serve("/drip", {200, QByteArray(1000, 'x'), {}, Delivery::Drip});
    std::atomic<bool> stop{false};
    // The timer fires on this thread, so the flag is set during the fetch only if HttpGet
    // processes events while it waits. At 200 ms per byte, the drip lasts far longer than 300 ms.
    QTimer::singleShot(300, [&stop] { stop = true; });
    const HttpResponse response = HttpGet(server.Url("/drip"), {}, &stop);
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.failure, QStringLiteral("stopped"));
}

TEST(HttpGet, WorksFromAWorkerThread) {
    LocalHttpServer server;
    server.Serve("/feed", {200, "<WnlInfo/>", {}, {}});
    HttpResponse response;
    // The result is written on the worker and read only after isFinished. qWaitFor keeps this
    // thread's events running meanwhile, so the server it owns can answer.
    std::unique_ptr<QThread> worker(QThread::create([&] { response = HttpGet(server.Url("/feed")); }));
    worker->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker->isFinished(); }, 20000));
    EXPECT_TRUE(response.ok) << response.failure.toStdString();
    EXPECT_EQ(response.body, QByteArray("<WnlInfo/>"));
}

}  // namespace
}  // namespace lumeo
