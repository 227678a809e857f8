#pragma once
// The desk page's log category, "lumeo.desk": what a desktop scan could not
// read and which store writes failed. Turned on and off like every category,
// with QT_LOGGING_RULES (e.g. "lumeo.desk.info=true").

#include <QLoggingCategory>

namespace lumeo {

Q_DECLARE_LOGGING_CATEGORY(lcDesk)

}  // namespace lumeo
