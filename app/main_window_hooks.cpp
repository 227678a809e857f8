// The main window's hooks into features whose windows and pages are built by
// their own parts of the program. Each body says what is still missing.
#include <QCoreApplication>
#include <QTimer>

#include "almanac/ui/almanac_window.h"
#include "app/application.h"
#include "app/main_window.h"
#include "platform/named_timer.h"
#include "views/month_grid.h"
#include "views/today_panel.h"

namespace lumeo {
namespace {

// Sets AlmanacTime to `moment` and shows its page in the almanac window, opened when none is.
void OpenAlmanac(QWidget& mainWindow, Application& application, DateTime moment) {
    const Addresses& addresses = application.addresses();
    const AlmanacContext context{application.state().almanac, application.clock(),
                                 {addresses.homePageUrl.toStdString(), addresses.sectionLinkUrl.toStdString()}};
    OpenAlmanacAt(mainWindow, context, moment);
}

}  // namespace

void MainWindow::buildTodayPanel() {
    todayPanel_ = new TodayPanel(*wnlbox_, tqTi_, application_.state(), clock_, this);
    todayPanel_->BuildTodayPanel();
}

// The month page's own controls over ylBox; its step buttons are the tagged
// buttons made with the page. It needs qqts, so it follows the tips.
void MainWindow::createMonthGrid() {
    const MonthStepButtons buttons{buttonOfTag(26), buttonOfTag(27), buttonOfTag(28), buttonOfTag(29),
                                   buttonOfTag(30)};
    monthGrid_ = new MonthGrid(*ylBox_, buttons, tqTi_, *qqts_, application_.state(), clock_, this);
    monthGrid_->onAlmanacRequested = [this](DateTime almanacTime) { OpenAlmanac(*this, application_, almanacTime); };
}

void MainWindow::writeTodaysMonth() { monthGrid_->writeTodaysMonth(); }

void MainWindow::openAlmanacWindow() { OpenAlmanac(*this, application_, clock_.Now()); }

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
    // Not quit(): that first asks every window to close, and this one only hides.
    QCoreApplication::exit(0);
}

}  // namespace lumeo
