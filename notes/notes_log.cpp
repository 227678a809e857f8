/*
 * Defines the lumeo.notes logging category that the notes' warnings use.
 */
#include "notes/notes_log.h"

namespace lumeo {

Q_LOGGING_CATEGORY(lcNotes, "lumeo.notes")

}  // namespace lumeo
