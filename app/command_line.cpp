#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace lumeo {
namespace {

constexpr char kProgram[] = "lumeo";
constexpr char kDescription[] =
    "Lumeo (农历万年历), a Chinese-calendar desk clock: a small panel in the corner of the screen\n"
    "shows the time, today's Gregorian and lunar dates, the stem-branch pillars, solar terms and\n"
    "festivals, with a month grid, an almanac, sticky notes and a launcher of desktop shortcuts.\n"
    "Move the pointer into the bottom-right corner of the screen to bring the hidden panel back.";
constexpr char kShortUsage[] = "Usage: lumeo [--help] [--version]\n";

// The parser's help text begins with "Usage: <name> [options]"; without a QApplication it
// cannot know the name, so the line is written here.
QString HelpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.replace(0, text.indexOf('\n'), QStringLiteral("Usage: %1 [options]").arg(kProgram));
    return text;
}

CommandLine UsageError(const QString& message) {
    return {CommandLine::Action::kUsageError, QStringLiteral("%1: %2\n%3").arg(kProgram, message, kShortUsage)};
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments, const QString& version) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")},
                                         QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(showVersion);

    if (!parser.parse(arguments)) return UsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    }
    if (parser.isSet(help)) return {CommandLine::Action::kHelp, HelpText(parser)};
    if (parser.isSet(showVersion)) {
        return {CommandLine::Action::kVersion, QStringLiteral("%1 %2\n").arg(kProgram, version)};
    }
    return {};
}

}  // namespace lumeo
