// The feed reader: both fixture encodings, where the encoding comes from, the
// documents it refuses as a whole, and what it reads by path.
#include "updates/update_feed.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>

#include "tests/updates/feed_fixtures.h"

namespace lumeo {
namespace {

// Reads a fixture the same way as the check test. An open failure is reported, but the test goes
// on.
QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(LUMEO_FEED_DIR "/%1").arg(QLatin1StringView(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// GB18030 gives GBK characters the same two-byte codes as GBK, so this produces GBK bytes for the
// title.
QByteArray Gbk(const QString& text) {
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

class FixtureFeedTest : public ::testing::TestWithParam<const char*> {};

// The reader keeps attributes as text, so timeLine stays a string here; turning it into a number
// is BatchStamp's job. Children are kept in document order, including the one without a url, whose
// url stays empty.
TEST_P(FixtureFeedTest, ReadsVersionStampAndLinesInDocumentOrder) {
    const std::optional<UpdateFeed> feed = ParseUpdateFeed(Fixture(GetParam()));
    ASSERT_TRUE(feed.has_value());
    EXPECT_EQ(feed->vernum, QStringLiteral("8.2.0"));
    EXPECT_EQ(feed->releaseTime, QStringLiteral("2014-10-08 09:30"));
    EXPECT_EQ(feed->downloadUrl, QStringLiteral("https://lumeo.example.org/download/"));
    EXPECT_EQ(feed->timeLine, QStringLiteral("20141008093000"));
    ASSERT_EQ(feed->newsItems.size(), 3u);
    EXPECT_EQ(feed->newsItems[0].elementName, QStringLiteral("Line1"));
    EXPECT_EQ(feed->newsItems[0].title, QStringLiteral("国庆节后的第一次更新"));
    EXPECT_EQ(feed->newsItems[0].url, QStringLiteral("https://lumeo.example.org/news/1"));
    EXPECT_EQ(feed->newsItems[1].title, QStringLiteral("没有地址的一行"));
    EXPECT_FALSE(feed->newsItems[1].url.has_value());
    EXPECT_EQ(feed->newsItems[2].title, QStringLiteral("黄历新增吉时查询"));
}

INSTANTIATE_TEST_SUITE_P(BothEncodings, FixtureFeedTest, ::testing::ValuesIn(kFeedFixtures), FeedFixtureName);

// Encoding precedence: a byte order mark beats both the declaration and the header, a declaration
// beats the Content-Type charset, the header is used when there is no declaration, and with
// neither the body is read as UTF-8.
TEST(UpdateFeedTest, EncodingComesFromMarkThenDeclarationThenHeader) {
    // The "declared gb2312" case only reads if the reader decodes gb2312 with the wider GBK table.
    const QString title = QStringLiteral("堃农历快讯");  // 堃 is in GBK, not in GB2312
    const QByteArray element = "<WnlInfo><Infos TimeLine=\"1\"><A title=\"";
    const QByteArray tail = "\" url=\"http://a.example/\"/></Infos></WnlInfo>";
    const QByteArray gbkBody = element + Gbk(title) + tail;
    const QByteArray utf8Body = element + title.toUtf8() + tail;
    // WriteBom makes the encoder put a UTF-16LE byte order mark before the first encoded text.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const struct {
        const char* what;
        QByteArray body;
        QByteArray contentType;
    } cases[] = {
        {"declared gbk", "<?xml version=\"1.0\" encoding=\"GBK\"?>" + gbkBody, ""},
        {"declared gb2312 with a GBK-only character", "<?xml version='1.0' encoding='gb2312'?>" + gbkBody, ""},
        {"declaration over header", "<?xml version=\"1.0\" encoding=\"gbk\"?>" + gbkBody, "text/xml; charset=utf-8"},
        {"header without declaration", gbkBody, "text/xml; charset=GB2312"},
        {"nothing declared is UTF-8", utf8Body, "text/xml"},
        {"UTF-8 mark", "\xEF\xBB\xBF" + utf8Body, "text/xml; charset=gbk"},
        {"UTF-16 mark", utf16.encode(QString::fromUtf8(utf8Body)), ""},
    };
    for (const auto& c : cases) {
        // Every case must yield exactly one line whose title round-trips to the same characters.
        const std::optional<UpdateFeed> feed = ParseUpdateFeed(c.body, c.contentType);
        ASSERT_TRUE(feed.has_value()) << c.what;
        ASSERT_EQ(feed->newsItems.size(), 1u) << c.what;
        EXPECT_EQ(feed->newsItems[0].title, title) << c.what;
    }
}

// Each document must be refused as a whole, with no partial feed. The final assert proves the
// unchanged base document passes, so each refusal comes from the case's own change. Entity
// definitions, external references, an internal subset or a document type declaration on its own,
// undeclared entities and control characters are all refused.
TEST(UpdateFeedTest, RefusesBrokenHostileAndOversizedDocuments) {
    const QByteArray good = "<WnlInfo><Vers vernum=\"9\" DateTime=\"d\" url=\"http://a.example/\"/></WnlInfo>";
    const struct {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"empty body", ""},
        {"HTML page", "<html><body><p>Not found<br></body></html>"},
        {"HTML5 page", "<!DOCTYPE html><html><body>x</body></html>"},
        {"truncated", good.left(good.size() - 5)},
        {"two roots", good + good},
        {"billion laughs",
         "<?xml version=\"1.0\"?><!DOCTYPE WnlInfo [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><WnlInfo><Vers vernum=\"&c;\"/></WnlInfo>"},
        {"external entity",
         "<!DOCTYPE WnlInfo [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><WnlInfo><Vers vernum=\"&x;\"/></WnlInfo>"},
        {"document type alone", "<!DOCTYPE WnlInfo SYSTEM \"http://127.0.0.1:1/wnl.dtd\">" + good},
        {"undeclared entity", "<WnlInfo><Vers vernum=\"&nbsp;\"/></WnlInfo>"},
        {"control character reference", "<WnlInfo><Vers vernum=\"a&#1;b\"/></WnlInfo>"},
        {"raw control character",
         "<WnlInfo><Vers vernum=\"a\x01"
         "b\"/></WnlInfo>"},
        {"bad UTF-8", "<WnlInfo><Vers vernum=\"\xC3\x28\"/></WnlInfo>"},
        {"bad GBK", "<?xml version=\"1.0\" encoding=\"gbk\"?><WnlInfo><Vers vernum=\"\xFF\xFF\"/></WnlInfo>"},
        {"GBK cut inside a character", "<?xml version=\"1.0\" encoding=\"gbk\"?>" + good + "\xC4"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-no-such-set\"?>" + good},
        {"over the size cap", good + QByteArray(kFeedByteCap, ' ')},
    };
    // ParseUpdateFeed is called without a content type, so the encoding comes only from a mark, a
    // declaration or the UTF-8 default.
    for (const auto& c : cases) EXPECT_FALSE(ParseUpdateFeed(c.body).has_value()) << c.what;
    ASSERT_TRUE(ParseUpdateFeed(good).has_value());
}

// Only the first Vers and the first Infos are read. The second Vers, which has DateTime and url,
// is ignored, so both stay empty. The first Infos has no TimeLine, so the one on the later Infos
// is never taken.
TEST(UpdateFeedTest, ReadsOnlyTheFirstVersAndInfosUnderTheRoot) {
    const std::optional<UpdateFeed> feed = ParseUpdateFeed(
        "<WnlInfo><Vers vernum=\"1\"/><Vers vernum=\"2\" DateTime=\"d\" url=\"u\"/>"
        "<Infos><A title=\"a\" url=\"u\"><Deep title=\"deep\" url=\"u\"/></A><A title=\"again\"/></Infos>"
        "<Infos TimeLine=\"5\"><B title=\"b\" url=\"u\"/></Infos></WnlInfo>");
    ASSERT_TRUE(feed.has_value());
    EXPECT_EQ(feed->vernum, QStringLiteral("1"));
    EXPECT_FALSE(feed->releaseTime.has_value());
    EXPECT_FALSE(feed->downloadUrl.has_value());
    EXPECT_FALSE(feed->timeLine.has_value());
    // Children that share a name are lines of their own; grandchildren are not lines.
    ASSERT_EQ(feed->newsItems.size(), 2u);
    EXPECT_EQ(feed->newsItems[0].title, QStringLiteral("a"));
    EXPECT_EQ(feed->newsItems[1].title, QStringLiteral("again"));

    // A document with another root is still a valid feed, but nothing under it is read.
    const std::optional<UpdateFeed> otherRoot =
        ParseUpdateFeed("<Feed><Vers vernum=\"1\"/><Infos TimeLine=\"5\"><A title=\"a\" url=\"u\"/></Infos></Feed>");
    ASSERT_TRUE(otherRoot.has_value());
    EXPECT_FALSE(otherRoot->vernum.has_value());
    EXPECT_FALSE(otherRoot->timeLine.has_value());
    EXPECT_TRUE(otherRoot->newsItems.empty());
}

// The number of children is not capped: 5000 short lines stay under the byte cap and are all read,
// in order.
TEST(UpdateFeedTest, ThousandsOfChildrenAreAllRead) {
    QByteArray body = "<WnlInfo><Infos TimeLine=\"7\">";
    for (int i = 0; i < 5000; ++i) body += "<Line title=\"t" + QByteArray::number(i) + "\" url=\"http://a.example/\"/>";
    body += "</Infos></WnlInfo>";
    const std::optional<UpdateFeed> feed = ParseUpdateFeed(body);
    ASSERT_TRUE(feed.has_value());
    ASSERT_EQ(feed->newsItems.size(), 5000u);
    EXPECT_EQ(feed->newsItems.back().title, QStringLiteral("t4999"));
}

// A stamp is signed 64-bit decimal text. A leading minus is accepted; overflow, a dash inside the
// text, hexadecimal, letters and empty text all give 0. 9223372036854775807 is the largest qint64,
// and adding one to it already gives 0.
TEST(UpdateFeedTest, BatchStampIsADecimal64BitNumberOrZero) {
    const struct {
        const char* timeLine;
        qint64 stamp;
    } cases[] = {
        {"20141008093000", 20141008093000},
        {"9223372036854775807", 9223372036854775807},
        {"9223372036854775808", 0},
        {"99999999999999999999999", 0},
        {"-3", -3},
        {"2014-10-08", 0},
        {"abc", 0},
        {"0x10", 0},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(BatchStamp(QString::fromLatin1(c.timeLine)), c.stamp) << c.timeLine;
}

}  // namespace
}  // namespace lumeo
