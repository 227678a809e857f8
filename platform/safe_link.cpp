#include "platform/safe_link.h"

namespace lumeo {

bool OpensInBrowser(const QUrl& link) {
    if (!link.isValid() || link.host().isEmpty()) return false;
    const QString scheme = link.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString SafeWebAddress(const QString& address) {
    const QUrl link(address.trimmed());
    if (!OpensInBrowser(link)) return {};
    return link.toString(QUrl::FullyEncoded);
}

}  // namespace lumeo
