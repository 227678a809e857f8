/*
 * Builds the weather provider's page addresses from a configured server address and decodes a
 * fetched page body into a UTF-8 std::string.
 */
#include "weather/provider_pages.h"

#include <QStringEncoder>

#include "platform/fetched_text.h"
#include "weather/weather_page.h"

namespace lumeo {
namespace {

constexpr char kQueryCharset[] = "GBK";  // the city in the query

QByteArray ServerBase(const QString& server) {
    QByteArray base = QUrl(server.trimmed()).toEncoded();
    while (base.endsWith('/')) base.chop(1);
    return base;
}

QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QUrl CityPageUrl(const QString& server) {
    return QUrl::fromEncoded(ServerBase(server) + Bytes(kCityPagePath));
}

QUrl ForecastPageUrl(const QString& server, const QString& city) {
    QStringEncoder toGbk(kQueryCharset);
    // The city is sent as GBK bytes, which are then percent-encoded as one piece of the query.
    const QByteArray cityBytes = toGbk(city);
    return QUrl::fromEncoded(ServerBase(server) + Bytes(kForecastPagePath) + cityBytes.toPercentEncoding() +
                             Bytes(kForecastPageTail));
}

std::string PageText(const QByteArray& body, const QByteArray& contentType) {
    QStringDecoder decoder = FetchedTextDecoder(body, contentType, FetchedFormat::Html, kGbkFamilyCharset);
    // When the detected decoder cannot be used, the page is decoded with kGbkFamilyCharset
    // instead.
    if (!decoder.isValid()) decoder = QStringDecoder(kGbkFamilyCharset);
    const QString text = decoder(body);
    return text.toStdString();
}

}  // namespace lumeo
