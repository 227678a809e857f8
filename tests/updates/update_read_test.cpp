// What one check makes of a read feed, and how its result lies over the
// update record on the UI thread.
#include <gtest/gtest.h>

#include "updates/update_check.h"

namespace lumeo {
namespace {

// The version the running program reports; each notice compares the feed against it.
const QString kFileVersion = QStringLiteral("8.1.0");

// Fills all three Vers attributes and leaves the news empty, so only the notice path is exercised.
UpdateFeed NewVersionFeed() {
    UpdateFeed feed;
    feed.vernum = QStringLiteral("8.2.0");
    feed.releaseTime = QStringLiteral("2014-10-08");
    feed.downloadUrl = QStringLiteral("https://a.example/download");
    return feed;
}

// One line with both a title and a url under the given TimeLine text.
UpdateFeed NewsFeed(const char* timeLine) {
    UpdateFeed feed;
    feed.timeLine = QString::fromLatin1(timeLine);
    feed.newsItems = {{QStringLiteral("A"), QStringLiteral("标题"), QStringLiteral("https://a.example/1")}};
    return feed;
}

// A seen lookup that reports every stamp as never seen. A nonzero answer, as in the lambda below,
// counts the stamp as seen.
int NeverSeen(qint64) {
    return 0;
}

// A notice needs a vernum that differs from the file version, a DateTime and a url, and the
// handled flag must be false. Every case, with or without a notice, still asks for the next check
// after kNextCheckMs.
TEST(UpdateReadTest, VersionNoticeNeedsADifferentVersionWithTimeAndAddress) {
    const struct {
        const char* what;
        void (*change)(UpdateFeed&);
        bool versionHandled;
        bool notice;
    } cases[] = {
        {"new version", [](UpdateFeed&) {}, false, true},
        {"same version", [](UpdateFeed& f) { f.vernum = QStringLiteral("8.1.0"); }, false, false},
        {"no vernum", [](UpdateFeed& f) { f.vernum.reset(); }, false, false},
        {"no DateTime", [](UpdateFeed& f) { f.releaseTime.reset(); }, false, false},
        {"no url", [](UpdateFeed& f) { f.downloadUrl.reset(); }, false, false},
        {"already handled", [](UpdateFeed&) {}, true, false},
    };
    for (const auto& c : cases) {
        UpdateFeed feed = NewVersionFeed();
        c.change(feed);
        const UpdateCheckResult result = ReadUpdateFeed(feed, kFileVersion, c.versionHandled, NeverSeen);
        EXPECT_EQ(result.hasNewVersion, c.notice) << c.what;
        EXPECT_EQ(result.nextCheckMs, kNextCheckMs) << c.what;
    }
    const UpdateCheckResult result = ReadUpdateFeed(NewVersionFeed(), kFileVersion, false, NeverSeen);
    EXPECT_EQ(result.notice.currentVersion, kFileVersion);
    EXPECT_EQ(result.notice.serverVersion, QStringLiteral("8.2.0"));
    EXPECT_EQ(result.notice.releaseTime, QStringLiteral("2014-10-08"));
    EXPECT_EQ(result.notice.downloadUrl, QStringLiteral("https://a.example/download"));
}

TEST(UpdateReadTest, VersionsDifferingOnlyInCaseGiveNoNotice) {
    UpdateFeed feed = NewVersionFeed();
    feed.vernum = QStringLiteral("V8.1.0-RC");
    EXPECT_FALSE(ReadUpdateFeed(feed, QStringLiteral("v8.1.0-rc"), false, NeverSeen).hasNewVersion);
}

TEST(UpdateReadTest, NewsBatchNeedsAnUnseenStampAndOneUsableLine) {
    // "20141008" parses to the stamp 20141008, which is not seen, so both the stamp and the lines
    // come back.
    const UpdateCheckResult fresh = ReadUpdateFeed(NewsFeed("20141008"), kFileVersion, false, NeverSeen);
    EXPECT_EQ(fresh.newsStamp, 20141008);
    EXPECT_FALSE(fresh.newsHtml.isEmpty());
    EXPECT_FALSE(fresh.hasNewVersion);

    qint64 asked = -1;
    // The lookup is handed the parsed stamp. Answering 1 marks the batch as seen, so the result
    // carries neither a stamp nor lines.
    const UpdateCheckResult seen = ReadUpdateFeed(NewsFeed("20141008"), kFileVersion, false, [&asked](qint64 stamp) {
        asked = stamp;
        return 1;
    });
    EXPECT_EQ(asked, 20141008);
    EXPECT_FALSE(seen.newsStamp.has_value());
    EXPECT_TRUE(seen.newsHtml.isEmpty());

    UpdateFeed noUrl = NewsFeed("5");
    noUrl.newsItems[0].url.reset();
    // A line without a url is not usable, so no batch is offered. Likewise, no TimeLine means no
    // stamp.
    EXPECT_FALSE(ReadUpdateFeed(noUrl, kFileVersion, false, NeverSeen).newsStamp.has_value());
    UpdateFeed noStamp = NewsFeed("5");
    noStamp.timeLine.reset();
    EXPECT_FALSE(ReadUpdateFeed(noStamp, kFileVersion, false, NeverSeen).newsStamp.has_value());
}

TEST(UpdateReadTest, NonNumericStampBuildsLinesButShowsNothing) {
    const UpdateCheckResult result = ReadUpdateFeed(NewsFeed("tomorrow"), kFileVersion, false, NeverSeen);
    // "tomorrow" parses to stamp 0. The lines are still built, but ApplyCheckResult reports
    // nothing to show and the stamp stays 0.
    EXPECT_EQ(result.newsStamp, 0);
    EXPECT_FALSE(result.newsHtml.isEmpty());
    UpdateRecord record;
    EXPECT_FALSE(ApplyCheckResult(result, record));
    EXPECT_EQ(record.newsStamp, 0);
}

TEST(UpdateReadTest, ResultLiesOverTheRecordAndKeepsTheHandledFlag) {
    UpdateRecord record;
    record.notice.versionHandled = 1;
    record.newsStamp = 11;
    record.newsHtml = "old";
    UpdateCheckResult nothing;
    // The result carries nothing, yet the return value is true because the record's batch 11 still
    // waits to be shown.
    EXPECT_TRUE(ApplyCheckResult(nothing, record));  // the waiting batch is still there
    EXPECT_EQ(record.newsHtml, QByteArray("old"));

    UpdateCheckResult found = ReadUpdateFeed(NewVersionFeed(), kFileVersion, false, NeverSeen);
    found.newsStamp = 12;
    found.newsHtml = "new";
    // A found result overwrites the notice fields and the batch, but the record's handled flag
    // stays 1.
    EXPECT_TRUE(ApplyCheckResult(found, record));
    EXPECT_EQ(record.hasNewVersion, 1);
    EXPECT_EQ(record.notice.serverVersion, QStringLiteral("8.2.0"));
    EXPECT_EQ(record.notice.versionHandled, 1);
    EXPECT_EQ(record.newsStamp, 12);
    EXPECT_EQ(record.newsHtml, QByteArray("new"));

    UpdateRecord empty;
    // Nothing in the result and nothing in the record gives false.
    EXPECT_FALSE(ApplyCheckResult(UpdateCheckResult{}, empty));
}

TEST(UpdateReadTest, FeedAddressIsTheBaseWithTheFeedName) {
    // FeedAddress appends "wnl.xml" to the base, and an empty base gives an empty URL.
    EXPECT_EQ(FeedAddress(QStringLiteral("https://u.example/lumeo/")),
              QUrl(QStringLiteral("https://u.example/lumeo/wnl.xml")));
    EXPECT_TRUE(FeedAddress(QString()).isEmpty());
}

}  // namespace
}  // namespace lumeo
