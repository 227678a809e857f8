/*
 * Parses the program's arguments with QCommandLineParser into a CommandLine action and text, in
 * English or Chinese wording. Only -h/--help and -v/--version are known. A parse failure or any
 * positional argument becomes a usage error that carries the short usage line. Help wins over
 * version when both are given; otherwise the default CommandLine means run.
 */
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

// The same texts for a Chinese locale. Qt's parser writes its own parts in English, so the Chinese help is laid
// out here in the parser's shape.
constexpr char kChineseHelp[] =
    "用法：lumeo [选项]\n"
    "Lumeo（农历万年历）是一个中国农历桌面时钟：屏幕角落的小面板\n"
    "显示时间、今天的公历和农历日期、干支四柱、节气和节日，\n"
    "另有月历、择吉黄历、便签和桌面快捷方式。\n"
    "把鼠标移到屏幕右下角，隐藏的面板就会重新出现。\n"
    "\n"
    "选项：\n"
    "  -h, --help     显示此帮助并退出。\n"
    "  -v, --version  显示版本并退出。\n";
constexpr char kChineseShortUsage[] = "用法：lumeo [--help] [--version]\n";

// The parser's help text begins with "Usage: <name> [options]"; without a QApplication it
// cannot know the name, so the line is written here.
QString HelpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    // Replaces the first line (from 0 up to the first newline) with a usage line naming lumeo, and
    // keeps the rest of the parser's help text as it is.
    text.replace(0, text.indexOf('\n'), QStringLiteral("Usage: %1 [options]").arg(kProgram));
    return text;
}

CommandLine UsageError(const QString& message, bool chinese) {
    // Both forms put the program name and message on the first line and the short usage on the
    // next. For example, an extra argument x gives "lumeo: unexpected argument 'x'." followed by
    // the usage line.
    const QString text = chinese ? QStringLiteral("%1：%2\n%3").arg(kProgram, message, QString::fromUtf8(kChineseShortUsage))
                                 : QStringLiteral("%1: %2\n%3").arg(kProgram, message, kShortUsage);
    return {CommandLine::Action::kUsageError, text};
}

// The parser's complaint in Chinese: an unknown option, or a value given to one that takes none.
QString ChineseParseError(const QCommandLineParser& parser) {
    // Unknown options are reported first, naming only the first one.
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("未知选项 '%1'。").arg(parser.unknownOptionNames().first());
    const QString error = parser.errorText();
    // Otherwise the option name is taken from between the first and last quote of the English
    // error text; an error quoting 'version' yields the name version. Without such a pair of
    // quotes, the English text is returned unchanged.
    const qsizetype open = error.indexOf('\'');
    const qsizetype close = error.lastIndexOf('\'');
    if (open >= 0 && close > open) return QStringLiteral("选项 '%1' 不接受值。").arg(error.mid(open + 1, close - open - 1));
    return error;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments, const QString& version, bool chinese) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")},
                                         QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(showVersion);

    // parse, unlike process, neither prints nor exits, so the caller decides what to write and
    // which exit status to use.
    if (!parser.parse(arguments)) return UsageError(chinese ? ChineseParseError(parser) : parser.errorText(), chinese);
    // Only the first extra argument is named in the message.
    if (!parser.positionalArguments().isEmpty()) {
        const QString argument = parser.positionalArguments().first();
        return UsageError(chinese ? QStringLiteral("多余的参数 '%1'。").arg(argument)
                                  : QStringLiteral("unexpected argument '%1'.").arg(argument),
                          chinese);
    }
    // Help is checked before version, so "lumeo -h -v" gives the help text.
    if (parser.isSet(help)) {
        return {CommandLine::Action::kHelp, chinese ? QString::fromUtf8(kChineseHelp) : HelpText(parser)};
    }
    if (parser.isSet(showVersion)) {
        return {CommandLine::Action::kVersion, QStringLiteral("%1 %2\n").arg(kProgram, version)};
    }
    // The default action kRun, with empty text.
    return {};
}

QString NoDisplayMessage(bool chinese) {
    return chinese ? QStringLiteral("Lumeo 需要图形桌面会话（未找到 X 显示）。\n")
                   : QStringLiteral("Lumeo needs a graphical desktop session (no X display found).\n");
}

}  // namespace lumeo
