#pragma once
// The calendar export as a job: the iCalendar text of the chosen years and
// kinds, written through a temporary file in the target's folder that is
// renamed into place, so that a failed write leaves no half file behind. A
// target that is no regular file (a FIFO, a device) is refused, and a failure
// is said in words (a full disk: 磁盘空间不足).

#include <QString>

#include "calendar/calendar_export.h"
#include "platform/file_replace.h"

namespace lumeo {

struct IcsExportJob {
    QString path;  // the target file
    YearSpan years;
    ExportKinds kinds;
    HolidayCalendar holidays;  // a copy: the job runs off the UI thread
    DateTime stampUtc = 0;
};

struct IcsExportOutcome {
    bool written = false;
    QString path;
    std::size_t events = 0;
    QString error;  // why the file could not be written, in words
};

IcsExportOutcome RunIcsExport(const IcsExportJob& job);

// Why a write failed, in words for the tip: "磁盘空间不足" for ENOSPC and the like.
QString WriteFailureText(const FileReplaceResult& result);

// The tip that reports the outcome.
QString IcsExportReport(const IcsExportOutcome& outcome);

// The file name the save dialog suggests, in the given folder.
QString SuggestedIcsPath(const QString& folder, YearSpan years);

}  // namespace lumeo
