#pragma once
// The web addresses the program uses, read from data/lumeo.ini (group
// [Addresses]). A missing key takes its built-in default (so a file of an older
// version gets the new addresses). No default points at a page that does not
// exist: those with no real target are empty. An empty help address opens the
// help page shipped with the program; any other empty address hides its link
// or disables its button, and an empty weather or update address switches that
// feature off quietly. A file that exists but cannot be read leaves every
// address the program fetches from empty (the network off, the user may have
// emptied them or pointed them at a machine of their own) and says why; the
// links keep their defaults.

#include <QString>

#include "state/web_addresses.h"

namespace lumeo {

// Why the network is off, for the weather's tip ("lumeo.ini 无法读取（文件过大），联网功能已关闭");
// empty when the file was read.
QString NetworkOffNote(const Addresses& addresses);

// Reads the file, writing it with the defaults first when it does not exist.
Addresses LoadAddresses(const QString& iniPath);

}  // namespace lumeo
