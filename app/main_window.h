#pragma once
// The main window "vomraMain": a 400 x 288 borderless panel in the lower right
// corner of the screen with the four-page tab control `mainproject`, the tool
// buttons, the tray icon and its menu "tpcd" and the hide-and-reappear watch.
// It builds, places and wires the features, which own their timers and workers.

#include <QWidget>

#include "app/secondary_windows.h"
#include "app/topmost_switch.h"
#include "calendar/date_time.h"
#include "platform/animation_object.h"
#include "platform/shaped_window.h"
#include "platform/shell_services.h"
#include "state/app_services.h"

class QListWidget;
class QMenu;
class QTabWidget;

namespace lumeo {

class AnimationBox;
class Application;
class AutoHideWatch;
class BalloonTip;
class Clock;
class CornerHiding;
class DeskLauncher;
class DeskPage;
class HourlyChime;
class IcsExporter;
class KeptCalendarCommand;
class KeptCalendarKeeper;
class MonthGrid;
class NotePoster;
class NotesPage;
class PictureButton;
class ReminderFeature;
class TodayPanel;
class TrayHandler;
class TrayMenu;
class UpdateMessages;
class WeatherDisplay;
class WeatherFeature;

class MainWindow : public OutlinedWindow {
    Q_OBJECT
  public:
    enum Page { kCalendarPage = 0, kDeskPage = 1, kMonthPage = 2, kNotesPage = 3 };

    explicit MainWindow(Application& application);

    QTabWidget* mainproject() const { return mainproject_; }
    AnimationBox* wnlbox() const { return wnlbox_; }
    // The desk, month and notes pages are built when first shown; these build them
    // when asked for before.
    AnimationBox* ylBox();
    QListWidget* biao();
    QWidget* mydesk();
    BalloonTip* qqts() const { return qqts_; }
    QMenu* tpcd() const;
    // The tagged button on the window or a page built so far; null when there is none.
    PictureButton* buttonOfTag(int tag) const;
    // Builds `page` unless it is built (the calendar page always is).
    void buildPage(Page page);
    TodayPanel* todayPanel() const { return todayPanel_; }
    MonthGrid* monthGrid();
    NotesPage* notesPage();
    // The weather's objects in wnlbox.
    WeatherDisplay* weatherDisplay() const { return weatherDisplay_; }
    // The hide-and-reappear watch.
    CornerHiding* cornerHiding() const { return cornerHiding_; }
    // How the tool buttons find and start programs; tests put stand-ins here.
    Desktop& desktop() { return desktop_; }

    // 置顶, and the tray icon's handler.
    const TopmostSwitch& topmost() const { return topmost_; }
    TrayHandler* tray() const { return tray_; }

    // Handlers, public so that the tray, a second start and tests reach them alike.
    void hideToCorner();         // close button and auto-hide tick
    void showPanelCommand();     // a second start: the panel as it is, raised
    void showCalendarCommand();  // "显示日历"
    void showMonthCommand();     // "显示月历"

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The tray menu's switches.
    void toggleTopmostCommand();       // "置顶" / "取消置顶"
    void toggleHourlyChime();          // "整点报时": switched and remembered in data/lumeo.ini
    void setAutoHideCommand(bool on);  // "自动隐藏"
    bool autoHides() const;
    DeskPage* deskPage();
    // Writes the tray menu's switches to data/lumeo.ini; a tip says when they cannot be kept.
    void keepPanelSwitches();
    void createTrayMenu();
    void createPages();
    void createCalendarPage();
    QWidget* addPageHolder(const QString& label);
    void createDeskPage();
    void createNotesPage();
    void createNotePoster();
    void createMonthPage();
    void createToolButtons();
    void createChime();
    void createAutoHideWatch();
    void createWeather();
    void createCornerHiding();
    void showStartupWarnings();
    void attachToolTips();
    void attachToolTips(QWidget& parent);
    void buildTodayPanel();
    void createUpdateMessages();

    PictureButton* createButton(int tag, QWidget* parent);
    void connectToolButtons();
    void openWebAddress(int tag, const QString& address);
    void startSystemTool(int tag, bool (*open)(const Desktop&));
    void tellAtButton(int tag, const QString& text);
    void showTodaysMonthPage();
    void showAndActivate();
    void raiseWindow();
    void onActivated();
    void layoutPages();

    void openAlmanac(DateTime moment);
    void exitProgram();

    Application& application_;
    Clock& clock_;
    AnimationObject tqTi_;

    QTabWidget* mainproject_ = nullptr;
    QWidget* deskHolder_ = nullptr;
    QWidget* monthHolder_ = nullptr;
    QWidget* notesHolder_ = nullptr;
    AnimationBox* wnlbox_ = nullptr;
    AnimationBox* ylBox_ = nullptr;
    BalloonTip* qqts_ = nullptr;
    TrayHandler* tray_ = nullptr;
    TrayMenu* trayMenu_ = nullptr;
    IcsExporter* icsExporter_ = nullptr;
    KeptCalendarKeeper* keptCalendar_ = nullptr;
    KeptCalendarCommand* keptCalendarCommand_ = nullptr;
    ReminderFeature* reminders_ = nullptr;
    CornerHiding* cornerHiding_ = nullptr;
    Desktop desktop_;
    AppServices services_;  // what the features are built from
    TopmostSwitch topmost_;

    AutoHideWatch* autoHideWatch_ = nullptr;

    HourlyChime* chime_ = nullptr;
    TodayPanel* todayPanel_ = nullptr;
    MonthGrid* monthGrid_ = nullptr;
    DeskPage* deskPage_ = nullptr;
    NotesPage* notesPage_ = nullptr;
    NotePoster* notePoster_ = nullptr;
    DeskLauncher* deskLauncher_ = nullptr;
    WeatherDisplay* weatherDisplay_ = nullptr;
    WeatherFeature* weather_ = nullptr;
    UpdateMessages* updateMessages_ = nullptr;
    SecondaryWindows secondaryWindows_;
};

}  // namespace lumeo
