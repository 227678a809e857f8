// Fuzz entry for the update feed reader and the message texts made from it.
// Besides not crashing: the only markup in the composed HTML is the window's
// own (the news lines' table, line marks, links, line breaks, the notice's
// font and bold), every link goes to a web address, and each news line with a
// title and a url gives exactly one table row.

#include <QRegularExpression>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "updates/update_feed.h"
#include "updates/update_texts.h"

namespace {

// Every tag of `html` is one the window writes itself.
bool OnlyOwnMarkup(const QString& html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression own(QStringLiteral(
        R"(^(<img src="qrc:/pictures/tray_icon\.png" width=16 height=16>|<a href="https?://[^"<>]+" target="_blank">|)"
        R"(</a>|<br />|<font size=16>|</font>|<b>|</b>|<table cellspacing=0 cellpadding=3>|</table>|<tr>|</tr>|)"
        R"(<td valign=middle>|</td>)$)"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        if (!own.match(it.next().captured()).hasMatch()) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const std::optional<lumeo::UpdateFeed> feed = lumeo::ParseUpdateFeed(bytes);
    if (!feed) return 0;
    const QString lines = lumeo::NewsLinesHtml(feed->newsItems);
    const auto lineCount = std::count_if(feed->newsItems.begin(), feed->newsItems.end(),
                                         [](const lumeo::FeedNewsItem& item) { return item.title && item.url; });
    if (lines.count(QStringLiteral("<tr>")) != lineCount) std::abort();
    if (!OnlyOwnMarkup(lines)) std::abort();
    const lumeo::VersionNotice notice{QStringLiteral("8.1.0"), feed->vernum.value_or(QString()),
                                      feed->releaseTime.value_or(QString()), feed->downloadUrl.value_or(QString()), 0};
    if (!OnlyOwnMarkup(lumeo::UpdateNoticeHtml(notice))) std::abort();
    if (feed->timeLine) lumeo::BatchStamp(*feed->timeLine);
    return 0;
}
