#include "views/month_grid.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "platform/animation_box.h"
#include "platform/balloon_tip.h"
#include "platform/clock.h"
#include "platform/colorref.h"
#include "platform/line_breaks.h"
#include "platform/picture_button.h"
#include "platform/song_font.h"
#include "platform/text_colour.h"
#include "resources/pictures.h"
#include "state/app_state.h"

namespace lumeo {
namespace {

// Items of the month menu "yue", month 1 first.
constexpr std::array<const char*, 12> kMonthMenuItems = {"元月", "二月", "三月", "四月", "五月",   "六月",
                                                         "七月", "八月", "九月", "十月", "十一月", "十二月"};

constexpr QRect kYearBoxPlace{108, 1, 30, 18};
constexpr QRect kYearWordPlace{142, 2, 16, 18};
constexpr QRect kMonthBoxPlace{179, 2, 20, 18};
constexpr QRect kMonthWordPlace{201, 2, 16, 18};
constexpr QRect kCellTemplatePlace{-83, 42, 57, 28};

constexpr QPoint kWarningPlace{40, 60};
constexpr int kWarningShownMs = 3000;
constexpr std::uint32_t kNavigationTextColour = 0x00FFFFFF;
// The weekday names stand on a band darker than the page: on the page's own blue no colour but near-black reaches
// 4.5:1 (white gives 4.3:1), on the band white and the two light weekend colours all do.
constexpr ColorRef kWeekdayBandColour = 0x00664E16;     // RGB 22, 78, 102
constexpr ColorRef kSundayHeaderColour = 0x00AAAAFF;    // light red
constexpr ColorRef kSaturdayHeaderColour = 0x00FFD2AA;  // light blue
constexpr int kMissingYearFontPixels = 11;
constexpr int kCellFontPixels = 12;
constexpr int kYearBoxFontPixels = 12;

const char kTagProperty[] = "tag";

QLabel* MakeWhiteLabel(QWidget* parent, const QRect& place, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    SetTextColour(*label, kNavigationTextColour);
    return label;
}

// The cell's two lines as the label's rich text: the lunar line in its own
// colour when it has one.
QString CellMarkup(const QString& text, std::uint32_t colour, std::uint32_t lunarColour) {
    const QStringList lines = text.split('\n');
    QString markup = lines.front().toHtmlEscaped();
    if (lines.size() < 2) return markup;
    markup += QStringLiteral("<br>");
    const QString lunar = lines.back().toHtmlEscaped();
    if (lunarColour == colour) return markup + lunar;
    return markup + QStringLiteral("<span style=\"color:%1\">%2</span>").arg(ToQColor(lunarColour).name(), lunar);
}

// The tip's holiday line: the day's mark, or a note that its year's notice is
// not in the program yet.
std::string HolidayLine(const std::optional<HolidayMark>& mark, const AppState& app, int year) {
    if (mark) return HolidayTipLine(*mark);
    if (app.showHolidays && app.holidays.LacksYear(year)) return MissingYearTipLine(year);
    return {};
}

}  // namespace

MonthGrid::MonthGrid(AnimationBox& ylBox, MonthStepButtons buttons, const AnimationObject& tqTi, BalloonTip& qqts,
                     const AppState& state, const Clock& clock, QObject* parent)
    : QObject(parent),
      ylBox_(ylBox),
      tqTi_(tqTi),
      qqts_(qqts),
      app_(state),
      clock_(clock),
      buttons_(buttons),
      holidayMarks_(ylBox),
      reminderMarks_(ylBox) {
    connectStepButtons();
    createNavigationBoxes();
    createMonthMenu();
    createDayMenu();
    createCellTemplate();
    createWeekdayHeaders();
    createMissingYearLine();
}

void MonthGrid::connectStepButtons() {
    connect(buttons_.backYear, &PictureButton::clicked, this, &MonthGrid::onBackYear);
    connect(buttons_.backMonth, &PictureButton::clicked, this, &MonthGrid::onBackMonth);
    connect(buttons_.nextMonth, &PictureButton::clicked, this, &MonthGrid::onNextMonth);
    connect(buttons_.nextYear, &PictureButton::clicked, this, &MonthGrid::onNextYear);
    connect(buttons_.goToday, &PictureButton::clicked, this, &MonthGrid::onGoToday);
}

// The year box and the month label, each followed by its fixed word.
void MonthGrid::createNavigationBoxes() {
    celYearBox_ = new QLineEdit(&ylBox_);
    celYearBox_->setObjectName("celYearBox");
    celYearBox_->setGeometry(kYearBoxPlace);
    celYearBox_->setMaxLength(4);
    celYearBox_->setAlignment(Qt::AlignCenter);
    // Four digits must fit the 30 pixels: no frame, no margins, a small face.
    celYearBox_->setFrame(false);
    celYearBox_->setTextMargins(0, 0, 0, 0);
    QFont yearFont = SongFont(9);
    yearFont.setPixelSize(kYearBoxFontPixels);
    celYearBox_->setFont(yearFont);
    connect(celYearBox_, &QLineEdit::textChanged, this, &MonthGrid::onYearTextChanged);
    MakeWhiteLabel(&ylBox_, kYearWordPlace, QStringLiteral("年"));

    celMonthBox_ = MakeWhiteLabel(&ylBox_, kMonthBoxPlace, QString());
    celMonthBox_->setObjectName("celMonthBox");
    celMonthBox_->installEventFilter(this);
    MakeWhiteLabel(&ylBox_, kMonthWordPlace, QStringLiteral("月"));
}

void MonthGrid::createMonthMenu() {
    yue_ = new QMenu(&ylBox_);
    yue_->setObjectName("yue");
    for (std::size_t i = 0; i < kMonthMenuItems.size(); ++i) {
        const int month = static_cast<int>(i) + 1;
        connect(yue_->addAction(QString::fromUtf8(kMonthMenuItems[i])), &QAction::triggered, this,
                [this, month] { onMonthMenu(month); });
    }
}

void MonthGrid::createDayMenu() {
    dayMenu_ = new QMenu(&ylBox_);
    dayMenu_->setObjectName("dayMenu");
    connect(dayMenu_->addAction(QStringLiteral("在此日添加提醒")), &QAction::triggered, this, [this] {
        if (onAddReminderRequested && dayMenuDate_ != 0) onAddReminderRequested(dayMenuDate_);
    });
}

// The cell template: the font and layout every cell copies.
void MonthGrid::createCellTemplate() {
    ylbu_ = new QLabel(&ylBox_);
    ylbu_->setObjectName("ylbu");
    ylbu_->setGeometry(kCellTemplatePlace);
    ylbu_->setAlignment(Qt::AlignCenter);
    QFont font = SongFont(9);
    font.setPixelSize(kCellFontPixels);
    ylbu_->setFont(font);
    ylbu_->hide();
}

// The weekday names over the columns, in the cells' face, on their band; Sunday and Saturday in light red and
// light blue.
void MonthGrid::createWeekdayHeaders() {
    for (int column = 0; column < kGridColumns; ++column) {
        const GridRect place = WeekdayHeaderRect(column);
        QLabel* header = MakeWhiteLabel(&ylBox_, inBox(QRect(place.x, place.y, place.width, place.height)),
                                        QString::fromStdString(WeekdayHeaderText(column)));
        // Unsmoothed, so that the thin strokes of the small glyphs keep their full colour on the band.
        QFont font = ylbu_->font();
        font.setStyleStrategy(QFont::NoAntialias);
        header->setFont(font);
        header->setAutoFillBackground(true);
        QPalette colours = header->palette();
        colours.setColor(QPalette::Window, ToQColor(kWeekdayBandColour));
        header->setPalette(colours);
        const ColorRef colour = column == 0                  ? kSundayHeaderColour
                                : column == kGridColumns - 1 ? kSaturdayHeaderColour
                                                             : kNavigationTextColour;
        SetTextColour(*header, colour);
        weekdayHeaders_[static_cast<std::size_t>(column)] = header;
    }
}

// A year without holiday data says so under the last row, at the box's right edge, over the next month's days
// that usually fill that corner; it lets the pointer through to them.
void MonthGrid::createMissingYearLine() {
    missingYearLine_ = new QLabel(&ylBox_);
    missingYearLine_->setObjectName("missingYearLine");
    QFont font = SongFont(9);
    font.setPixelSize(kMissingYearFontPixels);
    missingYearLine_->setFont(font);
    missingYearLine_->setAlignment(Qt::AlignCenter);
    missingYearLine_->setAutoFillBackground(true);
    QPalette colours = missingYearLine_->palette();
    colours.setColor(QPalette::Window, ToQColor(kWeekdayBandColour));
    colours.setColor(QPalette::WindowText, ToQColor(kNavigationTextColour));
    missingYearLine_->setPalette(colours);
    missingYearLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
    missingYearLine_->hide();
}

void MonthGrid::showMissingYearLine() {
    const bool lacks = app_.showHolidays && app_.holidays.LacksYear(state_.year);
    missingYearLine_->setVisible(lacks);
    if (!lacks) return;
    const QString text = QString::fromStdString(MissingYearLine(state_.year));
    missingYearLine_->setText(text);
    const QFontMetrics metrics(missingYearLine_->font());
    const QSize size(metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
    missingYearLine_->setGeometry(
        QRect(QPoint(ylBox_.width() - size.width() - 1, ylBox_.height() - size.height()), size));
    missingYearLine_->raise();
}

// The part of `place` left of the grid's right edge: the Saturday column reaches past the box, and its texts are
// centred on what shows.
QRect MonthGrid::inBox(const QRect& place) {
    const int gridRight = GridLineAt(kGridLines - 1).x2;  // the last pixel column of the box
    return place.intersected(QRect(0, place.y(), gridRight + 1, place.height()));
}

void MonthGrid::drawGridLines() {
    ylBox_.setPenColor(ToQColor(kGridLineColour));
    for (int i = 0; i < kGridLines; ++i) {
        const GridLine line = GridLineAt(i);
        ylBox_.drawLine(QPoint(line.x1, line.y1), QPoint(line.x2, line.y2));
    }
}

void MonthGrid::makeCell(int k) {
    auto* cell = new QLabel(&ylBox_);
    cell->setFont(ylbu_->font());
    cell->setAlignment(ylbu_->alignment());
    cell->setTextFormat(Qt::RichText);
    cell->setProperty(kTagProperty, QString::number(k + kCellTagBase));
    cell->setText(QString());
    cell->setCursor(Qt::PointingHandCursor);
    const GridRect place = CellRect(k);
    cell->setGeometry(inBox(QRect(place.x, place.y, place.width, place.height)));
    cell->installEventFilter(this);
    cells_[static_cast<std::size_t>(k - 1)] = cell;
}

void MonthGrid::ShowMonth(DateTime moment) {
    const bool built = built_;
    if (!built) drawGridLines();
    state_ = MonthStateOf(moment);
    for (int k = 1; k <= kGridCells; ++k) {
        if (!built) makeCell(k);
        QLabel* label = cell(k);
        const GridCell content = CellAt(state_, k, zone_);
        cellDates_[static_cast<std::size_t>(k - 1)] =
            content.hasDay ? MakeDateTime(content.year, content.month, content.day) : 0;
        QString& text = cellTexts_[static_cast<std::size_t>(k - 1)];
        text = QtLineBreaks(QString::fromStdString(content.text));
        label->setText(CellMarkup(text, content.colour, content.lunarColour));
        SetTextColour(*label, content.colour);
        const auto mark =
            content.hasDay ? ShownHolidayMark(app_, content.year, content.month, content.day) : std::nullopt;
        holidayMarks_.Show(k, mark);
        const std::string holidayLine = content.hasDay ? HolidayLine(mark, app_, content.year) : std::string();
        const auto onDay = content.hasDay ? RemindersOnDay(app_.reminders, {content.year, content.month, content.day})
                                          : std::vector<ReminderOnDay>{};
        reminderMarks_.Show(k, ReminderMarkText(onDay));
        std::string tipText = content.tip;
        for (const std::string& line : {holidayLine, ReminderTipLines(onDay)})
            if (!line.empty()) tipText += "\r\n" + line;
        QString& tip = cellTips_[static_cast<std::size_t>(k - 1)];
        tip = QString::fromStdString(tipText);
        qqts_.attach(label, tip);
        if (!built) label->show();
    }
    placeTodayMarker();
    showMissingYearLine();
    built_ = true;
    applyStepRules();
}

void MonthGrid::RefreshMonth() {
    if (built_) ShowMonth(MakeDateTime(state_.year, state_.month, 1, 1, 1, 1));
}

// Today is read from the clock each time, so that the marker follows the date.
void MonthGrid::placeTodayMarker() {
    int& marker = todayMarker_;
    const DateTimeParts today = SplitDateTime(clock_.Now());
    const bool todaysMonth = today.year == state_.year && today.month == state_.month;
    const GridRect cell = CellRect(today.day + state_.leadingCells);
    const QPoint place(cell.x + 2, cell.y);
    if (marker != -1 && (!todaysMonth || ylBox_.object(marker)->position != place)) {
        ylBox_.removeObject(marker);
        marker = -1;
    }
    if (todaysMonth && marker == -1) {
        AnimationObject object = tqTi_;
        object.text.clear();
        object.picture = QPixmap(QString::fromUtf8(pictures::kTodayMarker));
        object.position = place;
        marker = ylBox_.addObject(object);
    }
}

void MonthGrid::writeYear(int year) {
    const QString text = QString::number(year);
    // Writing the same text again still shows the month, as a fresh write does.
    if (celYearBox_->text() == text) {
        onYearTextChanged(text);
    } else {
        celYearBox_->setText(text);
    }
}

void MonthGrid::writeMonth(int month) {
    shownMonth_ = month;
    celMonthBox_->setText(QString::number(month));
}

void MonthGrid::onYearTextChanged(const QString& text) {
    int year = 0;
    switch (JudgeYearBox(text.toStdString(), &year)) {
        case YearBoxVerdict::kIgnore:
            return;
        case YearBoxVerdict::kOutOfRange:
            // Kept inside the range, so that a system clock past it cannot
            // bounce the box between two years it refuses.
            writeYear(std::clamp(SplitDateTime(clock_.Now()).year, kFirstGridYear, kLastGridYear));
            showYearWarning();
            return;
        case YearBoxVerdict::kShow:
            ShowMonth(MakeDateTime(year, shownMonth_, 1, 1, 1, 1));
            return;
    }
}

void MonthGrid::showYearWarning() {
    AnimationObject object = tqTi_;
    object.text.clear();
    const QPixmap picture(QString::fromUtf8(pictures::kYearRangeWarning));
    object.picture = picture;
    object.frames = {AnimationFrame{picture, kWarningShownMs}};
    object.playOnce = true;
    object.lifetimeMs = kWarningShownMs;
    object.position = kWarningPlace;
    warningObject_ = ylBox_.addObject(object);
}

void MonthGrid::onMonthMenu(int month) {
    writeMonth(month);
    ShowMonth(MakeDateTime(celYearBox_->text().toInt(), month, 1, 1, 1, 1));
}

void MonthGrid::applyStepRules() {
    const StepButtons enabled = StepButtonsOf(state_.year, state_.month);
    buttons_.backYear->setEnabled(enabled.backYear);
    buttons_.backMonth->setEnabled(enabled.backMonth);
    buttons_.nextMonth->setEnabled(enabled.nextMonth);
    buttons_.nextYear->setEnabled(enabled.nextYear);
}

void MonthGrid::onBackMonth() {
    buttons_.backMonth->setEnabled(false);
    const MonthState shown = state_;
    writeMonth(shown.prevMonth);
    if (shown.prevMonth == 12) {
        writeYear(shown.year - 1);
    } else {
        ShowMonth(MakeDateTime(shown.year, shown.prevMonth, 1, 1, 1, 1));
    }
}

void MonthGrid::onNextMonth() {
    buttons_.nextMonth->setEnabled(false);
    const MonthState shown = state_;
    writeMonth(shown.nextMonth);
    if (shown.nextMonth == 1) {
        writeYear(shown.year + 1);
    } else {
        ShowMonth(MakeDateTime(shown.year, shown.nextMonth, 1, 1, 1, 1));
    }
}

void MonthGrid::onBackYear() {
    buttons_.backYear->setEnabled(false);
    const MonthState shown = state_;
    writeYear(shown.year - 1);
    writeMonth(shown.month);
}

void MonthGrid::onNextYear() {
    buttons_.nextYear->setEnabled(false);
    const MonthState shown = state_;
    writeYear(shown.year + 1);
    writeMonth(shown.month);
}

void MonthGrid::onGoToday() {
    writeTodaysMonth();
}

void MonthGrid::writeTodaysMonth() {
    const DateTimeParts today = SplitDateTime(clock_.Now());
    const GridMonth shown = NearestGridMonth(today.year, today.month);
    writeMonth(shown.month);
    writeYear(shown.year);
}

void MonthGrid::onCellReleased(int tag) {
    if (tag <= kCellTagBase || tag > kCellTagBase + kGridCells) return;
    const DateTime date = cellDate(tag - kCellTagBase);
    if (date == 0) return;
    const DateTimeParts day = SplitDateTime(date);
    const DateTimeParts now = SplitDateTime(clock_.Now());
    const DateTime almanacTime = MakeDateTime(day.year, day.month, day.day, now.hour, now.minute, now.second);
    if (onAlmanacRequested) onAlmanacRequested(almanacTime);
}

void MonthGrid::onCellContextMenu(int tag, QPoint screenPoint) {
    if (tag <= kCellTagBase || tag > kCellTagBase + kGridCells) return;
    dayMenuDate_ = cellDate(tag - kCellTagBase);
    if (dayMenuDate_ != 0) dayMenu_->popup(screenPoint);
}

bool MonthGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu && watched->property(kTagProperty).isValid()) {
        onCellContextMenu(watched->property(kTagProperty).toString().toInt(),
                          static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease) return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == celMonthBox_ && mouse->button() == Qt::RightButton) {
        yue_->popup(QCursor::pos());
        return true;
    }
    const QVariant tag = watched->property(kTagProperty);
    if (tag.isValid() && mouse->button() == Qt::LeftButton) {
        onCellReleased(tag.toString().toInt());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lumeo
