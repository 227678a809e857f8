// Renders the calendar page and the month page of the main window (clock
// pinned to 2014-10-02 13:05:09) into PNG files under the build folder for a
// look by eye, and checks that what they show fits where it stands.
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <optional>

#include "platform/animation_box.h"
#include "tests/app/main_window_fixture.h"
#include "views/month_grid.h"
#include "views/today_panel.h"
#include "views/today_texts.h"

namespace lumeo {
namespace {

void Snapshot(QWidget* widget, const QString& name) {
    QDir().mkpath(LUMEO_SNAPSHOT_DIR);
    widget->grab().save(QStringLiteral(LUMEO_SNAPSHOT_DIR "/%1.png").arg(name));
}

// The pixels that differ between two grabs of one box: how many lie inside
// `boxes`, and the first one found outside them, if any.
struct PixelChange {
    int inside = 0;
    std::optional<QPoint> outside;
};
PixelChange ChangedPixels(const QImage& before, const QImage& after, const QList<QRect>& boxes) {
    PixelChange change;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            if (std::none_of(boxes.begin(), boxes.end(), [x, y](const QRect& box) { return box.contains(x, y); })) {
                change.outside = QPoint(x, y);
                return change;
            }
            ++change.inside;
        }
    }
    return change;
}

// Where the glyphs of a one-line text object are drawn in its box.
QRect InkRect(const AnimationBox& box, int handle) {
    const AnimationObject& object = *box.object(handle);
    const QFontMetrics metrics(object.font);
    const QRect bounds = box.objectRect(handle);
    return metrics.tightBoundingRect(object.text).translated(bounds.left(), bounds.top() + metrics.ascent());
}

using ViewsSnapshotTest = MainWindowTest;

TEST_F(ViewsSnapshotTest, CalendarPageTextsStayInsideTheBoxAndApart) {
    window->mainproject()->setCurrentIndex(MainWindow::kCalendarPage);
    Snapshot(window, "views_calendar");
    const AnimationBox* wnlbox = window->wnlbox();
    const QRect box(QPoint(0, 0), QSize(390, 220));
    for (int slot = kYearMonthSlot; slot <= kFestivalsSlot; ++slot) {
        const int handle = window->todayPanel()->objectOf(slot);
        ASSERT_TRUE(wnlbox->hasObject(handle)) << slot;
        if (wnlbox->object(handle)->text.isEmpty()) continue;
        EXPECT_TRUE(box.contains(wnlbox->objectRect(handle))) << "slot " << slot;
    }
    // The big day number's glyphs end above the weekday's glyphs.
    const int dayNumber = window->todayPanel()->objectOf(kDayNumberSlot);
    const int weekday = window->todayPanel()->objectOf(kWeekdaySlot);
    EXPECT_LT(InkRect(*wnlbox, dayNumber).bottom(), InkRect(*wnlbox, weekday).top());
}

TEST_F(ViewsSnapshotTest, VerticalSeasonalLabelStandsClearOfTheDate) {
    clock.Set(MakeDateTime(2014, 7, 18, 9, 0, 0));  // 初伏第一天, after a change of day
    window->todayPanel()->ClockTick();
    window->mainproject()->setCurrentIndex(MainWindow::kCalendarPage);
    Snapshot(window, "views_calendar_dog_days");
    const AnimationBox* wnlbox = window->wnlbox();
    const QRect label = wnlbox->objectRect(window->todayPanel()->objectOf(kDayLabelSlot));
    ASSERT_FALSE(label.isEmpty());
    EXPECT_FALSE(label.intersects(InkRect(*wnlbox, window->todayPanel()->objectOf(kYearMonthSlot))));
    EXPECT_FALSE(label.intersects(InkRect(*wnlbox, window->todayPanel()->objectOf(kDayNumberSlot))));
    EXPECT_LT(label.bottom(), 220);
}

TEST_F(ViewsSnapshotTest, MonthPageCellTextsFitTheirCells) {
    window->showMonthCommand();
    ASSERT_EQ(window->mainproject()->currentIndex(), MainWindow::kMonthPage);
    Snapshot(window, "views_month");
    const MonthGrid* grid = window->monthGrid();
    EXPECT_EQ(grid->monthState().month, 10);
    const QLineEdit* year = grid->celYearBox();
    EXPECT_LE(year->fontMetrics().horizontalAdvance(year->text()), year->width() - 4);  // the box keeps 2 px a side
    for (int k = 1; k <= kGridCells; ++k) {
        const QLabel* cell = grid->cell(k);
        const QRect needed =
            cell->fontMetrics().boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignCenter, grid->cellText(k));
        EXPECT_LE(needed.width(), cell->width()) << "cell " << k;
        EXPECT_LE(needed.height(), cell->height()) << "cell " << k;
    }
}

