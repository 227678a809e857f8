#include "updates/update_feed.h"

#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <array>

namespace lumeo {
namespace {

// The labels of the GBK family, read with GB18030 (their superset) as
// browsers do: a feed labelled gb2312 often holds GBK characters.
constexpr std::array<QLatin1StringView, 6> kGbkLabels{
    QLatin1StringView("gb2312"),   QLatin1StringView("gbk"),         QLatin1StringView("x-gbk"),
    QLatin1StringView("csgb2312"), QLatin1StringView("windows-936"), QLatin1StringView("cp936"),
};

// The encoding named by the XML declaration, or an empty text.
QString DeclaredEncoding(QByteArrayView body) {
    static const QRegularExpression declaration(
        QStringLiteral(R"(^<\?xml\s[^>]*?\bencoding\s*=\s*(["'])([A-Za-z][A-Za-z0-9._-]*)\1)"));
    const QString head = QString::fromLatin1(body.first(std::min<qsizetype>(body.size(), 256)));
    return declaration.match(head).captured(2);
}

// The charset parameter of a Content-Type header, or an empty text.
QString HeaderCharset(QByteArrayView contentType) {
    static const QRegularExpression charset(QStringLiteral(R"(;\s*charset\s*=\s*"?([A-Za-z0-9._:-]+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    return charset.match(QString::fromLatin1(contentType)).captured(1);
}

// The decoder for the feed: a byte-order mark or UTF-16/32 layout first, then
// the declared encoding, then the header's charset, else UTF-8. Stateless, so
// that a sequence cut off at the end counts as an error.
QStringDecoder FeedDecoder(QByteArrayView body, QByteArrayView contentType) {
    constexpr auto kFlags = QStringConverter::Flag::Stateless;
    if (const auto detected = QStringConverter::encodingForData(body, u'<')) return QStringDecoder(*detected, kFlags);
    QString label = DeclaredEncoding(body);
    if (label.isEmpty()) label = HeaderCharset(contentType);
    if (label.isEmpty()) return QStringDecoder(QStringConverter::Utf8, kFlags);
    for (const QLatin1StringView gbk : kGbkLabels) {
        if (label.compare(gbk, Qt::CaseInsensitive) == 0) label = QStringLiteral("GB18030");
    }
    return QStringDecoder(label.toLatin1().constData(), kFlags);
}

std::optional<QString> Attribute(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
    if (!attributes.hasAttribute(name)) return std::nullopt;
    return attributes.value(name).toString();
}

}  // namespace

std::optional<UpdateFeed> ParseUpdateFeed(QByteArrayView body, QByteArrayView contentType) {
    if (body.size() > kFeedByteCap) return std::nullopt;
    QStringDecoder decoder = FeedDecoder(body, contentType);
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
                if (depth == 2) inInfos = false;
                --depth;
                break;
            default:
                break;
        }
    }
    if (reader.hasError()) return std::nullopt;
    return feed;
}

qint64 BatchStamp(const QString& timeLine) {
    bool ok = false;
    const qint64 stamp = timeLine.toLongLong(&ok);
    return ok ? stamp : 0;
}

}  // namespace lumeo
