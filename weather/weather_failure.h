#pragma once
// Why a weather run failed, in a few words, and the tip that says it over the
// last good weather: "天气更新失败：未联网 · 上次更新 08:30".

#include <QString>

#include "calendar/date_time.h"
#include "platform/http_get.h"

namespace lumeo {

inline constexpr char kOfflineReason[] = "未联网";
inline constexpr char kNoAnswerReason[] = "天气服务没有回应";
inline constexpr char kBadAnswerReason[] = "天气数据无法读取";
inline constexpr char kCityNotFoundReason[] = "未找到城市";
inline constexpr char kNoGeocodingReason[] = "未设置城市查询地址";
inline constexpr char kNoModuleReason[] = "网络模块缺失或已损坏";
// The picture beside 未找到城市: no weather (the theme's, else the built-in alert sign).
inline constexpr char kNoWeatherIcon[] = "weather-none-available";
// The weather is off: no provider and no forecast address is set.
inline constexpr char kNoSourceReason[] = "天气已关闭：未设置天气服务地址";
// The log's words for a run that found the machine offline.
inline constexpr char kOfflineText[] = "the system reports no network connection";

// Why a fetch brought nothing: the network module could not be used, or no answer came.
QString FetchFailureReason(const HttpResponse& response);

// "天气更新失败：{reason}", then " · 上次更新 HH:mm" when weather was shown before (`lastUpdate` not 0).
QString WeatherFailureTip(const QString& reason, DateTime lastUpdate);

}  // namespace lumeo
