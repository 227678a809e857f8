#include "weather/provider_pages.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "weather/page_charset.h"
#include "weather/weather_page.h"

namespace lumeo {
namespace {

constexpr char kPageCharset[] = "GBK";  // pages that name no charset, and the city in the query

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
    QStringEncoder toGbk(kPageCharset);
    const QByteArray cityBytes = toGbk(city);
    return QUrl::fromEncoded(ServerBase(server) + Bytes(kForecastPagePath) + cityBytes.toPercentEncoding() +
                             Bytes(kForecastPageTail));
}

std::string PageText(const QByteArray& body, const QByteArray& contentType) {
    const std::string named =
        DeclaredCharset(std::string_view(contentType.constData(), static_cast<std::size_t>(contentType.size())),
                        std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    QStringDecoder decoder(named.empty() ? kPageCharset : named.c_str());
    if (!decoder.isValid()) decoder = QStringDecoder(kPageCharset);
    const QString text = decoder(body);
    return text.toStdString();
}

}  // namespace lumeo
