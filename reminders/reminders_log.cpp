#include "reminders/reminders_log.h"

namespace lumeo {

Q_LOGGING_CATEGORY(lcReminders, "lumeo.reminders")

}  // namespace lumeo
