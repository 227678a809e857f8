/*
 * Tests TodayPanel, which fills text objects in an AnimationBox with the current date, clock,
 * lunar and festival texts read from an injected FixedClock. The fixture gives every colour
 * setting a distinct value, so each slot's colour shows which setting it took. Build constructs
 * the panel and calls BuildTodayPanel; TickAfter moves the clock and calls ClockTick directly
 * instead of waiting for the timer. Changed settings reach the panel through state.settingsSignal.
 * Separate tests cover NextTickIntervalMs and a time-zone scope that pins TZ for one test.
 */
#include "views/today_panel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <memory>

#include "platform/animation_box.h"
#include "platform/clock.h"
#include "platform/colorref.h"
#include "state/app_state.h"
#include "tests/support/temp_dir.h"
#include "views/tick_alignment.h"

namespace lumeo {
namespace {

// Colours the tests expect weekend days to take in place of the day number and weekday settings.
constexpr std::uint32_t kSaturday = 0x00FF0000;
constexpr std::uint32_t kSunday = 0x00000080;

// The values 1 to 9 are all different and differ from the fixed label and term colours, so any
// mix-up between slots shows.
AppSettings DistinctColours() {
    AppSettings settings;
    settings.ymcolour = 0x00000001;
    settings.daycolour = 0x00000002;
    settings.weekdaycolour = 0x00000003;
    settings.timecolour = 0x00000004;
    settings.nlrqcolour = 0x00000005;
    settings.sizhucolour = 0x00000006;
    settings.taisuicolour = 0x00000007;
    settings.richongcolour = 0x00000008;
    settings.jiericolour = 0x00000009;
    return settings;
}

// The panel as the main window makes and builds it at `now`.
class TodayPanelTest : public ::testing::Test {
  protected:
    // The clock is set before construction and the phase source before BuildTodayPanel, because
    // building starts the timer aimed from that phase.
    void Build(DateTime now) {
        clock.Set(now);
        state.settings = DistinctColours();
        panel = std::make_unique<TodayPanel>(wnlbox, tqTi, state, clock);
        // The lambda reads secondPhase on each call, so a test can change it after Build and
        // before the next tick.
        panel->setSecondPhaseSource([this] { return secondPhase; });
        panel->BuildTodayPanel();
    }
    void TickAfter(int seconds) {
        clock.AdvanceSeconds(seconds);
        panel->ClockTick();
    }
    // objectOf maps a slot to its handle in the box; slots the panel never made map to -1.
    const AnimationObject& Object(int slot) const { return *wnlbox.object(panel->objectOf(slot)); }
    std::string Text(int slot) const { return Object(slot).text.toStdString(); }
    std::uint32_t Colour(int slot) const { return ToColorRef(Object(slot).textColor); }

