#include "updates/updates_log.h"

namespace lumeo {

Q_LOGGING_CATEGORY(lcUpdates, "lumeo.updates")

}  // namespace lumeo
