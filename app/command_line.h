#pragma once

#include <QString>
#include <QStringList>

namespace lumeo {

// What the program's command line asks for. The program takes no arguments but --help and
// --version; anything else is a usage error (exit status 2).
struct CommandLine {
    enum class Action { kRun, kHelp, kVersion, kUsageError };
    Action action = Action::kRun;
    QString text;  // kHelp, kVersion: for standard output; kUsageError: for standard error
};

// Reads the arguments (the first is the program itself). Needs no QApplication, so that
// --help and --version answer without a display. The texts are in Chinese when `chinese`.
CommandLine ReadCommandLine(const QStringList& arguments, const QString& version, bool chinese = false);

// What the program says when it finds no window system to show itself on.
QString NoDisplayMessage(bool chinese);

}  // namespace lumeo
