// The version compare and the HTML of the message window, with hostile feed
// texts that must stay text and addresses that must not become links.
#include "updates/update_texts.h"

#include <gtest/gtest.h>

namespace lumeo {
namespace {

// Building blocks of the expected table: each line is one row with the tray mark in the first cell
// and the link in the second.
const QString kMark = QStringLiteral("<img src=\"qrc:/pictures/tray_icon.png\" width=16 height=16>");
const QString kStart = QStringLiteral("<table cellspacing=0 cellpadding=3>");
const QString kRow = QStringLiteral("<tr><td valign=middle>") + kMark + QStringLiteral("</td><td valign=middle>");
const QString kRowEnd = QStringLiteral("</td></tr>");
const QString kEnd = QStringLiteral("</table>");

// Fixes the element name to "L", because only the title and the url affect the HTML.
FeedNewsItem Item(std::optional<QString> title, std::optional<QString> url) {
    return {QStringLiteral("L"), std::move(title), std::move(url)};
}

// Versions must match exactly apart from letter case. A trailing space makes them differ, two
// empty strings match, and empty against non-empty differs.
TEST(UpdateTextsTest, VersionsCompareWithoutLetterCase) {
    EXPECT_TRUE(SameVersion(QStringLiteral("8.1.0 Beta"), QStringLiteral("8.1.0 bETA")));
    EXPECT_TRUE(SameVersion(QString(), QString()));
    EXPECT_FALSE(SameVersion(QStringLiteral("8.1.0"), QStringLiteral("8.1.1")));
    EXPECT_FALSE(SameVersion(QStringLiteral("8.1.0"), QStringLiteral("8.1.0 ")));
    EXPECT_FALSE(SameVersion(QString(), QStringLiteral("8.1.0")));
}

TEST(UpdateTextsTest, NewsLinesKeepOrderAndLeaveOutChildrenWithoutBothAttributes) {
    const std::vector<FeedNewsItem> items{
        Item(QStringLiteral("第一条"), QStringLiteral("https://a.example/1")),
        Item(QStringLiteral("没有地址"), std::nullopt),
        Item(std::nullopt, QStringLiteral("https://a.example/x")),
        Item(QStringLiteral("第二条"), QStringLiteral("http://a.example/2")),
    };
    // Children missing the title or the url are skipped, and the others keep their order.
    EXPECT_EQ(NewsLinesHtml(items),
              kStart + kRow + QStringLiteral("<a href=\"https://a.example/1\" target=\"_blank\">第一条</a>") + kRowEnd +
                  kRow + QStringLiteral("<a href=\"http://a.example/2\" target=\"_blank\">第二条</a>") + kRowEnd +
                  kEnd);
    // When no line is left, the result is an empty string, not an empty table.
    EXPECT_TRUE(NewsLinesHtml({Item(QStringLiteral("t"), std::nullopt)}).isEmpty());
    EXPECT_TRUE(NewsLinesHtml({}).isEmpty());
}

// Titles are always HTML-escaped. A url that is not http or https with a host gives the bare title
// with no link. Quote and angle characters inside a url are percent-encoded, and an ampersand in a
// title becomes &amp;.
TEST(UpdateTextsTest, HostileTitlesStayTextAndOnlyWebAddressesBecomeLinks) {
    const struct {
        const char* title;
        const char* url;
        const char* line;  // the title's cell
    } cases[] = {
        {"<img src=x onerror=alert(1)>", "https://a.example/",
         "<a href=\"https://a.example/\" target=\"_blank\">&lt;img src=x onerror=alert(1)&gt;</a>"},
        {"</a><a href=\"file:///etc/passwd\">x", "https://a.example/",
         "<a href=\"https://a.example/\" target=\"_blank\">&lt;/a&gt;&lt;a href=&quot;file:///etc/passwd&quot;&gt;x"
         "</a>"},
        {"local file", "file:///etc/passwd", "local file"},
        {"script", "javascript:alert(1)", "script"},
        {"no host", "http://", "no host"},
        {"relative", "news/1.html", "relative"},
        {"a & b", "https://a.example/?q=\"><script>",
         "<a href=\"https://a.example/?q=%22%3E%3Cscript%3E\" target=\"_blank\">a &amp; b</a>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NewsLinesHtml({Item(QString::fromUtf8(c.title), QString::fromUtf8(c.url))}),
                  kStart + kRow + QString::fromUtf8(c.line) + kRowEnd + kEnd)
            << c.title;
    }
}

// The exact template, including its runs of spaces, which form part of the notice's layout.
TEST(UpdateTextsTest, UpdateNoticeWritesTheVersionsTimeAndDownloadLink) {
    const VersionNotice notice{QStringLiteral("8.1.0"), QStringLiteral("8.2.0"), QStringLiteral("2014-10-08"),
                               QStringLiteral("https://lumeo.example.org/download/"), 0};
    EXPECT_EQ(
        UpdateNoticeHtml(notice),
        QStringLiteral("<br /><br /><font size=16>  亲爱的Lumeo用户：</font><br /><br />    您好！<br /><br />"
                       "    您当前版本为Ver：8.1.0<br /><br />    服务器版本为Ver：<b>8.2.0</b><br /><br />"
                       "    发布时间：2014-10-08<br /><br />           "
                       "<a href=\"https://lumeo.example.org/download/\" target=\"_blank\">点这里立即下载更新</a>"));
}

// Every feed text is escaped. A download address that is not a web address leaves the link text
// plain, so no anchor appears anywhere in the notice.
TEST(UpdateTextsTest, UpdateNoticeEscapesFeedTextsAndRefusesOtherSchemes) {
    const VersionNotice notice{QStringLiteral("8.1.0"), QStringLiteral("<b onmouseover=x>9</b>"),
                               QStringLiteral("</a><a href=\"file:///etc/passwd\">"),
                               QStringLiteral("file:///etc/passwd"), 0};
    const QString html = UpdateNoticeHtml(notice);
    EXPECT_TRUE(html.contains(QStringLiteral("<b>&lt;b onmouseover=x&gt;9&lt;/b&gt;</b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;/a&gt;&lt;a href=&quot;file:///etc/passwd&quot;&gt;")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("           点这里立即下载更新")));
    EXPECT_FALSE(html.contains(QStringLiteral("<a ")));
}

}  // namespace
}  // namespace lumeo
