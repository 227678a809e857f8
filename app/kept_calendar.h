#pragma once
// The kept calendar file: one .ics at a path the user chose, holding this year
// and the next of the export's default kinds, with the holidays of
// data/holidays.txt as it reads now. The job composes the file and replaces
// the old one whole, and only when its events differ (a new year, changed
// holidays, a program that computes or names something otherwise), so that a
// calendar program subscribed to it sees changes, removals included, and
// nothing else. Every event keeps its UID from one version to the next.

#include <QString>
#include <QTimeZone>

#include "calendar/calendar_export.h"

namespace lumeo {

struct KeptCalendarJob {
    QString target;        // the kept file
    QString holidaysPath;  // data/holidays.txt, read afresh by each run
    int thisYear = 0;
    DateTime stampUtc = 0;
    QTimeZone zone = QTimeZone::systemTimeZone();  // the user's clock, for the terms' descriptions
};

struct KeptCalendarOutcome {
    enum class Result { Unchanged, Written, Failed };
    Result result = Result::Failed;
    QString target;
    YearSpan years;
    std::size_t events = 0;
    QString error;  // why the file could not be written
};

KeptCalendarOutcome UpdateKeptCalendar(const KeptCalendarJob& job);

// The tip after the user chose the file: "日历文件 X 已是最新（2026-2027 年）" and the like.
QString KeptCalendarReport(const KeptCalendarOutcome& outcome);

}  // namespace lumeo
