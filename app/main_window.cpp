/*
 * Builds the panel: a frameless 400×288 tool window whose tab control keeps its tab strip hidden,
 * so only the tool buttons and the tray menu switch pages. The calendar page is built at once. The
 * desk, month and notes pages start as empty holders and are filled on first show or first request
 * through their accessors. The features share services_ and a single BalloonTip, qqts_, for hints
 * and tips, so the constructor's order matters: qqts_ is created in attachToolTips, before corner
 * hiding, which needs it. Closing only hides the window to the corner, and exitProgram alone ends
 * the message loop.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

#include "almanac_window/almanac_range.h"
#include "almanac_window/almanac_window.h"
#include "app/address_buttons.h"
#include "app/application.h"
#include "app/auto_hide_watch.h"
#include "app/backdrop_drop.h"
#include "app/corner_hiding.h"
#include "app/hourly_chime.h"
#include "app/ics_export_dialog.h"
#include "app/kept_calendar_dialog.h"
#include "app/kept_calendar_keeper.h"
#include "app/panel_options.h"
#include "app/tool_buttons.h"
#include "app/tray_handler.h"
#include "app/tray_menu.h"
#include "desk/desk_launcher.h"
#include "desk/desk_page.h"
#include "notes/notes_page.h"
#include "platform/after_first_paint.h"
#include "platform/animation_box.h"
#include "platform/balloon_tip.h"
#include "platform/built_in_picture.h"
#include "platform/picture_button.h"
#include "platform/song_font.h"
#include "platform/theme.h"
#include "reminders/reminder_feature.h"
#include "resources/pictures.h"
#include "store/store.h"
#include "updates/update_messages.h"
#include "views/cover_geometry.h"
#include "views/month_grid.h"
#include "views/today_panel.h"
#include "weather/weather_display.h"
#include "weather/weather_feature.h"

namespace lumeo {
namespace {

constexpr int kRefusalDisplayMs = 5000;
constexpr int kReportDisplayMs = 8000;
const QString kOptionNotKeptHint = QStringLiteral("无法写入 data/lumeo.ini：此设置在下次启动时不会保留");
const QString kNoAutoHideDelayHint =
    QStringLiteral("自动隐藏的等待时间为 0 秒，面板不会隐藏：请在 data/lumeo.ini 的 [Panel] 中设置 AutoHideSeconds");
constexpr int kReminderBalloonMs = 15000;
constexpr int kStorageHintDisplayMs = 30000;

// Month navigation row above the grid, at y 1 of the month page.
struct NavPlace {
    int tag;
    int x;
};
// Listed in the order back year, back month, next month, next year, go to today. MonthGrid
// receives the step buttons in this order, at these x positions on the month page.
constexpr NavPlace kNavPlaces[] = {
    {kBackYearTag, 51}, {kBackMonthTag, 83}, {kNextMonthTag, 235}, {kNextYearTag, 267}, {kGoTodayTag, 304}};

}  // namespace

// services_ bundles the clock, a store opener, app state, a network check, addresses, the desktop
// and this window, and it is handed to the features.
MainWindow::MainWindow(Application& application)
    : OutlinedWindow(pictures::kMainShape, nullptr, Qt::FramelessWindowHint | Qt::Tool),
      application_(application),
      clock_(application.clock()),
      desktop_(SystemDesktop()),
      services_{.clock = clock_,
                .openStore = [&application] { return application.OpenStore(); },
                .state = application.state(),
                .connected = [&network = application.network()] { return network.Connected(); },
                .addresses = application.addresses(),
                .desktop = desktop_,
                .mainWindow = this},
      topmost_(*this),
      secondaryWindows_(application, *this, desktop_) {
    setObjectName(QStringLiteral("vomraMain"));
    setWindowTitle(QStringLiteral("Lumeo"));
    // The desktop entry names the large icon; the window's own needs no more than 48 pixels.
    setWindowIcon(QIcon(BuiltInPixmap(pictures::kAppIconSmall)));
    // Fixed to the window's shape size. The tab control's 5,37 offset and kCalendarBoxSize assume
    // this size.
    setFixedSize(400, 288);
    tqTi_.font = SongFont(9);

    // Its lambdas call qqts_ only later, when invoked, so they may be created before
    // attachToolTips makes qqts_.
    createTrayMenu();
    // The tray icon asks the desktop's session bus for the notification area
    // and waits for its answer: the window shows first.
    AfterFirstPaint(*this, [this] {
        tray_->createIcon();
        keptCalendar_->start();
    });
    createPages();
    createNotePoster();
    createToolButtons();
    createWeather();
    createUpdateMessages();
    buildTodayPanel();
    createChime();
    attachToolTips();
    createCornerHiding();
    createAutoHideWatch();
    topmost_.set(application_.panelOptions().topmost);
    showStartupWarnings();
}

QMenu* MainWindow::tpcd() const {
    return trayMenu_->menu();
}

// Each page accessor builds its page first when needed, so callers never receive a null page.
AnimationBox* MainWindow::ylBox() {
    createMonthPage();
    return ylBox_;
}

MonthGrid* MainWindow::monthGrid() {
    createMonthPage();
    return monthGrid_;
}

NotesPage* MainWindow::notesPage() {
    createNotesPage();
    return notesPage_;
}

DeskPage* MainWindow::deskPage() {
    createDeskPage();
    return deskPage_;
}

// This call builds the desk page if it does not exist yet.
QListWidget* MainWindow::biao() {
    return deskPage()->biao();
}

QWidget* MainWindow::mydesk() {
    return deskPage()->mydesk();
}

// Called for every tab change. Each create method returns at once when its page exists, and the
// calendar page is built eagerly, so it has no case here.
void MainWindow::buildPage(Page page) {
    if (page == kDeskPage) createDeskPage();
    if (page == kMonthPage) createMonthPage();
    if (page == kNotesPage) createNotesPage();
}

// Searches every PictureButton below the window, including those on pages built later, and returns
// the first one with the tag, or nullptr when none has it.
PictureButton* MainWindow::buttonOfTag(int tag) const {
    for (PictureButton* button : findChildren<PictureButton*>()) {
        if (button->tag() == tag) return button;
    }
    return nullptr;
}

void MainWindow::createTrayMenu() {
    // The grid is refreshed only when the month page already exists. An unbuilt page reads the
    // reminders when it is first built.
    reminders_ = new ReminderFeature(
        services_,
        {.sessionBus = [] { return QDBusConnection::sessionBus(); },
         .showTodayTip = [this](const QString& tip) { qqts_->attach(wnlbox_, tip); },
         .showBalloon =
             [this](const QString& text) { qqts_->showHint(mapToGlobal(rect().center()), text, kReminderBalloonMs); },
         .remindersChanged =
             [this] {
                 if (monthGrid_ != nullptr) monthGrid_->RefreshMonth();
             }},
        this);
    // Export and the kept-file command use the same ChooseIcsFile chooser and report through the
    // same hint, shown for 8 s.
    icsExporter_ = new IcsExporter(
        services_,
        {.chooseTarget = ChooseIcsFile,
         .report =
             [this](const QString& text) { qqts_->showHint(mapToGlobal(rect().center()), text, kReportDisplayMs); }},
        this);
    const QString dataDirectory = QString::fromStdString(application_.instance().DataDirectory());
    // Starts with the target saved in the ini file but stays idle until start() runs after the
    // first paint.
    keptCalendar_ = new KeptCalendarKeeper(services_, application_.keptIcsFile(), dataDirectory + "holidays.txt", this);
    keptCalendarCommand_ = new KeptCalendarCommand(
        {*keptCalendar_, application_.iniPath(), ChooseIcsFile,
         [this](const QString& text) { qqts_->showHint(mapToGlobal(rect().center()), text, kReportDisplayMs); }},
        *this);
    // The tray menu calls back into the window for every command, and its check marks read the
    // live topmost, auto-hide and chime states.
    trayMenu_ = new TrayMenu(*this, {.showCalendar = [this] { showCalendarCommand(); },
                                     .showMonth = [this] { showMonthCommand(); },
                                     .toggleTopmost = [this] { toggleTopmostCommand(); },
                                     .isTopmost = [this] { return topmost_.isOn(); },
                                     .openAbout = [this] { secondaryWindows_.openAboutWindow(); },
                                     .openHelp = [this] { secondaryWindows_.openHelp(); },
                                     .exit = [this] { exitProgram(); },
                                     .setAutoHide = [this](bool on) { setAutoHideCommand(on); },
                                     .autoHides = [this] { return autoHides(); },
                                     .toggleHourlyChime = [this] { toggleHourlyChime(); },
                                     .isHourlyChimeOn = [this] { return chime_->isOn(); },
                                     .openReminders = [this] { reminders_->openWindow(); },
                                     .exportCalendar = [this] { icsExporter_->open(); },
                                     .keepCalendar = [this] { keptCalendarCommand_->open(); }});
    // The tray's hide command and the close button both lead to hideToCorner.
    tray_ = new TrayHandler(*this, *trayMenu_,
                            {.show = [this] { showPanelCommand(); },
                             .hide = [this] { hideToCorner(); },
                             .cornerPoint = [this] { return cornerHiding_->places().hintPoint; }});
}

void MainWindow::createPages() {
    mainproject_ = new QTabWidget(this);
    mainproject_->setObjectName(QStringLiteral("mainproject"));
    mainproject_->setGeometry(QRect(QPoint(5, 37), kCalendarBoxSize));
    // The tool buttons and the tray menu switch the pages: the tab strip stays hidden
    // so that each page has the whole of the control.
    mainproject_->tabBar()->hide();
    // Hidden, the strip still measures its labels: in the panel's face, loaded
    // anyway, rather than in the default face and a second CJK face behind it.
    mainproject_->tabBar()->setFont(SongFont(9));
    mainproject_->setDocumentMode(true);
    FillWithTheme(*mainproject_);
    createCalendarPage();
    // The desk, month and notes pages are built when first shown or asked for.
    deskHolder_ = addPageHolder(QStringLiteral("桌面"));
    monthHolder_ = addPageHolder(QStringLiteral("月历"));
    notesHolder_ = addPageHolder(QStringLiteral("便签"));
    // The tab index is cast straight to Page, so the tabs must be added in Page order: calendar,
    // desk, month, notes.
    connect(mainproject_, &QTabWidget::currentChanged, this, [this](int page) { buildPage(static_cast<Page>(page)); });
    // The calendar page is chosen explicitly, so the panel always opens on it.
    mainproject_->setCurrentIndex(kCalendarPage);
}

void MainWindow::createCalendarPage() {
    auto* page = new QWidget;
    wnlbox_ = new AnimationBox(page);
    wnlbox_->setObjectName(QStringLiteral("wnlbox"));
    FillWithTheme(*wnlbox_);
    // BackdropDrop is parented to wnlbox_ and opens the store only when it needs it.
    new BackdropDrop(
        *wnlbox_, tqTi_, [this] { return application_.OpenStore(); }, wnlbox_);
    mainproject_->addTab(page, QStringLiteral("日历"));
}

// An empty page in the tab control, in the place of a page built later.
QWidget* MainWindow::addPageHolder(const QString& label) {
    auto* holder = new QWidget;
    mainproject_->addTab(holder, label);
    return holder;
}

void MainWindow::createDeskPage() {
    if (deskPage_ != nullptr) return;
    // Desk buttons come from createButton, so they carry tags and pictures. Their tips are
    // attached just below, because this page is built after attachToolTips.
    deskPage_ = new DeskPage([this](int tag, QWidget* parent) { return createButton(tag, parent); });
    auto* layout = new QVBoxLayout(deskHolder_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(deskPage_);
    deskPage_->show();
    attachToolTips(*deskPage_);
    // DeskLauncher is parented to the desk page, so it lives as long as the page.
    deskLauncher_ = new DeskLauncher(
        *deskPage_, application_.state().settings, tqTi_, [this] { return application_.OpenStore(); }, deskPage_);
}

void MainWindow::createNotesPage() {
    if (notesPage_ != nullptr) return;
    notesPage_ = new NotesPage(services_, tqTi_, *notePoster_);
    // After a save message on the notes page ends, the panel returns to the calendar page.
    connect(notesPage_, &NotesPage::saveMessageEnded, this, [this] { mainproject_->setCurrentIndex(kCalendarPage); });
    auto* layout = new QVBoxLayout(notesHolder_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(notesPage_);
    notesPage_->show();
}

// Waiting notes pop up at the start, whether or not the notes page is ever opened.
void MainWindow::createNotePoster() {
    notePoster_ = new NotePoster(services_, this);
}

// The month page: the step buttons over ylBox, and the grid's own controls.
// Its controls are made before they are shown, as on a page not yet on the
// screen: the holder may be the page coming into sight.
void MainWindow::createMonthPage() {
    // A non-null ylBox_ marks the month page as built.
    if (ylBox_ != nullptr) return;
    QWidget* page = monthHolder_;
    ylBox_ = new AnimationBox(page);
    ylBox_->setObjectName(QStringLiteral("ylBox"));
    FillWithTheme(*ylBox_);
    ylBox_->setGeometry(QRect(QPoint(0, 0), kCalendarBoxSize));
    // The step buttons sit at y 1, 20×20, at the x values from kNavPlaces.
    std::array<PictureButton*, std::size(kNavPlaces)> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i] = createButton(kNavPlaces[i].tag, page);
        steps[i]->setGeometry(kNavPlaces[i].x, 1, 20, 20);
    }
    attachToolTips(*page);
    monthGrid_ = new MonthGrid(*ylBox_, {steps[0], steps[1], steps[2], steps[3], steps[4]}, tqTi_, *qqts_,
                               application_.state(), clock_, this);
    monthGrid_->onAlmanacRequested = [this](DateTime almanacTime) { openAlmanac(almanacTime); };
    monthGrid_->onAddReminderRequested = [this](DateTime date) { reminders_->addForDay(date); };
    // Right-clicks on the month box open the grid's own menu rather than the tray menu.
    trayMenu_->leaveRightClickTo(monthGrid_->celMonthBox());  // the month menu "yue"
    ylBox_->show();
    // The controls are shown only once fully built, since the holder may already be the visible
    // page.
    for (PictureButton* step : steps) step->show();
}

PictureButton* MainWindow::createButton(int tag, QWidget* parent) {
    // Only tags with a row in the tool button table can be built here, because the row is
    // dereferenced directly.
    const ToolButtonRow* row = ToolButtonRowOfTag(tag);
    auto* button = new PictureButton(tag, BuiltInPixmap(row->picture), parent);
    button->setObjectName(QString::fromUtf8(row->control));
    return button;
}

void MainWindow::createToolButtons() {
    for (const ToolButtonRow& row : ToolButtonRows()) {
        // Rows with a negative x are not placed in the tool row; they are built elsewhere, such as
        // the month page's step buttons.
        if (row.x < 0) continue;
        createButton(row.tag, this)->setGeometry(row.x, kToolRowY, kToolButtonSize, kToolButtonSize);
    }
    // The close button sits in the top-right corner and hides the panel rather than quitting.
    createButton(kCloseTag, this)->setGeometry(369, 5, 22, 22);
    connectToolButtons();
}

void MainWindow::connectToolButtons() {
    const std::pair<int, std::function<void()>> clicks[] = {
        {kCalendarTag, [this] { mainproject_->setCurrentIndex(kCalendarPage); }},
        {kMonthTag, [this] { showTodaysMonthPage(); }},
        {kAlmanacTag, [this] { openAlmanac(NearestAlmanacMoment(clock_.Now())); }},
        {kOnlineTvTag, [this] { openWebAddress(kOnlineTvTag, application_.addresses().onlineTvUrl); }},
        {kDeskTag,
         [this] {
             createDeskPage();
             // The desk contents are reloaded on every click of the desk button, not only when the
             // page is first built.
             deskLauncher_->LoadDeskPage(false);
             mainproject_->setCurrentIndex(kDeskPage);
         }},
        {kNotesTag, [this] { mainproject_->setCurrentIndex(kNotesPage); }},
        {kSettingsTag, [this] { secondaryWindows_.openSettingsWindow(); }},
        {kHomePageTag, [this] { openWebAddress(kHomePageTag, application_.addresses().homePageUrl); }},
        {kComputerTag, [this] { startSystemTool(kComputerTag, OpenComputerFolder); }},
        {kControlPanelTag, [this] { startSystemTool(kControlPanelTag, OpenControlPanel); }},
        {kCalculatorTag, [this] { startSystemTool(kCalculatorTag, OpenCalculator); }},
        {kNotepadTag, [this] { startSystemTool(kNotepadTag, OpenTextEditor); }},
        {kCloseTag, [this] { hideToCorner(); }},
    };
    for (const auto& [tag, click] : clicks) connect(buttonOfTag(tag), &QAbstractButton::clicked, this, click);
}

void MainWindow::openWebAddress(int tag, const QString& address) {
    // When the address cannot be opened, the reason is shown beside the button that asked.
    if (!OpenAddress(address, desktop_)) tellAtButton(tag, OpenFailureHint(address));
}

void MainWindow::startSystemTool(int tag, bool (*open)(const Desktop&)) {
    if (!open(desktop_)) tellAtButton(tag, kNoProgramHint);
}

void MainWindow::tellAtButton(int tag, const QString& text) {
    const PictureButton* button = buttonOfTag(tag);
    // The hint appears at the button's centre for 5 s.
    qqts_->showHint(button->mapToGlobal(button->rect().center()), text, kRefusalDisplayMs);
}

void MainWindow::createChime() {
    chime_ = new HourlyChime(services_, this);
    // The chime starts in the state saved in the panel options.
    chime_->setOn(application_.panelOptions().hourlyChime);
}

void MainWindow::createUpdateMessages() {
    updateMessages_ = new UpdateMessages(services_, application_.updateRecord(),
                                         QString::fromStdString(application_.instance().FileVersionText()), this);
}

void MainWindow::createWeather() {
    weatherDisplay_ = new WeatherDisplay(*wnlbox_, tqTi_, application_.state().settings, this);
    weather_ = new WeatherFeature(services_, *weatherDisplay_,
                                  {.openSettings = [this] { secondaryWindows_.openSettingsWindow(); },
                                   .offReason = NetworkOffNote(application_.addresses())},
                                  this);
}

void MainWindow::buildTodayPanel() {
    // The backdrop is applied before the panel's contents are built on wnlbox_.
    todayPanel_ = new TodayPanel(*wnlbox_, tqTi_, application_.state(), clock_, this);
    todayPanel_->ApplyBackdrop();
    todayPanel_->BuildTodayPanel();
}

void MainWindow::createAutoHideWatch() {
    // Arms 自动隐藏时钟, and holds it while the panel is in use.
    autoHideWatch_ = new AutoHideWatch(*this, AutoHidePeriodMs(application_.panelOptions()));
    connect(autoHideWatch_, &AutoHideWatch::countdownEnded, this, &MainWindow::hideToCorner);
}

// It follows the tips: the first hide shows its hint balloon through them.
void MainWindow::createCornerHiding() {
    // Placing the window here puts it where corner hiding expects before the first show.
    cornerHiding_ = new CornerHiding(*this, *qqts_);
    cornerHiding_->placeWindow();
}

void MainWindow::showStartupWarnings() {
    // An empty warning shows nothing. A non-empty one is shown for 30 s at the window's centre.
    const QString warning = StartupWarning(application_.unsavedDataFolder(), application_.skippedHolidayLines());
    if (!warning.isEmpty()) qqts_->showHint(cornerHiding_->places().window.center(), warning, kStorageHintDisplayMs);
}

// Sets AlmanacTime to `moment` and shows its page in the almanac window, opened when none is.
void MainWindow::openAlmanac(DateTime moment) {
    const Addresses& addresses = application_.addresses();
    AppState& state = application_.state();
    // Holidays reach the almanac only while the state says to show them; otherwise it receives
    // null.
    const AlmanacContext context{state.almanacTime,
                                 clock_,
                                 {addresses.homePageUrl.toStdString(), addresses.sectionLinkUrl.toStdString()},
                                 state.showHolidays ? &state.holidays : nullptr};
    OpenAlmanacAt(*this, context, moment);
}

void MainWindow::attachToolTips() {
    // Every hint in the window depends on this object, so it must exist before corner hiding, the
    // month grid or any feature shows a hint.
    qqts_ = new BalloonTip(this);
    qqts_->setObjectName(QStringLiteral("qqts"));
    attachToolTips(*this);
}

// The tips of the tagged buttons on `parent`, which a page built later brings.
void MainWindow::attachToolTips(QWidget& parent) {
    for (PictureButton* button : parent.findChildren<PictureButton*>()) {
        if (const ToolButtonRow* row = ToolButtonRowOfTag(button->tag()))
            qqts_->attach(button, QString::fromUtf8(row->tip));
    }
    const Addresses& addresses = application_.addresses();
    // The two address buttons are also offered their current address and the name of the ini key
    // that sets it.
    for (const auto& [tag, address, key] : {std::tuple{kOnlineTvTag, &addresses.onlineTvUrl, "OnlineTvUrl"},
                                            std::tuple{kHomePageTag, &addresses.homePageUrl, "HomePageUrl"}}) {
        OfferAddress(*buttonOfTag(tag), *address, QString::fromUtf8(ToolButtonRowOfTag(tag)->tip), key);
    }
}

void MainWindow::showTodaysMonthPage() {
    // When the month page is already showing, the month the user has paged to is left as it is
    // rather than reset to today's.
    if (mainproject_->currentIndex() == kMonthPage) return;
    monthGrid()->writeTodaysMonth();
    mainproject_->setCurrentIndex(kMonthPage);
}

void MainWindow::hideToCorner() {
    cornerHiding_->hideToCorner();
}

void MainWindow::showPanelCommand() {
    showAndActivate();
}

void MainWindow::showCalendarCommand() {
    // The page is switched only when needed, so currentChanged does not fire for no change.
    if (mainproject_->currentIndex() != kCalendarPage) mainproject_->setCurrentIndex(kCalendarPage);
    showAndActivate();
}

void MainWindow::showMonthCommand() {
    showTodaysMonthPage();
    showAndActivate();
}

void MainWindow::toggleHourlyChime() {
    PanelOptions& options = application_.panelOptions();
    // The new value is applied at once. If saving fails, the user is only told that it will not
    // last past this run.
    options.hourlyChime = !options.hourlyChime;
    chime_->setOn(options.hourlyChime);
    keepPanelSwitches();
}

void MainWindow::keepPanelSwitches() {
    if (!application_.savePanelSwitches())
        qqts_->showHint(mapToGlobal(rect().center()), kOptionNotKeptHint, kReportDisplayMs);
}

void MainWindow::toggleTopmostCommand() {
    // A hidden panel is shown first, so the topmost toggle acts on a visible window.
    if (!isVisible()) showAndActivate();
    topmost_.set(!topmost_.isOn());
    application_.panelOptions().topmost = topmost_.isOn();
    keepPanelSwitches();
}

void MainWindow::setAutoHideCommand(bool on) {
    PanelOptions& options = application_.panelOptions();
    options.autoHide = on;
    keepPanelSwitches();
    // With 0 seconds, turning auto-hide on still leaves a period of 0, and the hint below says
    // where to set a delay.
    autoHideWatch_->setPeriod(AutoHidePeriodMs(options));
    // With no delay set there is nothing to switch on: say where the delay is set.
    if (on && options.autoHideSeconds == 0)
        qqts_->showHint(mapToGlobal(rect().center()), kNoAutoHideDelayHint, kReportDisplayMs);
}

bool MainWindow::autoHides() const {
    return AutoHidePeriodMs(application_.panelOptions()) > 0;
}

// A command shows the panel for the whole countdown from now, wherever the pointer is.
void MainWindow::showAndActivate() {
    // The corner hiding reveals the panel, and the countdown restarts so the panel stays for a
    // full period.
    cornerHiding_->showByCommand();
    autoHideWatch_->restart();
    raiseWindow();
}

void MainWindow::raiseWindow() {
    raise();
    activateWindow();
}

// Activation raises the window; a topmost one stays so until the user turns it off.
void MainWindow::onActivated() {
    // Activation raises the window, and corner hiding is told that the window was activated.
    raise();
    cornerHiding_->onWindowActivated();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) onActivated();
    // The hint of a hidden window ends when the window comes back.
    if (event->type() == QEvent::Show && cornerHiding_->isHiddenMode()) qqts_->closeHint();
    if (event->type() == QEvent::Show) cornerHiding_->onWindowShown();
    return QWidget::event(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // Guarded because corner hiding is made late in the constructor. A month page that is not
    // built yet is skipped in layoutPages.
    if (cornerHiding_ != nullptr) cornerHiding_->placeWindow();
    layoutPages();
    QWidget::resizeEvent(event);
}

void MainWindow::layoutPages() {
    wnlbox_->setGeometry(QRect(QPoint(0, 0), kCalendarBoxSize));
    if (ylBox_ != nullptr) ylBox_->setGeometry(QRect(QPoint(0, 0), kCalendarBoxSize));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A close asked by the desktop only hides the window, as the close button does.
    event->ignore();
    hideToCorner();
}

void MainWindow::exitProgram() {
    // Ends the message loop; the application object then destroys this window.
    // Not quit(): that first asks every window to close, and this one only hides.
    QCoreApplication::exit(0);
}

}  // namespace lumeo
