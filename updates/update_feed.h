#pragma once
// Reads the update feed "wnl.xml": the server's version under "WnlInfo/Vers"
// and the batch of news lines under "WnlInfo/Infos". The feed is decoded by
// the encoding it declares (GBK family or any Unicode form); a document that
// is not well formed, too large, wrongly encoded or carries a document type
// (and with it entity declarations) is refused as a whole.

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace lumeo {

inline constexpr qint64 kFeedByteCap = 1024 * 1024;

// One child of "WnlInfo/Infos": a news line when it has both attributes.
struct FeedNewsItem {
    QString elementName;
    std::optional<QString> title;
    std::optional<QString> url;
};

// Each attribute is absent (nullopt) when the feed does not carry it.
struct UpdateFeed {
    std::optional<QString> vernum;        // "WnlInfo/Vers" vernum
    std::optional<QString> releaseTime;   // "WnlInfo/Vers" DateTime
    std::optional<QString> downloadUrl;   // "WnlInfo/Vers" url
    std::optional<QString> timeLine;      // "WnlInfo/Infos" TimeLine
    std::vector<FeedNewsItem> newsItems;  // the children of "WnlInfo/Infos", in document order
};

// `contentType` is the HTTP Content-Type; its charset counts only when the
// document declares no encoding of its own. nullopt when the feed is refused.
std::optional<UpdateFeed> ParseUpdateFeed(QByteArrayView body, QByteArrayView contentType = {});

// The batch stamp of a TimeLine text: a decimal 64-bit number, or 0 for
// anything else (also for a number past the 64-bit range).
qint64 BatchStamp(const QString& timeLine);

}  // namespace lumeo
