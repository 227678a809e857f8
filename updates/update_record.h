#pragma once
// The update record: what the last checks found and the message window shows.
// It lives in the application object and only the UI thread reads or writes
// it; a check hands its findings over as a value (UpdateCheckResult).

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace lumeo {

struct VersionNotice {
    QString currentVersion;  // the program's file version
    QString serverVersion;   // the feed's vernum
    QString releaseTime;     // the feed's DateTime, shown unchanged
    QString downloadUrl;     // the feed's url
    int versionHandled = 0;  // 1 once the notice was closed in this run
};

struct UpdateRecord {
    int hasNewVersion = 0;  // 1 while an update notice waits or is on screen
    VersionNotice notice;
    QByteArray newsHtml;   // the news lines as one HTML text (UTF-8)
    qint64 newsStamp = 0;  // the batch's TimeLine; 0 when no batch waits
};

}  // namespace lumeo
