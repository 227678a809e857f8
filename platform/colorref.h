#pragma once
// Colours are stored as COLORREF values, 0x00BBGGRR.

#include <QColor>
#include <cstdint>

namespace lumeo {

using ColorRef = std::uint32_t;

inline constexpr ColorRef kThemeColour = 0x00AB8325;

QColor ToQColor(ColorRef value);
ColorRef ToColorRef(const QColor& colour);

// The contrast ratio of two colours by their relative luminance (WCAG 2):
// 1 for equal colours up to 21 for black on white. Text wants at least 4.5.
double ContrastRatio(ColorRef a, ColorRef b);

}  // namespace lumeo
