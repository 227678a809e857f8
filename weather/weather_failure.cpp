/*
 * Turns a failed fetch into a short reason and builds the failure tip, adding the last update's
 * time only when one exists.
 */
#include "weather/weather_failure.h"

namespace lumeo {

QString FetchFailureReason(const HttpResponse& response) {
    return QString::fromUtf8(response.moduleMissing ? kNoModuleReason : kNoAnswerReason);
}

QString WeatherFailureTip(const QString& reason, DateTime lastUpdate) {
    QString tip = QStringLiteral("天气更新失败：") + reason;
    if (lastUpdate != 0) {
        // Both fields are padded to two digits: 8 and 5 give 08:05.
        const DateTimeParts parts = SplitDateTime(lastUpdate);
        tip += QStringLiteral(" · 上次更新 %1:%2")
                   .arg(parts.hour, 2, 10, QLatin1Char('0'))
                   .arg(parts.minute, 2, 10, QLatin1Char('0'));
    }
    return tip;
}

}  // namespace lumeo
