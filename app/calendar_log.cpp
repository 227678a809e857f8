/*
 * Defines the calendar logging category that the header declares for the calendar files.
 */
#include "app/calendar_log.h"

namespace lumeo {

Q_LOGGING_CATEGORY(lcCalendar, "lumeo.calendar")

}  // namespace lumeo
