#pragma once
// The almanac window "vomraHuanli" (择吉黄历): the page box wnls on the left;
// on the right the chart box qmbox above a month calendar, a date box and a
// double-hour box. At most one exists, as a child window of the main window.

#include <QWidget>
#include <functional>

#include "almanac/almanac_page_addresses.h"
#include "almanac_window/chart_cell_handles.h"
#include "calendar/date_time.h"
#include "calendar/holiday_calendar.h"
#include "platform/animation_object.h"
#include "platform/local_term_zone.h"
#include "platform/shaped_window.h"

class QCalendarWidget;
class QComboBox;
class QDateEdit;
class QLabel;
class QTextBrowser;
class QUrl;

namespace lumeo {

class AnimationBox;
class Clock;
class PictureButton;

// What the window shares with the rest of the program.
struct AlmanacContext {
    DateTime& almanacTime;  // AlmanacTime, kept in the shared state
    const Clock& clock;
    AlmanacPageAddresses addresses;
    const HolidayCalendar* holidays = nullptr;  // marked in the month calendar; null when ShowHolidays is off
};

class AlmanacWindow : public OutlinedWindow {
    Q_OBJECT
  public:
    AlmanacWindow(const AlmanacContext& context, QWidget* mainWindow);

    // The open window of `mainWindow`, or null.
    static AlmanacWindow* Find(const QWidget& mainWindow);

    // Writes the page of `moment` into wnls and, when the moment has a page, draws the chart of AlmanacTime.
    void ComposeAlmanacPage(DateTime moment);
    // Fills qmbox with the nine palace cells (palace k shows k) and the title cell.
    void BuildChartCells();

    // Handlers, public so that tests reach them as the controls do.
    void onDateOrHourChosen();      // selectDayBox and selectHourBox
    void onMonthCalendarChanged();  // selectCelBox: moves the date box and recomposes as it does
    void onLinkClicked(const QUrl& link);

    QTextBrowser* wnls() const { return wnls_; }
    AnimationBox* qmbox() const { return qmbox_; }
    QCalendarWidget* selectCelBox() const { return selectCelBox_; }
    QDateEdit* selectDayBox() const { return selectDayBox_; }
    QComboBox* selectHourBox() const { return selectHourBox_; }
    QLabel* caption() const { return caption_; }
    PictureButton* huangcloseButton() const { return huangcloseButton_; }
    const ChartCellHandles& chartCells() const { return chartCells_; }

    // Opens a web link; the desktop's browser unless a test replaces it.
    std::function<void(const QString& address)> openAddress;

  protected:
    // Escape closes the window (the strip above the page drags it: WindowDrag).
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void createPageBox();
    void createChartBox();
    void createPickers();
    void fitMonthCalendar();
    void createCloseButton();
    void drawChartBox();
    void limitDates();
    void showAlmanacTime();
    void selectCurrentHour();
    void placeBesideMainWindow();
    void showDayInCalendar(DateTime moment);

    AlmanacContext context_;
    const LocalTermZone zone_;  // the system's zone when the window is made
    QWidget* mainWindow_;
    AnimationObject gong_;  // the pattern every chart cell is copied from
    ChartCellHandles chartCells_;

    QTextBrowser* wnls_ = nullptr;
    AnimationBox* qmbox_ = nullptr;
    QCalendarWidget* selectCelBox_ = nullptr;
    QLabel* caption_ = nullptr;
    QDateEdit* selectDayBox_ = nullptr;
    QComboBox* selectHourBox_ = nullptr;
    PictureButton* huangcloseButton_ = nullptr;
};

// Sets AlmanacTime to `moment`, opens the main window's almanac window when none is open, and composes the page
// of `moment`. An open window keeps its date and hour boxes.
AlmanacWindow* OpenAlmanacAt(QWidget& mainWindow, const AlmanacContext& context, DateTime moment);

}  // namespace lumeo
