#pragma once
// The weather provider's two pages as addresses, and a fetched page as text.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <string>

namespace lumeo {

// `server` is the provider's address ("http://host[:port][/base]").
QUrl CityPageUrl(const QString& server);
// The city goes into the query as its GBK bytes, percent-encoded.
QUrl ForecastPageUrl(const QString& server, const QString& city);

// The page as UTF-8 text, decoded by its byte-order mark or the charset its
// header or a <meta> element names; by GB18030 (which reads GBK) when none is
// named or the named one is unknown. Invalid byte sequences become U+FFFD.
std::string PageText(const QByteArray& body, const QByteArray& contentType);

}  // namespace lumeo
