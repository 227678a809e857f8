#pragma once
// Keeps a once-a-second timer just after each whole second, so that a clock
// driven by it never lags by most of a second.

namespace lumeo {

inline constexpr int kSecondMs = 1000;
// How long after the whole second a tick is aimed at: enough for the timer's
// own lateness, far too little to be seen.
inline constexpr int kTickMarginMs = 5;
// A tick this late or later into its second re-aims the timer.
inline constexpr int kTickLateMs = 100;

// The interval to arm after a tick that came `msIntoSecond` ms (0..999) after a
// whole second: the steady 1000 while the ticks stay early in their second,
// else the way to just past the next whole second.
int NextTickIntervalMs(int msIntoSecond);

}  // namespace lumeo
