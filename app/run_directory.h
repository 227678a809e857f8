#pragma once

#include <QString>

namespace lumeo {

// The directory that holds data/ and the lock file: the executable's own
// directory, or, where that is not writable (an installed program), the
// per-user application data directory.
QString ResolveRunDirectory(const QString& executableDirectory);

}  // namespace lumeo
