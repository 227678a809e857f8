#pragma once
// The one rule for addresses that leave the program: only web addresses (http
// or https with a host) go to the default browser; any other scheme (files,
// programs, scripts) and anything read as an option is refused, whatever the
// settings or a page's addresses were set to.

#include <QString>
#include <QUrl>

namespace lumeo {

bool OpensInBrowser(const QUrl& link);

// The address as one encoded argument for the browser (no blanks, no quotes),
// or an empty text when the rule refuses it.
QString SafeWebAddress(const QString& address);

}  // namespace lumeo
