#include "platform/autostart_entry.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <string_view>

#include "platform/application_id.h"

namespace lumeo {
namespace {

// Inside a quoted Exec argument these four take a backslash before them.
constexpr char16_t kEscapedInQuotes[] = u"\"`$\\";

bool IsEscapedInQuotes(QChar c) {
    return std::u16string_view(kEscapedInQuotes).find(c.unicode()) != std::u16string_view::npos;
}

// A desktop entry's string value: backslashes and control characters as escape sequences.
QString EscapedValue(const QString& text) {
    QString value;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\')) {
            value += QLatin1String("\\\\");
        } else if (c == QLatin1Char('\n')) {
            value += QLatin1String("\\n");
        } else if (c == QLatin1Char('\t')) {
            value += QLatin1String("\\t");
        } else if (c == QLatin1Char('\r')) {
            value += QLatin1String("\\r");
        } else {
            value += c;
        }
    }
    return value;
}

// A dangling link counts as an entry too: it is the user's, not ours to replace.
bool EntryIsThere(const QString& entry) {
    const QFileInfo info(entry);
    return info.exists() || info.isSymLink();
}

}  // namespace

QString AutostartFolder() {
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = QDir::isAbsolutePath(configHome) ? configHome : QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/autostart"));
}

QString AutostartEntryFile() {
    return AutostartFolder() + QLatin1Char('/') + QLatin1String(kApplicationId) + QStringLiteral(".desktop");
}

QString ExecArgument(const QString& path) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        if (IsEscapedInQuotes(c)) quoted += QLatin1Char('\\');
        // "%" starts a field code; "%%" is a plain percent sign.
        if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return EscapedValue(quoted);
}

QString AutostartEntryText(const QString& executable) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Lumeo\n"
               "Comment=农历万年历\n"
               "Icon=%1\n"
               "TryExec=%2\n"
               "Exec=%3\n"
               "Terminal=false\n")
        .arg(QLatin1String(kApplicationId), EscapedValue(executable), ExecArgument(executable));
}

bool AutostartEntryExists() {
    return EntryIsThere(AutostartEntryFile());
}

bool CreateAutostartEntry(const QString& executable) {
    const QString entry = AutostartEntryFile();
    if (EntryIsThere(entry)) return true;
    // A fresh account often has no autostart folder yet.
    if (!QDir().mkpath(AutostartFolder())) return false;
    QSaveFile file(entry);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(AutostartEntryText(executable).toUtf8());
    return file.commit();
}

bool RemoveAutostartEntry() {
    const QString entry = AutostartEntryFile();
    if (!EntryIsThere(entry)) return true;
    return QFile::remove(entry);
}

std::string WindowsStartupFolder(std::string_view allUsersProfile) {
    std::string folder(allUsersProfile);
    if (allUsersProfile.find("ProgramData") != std::string_view::npos) {
        folder += "\\Microsoft\\Windows\\Start Menu\\Programs\\Startup";
    } else {
        folder += "\\「开始」菜单\\程序\\启动";
    }
    return folder;
}

std::string WindowsStartupLink(std::string_view allUsersProfile) {
    return WindowsStartupFolder(allUsersProfile) + "\\Lumeo.lnk";
}

}  // namespace lumeo
