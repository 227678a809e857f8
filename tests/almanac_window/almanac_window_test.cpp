#include "almanac_window/almanac_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <memory>

#include "almanac/almanac_page.h"
#include "almanac/rules/qimen_chart.h"
#include "almanac_window/almanac_range.h"
#include "almanac_window/chart_box_cells.h"
#include "platform/animation_box.h"
#include "platform/clock.h"
#include "platform/picture_button.h"
#include "platform/window_place.h"

namespace lumeo {
namespace {

const AlmanacPageAddresses kAddresses{"http://home.test/", "http://sections.test/"};

class AlmanacWindowTest : public ::testing::Test {
  protected:
    AlmanacWindowTest() { mainWindow_.move(1000, 400); }

    AlmanacWindow* Open(DateTime moment) { return OpenAlmanacAt(mainWindow_, context_, moment); }
    AlmanacWindow* OpenFromToolButton() { return Open(NearestAlmanacMoment(clock_.Now())); }

    QString Page() { return AlmanacWindow::Find(mainWindow_)->wnls()->toPlainText(); }

    // The texts of palace cells 1..9 and the title cell.
    std::array<std::string, 10> ChartTexts() {
        AlmanacWindow* window = AlmanacWindow::Find(mainWindow_);
        ChartCellHandles handles = window->chartCells();
        ChartBoxCells cells(*window->qmbox(), handles);
        std::array<std::string, 10> texts;
        for (int palace = 1; palace <= 9; ++palace) texts[palace - 1] = cells.PalaceText(palace);
        texts[9] = cells.TitleText();
        return texts;
    }

    // The chart of `moment` as drawn.
    static std::array<std::string, 10> ExpectedChart(DateTime moment) {
        QimenChart chart(moment);
        chart.Compute();
        const QimenChartTexts drawn = chart.Draw();
        std::array<std::string, 10> texts;
        for (int palace = 1; palace <= 9; ++palace) texts[palace - 1] = drawn.palaces[palace - 1];
        texts[9] = drawn.title;
        return texts;
    }

