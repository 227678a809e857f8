#include "almanac_window/holiday_date_formats.h"

#include <QCalendarWidget>
#include <QTextCharFormat>

#include "platform/colorref.h"

namespace lumeo {
namespace {

// A page shows at most six days of the month before and of the month after.
constexpr int kPageSpillDays = 14;

std::int32_t KeyOf(const QDate& date) {
    return DateKey(date.year(), date.month(), date.day());
}

QDate DateOf(std::int32_t key) {
    return {key / 10000, key / 100 % 100, key % 100};
}

}  // namespace

void MarkHolidayDates(QCalendarWidget& calendar, const HolidayCalendar& holidays) {
    calendar.setDateTextFormat(QDate(), QTextCharFormat());  // drops every earlier day's format
    const QDate first(calendar.yearShown(), calendar.monthShown(), 1);
    const QDate from = first.addDays(-kPageSpillDays);
    const QDate to = first.addMonths(1).addDays(kPageSpillDays);
    for (const MarkedDay& day : holidays.MarkedDays(KeyOf(from), KeyOf(to))) {
        const HolidayMark mark{day.kind, day.name};
        QTextCharFormat format;
        format.setForeground(ToQColor(HolidayMarkColour(day.kind)));
        if (day.kind == DayKind::Work) format.setFontWeight(QFont::Bold);
        format.setToolTip(QString::fromStdString(HolidayTipLine(mark)));
        calendar.setDateTextFormat(DateOf(day.date), format);
    }
}

}  // namespace lumeo
