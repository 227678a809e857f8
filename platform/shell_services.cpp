#include "platform/shell_services.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace lumeo {
namespace {

// The usual programs of the common desktops, the preferred one first.
constexpr const char* kSettingsPrograms[] = {"gnome-control-center", "systemsettings",      "xfce4-settings-manager",
                                             "lxqt-config",          "mate-control-center", "cinnamon-settings"};
constexpr const char* kCalculators[] = {"gnome-calculator", "kcalc",         "galculator",
                                        "mate-calc",        "qalculate-gtk", "xcalc"};
constexpr const char* kTextEditors[] = {"gedit", "gnome-text-editor", "kate", "kwrite", "mousepad",
                                        "pluma", "featherpad",        "xed"};

bool IsOnPath(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

void StartFirstInstalled(std::span<const char* const> candidates) {
    const QString program = FirstInstalledProgram(candidates, IsOnPath);
    if (!program.isEmpty()) StartProgram(program);
}

}  // namespace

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
    return QProcess::startDetached(program, arguments);
}

void OpenAddress(const QString& address) {
    if (!address.isEmpty()) StartProgram(QStringLiteral("xdg-open"), {address});
}

void OpenFolder(const QString& path) {
    if (!path.isEmpty()) StartProgram(QStringLiteral("xdg-open"), {path});
}

void OpenComputerFolder() {
    OpenFolder(QDir::homePath());
}

void OpenControlPanel() {
    StartFirstInstalled(kSettingsPrograms);
}

void OpenCalculator() {
    StartFirstInstalled(kCalculators);
}

void OpenTextEditor() {
    StartFirstInstalled(kTextEditors);
}

}  // namespace lumeo
