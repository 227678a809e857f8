// Update checks against a feed server on 127.0.0.1: both fixture encodings,
// a whole round of notice, news and the next day's check, the failure paths,
// and a check that ends while the message window is open.
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>

#include "platform/picture_button.h"
#include "tests/support/local_http_server.h"
#include "tests/support/logged_messages.h"
#include "tests/updates/feed_fixtures.h"
#include "tests/updates/updates_fixture.h"

namespace lumeo {
namespace {

using test_support::FixtureResponse;
using test_support::LocalHttpServer;

// The batch stamp both feed fixtures carry. The feed reader test reads it there as the TimeLine
// text "20141008093000", and BatchStamp turns that decimal text into this number.
constexpr qint64 kFixtureStamp = 20141008093000;

// Reads a fixture from the LUMEO_FEED_DIR directory. A file that cannot be opened fails the test
// through EXPECT_TRUE, which does not stop it, so the test goes on with whatever readAll returns.
QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(LUMEO_FEED_DIR "/%1").arg(QLatin1StringView(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Wraps a body as a 200 answer typed text/xml. Delivery defaults to sending the body whole; the
// failure cases pass the other modes to cut the body off or leave out its length.
FixtureResponse Xml(QByteArray body, FixtureResponse::Delivery delivery = FixtureResponse::Delivery::Whole) {
    return {200, std::move(body), {{"Content-Type", "text/xml"}}, delivery};
}

// Adds a local feed server to the update fixture, and helpers that run one check to its end and
// test the state a check leaves when it found nothing to show.
class UpdateCheckTest : public UpdatesTest {
  protected:
    // Serves `response` as the feed and runs one check to its end.
    void check(FixtureResponse response, QString fileVersion = QStringLiteral("8.1.0")) {
        // Registers the answer at the feed path. The base address handed to makeMessages is
        // BaseUrl() + "/lumeo/", and FeedAddress adds "wnl.xml" to it, which gives this path.
        server.Serve("/lumeo/wnl.xml", std::move(response));
        // Only the first check in a test builds messages. Later calls keep the same instance, so
        // fileVersion matters only on that first call.
        if (messages == nullptr) makeMessages(server.BaseUrl() + "/lumeo/", std::move(fileVersion));
        runCheck();
    }
    void runCheck() {
        // Stopping the check timer first means the interval and active state read afterwards are
        // what this check set.
        upDatetime->stop();
        messages->startCheck();
        // Asserting running() right after startCheck proves the check really began, so the wait
        // below cannot pass on a check that never started.
        ASSERT_TRUE(messages->running());
        // Spins the event loop for up to 20 seconds so the worker's result can be delivered. A
        // check that hangs fails here.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !messages->running(); }, 20000));
    }
    // The state every check that found nothing new must leave: the next check armed after
    // kNextCheckMs, the show timer idle, and neither a version flag nor a news stamp in the
    // record.
    void expectNothingShown() {
        EXPECT_EQ(upDatetime->interval(), kNextCheckMs);
        EXPECT_TRUE(upDatetime->isActive());
        EXPECT_FALSE(showinfoTime->isActive());
        EXPECT_EQ(record.hasNewVersion, 0);
        EXPECT_EQ(record.newsStamp, 0);
    }

    LocalHttpServer server;
};

// Runs each parameterized test once for each entry of kFeedFixtures, named by FeedFixtureName.
class FixtureCheckTest : public UpdateCheckTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FixtureCheckTest, FindsTheNewVersionAndTheBatch) {
    check(Xml(Fixture(GetParam())));
    // The feed is the only request made; a check fetches nothing else.
    EXPECT_EQ(server.RequestedTargets(), QList<QByteArray>{"/lumeo/wnl.xml"});
    EXPECT_EQ(upDatetime->interval(), kNextCheckMs);
    // A found notice or batch is not shown at once; it starts the show timer with
    // kShowInfoDelayMs.
    EXPECT_TRUE(showinfoTime->isActive());
    EXPECT_EQ(showinfoTime->interval(), kShowInfoDelayMs);
    EXPECT_EQ(record.hasNewVersion, 1);
    EXPECT_EQ(record.notice.currentVersion, QStringLiteral("8.1.0"));
    EXPECT_EQ(record.notice.serverVersion, QStringLiteral("8.2.0"));
    EXPECT_EQ(record.notice.releaseTime, QStringLiteral("2014-10-08 09:30"));
    EXPECT_EQ(record.notice.downloadUrl, QStringLiteral("https://lumeo.example.org/download/"));
    EXPECT_EQ(record.newsStamp, kFixtureStamp);
    const QString html = QString::fromUtf8(record.newsHtml);
    EXPECT_TRUE(html.contains(
        QStringLiteral("\"https://lumeo.example.org/news/1\" target=\"_blank\">国庆节后的第一次更新</a>")));
    EXPECT_TRUE(
        html.contains(QStringLiteral("\"http://lumeo.example.org/news/3\" target=\"_blank\">黄历新增吉时查询</a>")));
    // The fixture's second child has a title but no url, and NewsLinesHtml leaves such children
    // out, so its title must not appear.
    EXPECT_FALSE(html.contains(QStringLiteral("没有地址的一行")));  // the child without a url
}

INSTANTIATE_TEST_SUITE_P(BothEncodings, FixtureCheckTest, ::testing::ValuesIn(kFeedFixtures), FeedFixtureName);

TEST_F(UpdateCheckTest, NoticeThenNewsThenNothingAtTheNextCheck) {
    check(Xml(Fixture("feed_gb2312.xml")));
    // Firing the show tick by hand opens the window. It shows the version notice first and keeps
    // the news for later.
    messages->showInfoTick();
    EXPECT_FALSE(showinfoTime->isActive());
    QPointer<MessageWindow> window = messages->window();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->showsNews());
    // Closing the notice does not close the window. It arms islookTime with kPinnedPause seconds,
    // so the interval is kPinnedPause * 1000 ms.
    window->closexxButton()->click();
    EXPECT_EQ(window->islookTime()->interval(), kPinnedPause * 1000);
    // That tick switches the same window over to the news lines.
    window->islookTick();
    EXPECT_TRUE(window->showsNews());
    EXPECT_TRUE(window->xxinfobox()->toPlainText().contains(QStringLiteral("黄历新增吉时查询")));
    window->closexxButton()->click();
    // The second close deletes the window through deferred deletion, so those deletes must run
    // before the QPointer reads null.
    runDeferredDeletes();
    EXPECT_TRUE(window.isNull());
    // Showing the batch stored its stamp as seen, which gives one row.
    EXPECT_EQ(seenRows(), 1);

    // Reuses the same messages instance, so the record and the seen rows from the first round are
    // still in place.
    runCheck();  // the same feed a day later
    expectNothingShown();
    // The handled flag stops the same version from being noticed again, and the unchanged row
    // count shows the already seen batch was not offered again.
    EXPECT_EQ(record.notice.versionHandled, 1);
    EXPECT_EQ(seenRows(), 1);
    // One request for each of the two checks.
    EXPECT_EQ(server.RequestedTargets().size(), 2);
}

// The two versions differ only in letter case. SameVersion ignores case, so no notice is raised.
TEST_F(UpdateCheckTest, VersionEqualButForCaseShowsNoNotice) {
    check(Xml("<WnlInfo><Vers vernum=\"8.1.0-RC\" DateTime=\"d\" url=\"https://a.example/\"/></WnlInfo>"),
          QStringLiteral("8.1.0-rc"));
    expectNothingShown();
}

TEST_F(UpdateCheckTest, NonNumericTimeLineBuildsLinesButOpensNothing) {
    // The TimeLine "soon" gives stamp 0. The lines are built, but a zero stamp opens nothing and
    // stores nothing as seen.
    check(Xml("<WnlInfo><Infos TimeLine=\"soon\"><A title=\"t\" url=\"https://a.example/\"/></Infos></WnlInfo>"));
    expectNothingShown();
    EXPECT_FALSE(record.newsHtml.isEmpty());
    EXPECT_EQ(seenRows(), 0);
}

TEST_F(UpdateCheckTest, OfflineRetriesInFifteenSecondsWithoutARequest) {
    // When offline, the check makes no request and only re-arms its timer with
    // kUpdateOfflineRetryMs.
    connected = false;
    check(Xml(Fixture("feed_utf8.xml")));
    EXPECT_EQ(upDatetime->interval(), kUpdateOfflineRetryMs);
    EXPECT_TRUE(upDatetime->isActive());
    EXPECT_FALSE(showinfoTime->isActive());
    EXPECT_TRUE(server.RequestedTargets().isEmpty());
}

TEST_F(UpdateCheckTest, EmptyUpdateAddressChecksNothing) {
    // An empty base gives an empty FeedAddress. startCheck then neither runs nor arms the check
    // timer.
    makeMessages(QString());
    messages->startCheck();
    EXPECT_FALSE(messages->running());
    EXPECT_FALSE(upDatetime->isActive());
}

TEST_F(UpdateCheckTest, FailedFetchOrBadFeedShowsNothingAndChecksAgainInADay) {
    const QByteArray good = Fixture("feed_utf8.xml");
    // Each case must end exactly like a good check that found nothing. "over the cap" appends
    // kFeedByteCap spaces, so the body is always larger than the cap; "entity expansion" uses
    // internal entities, which the reader refuses.
    const struct {
        const char* what;
        FixtureResponse response;
    } cases[] = {
        {"not found", {404, good, {}, FixtureResponse::Delivery::Whole}},
        {"empty body", Xml("")},
        {"HTML page", {200, "<!DOCTYPE html><html><body>Moved</body></html>", {{"Content-Type", "text/html"}}}},
        {"cut off", Xml(good, FixtureResponse::Delivery::CloseMidBody)},
        {"truncated document", Xml(good.left(good.size() / 2), FixtureResponse::Delivery::NoLength)},
        {"over the cap", Xml(good + QByteArray(kFeedByteCap, ' '))},
        {"entity expansion",
         Xml("<!DOCTYPE WnlInfo [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
             "<WnlInfo><Vers vernum=\"&b;\" DateTime=\"d\" url=\"https://a.example/\"/></WnlInfo>")},
        {"bad GBK", Xml("<?xml version=\"1.0\" encoding=\"gb2312\"?><WnlInfo><Vers vernum=\"\xFF\xFF\" DateTime=\"d\" "
                        "url=\"https://a.example/\"/></WnlInfo>")},
    };
    // One messages instance serves every case, because check() keeps it. Each case therefore also
    // proves that a failed check leaves the instance ready for the next one.
    makeMessages(server.BaseUrl() + "/lumeo/");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        check(c.response);
        expectNothingShown();
    }
}

// A check that cannot read the feed logs why under lumeo.updates: the fetch and
// its failure, or the address that gave no feed. A good check logs nothing there.
TEST_F(UpdateCheckTest, AFailedCheckIsLoggedWithWhatFailed) {
    // The full feed URL that the log messages must name.
    const QString feed = server.BaseUrl() + QStringLiteral("/lumeo/wnl.xml");
    const struct {
        const char* what;
        FixtureResponse response;
        QString logged;
    } cases[] = {
        {"not found",
         {404, "gone", {}, FixtureResponse::Delivery::Whole},
         QStringLiteral("update check failed: GET ") + feed},
        {"HTML page",
         {200, "<!DOCTYPE html><html><body>Moved</body></html>", {{"Content-Type", "text/html"}}},
         QStringLiteral("update check failed: no update feed at ") + feed},
    };
    makeMessages(server.BaseUrl() + "/lumeo/");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh collector in each loop pass, so each case sees only the messages its own check
        // logged.
        const test_support::LoggedMessages log;
        check(c.response);
        // The dump of everything logged is printed only when the expectation fails.
        EXPECT_TRUE(log.Has(QtWarningMsg, "lumeo.updates", {c.logged})) << log.Dump().toStdString();
    }
    const test_support::LoggedMessages log;
    check(Xml(Fixture("feed_utf8.xml")));
    // Asserting that the good check did find the version makes the empty warning list below
    // meaningful.
    ASSERT_EQ(record.hasNewVersion, 1);
    EXPECT_TRUE(log.Texts(QtWarningMsg, "lumeo.updates").isEmpty()) << log.Dump().toStdString();
}

