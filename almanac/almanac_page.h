#pragma once
// The almanac page (择吉黄历) of one moment as a single hypertext text: fixed
// labels, the indicator lookups, the day's rule classes and the calendar
// texts, with every section name made a link.

#include <string>

#include "almanac/almanac_page_addresses.h"
#include "calendar/date_time.h"
#include "calendar/moment_facts.h"
#include "calendar/term_zone.h"

namespace lumeo {

// Shown instead of the page when the moment has no lunar date.
inline constexpr char kAlmanacPageErrorText[] =
    "<b><font color=red>对不起！您输入的日期不正确，请确认你的月份是月大还月小，阳历月大是31天，月小30天；</font></b>";

struct AlmanacPage {
    std::string text;        // the page, or the error text
    bool converted = false;  // false when the moment lies outside the lunar calendar's range
};

// The page of `moment` on the zone's clock; the time of day feeds the hour fields and, from 23:00,
// the next day's pillar.
AlmanacPage ComposeAlmanacPageText(DateTime moment, const AlmanacPageAddresses& addresses,
                                   const TermZone& zone = ChinaStandardTime());
// The same from the moment's facts, worked out once by a caller that shows more of the moment.
AlmanacPage ComposeAlmanacPageText(const MomentFacts& facts, const AlmanacPageAddresses& addresses);

}  // namespace lumeo
