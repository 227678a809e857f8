#pragma once
// A label's text colour, set through its palette.

#include "platform/colorref.h"

class QWidget;

namespace lumeo {

// Sets the colour of `widget`'s text (the palette's WindowText); a colour it
// already has is left alone, so that no palette change is sent for nothing.
void SetTextColour(QWidget& widget, ColorRef colour);

}  // namespace lumeo
