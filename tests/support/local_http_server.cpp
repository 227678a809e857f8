#include "tests/support/local_http_server.h"

#include <QEventLoop>
#include <QSemaphore>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace lumeo::test_support {
namespace {

constexpr int kDripIntervalMs = 200;

QByteArray StatusLine(int status) {
    const char* reason = status == 200 ? "OK" : status == 302 ? "Found" : status == 404 ? "Not Found" : "Status";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
}

// Sends the rest of `body` one byte at a time until it is gone or the peer leaves.
void Drip(QTcpSocket* socket, QByteArray body) {
    if (body.isEmpty() || socket->state() != QAbstractSocket::ConnectedState) return;
    socket->write(body.left(1));
    QTimer::singleShot(kDripIntervalMs, socket, [socket, rest = body.mid(1)] { Drip(socket, rest); });
}

// Keeps about this much unsent in the socket, so that the server is as fast as the peer reads.
constexpr qint64 kEndlessBacklog = 256 * 1024;

// Sends `body` as one chunk after another for as long as the peer reads.
void SendChunksForever(QTcpSocket* socket, const QByteArray& body) {
    const QByteArray chunk = QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n";
    const auto topUp = [socket, chunk] {
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < kEndlessBacklog) {
            socket->write(chunk);
        }
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    topUp();
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                pending_.remove(socket);
                socket->deleteLater();
            });
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                QByteArray& requests = pending_[socket];
                requests += socket->readAll();
                // One answer for each complete request header; a kept-alive connection may carry several.
                for (qsizetype end = requests.indexOf("\r\n\r\n"); end >= 0; end = requests.indexOf("\r\n\r\n")) {
                    const QList<QByteArray> firstLine = requests.left(requests.indexOf("\r\n")).split(' ');
                    requests.remove(0, end + 4);
                    Answer(socket, firstLine.value(1));
                }
            });
        }
    });
}

QString LocalHttpServer::BaseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

QUrl LocalHttpServer::Url(const QByteArray& target) const {
    return QUrl::fromEncoded(BaseUrl().toLatin1() + target);
}

void LocalHttpServer::Serve(const QByteArray& target, FixtureResponse response) {
    routes_.insert(target, std::move(response));
}

void LocalHttpServer::Redirect(const QByteArray& target, const QByteArray& location) {
    FixtureResponse response;
    response.status = 302;
    response.headers.append({"Location", location});
    routes_.insert(target, std::move(response));
}

void LocalHttpServer::Answer(QTcpSocket* socket, const QByteArray& target) {
    requested_.append(target);
    FixtureResponse response = routes_.value(target, FixtureResponse{404, "not found", {}, {}});
    QByteArray head = StatusLine(response.status);
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    if (response.delivery == FixtureResponse::Delivery::NoLength) {
        head += "Connection: close\r\n";
    } else if (response.delivery == FixtureResponse::Delivery::EndlessChunks) {
        head += "Transfer-Encoding: chunked\r\n";
    } else {
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    }
    socket->write(head + "\r\n");
    switch (response.delivery) {
        case FixtureResponse::Delivery::Whole:  // the connection stays open for the next request
            socket->write(response.body);
            break;
        case FixtureResponse::Delivery::NoLength:
            socket->write(response.body);
            socket->disconnectFromHost();
            break;
        case FixtureResponse::Delivery::Drip:
            Drip(socket, response.body);
            break;
        case FixtureResponse::Delivery::EndlessChunks:
            SendChunksForever(socket, response.body);
            break;
        case FixtureResponse::Delivery::CloseMidBody:
            socket->write(response.body.left(response.body.size() / 2));
            socket->disconnectFromHost();
            break;
    }
}

ThreadedHttpServer::ThreadedHttpServer(FixtureResponse answer) {
    QSemaphore ready;
    thread_.reset(QThread::create([this, &ready, answer = std::move(answer)] {
        LocalHttpServer server;
        server.Serve("/r", answer);
        url_ = server.Url("/r");
        QEventLoop loop;
        loop_ = &loop;
        ready.release();
        loop.exec();
    }));
    thread_->start();
    ready.acquire();
}

ThreadedHttpServer::~ThreadedHttpServer() {
    QMetaObject::invokeMethod(loop_, &QEventLoop::quit);
    thread_->wait();
}

}  // namespace lumeo::test_support
