#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of the web fetches: each
// request target ("/path?query") answers with a fixture; anything else is 404.
// It serves from the thread that made it, so that thread must run its event
// loop (QTest::qWaitFor, or an HttpGet call on the same thread) while a
// request is in flight.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <memory>

class QEventLoop;
class QThread;

namespace lumeo::test_support {

struct FixtureResponse {
    enum class Delivery {
        Whole,         // headers and body at once, with Content-Length
        Drip,          // Content-Length, then one body byte every 200 ms
        CloseMidBody,  // Content-Length of the whole body, half of it sent, then closed
        NoLength,      // no Content-Length: the body, then the connection closes
        EndlessChunks, // chunked, the body sent again and again until the peer leaves
    };
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;  // e.g. {"Content-Type", "text/html; charset=gbk"}
    Delivery delivery = Delivery::Whole;
};

class LocalHttpServer : public QObject {
  public:
    LocalHttpServer();  // listens on 127.0.0.1 at a free port

    QString BaseUrl() const;                   // "http://127.0.0.1:PORT"
    QUrl Url(const QByteArray& target) const;  // BaseUrl() + target
    void Serve(const QByteArray& target, FixtureResponse response);
    // A 302 to `location` (any text, also another scheme).
    void Redirect(const QByteArray& target, const QByteArray& location);
    QList<QByteArray> RequestedTargets() const { return requested_; }  // in arrival order, encoded as sent

  private:
    void Answer(QTcpSocket* socket, const QByteArray& target);

    // Before the server: its sockets still report their disconnection while it is destroyed.
    QHash<QTcpSocket*, QByteArray> pending_;  // request bytes until a header is complete
    QHash<QByteArray, FixtureResponse> routes_;
    QList<QByteArray> requested_;
    QTcpServer server_;
};

// One fixture served at "/r" from a thread of its own, as fast as the peer
// reads it: for fetches that never run the server's event loop themselves.
class ThreadedHttpServer {
  public:
    explicit ThreadedHttpServer(FixtureResponse answer);
    ~ThreadedHttpServer();
    QUrl Url() const { return url_; }

  private:
    std::unique_ptr<QThread> thread_;
    QEventLoop* loop_ = nullptr;
    QUrl url_;
};

}  // namespace lumeo::test_support
