#pragma once
// The database's log category, lumeo.store: a database file that could not be
// opened, in SQLite's words. The store itself has no Qt: the Qt code that opens
// one logs its failure here (a failed write is logged by the feature it
// belongs to, under the feature's category).

#include <QLoggingCategory>

namespace lumeo {

Q_DECLARE_LOGGING_CATEGORY(lcStore)

}  // namespace lumeo
