#include "views/today_panel.h"

#include <QTime>
#include <QTimer>

#include "app/app_state.h"
#include "platform/animation_box.h"
#include "platform/clock.h"
#include "platform/colorref.h"
#include "platform/named_timer.h"
#include "views/song_font.h"
#include "views/tick_alignment.h"

namespace lumeo {
namespace {

// The slots re-texted at a change of day, in order; the clock follows last.
constexpr std::array<int, 10> kDayRefreshSlots = {kYearMonthSlot, kDayLabelSlot,  kDayNumberSlot, kSolarTermSlot,
                                                  kWeekdaySlot,   kLunarDateSlot, kPillarsSlot,   kTaiSuiSlot,
                                                  kDayClashSlot,  kFestivalsSlot};

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

QPoint ToQPoint(PanelPoint point) {
    return {point.x, point.y};
}

}  // namespace

TodayPanel::TodayPanel(AnimationBox& wnlbox, const AnimationObject& tqTi, AppState& state, const Clock& clock,
                       QObject* parent)
    : QObject(parent),
      wnlbox_(wnlbox),
      tqTi_(tqTi),
      state_(state),
      clock_(clock),
      mytime_(CreateNamedTimer(this, QStringLiteral("mytime"), Qt::PreciseTimer)),
      secondPhase_([] { return QTime::currentTime().msec(); }) {
    connect(mytime_, &QTimer::timeout, this, [this] {
        ClockTick();
        aimNextTick();
    });
}

int& TodayPanel::handleOf(int slot) {
    return state_.todayPanelObjects[static_cast<std::size_t>(slot)];
}

void TodayPanel::BuildTodayPanel() {
    const TodayFacts facts = TodayFactsOf(clock_.Now());
    for (const TodaySlotLayout& layout : TodaySlotLayouts()) {
        int& handle = handleOf(layout.slot);
        const QString text = ToQString(TodaySlotText(layout.slot, facts, kBuildSeparator));
        if (handle == -1) {
            AnimationObject object = tqTi_;
            object.text = text;
            if (layout.fontPoints > 0) object.font = SongFont(layout.fontPoints);
            object.textColor = ToQColor(TodaySlotColour(layout, state_.settings, facts.weekday));
            object.position = ToQPoint(TodaySlotPosition(layout, facts));
            handle = wnlbox_.addObject(object);
        } else {
            wnlbox_.setObjectText(handle, text);
        }
        if (layout.slot == kClockSlot) aimNextTick();
    }
}

void TodayPanel::setSlotText(int slot, const TodayFacts& facts, std::string_view festivalSeparator) {
    wnlbox_.setObjectText(handleOf(slot), ToQString(TodaySlotText(slot, facts, festivalSeparator)));
}

void TodayPanel::colourByWeekendRule(int slot, const TodayFacts& facts) {
    const TodaySlotLayout* layout = TodaySlotLayoutOf(slot);
    wnlbox_.setObjectTextColor(handleOf(slot), ToQColor(TodaySlotColour(*layout, state_.settings, facts.weekday)));
}

void TodayPanel::refreshDay(const TodayFacts& facts) {
    for (const int slot : kDayRefreshSlots) {
        if (slot == kDayNumberSlot) wnlbox_.moveObject(handleOf(slot), ToQPoint(DayNumberPosition(facts.parts.day)));
        setSlotText(slot, facts, kDayChangeSeparator);
    }
    colourByWeekendRule(kDayNumberSlot, facts);
    colourByWeekendRule(kWeekdaySlot, facts);
}

void TodayPanel::ClockTick() {
    const TodayFacts facts = TodayFactsOf(clock_.Now());
    if (facts.parts.day != state_.clockLastDay) {
        refreshDay(facts);
        state_.clockLastDay = facts.parts.day;
        state_.clockLastHour = facts.parts.hour;
    }
    if (facts.parts.hour != state_.clockLastHour) {
        setSlotText(kPillarsSlot, facts, kDayChangeSeparator);
        state_.clockLastHour = facts.parts.hour;
    }
    setSlotText(kClockSlot, facts, kDayChangeSeparator);
}

void TodayPanel::aimNextTick() {
    const int interval = NextTickIntervalMs(secondPhase_());
    if (!mytime_->isActive() || mytime_->interval() != interval) SetTimerPeriod(*mytime_, interval);
}

}  // namespace lumeo
