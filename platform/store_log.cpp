#include "platform/store_log.h"

namespace lumeo {

Q_LOGGING_CATEGORY(lcStore, "lumeo.store")

}  // namespace lumeo
