#include "app/address_buttons.h"

#include <QWidget>

#include "platform/safe_link.h"

namespace lumeo {

QString UnsetAddressTip(const QString& caption, const char* key) {
    return QStringLiteral("%1：未设置网址（可在 data/lumeo.ini 的 [Addresses] 中设置 %2）")
        .arg(caption, QLatin1String(key));
}

void OfferAddress(QWidget& button, const QString& address, const QString& caption, const char* key) {
    if (!address.isEmpty()) return;
    button.setEnabled(false);
    button.setToolTip(UnsetAddressTip(caption, key));
}

QString OpenFailureHint(const QString& address) {
    return SafeWebAddress(address).isEmpty() ? kRefusedAddressHint : kNoProgramHint;
}

}  // namespace lumeo