    static void DestroyClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget mainWindow_{nullptr, Qt::FramelessWindowHint};  // borderless, as the main window is
    FixedClock clock_{MakeDateTime(2014, 10, 2, 1, 30, 0)};
    DateTime almanacTime_ = 0;
    AlmanacContext context_{almanacTime_, clock_, kAddresses};
};

TEST_F(AlmanacWindowTest, OpensFromTheToolButtonAtTheCurrentDoubleHour) {
    AlmanacWindow* window = OpenFromToolButton();
    EXPECT_EQ(window->objectName(), "vomraHuanli");
    EXPECT_EQ(window->windowTitle(), "择吉黄历-Lumeo");
    EXPECT_EQ(window->size(), QSize(880, 600));
    EXPECT_EQ(almanacTime_, MakeDateTime(2014, 10, 2, 1, 30));
    EXPECT_TRUE(Page().contains("所测时间：公历2014年10月2日1时30分"));
    EXPECT_EQ(window->selectDayBox()->date(), QDate(2014, 10, 2));
    EXPECT_EQ(window->selectHourBox()->currentText(), "丑时[1点-3点]");
    EXPECT_EQ(window->selectCelBox()->selectedDate(), QDate(2014, 10, 2));
    EXPECT_EQ(ChartTexts(), ExpectedChart(MakeDateTime(2014, 10, 2, 1, 30)));
}

TEST_F(AlmanacWindowTest, TheHourBoxChoosesTheItemsHourWithTheCurrentMinuteAndSecond) {
    AlmanacWindow* window = OpenFromToolButton();
    clock_.Set(MakeDateTime(2014, 10, 2, 1, 47, 12));
    window->selectHourBox()->setCurrentIndex(0);
    emit window->selectHourBox()->activated(0);
    EXPECT_EQ(almanacTime_, MakeDateTime(2014, 10, 2, 0, 47, 12));
    EXPECT_TRUE(Page().contains("公历2014年10月2日0时47分12秒"));
    EXPECT_EQ(ChartTexts(), ExpectedChart(MakeDateTime(2014, 10, 2, 0, 47, 12)));

    // A new date keeps the chosen double-hour; 子时 stays hour 0 of the chosen date.
    window->selectDayBox()->setDate(QDate(2014, 10, 5));
    EXPECT_EQ(almanacTime_, MakeDateTime(2014, 10, 5, 0, 47, 12));
    EXPECT_TRUE(Page().contains("甲午年    癸酉月    己酉日    甲子时"));
}

// A day clicked in the month calendar moves the date box and recomposes the page and the chart for that day at
// the hour box's double-hour; a later hour choice keeps that day.
TEST_F(AlmanacWindowTest, ADayOfTheMonthCalendarMovesTheDateBoxAndTheChart) {
    struct Case {
        QDate day;
        const char* dun;  // the chart title's opening
    };
    const Case cases[] = {
        {QDate(2026, 2, 17), "阳遁"},  // after the winter solstice
        {QDate(2026, 8, 17), "阴遁"},  // after the summer solstice
    };
    for (const Case& c : cases) {
        AlmanacWindow* window = Open(MakeDateTime(2014, 12, 14, 14, 30));  // the clock, 01:30, selects 丑时
        window->selectCelBox()->setSelectedDate(c.day);
        const DateTime chosen = MakeDateTime(c.day.year(), c.day.month(), c.day.day(), 2, 30);
        EXPECT_EQ(almanacTime_, chosen) << c.dun;
        EXPECT_EQ(window->selectDayBox()->date(), c.day);
        EXPECT_EQ(window->selectHourBox()->currentIndex(), 1);
        EXPECT_TRUE(Page().contains(QStringLiteral("公历%1年%2月%3日2时30分").arg(c.day.year()).arg(c.day.month()).arg(c.day.day())));
        EXPECT_EQ(ChartTexts(), ExpectedChart(chosen));
        EXPECT_TRUE(QString::fromStdString(ChartTexts()[9]).startsWith(QString::fromUtf8(c.dun))) << ChartTexts()[9];

        window->selectHourBox()->setCurrentIndex(0);
        emit window->selectHourBox()->activated(0);
        EXPECT_EQ(almanacTime_, MakeDateTime(c.day.year(), c.day.month(), c.day.day(), 0, 30));
        EXPECT_EQ(window->selectCelBox()->selectedDate(), c.day);
        window->close();
        DestroyClosedWindows();
    }
}

// Six week rows and seven day columns stay inside the month calendar at every month, also with a large
// desktop font.
TEST_F(AlmanacWindowTest, TheMonthCalendarShowsEveryRowAndColumnInItsBox) {
    const QFont desktopFont = QApplication::font();
    QFont large = desktopFont;
    large.setPointSize(16);
    QApplication::setFont(large);
    AlmanacWindow* window = OpenFromToolButton();
    window->show();
    auto* view = window->selectCelBox()->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    for (int month = 1; month <= 12; ++month) {
        window->selectCelBox()->setCurrentPage(2026, month);
        QCoreApplication::processEvents();
        const QRect inside = view->viewport()->rect();
        const QRect calendar = window->selectCelBox()->rect();
        EXPECT_TRUE(calendar.contains(view->geometry().translated(view->parentWidget()->mapTo(window->selectCelBox(), QPoint()))))
            << month;
        ASSERT_EQ(view->model()->rowCount(), 7);     // the weekday names and six weeks
        ASSERT_EQ(view->model()->columnCount(), 7);  // Sunday to Saturday
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 7; ++column) {
                const QModelIndex index = view->model()->index(row, column);
                const QRect cell = view->visualRect(index);
                EXPECT_TRUE(inside.contains(cell)) << "month " << month << " row " << row << " column " << column;
                const QString text = index.data().toString();
                const QFont font = index.data(Qt::FontRole).isValid() ? index.data(Qt::FontRole).value<QFont>() : view->font();
                EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), cell.width()) << text.toStdString();
                EXPECT_LE(QFontMetrics(font).height(), cell.height() + 2) << text.toStdString();
            }
        }
    }
    QApplication::setFont(desktopFont);
}

