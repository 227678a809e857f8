#pragma once
// Qt's own texts in the program's language. Lumeo speaks Chinese, so the
// dialogs Qt draws for it (the colour chooser, the file chooser, the buttons
// of message boxes) load Qt's Chinese catalogue, qtbase_zh_CN.qm from Qt's
// translations folder (Debian package qt6-translations-l10n). Without that
// package Qt's texts stay English and nothing else changes.

class QTranslator;
class QObject;

namespace lumeo {

// The catalogue installed into the application, owned by `owner`; null when it
// is not installed on this system.
QTranslator* InstallQtChineseTexts(QObject* owner);

}  // namespace lumeo