// October 2025 with and without the holiday marks: the two pictures differ only
// inside the marks' boxes, so the day numbers and lunar lines stay where they were.
TEST_F(ViewsSnapshotTest, HolidayMarksChangeNothingButTheirOwnCorners) {
    window->showMonthCommand();
    MonthGrid* grid = window->monthGrid();
    AnimationBox* ylBox = window->ylBox();
    state().showHolidays = false;
    grid->ShowMonth(MakeDateTime(2025, 10, 1, 1, 1, 1));
    const QImage plain = ylBox->grab().toImage();
    state().showHolidays = true;
    grid->ShowMonth(MakeDateTime(2025, 10, 1, 1, 1, 1));
    Snapshot(window, "views_month_holidays");
    const QImage marked = ylBox->grab().toImage();
    ASSERT_EQ(plain.size(), marked.size());

    QList<QRect> markBoxes;
    for (int k = 1; k <= kGridCells; ++k) {
        if (const int handle = grid->holidayMarks().objectOf(k)) markBoxes << ylBox->objectRect(handle);
    }
    ASSERT_EQ(markBoxes.size(), 10);  // 09-28, 10-01..08, 10-11
    const PixelChange change = ChangedPixels(plain, marked, markBoxes);
    ASSERT_FALSE(change.outside) << "pixel " << change.outside->x() << "," << change.outside->y()
                                 << " changed outside the marks";
    EXPECT_GT(change.inside, 10 * 10);  // every mark drew some ink
}

// A month of a year without holiday data: its line sits in the bottom right corner, inside the window.
TEST_F(ViewsSnapshotTest, TheMissingYearLineStaysInTheWindow) {
    window->showMonthCommand();
    MonthGrid* grid = window->monthGrid();
    grid->ShowMonth(MakeDateTime(2027, 3, 1, 1, 1, 1));
    Snapshot(window, "views_month_missing_year");
    const QLabel* line = grid->missingYearLine();
    ASSERT_TRUE(line->isVisible());
    const QRect inWindow(line->mapTo(window, QPoint(0, 0)), line->size());
    EXPECT_TRUE(window->rect().contains(inWindow));
    EXPECT_TRUE(window->mainproject()->geometry().contains(inWindow));
}

// A reminder on 2025-10-06 (八月十五), a holiday: its mark changes only its own
// corner, stays clear of the holiday badge, and the day's tip lists it.
TEST_F(ViewsSnapshotTest, ReminderMarksKeepTheHolidayBadgeAndJoinTheDayTip) {
    window->showMonthCommand();
    MonthGrid* grid = window->monthGrid();
    AnimationBox* ylBox = window->ylBox();
    grid->ShowMonth(MakeDateTime(2025, 10, 1, 1, 1, 1));
    const QImage plain = ylBox->grab().toImage();
    Reminder birthday;
    birthday.title = "妈妈生日";
    birthday.rule.month = 8;
    birthday.rule.day = 15;
    birthday.rule.firstYear = 1964;
    Reminder memorial = birthday;
    memorial.title = "外公忌日";
    memorial.rule.firstYear = 0;
    memorial.rule.count = ReminderCount::kYears;
    memorial.rule.month = 8;
    memorial.rule.day = 20;  // 2025-10-11, a working Saturday
    state().reminders = {birthday, memorial};
    grid->RefreshMonth();
    Snapshot(window, "views_month_reminders");
    const QImage marked = ylBox->grab().toImage();

    const int mid = 3 + 6, eleventh = 3 + 11;  // the page starts on 09-28, cell 1
    EXPECT_EQ(grid->reminderMarks().markOf(mid), "寿");
    EXPECT_EQ(grid->reminderMarks().markOf(eleventh), "忆");
    QList<QRect> markBoxes;
    for (int k = 1; k <= kGridCells; ++k) {
        if (const int handle = grid->reminderMarks().objectOf(k)) markBoxes << ylBox->objectRect(handle);
    }
    ASSERT_EQ(markBoxes.size(), 2);
    for (const int k : {mid, eleventh}) {
        ASSERT_NE(grid->holidayMarks().objectOf(k), 0) << k;
        const QRect badge = ylBox->objectRect(grid->holidayMarks().objectOf(k));
        for (const QRect& box : markBoxes) EXPECT_FALSE(box.intersects(badge)) << k;
    }
    const PixelChange change = ChangedPixels(plain, marked, markBoxes);
    ASSERT_FALSE(change.outside) << "pixel " << change.outside->x() << "," << change.outside->y()
                                 << " changed outside the marks";
    EXPECT_GT(change.inside, 2 * 10);
    EXPECT_TRUE(grid->cellTip(mid).endsWith("\r\n提醒：妈妈生日（61 岁）")) << grid->cellTip(mid).toStdString();
    EXPECT_TRUE(grid->cellTip(eleventh).endsWith("\r\n提醒：外公忌日")) << grid->cellTip(eleventh).toStdString();
    EXPECT_FALSE(grid->cellTip(mid + 1).contains("提醒"));
    state().reminders.clear();
    grid->RefreshMonth();
    EXPECT_EQ(grid->reminderMarks().objectOf(mid), 0);
}

}  // namespace
}  // namespace lumeo
