#include "platform/shell_services.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "platform/desktop_entries.h"
#include "platform/safe_link.h"

namespace lumeo {
namespace {

// The usual programs of the common desktops, the preferred one first.
constexpr const char* kSettingsPrograms[] = {"gnome-control-center", "systemsettings",      "xfce4-settings-manager",
                                             "lxqt-config",          "mate-control-center", "cinnamon-settings"};
constexpr const char* kCalculators[] = {"gnome-calculator", "kcalc",         "galculator",
                                        "mate-calc",        "qalculate-gtk", "xcalc"};
constexpr const char* kTextEditors[] = {"gedit", "gnome-text-editor", "kate", "kwrite", "mousepad",
                                        "pluma", "featherpad",        "xed"};

const QString kOpener = QStringLiteral("xdg-open");

bool IsOnPath(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool StartFirstInstalled(std::span<const char* const> candidates, const Desktop& desktop) {
    const QString program = FirstInstalledProgram(candidates, desktop.isInstalled);
    return !program.isEmpty() && desktop.start(program, {});
}

}  // namespace

Desktop SystemDesktop() {
    return {IsOnPath,
            [](const QString& program, const QStringList& arguments) { return StartProgram(program, arguments); },
            HasFolderApplication};
}

QString FirstInstalledProgram(std::span<const char* const> candidates,
                              const std::function<bool(const QString&)>& isInstalled) {
    for (const char* candidate : candidates) {
        const QString program = QString::fromLatin1(candidate);
        if (isInstalled(program)) return program;
    }
    return {};
}

bool StartProgram(const QString& program, const QStringList& arguments) {
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, arguments, QDir::homePath());
}

bool OpenAddress(const QString& address, const Desktop& desktop) {
    // A safe address starts with its scheme, so the opener never reads it as an option.
    const QString link = SafeWebAddress(address);
    return !link.isEmpty() && desktop.start(kOpener, {link});
}

bool OpenFolder(const QString& path, const Desktop& desktop) {
    // An absolute path: a name starting with "-" would be read as an option. Without a file manager the opener
    // would start, find nothing to open the folder with and end without a word.
    if (path.isEmpty() || !desktop.isInstalled(kOpener) || !desktop.hasFolderApplication()) return false;
    return desktop.start(kOpener, {QDir(path).absolutePath()});
}

bool OpenComputerFolder(const Desktop& desktop) {
    return OpenFolder(QDir::homePath(), desktop);
}

bool OpenControlPanel(const Desktop& desktop) {
    return StartFirstInstalled(kSettingsPrograms, desktop);
}

bool OpenCalculator(const Desktop& desktop) {
    return StartFirstInstalled(kCalculators, desktop);
}

bool OpenTextEditor(const Desktop& desktop) {
    return StartFirstInstalled(kTextEditors, desktop);
}

}  // namespace lumeo
