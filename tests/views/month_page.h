#pragma once
// The month page as the main window makes it on 2014-10-02 at 13:05:09: the
// grid over ylBox with its five step buttons, on its own state and a pinned
// clock. Shared by the month-grid tests and benchmark.

#include "platform/animation_box.h"
#include "platform/balloon_tip.h"
#include "platform/clock.h"
#include "platform/picture_button.h"
#include "state/app_state.h"
#include "views/month_grid.h"

namespace lumeo {

struct MonthPage {
    MonthPage() { ylBox.resize(390, 220); }

    AnimationBox ylBox;
    PictureButton backYear{26, QPixmap(), &ylBox};
    PictureButton backMonth{27, QPixmap(), &ylBox};
    PictureButton nextMonth{28, QPixmap(), &ylBox};
    PictureButton nextYear{29, QPixmap(), &ylBox};
    PictureButton goToday{30, QPixmap(), &ylBox};
    AnimationObject tqTi;
    BalloonTip qqts;
    AppState state;
    FixedClock clock{MakeDateTime(2014, 10, 2, 13, 5, 9)};
    MonthGrid grid{ylBox, {&backYear, &backMonth, &nextMonth, &nextYear, &goToday}, tqTi, qqts, state, clock};
};

}  // namespace lumeo
