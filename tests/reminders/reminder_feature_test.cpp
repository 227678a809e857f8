// Telling of due reminders: a desktop notification on a private session bus
// served by a test notification service, the program's balloon where no
// service answers, once a day, and the today panel's tip.

#include "reminders/reminder_feature.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTimer>
#include <QVariantMap>
#include <memory>

#include "platform/application_id.h"
#include "platform/clock.h"
#include "state/app_state.h"
#include "store/store.h"
#include "tests/support/feature_services.h"
#include "tests/support/wait_until.h"

namespace lumeo {

// The notification service as it shows on the bus: Notify, answering an id.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
  public:
    struct Seen {
        QString app, icon, summary, body;
    };
    std::vector<Seen> seen;

  public slots:
    uint Notify(const QString& app, uint, const QString& icon, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int) {
        seen.push_back({app, icon, summary, body});
        return static_cast<uint>(seen.size());
    }
};

namespace {

using test_support::WaitUntil;

class ReminderFeatureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::unique_ptr<Store> store = base.openStore();
        Reminder birthday;
        birthday.title = "妈妈生日";
        birthday.rule.month = 8;
        birthday.rule.day = 15;  // 2024-09-17
        birthday.rule.firstYear = 1964;
        birthday.rule.leadDays = 3;
        Reminder wedding;
        wedding.title = "结婚纪念日";
        wedding.rule.kind = ReminderDateKind::kGregorian;
        wedding.rule.month = 5;
        wedding.rule.day = 20;
        ASSERT_TRUE(store->AddReminder(birthday));
        ASSERT_TRUE(store->AddReminder(wedding));

        daemon_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon_.waitForStarted(5000)) << "dbus-daemon is not installed";
        ASSERT_TRUE(WaitUntil([this] { return daemon_.canReadLine(); }, 10000));
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    void TearDown() override {
        feature.reset();
        QDBusConnection::disconnectFromBus("notify-client");
        QDBusConnection::disconnectFromBus("notify-server");
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }

    void serve() {
        QDBusConnection server = QDBusConnection::connectToBus(address_, "notify-server");
        ASSERT_TRUE(server.registerObject("/org/freedesktop/Notifications", &service, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(server.registerService("org.freedesktop.Notifications"));
    }
    void start() {
        feature = std::make_unique<ReminderFeature>(
            base.services(), ReminderHooks{[this] { return QDBusConnection::connectToBus(address_, "notify-client"); },
                                           [this](const QString& tip) { todayTip = tip; },
                                           [this](const QString& text) {
                                               balloon = text;
                                               ++balloons;
                                           },
                                           [this] { ++stateChanges; }});
    }
    static void settle(int ms) {
        QTimer pause;
        pause.start(ms);
        WaitUntil([&pause] { return !pause.isActive(); }, ms + 1000);
    }
    std::int64_t shownDay() const {
        return RawConnection(base.databaseFile()).Number("SELECT shownday FROM remindtable WHERE title='妈妈生日'");
    }

    FeatureServices base{MakeDateTime(2024, 9, 14, 10, 0, 0)};
    QProcess daemon_;
    QString address_;
    FakeNotifications service;
    FixedClock& clock = base.clock;
    AppState& state = base.state;
    std::unique_ptr<ReminderFeature> feature;
    QString todayTip, balloon;
    int balloons = 0, stateChanges = 0;
};

TEST_F(ReminderFeatureTest, ADueReminderIsNotifiedOnceADayWithTheProgramsIcon) {
    serve();
    start();
    EXPECT_EQ(feature->remindTime()->objectName(), "remindTime");
    EXPECT_EQ(feature->remindTime()->interval(), ReminderFeature::kFirstCheckMs);
    feature->remindTime()->stop();
    feature->check();
    ASSERT_TRUE(WaitUntil([this] { return !service.seen.empty(); }, 5000));
    ASSERT_EQ(service.seen.size(), 1U) << "the wedding is not due";
    EXPECT_EQ(service.seen[0].app, "Lumeo");
    EXPECT_EQ(service.seen[0].icon, kApplicationId);
    EXPECT_EQ(service.seen[0].summary, "妈妈生日（60 岁）");
    EXPECT_EQ(service.seen[0].body, "农历八月十五，还有 3 天（2024-09-17）");
    EXPECT_EQ(todayTip, "纪念日提醒：\r\n妈妈生日（60 岁） 还有 3 天（2024-09-17）");
    EXPECT_EQ(state.reminders.size(), 2U);
    EXPECT_EQ(stateChanges, 1);
    EXPECT_EQ(shownDay(), 20240914);
    // The next check aims just past midnight.
    EXPECT_EQ(feature->remindTime()->interval(), 14 * 3600 * 1000 + ReminderFeature::kAfterMidnightMs);

    // Again the same day, and from a new start: not told twice.
    feature->check();
    start();
    feature->check();
    settle(300);
    EXPECT_EQ(service.seen.size(), 1U);
    EXPECT_EQ(todayTip, "纪念日提醒：\r\n妈妈生日（60 岁） 还有 3 天（2024-09-17）") << "the tip stays all day";

    // The next day: told again; after the day itself, no more.
    clock.Set(MakeDateTime(2024, 9, 17, 0, 0, 5));
    feature->check();
    ASSERT_TRUE(WaitUntil([this] { return service.seen.size() == 2; }, 5000));
    EXPECT_EQ(service.seen[1].body, "农历八月十五，今天");
    clock.Set(MakeDateTime(2024, 9, 18, 0, 0, 5));
    feature->check();
    settle(300);
    EXPECT_EQ(service.seen.size(), 2U);
    EXPECT_EQ(todayTip, "");
    EXPECT_EQ(balloons, 0);
}

TEST_F(ReminderFeatureTest, WithoutANotificationServiceTheProgramsBalloonTells) {
    start();  // the bus answers, but nobody serves notifications
    feature->check();
    ASSERT_TRUE(WaitUntil([this] { return balloons == 1; }, 10000));
    EXPECT_EQ(balloon, "妈妈生日（60 岁）：农历八月十五，还有 3 天（2024-09-17）");
    EXPECT_EQ(shownDay(), 20240914);
}

TEST_F(ReminderFeatureTest, WithoutABusTheBalloonTellsAtOnce) {
    feature = std::make_unique<ReminderFeature>(
        base.services(), ReminderHooks{[] { return QDBusConnection(QStringLiteral("none")); }, nullptr,
                                       [this](const QString& text) {
                                           balloon = text;
                                           ++balloons;
                                       },
                                       nullptr});
    feature->check();
    EXPECT_EQ(balloons, 1);
    EXPECT_EQ(balloon, "妈妈生日（60 岁）：农历八月十五，还有 3 天（2024-09-17）");
}

}  // namespace
}  // namespace lumeo

#include "reminder_feature_test.moc"