TEST_F(UpdateCheckTest, ACheckEndingWhileTheWindowIsOpenLeavesTheRecordAlone) {
    // Seeds a batch that is already waiting in the record before the check runs.
    record.newsStamp = 5;
    record.newsHtml = "<a href=\"https://a.example/\">old</a>";
    // makeMessages returns the instance, and its show tick opens the window before the check
    // starts.
    makeMessages(server.BaseUrl() + "/lumeo/").showInfoTick();
    check(Xml(Fixture("feed_utf8.xml")));
    // With the window open, the check's result is dropped: the next check is still armed, but the
    // show timer stays idle and the record keeps the old batch and a zero version flag.
    EXPECT_EQ(upDatetime->interval(), kNextCheckMs);
    EXPECT_FALSE(showinfoTime->isActive());
    EXPECT_EQ(record.hasNewVersion, 0);
    EXPECT_EQ(record.newsStamp, 5);
    EXPECT_EQ(record.newsHtml, QByteArray("<a href=\"https://a.example/\">old</a>"));
}

TEST_F(UpdateCheckTest, ClosingTheProgramStopsACheckInFlight) {
    // Drip delivery keeps the answer unfinished, so the check is still in flight when messages is
    // destroyed.
    server.Serve("/lumeo/wnl.xml", Xml(Fixture("feed_utf8.xml"), FixtureResponse::Delivery::Drip));
    makeMessages(server.BaseUrl() + "/lumeo/").startCheck();
    // Waits until the server has seen the request, so the reset below happens in the middle of the
    // fetch.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.RequestedTargets().isEmpty(); }, 5000));
    // A QPointer turns null when its QTimer is destroyed, which lets the test observe the timer
    // going away.
    const QPointer<QTimer> checkTimer = upDatetime;
    messages.reset();  // waits for the stopped worker; its result is dropped
    // These raw pointers would dangle after the reset, so they are cleared.
    upDatetime = showinfoTime = nullptr;
    EXPECT_TRUE(checkTimer.isNull());  // the feature's timers went with it
    // Processing events afterwards gives any late result a chance to arrive; the record must still
    // be untouched.
    QCoreApplication::processEvents();
    EXPECT_EQ(record.newsStamp, 0);
    EXPECT_EQ(record.hasNewVersion, 0);
}

}  // namespace
}  // namespace lumeo
