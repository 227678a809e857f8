#include "app/command_line.h"

#include <gtest/gtest.h>

namespace lumeo {
namespace {

using Action = CommandLine::Action;

CommandLine Read(const QStringList& options) {
    return ReadCommandLine(QStringList{QStringLiteral("/usr/bin/lumeo")} + options, QStringLiteral("8.1.0"));
}

TEST(CommandLine, NoArgumentsRunsTheProgram) {
    const CommandLine command = Read({});
    EXPECT_EQ(command.action, Action::kRun);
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

TEST(CommandLine, VersionIsTheNameAndTheNumber) {
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const CommandLine command = Read({option});
        EXPECT_EQ(command.action, Action::kVersion);
        EXPECT_EQ(command.text, "lumeo 8.1.0\n");
    }
}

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
    for (const auto& each : cases) {
        const CommandLine command = Read(each.arguments);
        EXPECT_EQ(command.action, Action::kUsageError) << each.message;
        EXPECT_EQ(command.text, QString::fromUtf8(each.message) + "Usage: lumeo [--help] [--version]\n");
    }
}

}  // namespace
}  // namespace lumeo
