// The holiday marks of the almanac window's month calendar.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QTextCharFormat>

#include "almanac_window/almanac_window.h"
#include "calendar/holiday_file.h"
#include "calendar/holidays.h"
#include "platform/clock.h"
#include "platform/colorref.h"

namespace lumeo {
namespace {

class HolidayDatesTest : public ::testing::Test {
  protected:
    QCalendarWidget& OpenCalendar(const HolidayCalendar* holidays) {
        const AlmanacContext context{almanacTime, clock, {"http://home.test/", "http://sections.test/"}, holidays};
        window = OpenAlmanacAt(mainWindow, context, clock.Now());
        return *window->selectCelBox();
    }
    ~HolidayDatesTest() override { delete window; }

    QWidget mainWindow;
    FixedClock clock{MakeDateTime(2025, 10, 15, 9, 0, 0)};
    DateTime almanacTime = 0;
    AlmanacWindow* window = nullptr;
};

TEST_F(HolidayDatesTest, ShownPageMarksDaysOffInRedAndWorkingDaysInBoldDarkBlue) {
    const HolidayCalendar holidays = ParseHolidayFile("2025-10-20 休 团建\n").calendar;
    QCalendarWidget& calendar = OpenCalendar(&holidays);
    const QTextCharFormat rest = calendar.dateTextFormat(QDate(2025, 10, 1));
    EXPECT_EQ(ToColorRef(rest.foreground().color()), kRestMarkColour);
    EXPECT_EQ(rest.toolTip(), "国庆节、中秋节 假期");
    const QTextCharFormat work = calendar.dateTextFormat(QDate(2025, 9, 28));  // shown before October 1
    EXPECT_EQ(ToColorRef(work.foreground().color()), kWorkMarkColour);
    EXPECT_EQ(work.fontWeight(), QFont::Bold);
    EXPECT_EQ(work.toolTip(), "国庆节、中秋节 调休上班");
    EXPECT_EQ(calendar.dateTextFormat(QDate(2025, 10, 20)).toolTip(), "团建 假期");
    EXPECT_FALSE(calendar.dateTextFormat(QDate(2025, 10, 9)).hasProperty(QTextFormat::ForegroundBrush));

    calendar.setCurrentPage(2026, 2);  // 春节
    EXPECT_FALSE(calendar.dateTextFormat(QDate(2025, 10, 1)).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(calendar.dateTextFormat(QDate(2026, 2, 17)).toolTip(), "春节 假期");
}

TEST_F(HolidayDatesTest, SwitchedOffLeavesEveryDayPlain) {
    EXPECT_TRUE(OpenCalendar(nullptr).dateTextFormat().isEmpty());
}

}  // namespace
}  // namespace lumeo
