#include "app/application.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <iostream>

#include "app/calendar_options.h"
#include "app/main_window.h"
#include "app/user_holidays.h"
#include "platform/after_first_paint.h"
#include "platform/start_marks.h"
#include "platform/store_log.h"
#include "store/store.h"

namespace lumeo {

QString StartupWarning(const QString& unsavedDataFolder, const QString& skippedHolidayLines) {
    QStringList warnings;
    if (!unsavedDataFolder.isEmpty())
        warnings << QStringLiteral("无法写入数据文件夹 %1，设置和便签将不会保存。").arg(unsavedDataFolder);
    if (!skippedHolidayLines.isEmpty()) warnings << skippedHolidayLines;
    return warnings.join('\n');
}

Application::Application(AppInstance& instance, Clock& clock) : instance_(instance), clock_(clock) {}

Application::~Application() = default;

std::unique_ptr<Store> Application::MakeStore(std::chrono::steady_clock::time_point busyDeadline) const {
    auto store = std::make_unique<Store>();
    store->InitPaths(instance_.RunDirectory(), instance_.ExecutablePath());
    store->SetBusyDeadline(busyDeadline);
    return store;
}

std::unique_ptr<Store> Application::OpenStore(std::chrono::steady_clock::time_point busyDeadline) const {
    std::unique_ptr<Store> store = MakeStore(busyDeadline);
    // A failed open makes every later operation fail softly.
    if (!store->Open()) qCWarning(lcStore) << "database not opened:" << store->LastFailure().c_str();
    return store;
}

QString Application::iniPath() const {
    return QString::fromStdString(instance_.DataDirectory()) + "lumeo.ini";
}

bool Application::savePanelSwitches() const {
    return SavePanelSwitches(iniPath(), panelOptions_);
}

int Application::StartProgram() {
    instance_.CreateDataDirectory();  // once per run; later stores only open the file
    std::unique_ptr<Store> store = MakeStore(std::chrono::steady_clock::now() + Store::kBusyTimeout);
    const bool opened = store->Open();
    if (!opened) qCWarning(lcStore) << "database not opened:" << store->LastFailure().c_str();
    if (!instance_.PassesStartupTest()) return 1;
    StartMark("store open, single instance checked");
    const QString dataFolder = QString::fromStdString(instance_.DataDirectory());
    if (!opened || !QFileInfo(dataFolder).isWritable()) unsavedDataFolder_ = QDir::toNativeSeparators(dataFolder);
    store->CreateMissingTables();
    state_.settings = store->LoadSettings();
    const QString dataDirectory = QString::fromStdString(instance_.DataDirectory());
    instanceListener_.listen(instance_.HandOffSocket());  // without it, a second start only ends
    addresses_ = LoadAddresses(iniPath());
    if (!NetworkOffNote(addresses_).isEmpty()) {
        std::cerr << "lumeo.ini: " << FileProblemText(addresses_.iniProblem) << ", network off\n";
    }
    const CalendarOptions calendarOptions = LoadCalendarOptions(iniPath());
    state_.showHolidays = calendarOptions.showHolidays;
    keptIcsFile_ = calendarOptions.keptIcsFile;
    panelOptions_ = LoadPanelOptions(iniPath());
    HolidayBadLines badHolidayLines;
    state_.holidays = LoadUserHolidays(dataDirectory + "holidays.txt", std::cerr, &badHolidayLines);
    skippedHolidayLines_ = SkippedLinesNote(badHolidayLines);
    StartMark("settings and files read");
    mainWindow_ = std::make_unique<MainWindow>(*this);
    StartMark("main window built");
    mainWindow_->show();
    StartMark("main window shown");
    QObject::connect(&instanceListener_, &InstanceListener::showRequested, mainWindow_.get(),
                     &MainWindow::showPanelCommand);
    // The network state asks the system bus: the window shows first. Until
    // the answer comes the state counts as connected, and the weather and
    // update checks that ask it come seconds later.
    AfterFirstPaint(*mainWindow_, [this] {
        StartMark("first paint done");
        network_.Start();
    });
    return 0;
}

}  // namespace lumeo
