#pragma once
// The calendar export as a job: the iCalendar text of the chosen years and
// kinds, written through a temporary file in the target's folder that is
// renamed into place, so that a failed write leaves no half file behind.

#include <QString>
#include <vector>

#include "calendar/calendar_export.h"

namespace lumeo {

struct IcsExportJob {
    QString path;  // the target file
    YearSpan years;
    ExportKinds kinds;
    HolidayCalendar holidays;  // a copy: the job runs off the UI thread
    DateTime stampUtc = 0;
    std::vector<Reminder> reminders;  // a copy too
};

struct IcsExportOutcome {
    bool written = false;
    QString path;
    std::size_t events = 0;
    QString error;  // why the file could not be written
};

IcsExportOutcome RunIcsExport(const IcsExportJob& job);

// The tip that reports the outcome.
QString IcsExportReport(const IcsExportOutcome& outcome);

// The file name the save dialog suggests, in the given folder.
QString SuggestedIcsPath(const QString& folder, YearSpan years);

}  // namespace lumeo
