// The update feature inside the main window: `upDatetime` starts a check of
// the feed under the configured address, and `showinfoTime` opens the
// message window; with no address the program sends nothing.
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include "tests/app/main_window_fixture.h"
#include "tests/support/local_http_server.h"
#include "updates/update_messages.h"

namespace lumeo {
namespace {

using test_support::LocalHttpServer;

class UpdateWiringTest : public MainWindowTest {
  protected:
    void WriteDataFiles(const std::string& dataDirectory) override {
        MainWindowTest::WriteDataFiles(dataDirectory);
        QSettings ini(QString::fromStdString(dataDirectory) + QStringLiteral("lumeo.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Addresses/UpdateBaseUrl"), server.BaseUrl() + QStringLiteral("/lumeo/"));
    }

    LocalHttpServer server;
};

TEST_F(UpdateWiringTest, CheckTimerFetchesTheFeedAndInfoTimerOpensTheNotice) {
    server.Serve("/lumeo/wnl.xml",
                 {200,
                  "<WnlInfo><Vers vernum=\"9.0.0\" DateTime=\"2014-10-08\" url=\"https://lumeo.example.org/d/\"/>"
                  "</WnlInfo>",
                  {{"Content-Type", "text/xml"}}});
    QTimer* upDatetime = timer("upDatetime");
    QTimer* showinfoTime = timer("showinfoTime");
    ASSERT_NE(showinfoTime, nullptr);
    EXPECT_EQ(upDatetime->interval(), 30000);
    EXPECT_TRUE(upDatetime->isActive());
    EXPECT_FALSE(showinfoTime->isActive());

    upDatetime->start(0);  // the first check, without waiting half a minute
    ASSERT_TRUE(QTest::qWaitFor([&] { return showinfoTime->isActive(); }, 20000));
    EXPECT_EQ(server.RequestedTargets(), QList<QByteArray>{"/lumeo/wnl.xml"});
    EXPECT_EQ(upDatetime->interval(), 86400000);
    EXPECT_EQ(showinfoTime->interval(), 1000);

    feature<UpdateMessages>()->showInfoTick();
    EXPECT_FALSE(showinfoTime->isActive());
    const MessageWindow* message = feature<UpdateMessages>()->window();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->geometry().bottom(), window->frameGeometry().top() - 4);  // 3 pixels between
    const QString text = message->xxinfobox()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("您当前版本为Ver：" LUMEO_VERSION)));
    EXPECT_TRUE(text.contains(QStringLiteral("服务器版本为Ver：9.0.0")));
}

TEST_F(MainWindowTest, WithoutAnUpdateAddressTheCheckTimerStopsForGood) {
    QTimer* upDatetime = timer("upDatetime");
    const QSignalSpy ticked(upDatetime, &QTimer::timeout);
    upDatetime->start(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticked.count() == 1; }, 5000));  // the tick has been handled
    EXPECT_FALSE(upDatetime->isActive());
    EXPECT_FALSE(feature<UpdateMessages>()->running());
    EXPECT_FALSE(timer("showinfoTime")->isActive());
}

}  // namespace
}  // namespace lumeo
