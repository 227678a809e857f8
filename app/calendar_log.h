#pragma once
// The calendar files' log category, lumeo.calendar: the export and the kept calendar file, written or not.

#include <QLoggingCategory>

namespace lumeo {

Q_DECLARE_LOGGING_CATEGORY(lcCalendar)

}  // namespace lumeo
