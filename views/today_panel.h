#pragma once
// The today panel of the calendar page: the text objects of slots 2-12 in
// wnlbox, and the clock timer `mytime` that keeps them current.

#include <QObject>
#include <functional>

#include "platform/animation_object.h"
#include "views/today_texts.h"

class QTimer;

namespace lumeo {

class AnimationBox;
class Clock;
struct AppState;

class TodayPanel : public QObject {
    Q_OBJECT
  public:
    // `state` holds the object table and the clock memory, both set by the
    // main window before the panel is built.
    TodayPanel(AnimationBox& wnlbox, const AnimationObject& tqTi, AppState& state, const Clock& clock,
               QObject* parent = nullptr);

    // Creates the objects whose slot is still -1 (re-texts the others) and starts `mytime`.
    void BuildTodayPanel();
    // One tick of `mytime`: full refresh at a change of day, the pillars at a change of hour, the clock always.
    void ClockTick();

    QTimer* mytime() const { return mytime_; }

    // Milliseconds (0-999) past the current whole second of the system's
    // time, used only to aim the ticks; tests replace it.
    void setSecondPhaseSource(std::function<int()> source) { secondPhase_ = std::move(source); }

  private:
    int& handleOf(int slot);
    void setSlotText(int slot, const TodayFacts& facts, std::string_view festivalSeparator);
    void colourByWeekendRule(int slot, const TodayFacts& facts);
    void refreshDay(const TodayFacts& facts);
    void aimNextTick();

    AnimationBox& wnlbox_;
    const AnimationObject& tqTi_;
    AppState& state_;
    const Clock& clock_;
    QTimer* mytime_;
    std::function<int()> secondPhase_;
};

}  // namespace lumeo
