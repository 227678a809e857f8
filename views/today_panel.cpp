#include "views/today_panel.h"

#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>

#include "platform/animation_box.h"
#include "platform/built_in_picture.h"
#include "platform/clock.h"
#include "platform/colorref.h"
#include "platform/named_timer.h"
#include "platform/picture_file.h"
#include "platform/song_font.h"
#include "resources/pictures.h"
#include "state/app_state.h"
#include "views/cover_geometry.h"
#include "views/day_number_place.h"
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

// Where a slot's object in `font` stands on the day of `facts`; the day number
// is measured in its own face so that it clears the weekday line.
QPoint SlotPlace(const TodaySlotLayout& layout, const TodayFacts& facts, const QFont& font) {
    const PanelPoint designed = TodaySlotPosition(layout, facts);
    if (layout.slot != kDayNumberSlot) return ToQPoint(designed);
    return DayNumberPlace(designed, font, TodaySlotLayoutOf(kWeekdaySlot)->position.y);
}

}  // namespace

TodayPanel::TodayPanel(AnimationBox& wnlbox, const AnimationObject& tqTi, const AppState& state, const Clock& clock,
                       QObject* parent)
    : QObject(parent),
      wnlbox_(wnlbox),
      tqTi_(tqTi),
      state_(state),
      clock_(clock),
      mytime_(CreateNamedTimer(this, QStringLiteral("mytime"), Qt::PreciseTimer)),
      // Zone offsets are whole seconds, so the UTC reading, which needs no zone
      // lookup, is as far into its second as the local one.
      secondPhase_([] { return static_cast<int>(QDateTime::currentMSecsSinceEpoch() % kSecondMs); }) {
    objects_.fill(-1);
    const DateTimeParts now = SplitDateTime(clock_.Now());
    lastDay_ = now.day;
    lastHour_ = now.hour;
    connect(mytime_, &QTimer::timeout, this, [this] {
        ClockTick();
        aimNextTick();
    });
    connect(&state_.settingsSignal, &SettingsSignal::changed, this, &TodayPanel::ApplySettings);
    wnlbox_.installEventFilter(this);
}

// Nobody can read the clock while the window waits hidden in its corner or
// another page is shown, so the ticks rest then; a hidden program costs next to
// nothing. The first sight catches up at once: the day, the hour and the clock.
bool TodayPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &wnlbox_ && handleOf(kClockSlot) != -1) {
        if (event->type() == QEvent::Hide) {
            mytime_->stop();
        } else if (event->type() == QEvent::Show) {
            ClockTick();
            aimNextTick();
        }
    }
    return QObject::eventFilter(watched, event);
}

int& TodayPanel::handleOf(int slot) {
    return objects_[static_cast<std::size_t>(slot)];
}

void TodayPanel::ApplyBackdrop() {
    const QString chosen = QString::fromStdString(state_.settings.bqbackdrop);
    // Decoded no larger than what covers the calendar box, then cut to it, centred.
    const QImage picture =
        chosen.isEmpty() ? QImage() : ReadPictureFile(chosen, kCalendarBoxSize, Qt::KeepAspectRatioByExpanding);
    // A missing or unreadable file falls back to the built-in picture, whose texts need no outline; the setting stays.
    if (picture.isNull()) {
        wnlbox_.setBackground(BuiltInPixmap(pictures::kCalendarBackground));
        wnlbox_.setTextOutline(QColor());
    } else {
        ShowUserBackdrop(wnlbox_, picture);
    }
}

void TodayPanel::ApplySettings() {
    ApplyBackdrop();
    const TodayFacts facts = TodayFactsOf(clock_.Now(), zone_);
    for (const TodaySlotLayout& layout : TodaySlotLayouts()) {
        if (handleOf(layout.slot) != -1) applySlotColour(layout.slot, facts);
    }
}

void TodayPanel::BuildTodayPanel() {
    const TodayFacts facts = TodayFactsOf(clock_.Now(), zone_);
    for (const TodaySlotLayout& layout : TodaySlotLayouts()) {
        int& handle = handleOf(layout.slot);
        const QString text = ToQString(TodaySlotText(layout.slot, facts));
        if (handle == -1) {
            AnimationObject object = tqTi_;
            object.text = text;
            if (layout.fontPoints > 0) object.font = SongFont(layout.fontPoints);
            object.textColor = ToQColor(TodaySlotColour(layout, state_.settings, facts.weekday));
            object.position = SlotPlace(layout, facts, object.font);
            handle = wnlbox_.addObject(object);
        } else {
            wnlbox_.setObjectText(handle, text);
        }
        if (layout.slot == kClockSlot) aimNextTick();
    }
}

void TodayPanel::setSlotText(int slot, const TodayFacts& facts, AnimationBox::Repaint when) {
    wnlbox_.setObjectText(handleOf(slot), ToQString(TodaySlotText(slot, facts)), when);
}

void TodayPanel::applySlotColour(int slot, const TodayFacts& facts) {
    const TodaySlotLayout* layout = TodaySlotLayoutOf(slot);
    wnlbox_.setObjectTextColor(handleOf(slot), ToQColor(TodaySlotColour(*layout, state_.settings, facts.weekday)));
}

void TodayPanel::refreshDay(const TodayFacts& facts) {
    for (const int slot : kDayRefreshSlots) {
        if (slot == kDayNumberSlot) {
            const int handle = handleOf(slot);
            wnlbox_.moveObject(handle, SlotPlace(*TodaySlotLayoutOf(slot), facts, wnlbox_.object(handle)->font));
        }
        setSlotText(slot, facts);
    }
    applySlotColour(kDayNumberSlot, facts);
    applySlotColour(kWeekdaySlot, facts);
}

void TodayPanel::ClockTick() {
    const TodayFacts facts = TodayFactsOf(clock_.Now(), zone_);
    if (facts.parts.day != lastDay_) {
        refreshDay(facts);
        lastDay_ = facts.parts.day;
        lastHour_ = facts.parts.hour;
    }
    if (facts.parts.hour != lastHour_) {
        setSlotText(kPillarsSlot, facts);
        lastHour_ = facts.parts.hour;
    }
    // The clock alone changes in most ticks: painted at once, it needs no second wake-up.
    setSlotText(kClockSlot, facts, AnimationBox::Repaint::Now);
}

void TodayPanel::aimNextTick() {
    const int interval = NextTickIntervalMs(secondPhase_());
    if (!mytime_->isActive() || mytime_->interval() != interval) SetTimerPeriod(*mytime_, interval);
}

}  // namespace lumeo
