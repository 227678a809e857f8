#include "almanac_window/almanac_window.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextBrowser>
#include <QUrl>
#include <array>

#include "almanac/almanac_page.h"
#include "almanac/rules/qimen_chart.h"
#include "almanac_window/almanac_range.h"
#include "almanac_window/chart_box_cells.h"
#include "almanac_window/chart_box_layout.h"
#include "almanac_window/holiday_date_formats.h"
#include "almanac_window/hour_choices.h"
#include "almanac_window/window_placement.h"
#include "platform/animation_box.h"
#include "platform/clock.h"
#include "platform/colorref.h"
#include "platform/date_time_qt.h"
#include "platform/picture_button.h"
#include "platform/safe_link.h"
#include "platform/shell_services.h"
#include "platform/song_font.h"
#include "platform/window_drag.h"
#include "platform/window_place.h"
#include "resources/pictures.h"

namespace lumeo {
namespace {

constexpr int kWidth = 880;
constexpr int kHeight = 600;
constexpr int kCloseButtonTag = 1;
constexpr int kMonthCalendarPixelSize = 12;
const QDate kFirstChoosableDay(kFirstAlmanacYear, 1, 1);
const QDate kLastChoosableDay(kLastAlmanacYear, 12, 31);
// The strip above the page and the chart box, by which the window is dragged.
constexpr int kTitleBarHeight = 38;
// The page keeps its runs of blanks: its labels are aligned with them.
const QString kPageStart = QStringLiteral("<body style=\"white-space:pre-wrap\">");
const QString kPageEnd = QStringLiteral("</body>");

QPoint ToQPoint(chart_box::Point point) {
    return {point.x, point.y};
}

QDate ToQDate(DateTime moment) {
    return ToQDateTime(moment).date();
}

// Seven lines holding every name a drawn palace cell can show: spirits, stars, doors and stems.
const QString kCellSample = QStringLiteral(
    "值符螣蛇太阴六合勾陈太常朱雀九地九天玄武白虎\n\n天蓬天芮天冲天辅天禽天心天柱天任天英\n\n"
    "休死伤杜中开惊生景\n\n戊己庚辛壬癸丁丙乙");

// The first chart font, by face and from 12 pixels down to 9, whose drawn palace cells stay inside their
// grid cells (measured as drawn, so that glyphs from a fallback face count with their own line height);
// the panel's face first, then the other Song faces in their order; the panel's face at 9 pixels when none fits.
QFont ChartFont() {
    QStringList families = {SongFont(9).family()};
    for (const QString& family : SongFamilies()) {
        if (!families.contains(family)) families << family;
    }
    for (const QString& family : families) {
        QFont font(family);
        for (int pixels = 12; pixels >= 9; --pixels) {
            font.setPixelSize(pixels);
            const QRect drawn =
                QFontMetrics(font).boundingRect(QRect(0, 0, 4096, 4096), Qt::AlignLeft | Qt::AlignTop, kCellSample);
            if (drawn.height() <= chart_box::kCellTextHeight) return font;
        }
    }
    QFont font = SongFont(9);
    font.setPixelSize(9);
    return font;
}

// The yellow palace names, drawn once under the cells.
QPixmap PalaceNamesPicture(const QFont& font) {
    QPixmap picture(chart_box::kSize, chart_box::kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(ToQColor(chart_box::kPalaceNameColour));
    for (const chart_box::PalaceName& entry : chart_box::kPalaceNames) {
        const QRect place(ToQPoint(entry.at), QSize(chart_box::kSize, chart_box::kSize));
        painter.drawText(place, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(entry.name.data(), entry.name.size()));
    }
    return picture;
}

}  // namespace

AlmanacWindow::AlmanacWindow(const AlmanacContext& context, QWidget* mainWindow)
    : OutlinedWindow(pictures::kAlmanacShape, mainWindow, Qt::Window | Qt::FramelessWindowHint),
      context_(context),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("vomraHuanli"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    openAddress = [](const QString& address) { OpenAddress(address); };

    createPageBox();
    createChartBox();
    createPickers();
    createCloseButton();

    new WindowDrag(*this, [](QPoint point) { return point.y() < kTitleBarHeight; });
    setWindowTitle(QStringLiteral("择吉黄历-Lumeo"));
    drawChartBox();
    limitDates();
    showAlmanacTime();
    selectCurrentHour();
}

AlmanacWindow* AlmanacWindow::Find(const QWidget& mainWindow) {
    return mainWindow.findChild<AlmanacWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

void AlmanacWindow::createPageBox() {
    wnls_ = new QTextBrowser(this);
    wnls_->setObjectName(QStringLiteral("wnls"));
    wnls_->setGeometry(3, 38, 590, 532);
    wnls_->setFont(SongFont(9));
    wnls_->setFrameShape(QFrame::NoFrame);
    wnls_->setOpenLinks(false);
    connect(wnls_, &QTextBrowser::anchorClicked, this, &AlmanacWindow::onLinkClicked);
}

void AlmanacWindow::createChartBox() {
    qmbox_ = new AnimationBox(this);
    qmbox_->setObjectName(QStringLiteral("qmbox"));
    qmbox_->setGeometry(607, 38, chart_box::kSize, chart_box::kSize);
    gong_.position = QPoint(592, 16);
    gong_.font = ChartFont();
}

void AlmanacWindow::createPickers() {
    selectCelBox_ = new QCalendarWidget(this);
    selectCelBox_->setObjectName(QStringLiteral("selectCelBox"));
    selectCelBox_->setGeometry(606, 312, 270, 185);
    selectCelBox_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    fitMonthCalendar();
    selectCelBox_->setLocale(QLocale(QLocale::Chinese, QLocale::China));  // month and weekday names in Chinese
    // Today by the program's clock, or the nearest day the calendar offers.
    selectCelBox_->setSelectedDate(ToQDate(NearestAlmanacMoment(context_.clock.Now())));
    connect(selectCelBox_, &QCalendarWidget::selectionChanged, this, &AlmanacWindow::onMonthCalendarChanged);
    if (context_.holidays != nullptr) {
        MarkHolidayDates(*selectCelBox_, *context_.holidays);
        connect(selectCelBox_, &QCalendarWidget::currentPageChanged, this,
                [this] { MarkHolidayDates(*selectCelBox_, *context_.holidays); });
    }

    caption_ = new QLabel(QStringLiteral("  选择择吉时间时辰："), this);
    caption_->setGeometry(611, 503, 256, 24);
    caption_->setFont(SongFont(9));
    caption_->setStyleSheet(QStringLiteral("color: white;"));

    selectDayBox_ = new QDateEdit(this);
    selectDayBox_->setObjectName(QStringLiteral("selectDayBox"));
    selectDayBox_->setGeometry(613, 531, 110, 20);
    selectDayBox_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    selectDayBox_->setCalendarPopup(true);
    selectDayBox_->setLocale(selectCelBox_->locale());
    connect(selectDayBox_, &QDateEdit::dateChanged, this, &AlmanacWindow::onDateOrHourChosen);

    selectHourBox_ = new QComboBox(this);
    selectHourBox_->setObjectName(QStringLiteral("selectHourBox"));
    selectHourBox_->setGeometry(730, 531, 118, 20);
    for (std::size_t i = 0; i < kHourChoices.size(); ++i) {
        const std::string_view text = kHourChoices[i];
        selectHourBox_->addItem(QString::fromUtf8(text.data(), text.size()), static_cast<int>(i) + 1);
    }
    connect(selectHourBox_, &QComboBox::activated, this, &AlmanacWindow::onDateOrHourChosen);
}

// Six weeks of seven days fill the 270 x 185 box whatever the desktop's font: the calendar writes in a 12-pixel
// face, names the weekdays with one character, and its day table may shrink rows and columns to any size.
void AlmanacWindow::fitMonthCalendar() {
    QFont font = SongFont(9);
    font.setPixelSize(kMonthCalendarPixelSize);
    selectCelBox_->setFont(font);
    selectCelBox_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    if (auto* days = selectCelBox_->findChild<QTableView*>()) {
        days->horizontalHeader()->setMinimumSectionSize(0);
        days->verticalHeader()->setMinimumSectionSize(0);
    }
}

void AlmanacWindow::createCloseButton() {
    huangcloseButton_ = new PictureButton(kCloseButtonTag, QPixmap(QString::fromLatin1(pictures::kCloseButton)), this);
    huangcloseButton_->setObjectName(QStringLiteral("huangcloseButton"));
    huangcloseButton_->setGeometry(848, 5, 22, 22);
    connect(huangcloseButton_, &PictureButton::clicked, this, &QWidget::close);
}

void AlmanacWindow::drawChartBox() {
    for (const chart_box::Line& line : chart_box::kGridLines) qmbox_->drawLine(ToQPoint(line.from), ToQPoint(line.to));
    qmbox_->drawRectangle(
        QRect(ToQPoint(chart_box::kStripTopLeft), ToQPoint(chart_box::kStripBottomRight)).adjusted(0, 0, -1, -1), true);
    qmbox_->setBackground(PalaceNamesPicture(gong_.font));
}

void AlmanacWindow::limitDates() {
    selectCelBox_->setDateRange(kFirstChoosableDay, kLastChoosableDay);
    selectDayBox_->setDateRange(kFirstChoosableDay, kLastChoosableDay);
}

void AlmanacWindow::showAlmanacTime() {
    const QSignalBlocker quiet(selectDayBox_);
    selectDayBox_->setDate(ToQDate(context_.almanacTime));
}

void AlmanacWindow::selectCurrentHour() {
    const QSignalBlocker quiet(selectHourBox_);
    selectHourBox_->setCurrentIndex(ChoiceIndexOfHour(SplitDateTime(context_.clock.Now()).hour));
}

void AlmanacWindow::BuildChartCells() {
    qmbox_->removeAllObjects();
    for (int palace = 1; palace <= 9; ++palace) {
        AnimationObject cell = gong_;
        cell.text = QString::number(palace);
        cell.textColor = ToQColor(chart_box::kCellTextColour);
        cell.position = ToQPoint(chart_box::kPalaceCellPositions[static_cast<std::size_t>(palace - 1)]);
        chartCells_.palaceCell(palace) = qmbox_->addObject(cell);
    }
    AnimationObject title = gong_;
    title.textColor = ToQColor(chart_box::kCellTextColour);
    title.position = ToQPoint(chart_box::kTitleCellPosition);
    chartCells_.chartTitleCell = qmbox_->addObject(title);
}

void AlmanacWindow::ComposeAlmanacPage(DateTime moment) {
    if (chartCells_.hasNoPalaceCells()) BuildChartCells();
    showDayInCalendar(moment);
    // The page and the chart describe one moment (the AlmanacTime every caller passes): its facts are worked out once.
    const MomentFacts facts = FactsOfMoment(moment, zone_);
    const AlmanacPage page = ComposeAlmanacPageText(facts, context_.addresses);
    wnls_->setHtml(kPageStart + QString::fromStdString(page.text) + kPageEnd);
    if (!page.converted) return;  // the chart keeps its last drawing
    QimenChart chart(moment, facts.pillars, facts.terms);
    chart.Compute();
    ChartBoxCells(*qmbox_, chartCells_).Write(chart.Draw());
}

// The month calendar marks the day the page shows, whoever chose it.
void AlmanacWindow::showDayInCalendar(DateTime moment) {
    const QSignalBlocker quiet(selectCelBox_);
    selectCelBox_->setSelectedDate(ToQDate(moment));
    // The page it turned to gets its marks, as a turn by the user does.
    if (context_.holidays != nullptr) MarkHolidayDates(*selectCelBox_, *context_.holidays);
}

void AlmanacWindow::onDateOrHourChosen() {
    const QDate day = selectDayBox_->date();
    const int choice = selectHourBox_->currentData().toInt();  // [1, 12]
    context_.almanacTime = ChosenMoment(day.year(), day.month(), day.day(), choice, context_.clock.Now());
    ComposeAlmanacPage(context_.almanacTime);
}

// A day picked in the month calendar becomes the date box's day, at the hour box's double-hour, so that the
// page, the chart and the boxes always show one moment.
void AlmanacWindow::onMonthCalendarChanged() {
    {
        const QSignalBlocker quiet(selectDayBox_);
        selectDayBox_->setDate(selectCelBox_->selectedDate());
    }
    onDateOrHourChosen();
}

void AlmanacWindow::onLinkClicked(const QUrl& link) {
    if (OpensInBrowser(link)) openAddress(link.toString());
}

void AlmanacWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AlmanacWindow::resizeEvent(QResizeEvent* event) {
    placeBesideMainWindow();
    QWidget::resizeEvent(event);
}

void AlmanacWindow::placeBesideMainWindow() {
    if (mainWindow_ == nullptr) return;
    const QScreen* screen = mainWindow_->screen();
    const int screenHeight = screen ? screen->geometry().height() : height();
    const WindowPlace place = AlmanacWindowPlace(mainWindow_->x(), screenHeight, width(), height());
    // On a narrow screen it overlaps the main window rather than run off the edge.
    move(KeptInside(QRect(place.left, place.top, width(), height()), FreeScreenArea(*mainWindow_)));
}

AlmanacWindow* OpenAlmanacAt(QWidget& mainWindow, const AlmanacContext& context, DateTime moment) {
    context.almanacTime = moment;
    AlmanacWindow* window = AlmanacWindow::Find(mainWindow);
    if (window == nullptr) {
        window = new AlmanacWindow(context, &mainWindow);
        window->show();
    }
    window->ComposeAlmanacPage(moment);
    return window;
}

}  // namespace lumeo