    AnimationBox wnlbox;
    AnimationObject tqTi;
    AppState state;
    FixedClock clock{0};
    // Milliseconds into the current second that the panel sees when it aims its timer.
    int secondPhase = 50;
    std::unique_ptr<TodayPanel> panel;
};

// Thursday, 2 October 2014, at 13:05:09.
TEST_F(TodayPanelTest, BuildsEveryTextPlaceAndColourOfAThursday) {
    Build(MakeDateTime(2014, 10, 2, 13, 5, 9));
    EXPECT_EQ(Text(kYearMonthSlot), "2014年10月");
    EXPECT_EQ(Text(kDayNumberSlot), "2");
    EXPECT_EQ(Text(kSolarTermSlot), "");
    EXPECT_EQ(Text(kDayLabelSlot), "");
    EXPECT_EQ(Text(kWeekdaySlot), "星期四");
    EXPECT_EQ(Text(kClockSlot), "13时5分9秒");
    EXPECT_EQ(Text(kLunarDateSlot), "二○一四年九月初九日");
    EXPECT_EQ(Text(kPillarsSlot), "甲午年 癸酉月 丙午日 乙未时");
    EXPECT_EQ(Text(kTaiSuiSlot), "太岁：马==>子（属鼠）人犯太岁");
    EXPECT_EQ(Text(kDayClashSlot), "马日冲子（鼠）  旬空：寅卯");
    // The anniversary list names 2 October as well, so the line has three parts.
    EXPECT_EQ(Text(kFestivalsSlot), "国际和平与民主自由斗争日  重阳节");

    // A one-digit day number sits at x 72, and the clock slot uses the font of tqTi.
    EXPECT_EQ(Object(kDayNumberSlot).position, QPoint(72, 20));
    EXPECT_EQ(Object(kYearMonthSlot).position, QPoint(50, 5));
    EXPECT_EQ(Object(kFestivalsSlot).position, QPoint(10, 200));
    EXPECT_EQ(Object(kDayNumberSlot).font.pointSize(), 48);
    EXPECT_EQ(Object(kWeekdaySlot).font.pointSize(), 12);
    EXPECT_EQ(Object(kClockSlot).font, tqTi.font);

    const std::pair<int, std::uint32_t> colours[] = {
        {kYearMonthSlot, 1},
        {kDayNumberSlot, 2},
        {kWeekdaySlot, 3},
        {kClockSlot, 4},
        {kLunarDateSlot, 5},
        {kPillarsSlot, 6},
        {kTaiSuiSlot, 7},
        {kDayClashSlot, 8},
        {kFestivalsSlot, 9},
        {kDayLabelSlot, 0x00008000},
        {kSolarTermSlot, 0x00808080},
    };
    // Setting slots carry the values 1 to 9; the day label and solar term slots keep their fixed
    // colours.
    for (const auto& [slot, colour] : colours) EXPECT_EQ(Colour(slot), colour) << "slot " << slot;
    EXPECT_EQ(panel->objectOf(kWeatherIconSlot), -1);
    EXPECT_EQ(panel->objectOf(kWeatherTextSlot), -1);
    // The two weather slots are never made, which leaves eleven objects in the box.
    EXPECT_EQ(wnlbox.handles().size(), 11);
}

TEST_F(TodayPanelTest, WeekendColoursFollowTheDayAcrossMidnight) {
    Build(MakeDateTime(2014, 10, 4, 23, 59, 59));  // a Saturday
    EXPECT_EQ(Colour(kDayNumberSlot), kSaturday);
    EXPECT_EQ(Colour(kWeekdaySlot), kSaturday);

    TickAfter(1);  // Sunday
    EXPECT_EQ(Text(kWeekdaySlot), "星期日");
    EXPECT_EQ(Colour(kDayNumberSlot), kSunday);
    EXPECT_EQ(Colour(kWeekdaySlot), kSunday);

    // The clock jumps to Sunday at 23:59:59 and ticks once, so the next one-second tick crosses
    // into Monday.
    clock.Set(MakeDateTime(2014, 10, 5, 23, 59, 59));
    panel->ClockTick();
    TickAfter(1);  // Monday
    EXPECT_EQ(Text(kWeekdaySlot), "星期一");
    // On a weekday the settings' colours 2 and 3 come back.
    EXPECT_EQ(Colour(kDayNumberSlot), 2u);
    EXPECT_EQ(Colour(kWeekdaySlot), 3u);
    EXPECT_EQ(Colour(kYearMonthSlot), 1u);
}

TEST_F(TodayPanelTest, StartedOnASundayUsesTheSundayColour) {
    Build(MakeDateTime(2014, 10, 5, 8, 0, 0));
    EXPECT_EQ(Colour(kDayNumberSlot), kSunday);
    EXPECT_EQ(Colour(kWeekdaySlot), kSunday);
}

// At 23:00 the day pillar already moves to the next day, while the calendar day and the day number
// stay on the 2nd.
TEST_F(TodayPanelTest, PillarsTurnToTheNextDayAndZiHourWithinOneTick) {
    Build(MakeDateTime(2014, 10, 2, 22, 59, 59));
    EXPECT_EQ(Text(kPillarsSlot), "甲午年 癸酉月 丙午日 己亥时");
    TickAfter(1);
    EXPECT_EQ(Text(kPillarsSlot), "甲午年 癸酉月 丁未日 庚子时");
    EXPECT_EQ(Text(kClockSlot), "23时0分0秒");
    EXPECT_EQ(Text(kDayNumberSlot), "2");  // the calendar day itself has not changed
    EXPECT_EQ(panel->lastHour(), 23);
}

// 23:59:59 plus 6 seconds is 00:00:05, so a single tick crosses midnight and rebuilds the day's
// texts.
TEST_F(TodayPanelTest, DayChangeRebuildsTheFestivalLineAsItIsBuilt) {
    Build(MakeDateTime(2014, 10, 1, 23, 59, 59));
    EXPECT_EQ(Text(kFestivalsSlot), "国庆节 国际音乐日 国际老人节");
    TickAfter(6);
    EXPECT_EQ(Text(kFestivalsSlot), "国际和平与民主自由斗争日  重阳节");
    EXPECT_EQ(Text(kLunarDateSlot), "二○一四年九月初九日");
    EXPECT_EQ(Text(kClockSlot), "0时0分5秒");
    EXPECT_EQ(panel->lastDay(), 2);
    EXPECT_EQ(panel->lastHour(), 0);

    // The rebuilt line is one row, as tall as the line built at start.
    const QRect rebuilt = wnlbox.objectRect(panel->objectOf(kFestivalsSlot));
    // A second panel built fresh in its own box at the same time gives the reference text and
    // rectangle for the rebuilt line.
    AnimationBox fresh;
    TodayPanel started(fresh, tqTi, state, clock);
    started.BuildTodayPanel();
    EXPECT_EQ(fresh.object(started.objectOf(kFestivalsSlot))->text, Object(kFestivalsSlot).text);
    EXPECT_EQ(fresh.objectRect(started.objectOf(kFestivalsSlot)), rebuilt);
}

TEST_F(TodayPanelTest, OutsideTheCalendarOnlyTheGregorianLinesHaveTexts) {
    struct Case {
        DateTime now;
        const char* yearMonth;
        const char* day;
    };
    // 1 January 2049, 1 January 2100 and 1 June 1900 are all Fridays and all lie outside the lunar
    // range.
    const Case cases[] = {
        {MakeDateTime(2049, 1, 1, 12, 0, 0), "2049年1月", "1"},
        {MakeDateTime(2100, 1, 1, 12, 0, 0), "2100年1月", "1"},
        {MakeDateTime(1900, 6, 1, 12, 0, 0), "1900年6月", "1"},
    };
    for (const Case& c : cases) {
        // Empties the box before each case's panel is made.
        wnlbox.removeAllObjects();
        Build(c.now);
        EXPECT_EQ(Text(kYearMonthSlot), c.yearMonth);
        EXPECT_EQ(Text(kDayNumberSlot), c.day);
        EXPECT_EQ(Text(kWeekdaySlot), "星期五");
        EXPECT_EQ(Text(kClockSlot), "12时0分0秒");
        for (const int slot :
             {kDayLabelSlot, kSolarTermSlot, kLunarDateSlot, kPillarsSlot, kTaiSuiSlot, kDayClashSlot}) {
            EXPECT_EQ(Text(slot), "") << c.yearMonth << " slot " << slot;
        }
        TickAfter(1);  // the clock runs on; the hour and day texts stay empty
        EXPECT_EQ(Text(kClockSlot), "12时0分1秒");
        EXPECT_EQ(Text(kPillarsSlot), "");
    }
}

// 24 October 2014 is the first day of the leap month. The second Build checks that a festival of
// the ninth month is also named on the same day of the leap month.
TEST_F(TodayPanelTest, LeapMonthDayShowsTheLeapMarkAndTheMonthsFestivals) {
    Build(MakeDateTime(2014, 10, 24, 9, 0, 0));
    EXPECT_EQ(Text(kLunarDateSlot), "二○一四年闰九月初一日");
    Build(MakeDateTime(2014, 11, 1, 9, 0, 0));  // leap ninth month, day 9
    EXPECT_NE(Text(kFestivalsSlot).find("重阳节"), std::string::npos);
}

TEST_F(TodayPanelTest, SeasonalLabelStandsOneCharacterPerLine) {
    Build(MakeDateTime(2014, 7, 18, 9, 0, 0));
    // Each character of the label is followed by "\r\n".
    EXPECT_EQ(Text(kDayLabelSlot), "初\r\n伏\r\n第\r\n一\r\n天\r\n");
    EXPECT_EQ(Object(kDayLabelSlot).position, QPoint(30, 10));
}

TEST_F(TodayPanelTest, TheTenthMovesTheDayNumberLeft) {
    Build(MakeDateTime(2014, 10, 9, 23, 59, 59));
    EXPECT_EQ(Object(kDayNumberSlot).position, QPoint(72, 20));
    TickAfter(1);
    EXPECT_EQ(Text(kDayNumberSlot), "10");
    // Two digits shift the day number from x 72 to 56.
    EXPECT_EQ(Object(kDayNumberSlot).position, QPoint(56, 20));
    EXPECT_EQ(Text(kYearMonthSlot), "2014年10月");
}

// Only the changed colour settings move; the festival slot keeps 9. A 12 × 7 backdrop is stretched
// to cover the 390 × 220 box.
TEST_F(TodayPanelTest, ChangedSettingsRecolourTheTextsAndReplaceTheBackdrop) {
    Build(MakeDateTime(2014, 10, 2, 13, 5, 9));
    test_support::TempDir dir;
    QPixmap backdrop(12, 7);
    backdrop.fill(Qt::red);
    const QString file = QString::fromStdString(dir.str() + "/backdrop.png");
    ASSERT_TRUE(backdrop.save(file));
    state.settings.bqbackdrop = file.toStdString();
    state.settings.ymcolour = 0x00123456;
    state.settings.daycolour = 0x00654321;

    emit state.settingsSignal.changed();
    EXPECT_EQ(Colour(kYearMonthSlot), 0x00123456u);
    EXPECT_EQ(Colour(kDayNumberSlot), 0x00654321u);
    EXPECT_EQ(Colour(kFestivalsSlot), 9u);
    EXPECT_EQ(wnlbox.background().size(), QSize(390, 220));  // enlarged to cover the box
    EXPECT_EQ(wnlbox.background().toImage().pixelColor(195, 110), QColor(Qt::red));

    state.settings.bqbackdrop = dir.str() + "/missing.png";  // falls back to the built-in picture
    emit state.settingsSignal.changed();
    EXPECT_EQ(wnlbox.background().size(), QSize(390, 220));
}

TEST_F(TodayPanelTest, APhotoCoversTheBoxShowingItsMiddleNotItsCorner) {
    Build(MakeDateTime(2014, 10, 2, 13, 5, 9));
    test_support::TempDir dir;
    // An 800 x 600 photo: blue, with its top-left 390 x 220 red, the part an unscaled picture showed.
    QImage photo(800, 600, QImage::Format_RGB32);
    // The whole photo is blue apart from the red 390 × 220 block in its top left.
    photo.fill(Qt::blue);
    for (int y = 0; y < 220; ++y) {
        for (int x = 0; x < 390; ++x) photo.setPixelColor(x, y, Qt::red);
    }
    const QString file = QString::fromStdString(dir.str() + "/photo.png");
    ASSERT_TRUE(photo.save(file));
    state.settings.bqbackdrop = file.toStdString();
    emit state.settingsSignal.changed();

    const QImage shown = wnlbox.background().toImage();
    ASSERT_EQ(shown.size(), QSize(390, 220));
    // Scaled to 390 x 293 and centred: the middle is blue, the red corner shrank into the top left.
    EXPECT_EQ(shown.pixelColor(195, 110), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(380, 210), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(200, 5), QColor(Qt::blue));  // past the red's 390 * 0.4875 = 190 columns
}

// A 2000 × 1000 picture is scaled by 220 / 1000, giving 440 × 220, and then cut to the box.
TEST_F(TodayPanelTest, ALargeBackdropIsKeptAtThePanelsSizeAndAFifoIsNotWaitedFor) {
    Build(MakeDateTime(2014, 10, 2, 13, 5, 9));
    test_support::TempDir dir;
    QImage large(2000, 1000, QImage::Format_RGB32);
    large.fill(Qt::blue);
    const QString file = QString::fromStdString(dir.str() + "/large.png");
    ASSERT_TRUE(large.save(file));
    state.settings.bqbackdrop = file.toStdString();
    emit state.settingsSignal.changed();
    EXPECT_EQ(wnlbox.background().size(), QSize(390, 220));  // decoded at 440 x 220, cut to the box

    const std::string fifo = dir.str() + "/pipe.png";
    // Reading a named pipe with no writer would block, so this test only finishes if the panel
    // never waits on it. The backdrop still ends up at the box size.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    state.settings.bqbackdrop = fifo;
    emit state.settingsSignal.changed();
    EXPECT_EQ(wnlbox.background().size(), QSize(390, 220));
}

// A second BuildTodayPanel keeps the same handles and only changes the texts.
TEST_F(TodayPanelTest, RebuildOnlyRetextsExistingObjects) {
    Build(MakeDateTime(2014, 10, 2, 13, 5, 9));
    const QList<int> handles = wnlbox.handles();
    clock.Set(MakeDateTime(2014, 10, 3, 8, 0, 0));
    panel->BuildTodayPanel();
    EXPECT_EQ(wnlbox.handles(), handles);
    EXPECT_EQ(Text(kDayNumberSlot), "3");
}

// A phase of 998 ms leaves 2 ms to the next second, so the first interval is 2 + kTickMarginMs.
TEST_F(TodayPanelTest, ClockTimerIsAimedJustPastTheWholeSecond) {
    secondPhase = 998;
    Build(MakeDateTime(2014, 10, 2, 13, 5, 9));
    QTimer* mytime = panel->mytime();
    EXPECT_EQ(mytime->objectName(), "mytime");
    ASSERT_TRUE(mytime->isActive());
    EXPECT_EQ(mytime->interval(), 2 + kTickMarginMs);

    // A tick landing just past the second falls in the early window, so the timer goes back to the
    // plain 1000 ms step. The spy waits for the real timer for up to 2 seconds.
    secondPhase = kTickMarginMs + 2;  // the first tick lands just past the second
    clock.AdvanceSeconds(1);
    QSignalSpy ticks(mytime, &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(2000));
    EXPECT_EQ(Text(kClockSlot), "13时5分10秒");
    EXPECT_EQ(mytime->interval(), 1000);
    EXPECT_TRUE(mytime->isActive());
}

TEST(TickAlignment, KeepsTheStepWhileEarlyAndReAimsWhenLate) {
    // From kTickMarginMs up to kTickLateMs - 1 the step stays at 1000. Otherwise the timer is
    // aimed to the next second plus the margin: phase 999 gives 1 + kTickMarginMs, and phase 0
    // gives 1000 + kTickMarginMs.
    const std::pair<int, int> cases[] = {
        {kTickMarginMs, 1000},      {kTickLateMs - 1, 1000},
        {0, 1000 + kTickMarginMs},  {kTickLateMs, 1000 - kTickLateMs + kTickMarginMs},
        {500, 500 + kTickMarginMs}, {999, 1 + kTickMarginMs},
    };
    for (const auto& [phase, interval] : cases) EXPECT_EQ(NextTickIntervalMs(phase), interval) << phase;
}

// Runs the rest of a test with the process's time zone set to `zone`.
class PinnedTimeZone {
  public:
    // Records whether TZ was set at all, so an unset variable is restored as unset rather than as
    // empty. tzset makes the C library's local-time functions read the new zone.
    explicit PinnedTimeZone(const char* zone) : saved_(qgetenv("TZ")), hadZone_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~PinnedTimeZone() {
        if (hadZone_) {
            qputenv("TZ", saved_);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }

  private:
    QByteArray saved_;
    bool hadZone_;
};

// The zone stays pinned until newYork is destroyed at the end of the test.
TEST_F(TodayPanelTest, InNewYorkTheYearAndMonthChangeAtTheLocalMomentOfSpringBegins) {
    const PinnedTimeZone newYork("America/New_York");
    // 立春 2014 is 02-04 06:03:10 in China: 02-03 17:03:10 in New York.
    Build(MakeDateTime(2014, 2, 3, 17, 3, 9));
    EXPECT_EQ(Text(kSolarTermSlot), "立春");
    EXPECT_EQ(Text(kLunarDateSlot), "二○一四年正月初四日");
    EXPECT_EQ(Text(kPillarsSlot), "癸巳年 乙丑月 乙巳日 乙酉时");

    // One second later the moment has passed. The year and month pillars change, while the day and
    // hour pillars stay the same.
    clock.AdvanceSeconds(1);
    panel->BuildTodayPanel();
    EXPECT_EQ(Text(kPillarsSlot), "甲午年 丙寅月 乙巳日 乙酉时");

    TickAfter(24 * 3600);  // the next local day carries no term
    EXPECT_EQ(Text(kSolarTermSlot), "");
}

}  // namespace
}  // namespace lumeo
