#pragma once

#include <QString>

namespace lumeo {

// The directory that holds data/ and the lock file: the executable's own
// directory, or, for an installed program (its directory is not writable, or
// the desktop entry sits at ../share/applications beside it), the per-user
// application data directory.
QString ResolveRunDirectory(const QString& executableDirectory);

}  // namespace lumeo
