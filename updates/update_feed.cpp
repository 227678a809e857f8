/*
 * Decodes the fetched bytes and walks them once with QXmlStreamReader, filling an UpdateFeed from
 * the first Vers and first Infos under the root. A decode error, document type, entity reference
 * or XML error refuses the whole feed. BatchStamp turns the Infos TimeLine text into the number
 * stored per batch.
 */
#include "updates/update_feed.h"

#include <QXmlStreamReader>

#include "platform/fetched_text.h"

namespace lumeo {
namespace {

// Keeps absent apart from empty: a missing attribute gives nullopt, while title="" gives an empty
// string.
std::optional<QString> Attribute(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
    if (!attributes.hasAttribute(name)) return std::nullopt;
    return attributes.value(name).toString();
}

}  // namespace

std::optional<UpdateFeed> ParseUpdateFeed(QByteArrayView body, QByteArrayView contentType) {
    // Checked before decoding, so an oversized body costs no decode work.
    if (body.size() > kFeedByteCap) return std::nullopt;
    // Stateless, so that a sequence cut off at the end counts as an error.
    QStringDecoder decoder = FetchedTextDecoder(body, contentType, FetchedFormat::Xml, "UTF-8",
                                                QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) return std::nullopt;
    const QString text = decoder.decode(body);
    if (decoder.hasError()) return std::nullopt;

    // Paths are matched by depth: the root "WnlInfo" at 1, the first "Vers" and
    // the first "Infos" at 2, the news lines at 3 inside that "Infos".
    UpdateFeed feed;
    QXmlStreamReader reader(text);
    int depth = 0;
    bool feedRoot = false;
    bool sawVers = false;
    bool sawInfos = false;
    bool inInfos = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                return std::nullopt;  // no document types, no entities of the feed's own
            case QXmlStreamReader::StartElement: {
                // Depth rises before the name tests and falls after the end test, so the root is
                // at 1.
                ++depth;
                const QStringView name = reader.name();
                if (depth == 1) {
                    feedRoot = name == u"WnlInfo";
                } else if (depth == 2 && feedRoot && name == u"Vers" && !sawVers) {
                    sawVers = true;
                    const QXmlStreamAttributes attributes = reader.attributes();
                    feed.vernum = Attribute(attributes, QLatin1StringView("vernum"));
                    feed.releaseTime = Attribute(attributes, QLatin1StringView("DateTime"));
                    feed.downloadUrl = Attribute(attributes, QLatin1StringView("url"));
                } else if (depth == 2 && feedRoot && name == u"Infos" && !sawInfos) {
                    sawInfos = inInfos = true;
                    feed.timeLine = Attribute(reader.attributes(), QLatin1StringView("TimeLine"));
                } else if (depth == 3 && inInfos) {
                    const QXmlStreamAttributes attributes = reader.attributes();
                    feed.newsItems.push_back({name.toString(), Attribute(attributes, QLatin1StringView("title")),
                                              Attribute(attributes, QLatin1StringView("url"))});
                }
                break;
            }
            case QXmlStreamReader::EndElement:
                // Any depth-2 end closes the Infos section, and sawInfos keeps a later Infos from
                // reopening it.
                if (depth == 2) inInfos = false;
                --depth;
                break;
            default:
                break;
        }
    }
    // A premature end or malformed markup discards everything read so far.
    if (reader.hasError()) return std::nullopt;
    return feed;
}

qint64 BatchStamp(const QString& timeLine) {
    bool ok = false;
    const qint64 stamp = timeLine.toLongLong(&ok);
    // Example: "12345" gives 12345, while "12a" and an empty text give 0.
    return ok ? stamp : 0;
}

}  // namespace lumeo
