#include <QApplication>

#include "app/app_instance.h"
#include "app/application.h"
#include "app/run_directory.h"

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    QApplication::setApplicationName("Lumeo");
    QApplication::setOrganizationName("Lumeo");
    QApplication::setQuitOnLastWindowClosed(false);  // closing only hides; the tray command quits

    lumeo::AppInstance instance(lumeo::FileVersionInfo{LUMEO_VERSION});
    instance.InitPaths(lumeo::ResolveRunDirectory(QApplication::applicationDirPath()).toStdString(),
                       QApplication::applicationFilePath().toStdString());

    lumeo::Application application(instance);
    if (application.StartProgram() != 0) return 1;  // another copy runs: end silently
    return qtApplication.exec();
}
