#include <QApplication>
#include <csignal>
#include <cstdio>

#include "app/app_instance.h"
#include "app/application.h"
#include "app/command_line.h"
#include "app/run_directory.h"
#include "platform/application_id.h"
#include "platform/clock.h"
#include "platform/display_session.h"
#include "platform/message_language.h"
#include "platform/instance_channel.h"
#include "platform/platform_plugin.h"
#include "platform/qt_translations.h"
#include "platform/start_marks.h"

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Answers --help, --version and bad arguments before any window system is touched;
// returns the exit status, or -1 when the program is to run.
int AnswerCommandLine(int argc, char* argv[]) {
    using Action = lumeo::CommandLine::Action;
    const lumeo::CommandLine command =
        lumeo::ReadCommandLine(Arguments(argc, argv), QStringLiteral(LUMEO_VERSION), lumeo::MessagesInChinese());
    const QByteArray text = command.text.toLocal8Bit();
    switch (command.action) {
        case Action::kRun:
            return -1;
        case Action::kHelp:
        case Action::kVersion:
            std::fputs(text.constData(), stdout);
            return 0;
        case Action::kUsageError:
            std::fputs(text.constData(), stderr);
            return 2;
    }
    return -1;
}

// A copy started while another runs over the same run directory asks that one
// to show its panel, so that a start from the application menu always shows it.
int ShowRunningCopy(const lumeo::AppInstance& instance) {
    using namespace std::chrono_literals;
    if (lumeo::AskRunningCopyToShow(instance.HandOffSocket(), 5s) == lumeo::HandOff::kShown) return 0;
    std::fputs("Lumeo is already running but does not answer; it was not shown.\n", stderr);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    lumeo::StartMark("main");
    // A file-size limit fails the write that crosses it (EFBIG, said by the export) instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const int status = AnswerCommandLine(argc, argv); status >= 0) return status;
    if (!lumeo::WindowSystemAvailable()) {
        std::fputs(lumeo::NoDisplayMessage(lumeo::MessagesInChinese()).toLocal8Bit().constData(), stderr);
        return 1;
    }

    const bool x11Plugin = lumeo::ChooseX11PluginUnderXWayland();
    const bool plainImages = lumeo::PreferPlainX11Images();
    QApplication qtApplication(argc, argv);
    lumeo::StartMark("toolkit ready");
    lumeo::ForgetQtStartVariables(x11Plugin, plainImages);
    QApplication::setApplicationName("Lumeo");
    QApplication::setOrganizationName("Lumeo");
    // Ties the windows to the installed desktop entry (its name is the application id).
    QApplication::setDesktopFileName(QString::fromLatin1(lumeo::kApplicationId));
    QApplication::setQuitOnLastWindowClosed(false);  // closing only hides; the tray command quits
    lumeo::InstallQtChineseTexts(&qtApplication);    // Qt's dialogs speak the program's language

    lumeo::AppInstance instance(lumeo::FileVersionInfo{LUMEO_VERSION});
    instance.InitPaths(lumeo::ResolveRunDirectory(QApplication::applicationDirPath()).toStdString(),
                       QApplication::applicationFilePath().toStdString());

    lumeo::SystemClock clock;
    lumeo::Application application(instance, clock);
    if (application.StartProgram() != 0) return ShowRunningCopy(instance);
    return qtApplication.exec();
}
