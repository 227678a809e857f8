#pragma once
// Where the almanac window goes: just left of the main window, one pixel
// apart, and centred on the screen's height.

namespace lumeo {

struct WindowPlace {
    int left;
    int top;
};

constexpr WindowPlace AlmanacWindowPlace(int mainWindowLeft, int screenHeight, int width, int height) {
    return {mainWindowLeft - width - 1, (screenHeight - height) / 2};
}

static_assert(AlmanacWindowPlace(1000, 800, 880, 600).left == 119);

}  // namespace lumeo
