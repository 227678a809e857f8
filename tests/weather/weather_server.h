#pragma once
// A weather provider on 127.0.0.1 for the tests: the city page and the
// forecast page of 安庆 in GBK with every marker, a day and a night picture
// of different sizes, and the means to swap any of them for a hostile answer.

#include <QBuffer>
#include <QImage>
#include <QStringEncoder>

#include "tests/support/local_http_server.h"

namespace lumeo::test_support {

inline constexpr QSize kDayPictureSize{40, 30};
inline constexpr QSize kNightPictureSize{30, 30};
// The forecast page of 安庆: the city's GBK bytes, percent-encoded.
inline constexpr char kForecastTarget[] = "/search.php?city=%B0%B2%C7%EC&dpc=1";
inline constexpr char kCityTarget[] = "/iframe_weather.php?type=w";

inline QByteArray Png(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray Gbk(const QString& text) {
    QStringEncoder toGbk("GBK");
    return toGbk(text);
}

class WeatherServer : public LocalHttpServer {
  public:
    WeatherServer() {
        ServePage(kCityTarget, Gbk(Page()));
        ServePage(kForecastTarget, Gbk(Page()));
        Serve("/d00.png", {200, Png(kDayPictureSize, Qt::yellow), {{"Content-Type", "image/png"}}});
        Serve("/n01.png", {200, Png(kNightPictureSize, Qt::darkBlue), {{"Content-Type", "image/png"}}});
    }

    // A page of the provider; its pictures live on this server.
    QString Page() const {
        return QStringLiteral(
                   "<html><head><title>天气</title></head><body>\r\n"
                   "<div class=\"tab_hd clearfix\"><h3>安庆 今天<span>10月2日</span></h3></div>\r\n"
                   "<div class=\"day\"><img src=\"%1/d00.png\" />\r\n<p>晴</p>\r\n<p>25℃</p>\r\n"
                   "<div class=\"night\"><img src=\"%1/n01.png\" />\r\n<p>多云</p>\r\n\r\n<p>18℃</p>\r\n"
                   "<ul class=\"m_right\"><li>明天</li></ul></body></html>")
            .arg(BaseUrl());
    }

    void ServePage(const QByteArray& target, const QByteArray& body, const QByteArray& contentType = "text/html") {
        Serve(target, {200, body, {{"Content-Type", contentType}}});
    }
};

}  // namespace lumeo::test_support
