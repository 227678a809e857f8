#include "platform/network_state.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QProcess>
#include <cstdint>

#include "tests/support/wait_until.h"

namespace lumeo {
namespace {

using test_support::WaitUntil;

TEST(NetworkStateTest, OnlyDisconnectedAndDisconnectingCountAsDown) {
    const struct {
        std::uint32_t state;
        bool down;
    } cases[] = {{0, false},  {10, false}, {20, true},  {30, true},  {40, false},
                 {50, false}, {60, false}, {70, false}, {99, false}};
    for (const auto& c : cases) EXPECT_EQ(IsDisconnectedState(c.state), c.down) << c.state;
}

// NetworkManager's main object as it shows on the bus: the State property and
// the StateChanged signal.
class FakeNetworkManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint State READ state)
  public:
    uint state() const { return state_; }
    void change(uint state) {
        state_ = state;
        emit StateChanged(state);
    }
    uint state_ = 20;

  signals:
    void StateChanged(uint state);
};

// A private message bus for the test, ended with it; `manager` serves the
// fake NetworkManager on it once `serve()` is called.
class NetworkStateBusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        daemon_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon_.waitForStarted(5000)) << "dbus-daemon is not installed";
        ASSERT_TRUE(WaitUntil([this] { return daemon_.canReadLine(); }, 10000));
        const QString address = QString::fromUtf8(daemon_.readLine()).trimmed();
        server_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "network-server"));
        client_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "network-client"));
        ASSERT_TRUE(server_->isConnected() && client_->isConnected());
    }
    void TearDown() override {
        client_.reset();
        server_.reset();
        QDBusConnection::disconnectFromBus("network-client");
        QDBusConnection::disconnectFromBus("network-server");
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }

    void serve() {
        ASSERT_TRUE(server_->registerObject("/org/freedesktop/NetworkManager", &manager,
                                            QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSignals));
        ASSERT_TRUE(server_->registerService("org.freedesktop.NetworkManager"));
    }
    const QDBusConnection& client() const { return *client_; }

    FakeNetworkManager manager;

  private:
    QProcess daemon_;
    std::unique_ptr<QDBusConnection> server_;
    std::unique_ptr<QDBusConnection> client_;
};

TEST_F(NetworkStateBusTest, FollowsTheStateFromTheFirstAnswerOn) {
    serve();
    NetworkState network;
    network.Start(client());
    EXPECT_TRUE(WaitUntil([&] { return !network.Connected(); }));

    manager.change(70);
    EXPECT_TRUE(WaitUntil([&] { return network.Connected(); }));
    manager.change(30);
    EXPECT_TRUE(WaitUntil([&] { return !network.Connected(); }));
}

TEST_F(NetworkStateBusTest, ANetworkManagerThatComesLaterIsFollowed) {
    NetworkState network;
    network.Start(client());  // nobody answers: counts as connected
    EXPECT_TRUE(network.Connected());
    serve();
    manager.change(20);
    EXPECT_TRUE(WaitUntil([&] { return !network.Connected(); }));
}

TEST(NetworkStateNoBusTest, NoBusCountsAsConnected) {
    NetworkState network;
    network.Start(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "no-bus"));
    EXPECT_TRUE(network.Connected());
    QDBusConnection::disconnectFromBus("no-bus");
}

}  // namespace
}  // namespace lumeo

#include "network_state_test.moc"
