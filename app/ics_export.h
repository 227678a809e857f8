#pragma once
// The calendar export as a job: the iCalendar text of the chosen years and
// kinds, written through a temporary file in the target's folder that is
// renamed into place, so that a failed write leaves no half file behind. A
// choice without any event writes nothing: a calendar file needs one. A
// target that is no regular file (a FIFO, a device) is refused, and a failure
// is said in words (a full disk: 磁盘空间不足).

#include <QString>
#include <QTimeZone>
#include <string>
#include <vector>

#include "calendar/calendar_export.h"
#include "platform/file_replace.h"

namespace lumeo {

struct IcsExportJob {
    QString path;  // the target file
    YearSpan years;
    ExportKinds kinds;
    HolidayCalendar holidays;  // a copy: the job runs off the UI thread
    DateTime stampUtc = 0;
    QTimeZone zone = QTimeZone::systemTimeZone();  // the user's clock, for the terms' descriptions
    std::vector<Reminder> reminders;               // a copy too
};

struct IcsExportOutcome {
    bool written = false;
    bool nothingToWrite = false;  // the choice holds no event: no file was written
    QString path;
    std::size_t events = 0;
    ExportKinds emptyKinds;  // chosen kinds without an event in the years
    QString missingNote;     // the years without holiday data, when 休 or 班 was chosen
    QString error;           // why the file could not be written, in words
};

IcsExportOutcome RunIcsExport(const IcsExportJob& job);

class Clock;
// The clock's now on the UTC clock: the DTSTAMP of a file written now.
DateTime StampOf(const Clock& clock);

// Writes a calendar file whole or not at all: through a temporary file beside
// it, renamed into place (a reader never sees half a file); a target that is
// no regular file is left alone. Answers why it failed, in words (a full
// disk: 磁盘空间不足), empty on success.
QString WriteCalendarFile(const QString& path, const std::string& text);

// Why a write failed, in words for the tip: "磁盘空间不足" for ENOSPC and the like.
QString WriteFailureText(const FileReplaceResult& result);

// The tip that reports the outcome.
QString IcsExportReport(const IcsExportOutcome& outcome);

// The file name the save dialog suggests, in the given folder.
QString SuggestedIcsPath(const QString& folder, YearSpan years);

}  // namespace lumeo