TEST_F(AlmanacWindowTest, BuildsTheChartCellsOnceAndReusesThem) {
    AlmanacWindow* window = Open(MakeDateTime(2014, 10, 2, 14, 30));
    const ChartCellHandles& cells = window->chartCells();
    const auto handles = cells.palaceCells;
    EXPECT_FALSE(cells.hasNoPalaceCells());
    EXPECT_EQ(window->qmbox()->handles().size(), 10);
    EXPECT_EQ(ChartTexts(), ExpectedChart(MakeDateTime(2014, 10, 2, 14, 30)));
    EXPECT_EQ(window->qmbox()->object(cells.palaceCell(5))->textColor, QColor(Qt::white));
    EXPECT_EQ(window->qmbox()->object(cells.palaceCell(4))->position, QPoint(11, 11));
    EXPECT_EQ(window->qmbox()->object(cells.palaceCell(1))->position, QPoint(101, 171));
    EXPECT_EQ(window->qmbox()->object(cells.chartTitleCell)->position, QPoint(20, 250));
    for (int palace = 1; palace <= 9; ++palace) {
        const QRect drawn = window->qmbox()->objectRect(cells.palaceCell(palace));
        EXPECT_LE(drawn.bottom(), drawn.top() - 11 + 79) << "palace " << palace << " runs into the next row";
    }

    EXPECT_EQ(Open(MakeDateTime(2014, 6, 21, 9, 0)), window);
    EXPECT_EQ(cells.palaceCells, handles);
    EXPECT_EQ(window->qmbox()->handles().size(), 10);
    EXPECT_EQ(ChartTexts(), ExpectedChart(MakeDateTime(2014, 6, 21, 9, 0)));
}

TEST_F(AlmanacWindowTest, ADayOutsideTheCalendarShowsTheErrorTextAndKeepsTheChart) {
    Open(MakeDateTime(2014, 10, 2, 14, 30));
    const auto chart = ChartTexts();
    Open(MakeDateTime(1901, 2, 18, 12, 0));
    EXPECT_EQ(Page(), "对不起！您输入的日期不正确，请确认你的月份是月大还月小，阳历月大是31天，月小30天；");
    EXPECT_EQ(almanacTime_, MakeDateTime(1901, 2, 18, 12, 0));
    EXPECT_EQ(ChartTexts(), chart);
}

TEST_F(AlmanacWindowTest, ClosingDropsTheChartCellsAndReopeningRebuildsThem) {
    AlmanacWindow* window = OpenFromToolButton();
    window->huangcloseButton()->click();
    DestroyClosedWindows();
    EXPECT_EQ(AlmanacWindow::Find(mainWindow_), nullptr);

    window = Open(MakeDateTime(2014, 10, 2, 14, 30));
    EXPECT_FALSE(window->chartCells().hasNoPalaceCells());
    EXPECT_EQ(window->qmbox()->handles().size(), 10);
    EXPECT_EQ(ChartTexts(), ExpectedChart(MakeDateTime(2014, 10, 2, 14, 30)));
}

TEST_F(AlmanacWindowTest, AnOpenWindowIsReusedWithItsBoxes) {
    AlmanacWindow* window = OpenFromToolButton();
    clock_.Set(MakeDateTime(2014, 12, 25, 20, 0));
    EXPECT_EQ(OpenFromToolButton(), window);
    EXPECT_EQ(mainWindow_.findChildren<AlmanacWindow*>().size(), 1);
    EXPECT_EQ(window->selectDayBox()->date(), QDate(2014, 10, 2));
    EXPECT_EQ(window->selectHourBox()->currentIndex(), 1);
    EXPECT_TRUE(Page().contains("公历2014年12月25日20时"));
    EXPECT_EQ(ChartTexts(), ExpectedChart(MakeDateTime(2014, 12, 25, 20, 0)));
}

