#include "desk/desk_log.h"

namespace lumeo {

Q_LOGGING_CATEGORY(lcDesk, "lumeo.desk")

}  // namespace lumeo
