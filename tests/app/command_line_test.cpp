/*
 * Checks ReadCommandLine, which turns the program's arguments into an action and the text to
 * print. The action is run, help, version or usage error, and the text is in English, or in
 * Chinese when the third argument is true. MessagesInChinese chooses that language from the locale
 * variables. NoDisplayMessage gives the text for a session with no X display. Every case builds
 * its argument list from a fixed program path and the version 8.1.0.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "platform/message_language.h"

namespace lumeo {
namespace {

using Action = CommandLine::Action;

CommandLine Read(const QStringList& options) {
    // Prepends a program path as argv would, so only the options after it are judged. The version
    // string given here is what --version prints.
    return ReadCommandLine(QStringList{QStringLiteral("/usr/bin/lumeo")} + options, QStringLiteral("8.1.0"));
}

TEST(CommandLine, NoArgumentsRunsTheProgram) {
    const CommandLine command = Read({});
    EXPECT_EQ(command.action, Action::kRun);
    // Running the program prints nothing, so the text is empty.
    EXPECT_TRUE(command.text.isEmpty());
}

TEST(CommandLine, HelpNamesTheProgramAndBothOptions) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const CommandLine command = Read({option});
        EXPECT_EQ(command.action, Action::kHelp) << option.toStdString();
        EXPECT_TRUE(command.text.startsWith("Usage: lumeo [options]\n")) << command.text.toStdString();
        EXPECT_TRUE(command.text.contains("--help")) << command.text.toStdString();
        EXPECT_TRUE(command.text.contains("-v, --version")) << command.text.toStdString();
    }
}

// Both the short and the long option give the same name-and-number line.
TEST(CommandLine, VersionIsTheNameAndTheNumber) {
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const CommandLine command = Read({option});
        EXPECT_EQ(command.action, Action::kVersion);
        EXPECT_EQ(command.text, "lumeo 8.1.0\n");
    }
}

// The table covers an unknown long option, an unknown short one, a value on a flag, a bare
// argument, and an unknown option placed after a valid one.
TEST(CommandLine, UnknownOptionsAndArgumentsAreUsageErrors) {
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--bogus"}, "lumeo: Unknown option 'bogus'.\n"},
        {{"-x"}, "lumeo: Unknown option 'x'.\n"},
        {{"--help=yes"}, "lumeo: Unexpected value after '--help'.\n"},
        {{"today"}, "lumeo: unexpected argument 'today'.\n"},
        {{"--version", "--bogus"}, "lumeo: Unknown option 'bogus'.\n"},
    };
    // A valid --version before an unknown option does not save the line: the whole line is still a
    // usage error.
    for (const auto& each : cases) {
        const CommandLine command = Read(each.arguments);
        EXPECT_EQ(command.action, Action::kUsageError) << each.message;
        // Each error message is followed by the short usage line, not the full help.
        EXPECT_EQ(command.text, QString::fromUtf8(each.message) + "Usage: lumeo [--help] [--version]\n");
    }
}

// Under a Chinese locale the help, the usage errors and the missing display are said in Chinese.
TEST(CommandLine, ChineseTextsForAChineseLocale) {
    const auto read = [](const QStringList& options) {
        // The third argument selects the Chinese texts.
        return ReadCommandLine(QStringList{QStringLiteral("/usr/bin/lumeo")} + options, QStringLiteral("8.1.0"), true);
    };
    const CommandLine help = read({QStringLiteral("--help")});
    EXPECT_EQ(help.action, Action::kHelp);
    EXPECT_TRUE(help.text.startsWith(QStringLiteral("用法：lumeo [选项]\n"))) << help.text.toStdString();
    EXPECT_TRUE(help.text.contains(QStringLiteral("  -h, --help     显示此帮助并退出。\n")));
    EXPECT_TRUE(help.text.contains(QStringLiteral("  -v, --version  显示版本并退出。\n")));
    // The version text is the same in both languages.
    EXPECT_EQ(read({QStringLiteral("-v")}).text, "lumeo 8.1.0\n");
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--bogus"}, "lumeo：未知选项 'bogus'。\n"},
        {{"--help=yes"}, "lumeo：选项 '--help' 不接受值。\n"},
        {{"today"}, "lumeo：多余的参数 'today'。\n"},
    };
    for (const auto& each : cases) {
        const CommandLine command = read(each.arguments);
        EXPECT_EQ(command.action, Action::kUsageError) << each.message;
        EXPECT_EQ(command.text, QString::fromUtf8(each.message) + QStringLiteral("用法：lumeo [--help] [--version]\n"));
    }
    // NoDisplayMessage follows the same language flag.
    EXPECT_EQ(NoDisplayMessage(true), QStringLiteral("Lumeo 需要图形桌面会话（未找到 X 显示）。\n"));
    EXPECT_EQ(NoDisplayMessage(false), "Lumeo needs a graphical desktop session (no X display found).\n");
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set decides.
TEST(MessageLanguage, TheFirstSetLocaleVariableDecides) {
    // An empty variable counts as unset, so a bare zh in LANG decides, and zh_TW counts as Chinese
    // too. A C locale in LC_ALL overrides a Chinese LANG, and a set LC_MESSAGES wins over LANG.
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        bool chinese;
    } cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", true},
        {nullptr, nullptr, "zh_TW", true},
        {"", "", "zh", true},
        {nullptr, nullptr, "en_US.UTF-8", false},
        {nullptr, nullptr, nullptr, false},
        {"C.UTF-8", nullptr, "zh_CN.UTF-8", false},
        {nullptr, "zh_CN.UTF-8", "en_GB.UTF-8", true},
        {"zh_CN.UTF-8", "C", "C", true},
        {nullptr, nullptr, "C", false},
    };
    for (const auto& c : cases) {
        // Unset variables are passed as null and printed as a dash when a case fails.
        EXPECT_EQ(MessagesInChinese(c.lcAll, c.lcMessages, c.lang), c.chinese)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

}  // namespace
}  // namespace lumeo
