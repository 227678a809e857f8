#pragma once
// The month page: the navigation row, the 42 day cells over ylBox with their
// tips, the grid lines, the today marker and the month menu "yue". The grid
// keeps its own state: whether it is built, the marker, each cell's date and
// the shown month.

#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "calendar/date_time.h"
#include "platform/animation_object.h"
#include "platform/local_term_zone.h"
#include "views/holiday_marks.h"
#include "views/month_state.h"
#include "views/reminder_marks.h"

class QLabel;
class QLineEdit;
class QMenu;

namespace lumeo {

class AnimationBox;
class BalloonTip;
class Clock;
class PictureButton;
struct AppState;

// The five picture buttons of the navigation row, made with the window's
// other tagged buttons (tags 26-30) so that their tips come with them.
struct MonthStepButtons {
    PictureButton* backYear = nullptr;   // 26
    PictureButton* backMonth = nullptr;  // 27
    PictureButton* nextMonth = nullptr;  // 28
    PictureButton* nextYear = nullptr;   // 29
    PictureButton* goToday = nullptr;    // 30
};

class MonthGrid : public QObject {
    Q_OBJECT
  public:
    // The other controls are made as children of `ylBox`; `state` gives today's
    // date, set by the main window at its creation.
    MonthGrid(AnimationBox& ylBox, MonthStepButtons buttons, const AnimationObject& tqTi, BalloonTip& qqts,
              const AppState& state, const Clock& clock, QObject* parent = nullptr);

    // Builds the grid for the moment's year and month (years 1901-2048) and
    // enables the step buttons whose step stays inside those years.
    void ShowMonth(DateTime moment);
    // Builds the shown month again (after the reminders changed); nothing before the first build.
    void RefreshMonth();

    // The month button and the tray command: today's month into celMonthBox,
    // today's year into celYearBox, which shows the month. A clock outside the
    // grid's years shows the nearest month inside them.
    void writeTodaysMonth();

    // Called with AlmanacTime (the cell's date at the current time of day)
    // when a day cell is clicked; the main window opens the almanac with it.
    std::function<void(DateTime almanacTime)> onAlmanacRequested;
    // Called with the cell's date by "在此日添加提醒" of a day's right-click menu.
    std::function<void(DateTime date)> onAddReminderRequested;

    // Handlers, public so that tests reach them as the controls do.
    void onYearTextChanged(const QString& text);
    void onMonthMenu(int month);  // 1 = 元月 .. 12 = 十二月
    void onBackYear();
    void onBackMonth();
    void onNextMonth();
    void onNextYear();
    void onGoToday();
    void onCellReleased(int tag);
    // A day cell's right-click: the menu "dayMenu" for that day at `screenPoint`.
    void onCellContextMenu(int tag, QPoint screenPoint);

    const MonthState& monthState() const { return state_; }
    QLabel* cell(int k) const { return cells_[static_cast<std::size_t>(k - 1)]; }  // null before the first build
    // The cell's lines as plain text, "28\n初五" (the label holds them as rich text).
    const QString& cellText(int k) const { return cellTexts_[static_cast<std::size_t>(k - 1)]; }
    const QString& cellTip(int k) const { return cellTips_[static_cast<std::size_t>(k - 1)]; }
    DateTime cellDate(int k) const { return cellDates_[static_cast<std::size_t>(k - 1)]; }  // 0 = no day
    bool isBuilt() const { return built_; }
    int todayMarker() const { return todayMarker_; }  // -1 when the shown month is not today's
    QLineEdit* celYearBox() const { return celYearBox_; }
    QLabel* celMonthBox() const { return celMonthBox_; }
    const MonthStepButtons& buttons() const { return buttons_; }
    QMenu* yue() const { return yue_; }
    QMenu* dayMenu() const { return dayMenu_; }
    QLabel* weekdayHeader(int column) const { return weekdayHeaders_[static_cast<std::size_t>(column)]; }
    // "2027年放假安排尚未收录" under the grid, shown while the month's year has no holiday data.
    QLabel* missingYearLine() const { return missingYearLine_; }
    int warningObject() const { return warningObject_; }  // 0 when none was shown
    const HolidayMarks& holidayMarks() const { return holidayMarks_; }
    const ReminderMarks& reminderMarks() const { return reminderMarks_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectStepButtons();
    void createNavigationBoxes();
    void createMonthMenu();
    void createDayMenu();
    void createCellTemplate();
    void createWeekdayHeaders();
    void createMissingYearLine();
    void showMissingYearLine();
    static QRect inBox(const QRect& place);
    void drawGridLines();
    void makeCell(int k);
    void placeTodayMarker();
    void showYearWarning();
    void writeYear(int year);
    void writeMonth(int month);
    void applyStepRules();

    AnimationBox& ylBox_;
    const AnimationObject& tqTi_;
    BalloonTip& qqts_;
    const AppState& app_;
    const Clock& clock_;
    MonthState state_;

    MonthStepButtons buttons_;
    QLineEdit* celYearBox_ = nullptr;
    QLabel* celMonthBox_ = nullptr;
    QLabel* ylbu_ = nullptr;
    QMenu* yue_ = nullptr;
    QMenu* dayMenu_ = nullptr;
    DateTime dayMenuDate_ = 0;  // the day the open day menu is for
    std::array<QLabel*, kGridColumns> weekdayHeaders_{};
    QLabel* missingYearLine_ = nullptr;
    std::array<QLabel*, kGridCells> cells_{};
    std::array<QString, kGridCells> cellTexts_;
    std::array<QString, kGridCells> cellTips_;
    std::array<DateTime, kGridCells> cellDates_{};
    bool built_ = false;    // the cells and lines exist
    int todayMarker_ = -1;  // the marker object in ylBox
    int shownMonth_ = 0;    // the month written into celMonthBox
    int warningObject_ = 0;
    HolidayMarks holidayMarks_;
    ReminderMarks reminderMarks_;
    const LocalTermZone zone_;  // the system's zone when the grid is made
};

}  // namespace lumeo