TEST_F(AlmanacWindowTest, SitsJustLeftOfTheMainWindowButNeverOffTheScreen) {
    const QRect area = mainWindow_.screen()->availableGeometry();
    const int screenHeight = mainWindow_.screen()->geometry().height();
    for (const int mainLeft : {1000, 880, 300}) {  // 880: one pixel short of room, the window once stood at -1
        mainWindow_.move(mainLeft, 400);
        AlmanacWindow* window = OpenFromToolButton();
        const QRect beside(mainLeft - 880 - 1, (screenHeight - 600) / 2, 880, 600);
        EXPECT_EQ(window->pos(), KeptInside(beside, area)) << mainLeft;
        EXPECT_GE(window->x(), area.left()) << mainLeft;
        EXPECT_GE(window->y(), area.top()) << mainLeft;
        window->close();
        DestroyClosedWindows();
    }
}

TEST_F(AlmanacWindowTest, TheMonthCalendarMarksTheDayThePageShows) {
    AlmanacWindow* window = Open(MakeDateTime(2014, 12, 25, 20, 0));
    EXPECT_TRUE(Page().contains("公历2014年12月25日20时"));
    EXPECT_EQ(window->selectCelBox()->selectedDate(), QDate(2014, 12, 25));  // not today, 2 October
    window->selectDayBox()->setDate(QDate(2014, 11, 3));
    EXPECT_EQ(window->selectCelBox()->selectedDate(), QDate(2014, 11, 3));
}

TEST_F(AlmanacWindowTest, HasItsControlsInPlace) {
    AlmanacWindow* window = OpenFromToolButton();
    EXPECT_EQ(window->wnls()->geometry(), QRect(3, 38, 590, 532));
    EXPECT_EQ(window->qmbox()->geometry(), QRect(607, 38, 270, 270));
    EXPECT_EQ(window->selectCelBox()->geometry(), QRect(606, 312, 270, 185));
    EXPECT_EQ(window->caption()->geometry(), QRect(611, 503, 256, 24));
    EXPECT_EQ(window->caption()->text(), "  选择择吉时间时辰：");
    EXPECT_EQ(window->selectDayBox()->geometry(), QRect(613, 531, 110, 20));
    EXPECT_EQ(window->selectHourBox()->geometry(), QRect(730, 531, 118, 20));
    EXPECT_EQ(window->huangcloseButton()->geometry(), QRect(848, 5, 22, 22));
    for (QDate first : {window->selectCelBox()->minimumDate(), window->selectDayBox()->minimumDate()}) {
        EXPECT_EQ(first, QDate(1902, 1, 1));
    }
    for (QDate last : {window->selectCelBox()->maximumDate(), window->selectDayBox()->maximumDate()}) {
        EXPECT_EQ(last, QDate(2048, 12, 31));
    }
    const QComboBox* hours = window->selectHourBox();
    ASSERT_EQ(hours->count(), 12);
    EXPECT_EQ(hours->itemText(0), "子时[23点-1点]");
    EXPECT_EQ(hours->itemText(6), "午时[11点-13点]");
    EXPECT_EQ(hours->itemText(11), "亥时[21点-23点]");
    for (int i = 0; i < 12; ++i) EXPECT_EQ(hours->itemData(i).toInt(), i + 1);
}

TEST_F(AlmanacWindowTest, DrawsTheGridTheStripAndThePalaceNames) {
    const QImage chart = OpenFromToolButton()->qmbox()->grab().toImage();
    EXPECT_EQ(chart.pixelColor(45, 80), QColor(Qt::black));    // grid line
    EXPECT_EQ(chart.pixelColor(90, 120), QColor(Qt::black));   // grid line
    EXPECT_EQ(chart.pixelColor(260, 262), QColor(Qt::black));  // strip, right of the title
    auto hasYellow = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = chart.pixelColor(x, y);  // yellow, perhaps blended into the box's ground
                if (pixel.red() > 160 && pixel.green() > 160 && pixel.blue() < 100) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(hasYellow(QRect(40, 65, 40, 14)));    // 巽四宫
    EXPECT_TRUE(hasYellow(QRect(220, 225, 40, 14)));  // 乾六宫
    EXPECT_FALSE(hasYellow(QRect(0, 0, 38, 60)));
}

