#pragma once
// What the buttons that leave the program say. A button whose address is
// empty is disabled, its tip naming the setting that would give it one; a
// click that opened nothing says why: the address was refused, or no program
// (browser, file manager, calculator ...) was found to open it.

#include <QString>

#include "platform/shell_services.h"  // kNoProgramHint

class QWidget;

namespace lumeo {

inline const QString kRefusedAddressHint = QStringLiteral("地址无效，只能打开网页地址");

// "在线电视：未设置网址（可在 data/lumeo.ini 的 [Addresses] 中设置 OnlineTvUrl）"
QString UnsetAddressTip(const QString& caption, const char* key);

// Disables `button` with that tip when `address` is empty; leaves it as it is otherwise.
void OfferAddress(QWidget& button, const QString& address, const QString& caption, const char* key);

// The hint after `address` did not open.
QString OpenFailureHint(const QString& address);

}  // namespace lumeo
