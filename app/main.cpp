#include <QApplication>

#include "app/app_instance.h"
#include "app/application.h"
#include "app/run_directory.h"
#include "platform/clock.h"
#include "platform/platform_plugin.h"

int main(int argc, char* argv[]) {
    lumeo::ChooseX11PluginUnderXWayland();
    lumeo::PreferPlainX11Images();
    QApplication qtApplication(argc, argv);
    QApplication::setApplicationName("Lumeo");
    QApplication::setOrganizationName("Lumeo");
    QApplication::setQuitOnLastWindowClosed(false);  // closing only hides; the tray command quits

    lumeo::AppInstance instance(lumeo::FileVersionInfo{LUMEO_VERSION});
    instance.InitPaths(lumeo::ResolveRunDirectory(QApplication::applicationDirPath()).toStdString(),
                       QApplication::applicationFilePath().toStdString());

    lumeo::SystemClock clock;
    lumeo::Application application(instance, clock);
    if (application.StartProgram() != 0) return 1;  // another copy runs: end silently
    return qtApplication.exec();
}