TEST_F(AlmanacWindowTest, RendersThePageWithItsBlanksAndLinks) {
    AlmanacWindow* window = Open(MakeDateTime(2014, 10, 2, 14, 30));
    EXPECT_TRUE(Page().contains("\n     四柱：甲午年    癸酉月    丙午日    乙未时"));
    QStringList linked;
    for (QTextBlock block = window->wnls()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isAnchor()) linked << fragment.fragment().text() + " " + format.anchorHref();
        }
    }
    EXPECT_TRUE(linked.contains("四柱 http://sections.test/"));
    EXPECT_TRUE(linked.contains("时家吉神 http://sections.test/"));
    EXPECT_TRUE(linked.contains("官方网站:http://home.test/ http://home.test/"));
    EXPECT_EQ(linked.count("太岁 http://sections.test/"), 2);
}

TEST_F(AlmanacWindowTest, OpensOnlyWebLinksInTheBrowser) {
    AlmanacWindow* window = OpenFromToolButton();
    QStringList opened;
    window->openAddress = [&](const QString& address) { opened << address; };
    for (const char* link :
         {"http://sections.test/", "file:///etc/passwd", "javascript:alert(1)", "https://x.test/a"}) {
        emit window->wnls()->anchorClicked(QUrl(QString::fromLatin1(link)));
    }
    EXPECT_EQ(opened, QStringList({"http://sections.test/", "https://x.test/a"}));
}

// Sends a mouse event at the screen point `global`, with `held` the buttons down after it.
void SendMouse(QWidget* window, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(window->mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

TEST_F(AlmanacWindowTest, TheStripAboveThePageDragsTheWindow) {
    AlmanacWindow* window = OpenFromToolButton();
    const QPoint first = window->pos();
    const QPoint grip = window->mapToGlobal(QPoint(400, 15));

    SendMouse(window, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseMove, grip + QPoint(-50, 30), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window->pos(), first + QPoint(-50, 30));
    SendMouse(window, QEvent::MouseMove, grip + QPoint(20, 50), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window->pos(), first + QPoint(20, 50));
    SendMouse(window, QEvent::MouseButtonRelease, grip + QPoint(20, 50), Qt::LeftButton, Qt::NoButton);
    const QPoint dropped = window->pos();
    SendMouse(window, QEvent::MouseMove, grip, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window->pos(), dropped);

    // Below the strip, and with the right button, the window stays put.
    const QPoint low = window->mapToGlobal(QPoint(400, 585));
    SendMouse(window, QEvent::MouseButtonPress, low, Qt::LeftButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseMove, low + QPoint(-100, -80), Qt::NoButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, low + QPoint(-100, -80), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window->pos(), dropped);
    const QPoint top = window->mapToGlobal(QPoint(400, 15));
    SendMouse(window, QEvent::MouseButtonPress, top, Qt::RightButton, Qt::RightButton);
    SendMouse(window, QEvent::MouseMove, top + QPoint(-100, 5), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(window->pos(), dropped);
}

TEST_F(AlmanacWindowTest, EscapeClosesTheWindow) {
    QPointer<AlmanacWindow> window = OpenFromToolButton();
    QTest::keyClick(window->wnls(), Qt::Key_A);
    DestroyClosedWindows();
    ASSERT_FALSE(window.isNull());
    QTest::keyClick(window->wnls(), Qt::Key_Escape);  // passed up from the page box
    DestroyClosedWindows();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(AlmanacWindow::Find(mainWindow_), nullptr);

    window = OpenFromToolButton();
    QTest::keyClick(window, Qt::Key_Escape);
    DestroyClosedWindows();
    EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace lumeo
