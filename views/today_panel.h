#pragma once
// The today panel of the calendar page: the text objects of slots 2-12 in
// wnlbox, the clock timer `mytime` that keeps them current, and the page's
// backdrop. It keeps its own object handles and the clock's memory.

#include <QObject>
#include <array>
#include <functional>

#include "platform/animation_box.h"
#include "platform/animation_object.h"
#include "platform/local_term_zone.h"
#include "views/today_texts.h"

class QTimer;

namespace lumeo {

class Clock;
struct AppState;

class TodayPanel : public QObject {
    Q_OBJECT
  public:
    // The clock memory starts at the clock's current day and hour. The panel
    // re-applies its colours and backdrop when `state` signals changed settings.
    TodayPanel(AnimationBox& wnlbox, const AnimationObject& tqTi, const AppState& state, const Clock& clock,
               QObject* parent = nullptr);

    // Creates the objects whose slot is still -1 (re-texts the others) and starts `mytime`.
    void BuildTodayPanel();
    // One tick of `mytime`: full refresh at a change of day, the pillars at a change of hour, the clock always.
    void ClockTick();
    // The settings' backdrop picture behind wnlbox, scaled to cover it and
    // centred (the built-in one when the file cannot be read).
    void ApplyBackdrop();
    // The backdrop and the colours of the built objects, from the current settings.
    void ApplySettings();

    QTimer* mytime() const { return mytime_; }
    int objectOf(int slot) const { return objects_[static_cast<std::size_t>(slot)]; }  // -1 = not created
    int lastDay() const { return lastDay_; }                                           // day of month at the last tick
    int lastHour() const { return lastHour_; }                                         // hour at the last tick

    // Milliseconds (0-999) past the current whole second of the system's
    // time, used only to aim the ticks; tests replace it.
    void setSecondPhaseSource(std::function<int()> source) { secondPhase_ = std::move(source); }

  protected:
    // Stops `mytime` while wnlbox is out of sight and brings the clock up to date when it shows again.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int& handleOf(int slot);
    void setSlotText(int slot, const TodayFacts& facts, AnimationBox::Repaint when = AnimationBox::Repaint::Later);
    void applySlotColour(int slot, const TodayFacts& facts);
    void refreshDay(const TodayFacts& facts);
    void aimNextTick();

    AnimationBox& wnlbox_;
    const AnimationObject& tqTi_;
    const AppState& state_;
    const Clock& clock_;
    const LocalTermZone zone_;  // the system's zone when the panel is made
    std::array<int, kTodayPanelSlots> objects_;
    int lastDay_ = 0;
    int lastHour_ = 0;
    QTimer* mytime_;
    std::function<int()> secondPhase_;
};

}  // namespace lumeo
