#pragma once
// The notes' log category, lumeo.notes: notes that could not be stored, marked as shown or deleted.

#include <QLoggingCategory>

namespace lumeo {

Q_DECLARE_LOGGING_CATEGORY(lcNotes)

}  // namespace lumeo
