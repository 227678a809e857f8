// Starts the program over the run directory given, saves the note given
// through the notes page's handlers, and once the save's message is on screen
// dies by SIGKILL, with no chance to tidy up.
#include <QApplication>
#include <QPlainTextEdit>
#include <csignal>
#include <cstdio>

#include "app/app_instance.h"
#include "app/application.h"
#include "app/main_window.h"
#include "notes/notes_page.h"
#include "platform/animation_box.h"
#include "platform/clock.h"
#include "platform/picture_button.h"

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RUN_DIRECTORY NOTE\n", argv[0]);
        return 2;
    }
    lumeo::AppInstance instance(lumeo::FileVersionInfo{LUMEO_VERSION});
    instance.InitPaths(argv[1], std::string(argv[1]) + "/lumeo");
    lumeo::SystemClock clock;
    lumeo::Application application(instance, clock);
    if (application.StartProgram() != 0) return 1;

    lumeo::NotesPage* notes = application.mainWindow()->notesPage();
    application.mainWindow()->buttonOfTag(16)->click();
    notes->bianqianTextBox()->setPlainText(QString::fromLocal8Bit(argv[2]));
    notes->saveBianQianButton()->click();
    const lumeo::AnimationObject* message = notes->bjtsBox()->object(notes->statusObject());
    if (message == nullptr) return 3;
    QApplication::processEvents();
    std::printf("%s\n", message->text.toStdString().c_str());
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 4;
}
