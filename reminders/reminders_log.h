#pragma once
// The reminders' log category, lumeo.reminders: reminders that could not be stored or marked as told.

#include <QLoggingCategory>

namespace lumeo {

Q_DECLARE_LOGGING_CATEGORY(lcReminders)

}  // namespace lumeo
