#pragma once
// The update check's log category, lumeo.updates: checks that found nothing for a failure, with its cause.

#include <QLoggingCategory>

namespace lumeo {

Q_DECLARE_LOGGING_CATEGORY(lcUpdates)

}  // namespace lumeo
