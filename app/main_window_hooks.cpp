// The main window's hooks into features whose windows and pages are built by
// their own parts of the program. Each body says what is still missing.
#include <QCoreApplication>
#include <QTimer>

#include "app/main_window.h"
#include "platform/named_timer.h"

namespace lumeo {

void MainWindow::buildTodayPanel() {
    // The today panel on wnlbox (and its clock timer mytime) is not built yet.
}

void MainWindow::writeTodaysMonth() {
    // The month page's celMonthBox and celYearBox are not built yet; writing
    // today's month and year into them will draw the month grid.
}

void MainWindow::openAlmanacWindow() {
    // The almanac window is not built yet.
}

void MainWindow::loadDeskPage(bool /*force*/) {
    // The desk shortcuts page is not built yet.
}

void MainWindow::openSettingsWindow() {
    // The settings window "vomraSet" is not built yet.
}

void MainWindow::openAboutWindow() {
    // The about window is not built yet.
}

void MainWindow::openHelp() {
    // The help page is not built yet.
}

void MainWindow::onWeatherTimer() {
    SetTimerPeriod(*tianQiUpdateTime_, 0);
    // The weather fetch is not built yet; its worker starts here.
}

void MainWindow::onUpdateTimer() {
    SetTimerPeriod(*upDatetime_, 0);
    // The update check is not built yet; its worker starts here.
}

void MainWindow::onNoteTimer() {
    SetTimerPeriod(*showBianJianTime_, 0);
    // The pop-up of unshown notes is not built yet.
}

void MainWindow::exitProgram() {
    // Ends the message loop; the application object then destroys this window.
    QCoreApplication::quit();
}

}  // namespace lumeo
