#pragma once
// Which links of the almanac page may leave the program: only web addresses
// go to the default browser; any other scheme (files, programs, scripts) is
// ignored, whatever the page's addresses were set to.

#include <QUrl>

namespace lumeo {

bool OpensInBrowser(const QUrl& link);

}  // namespace lumeo
