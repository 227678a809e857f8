#pragma once
// Colours are stored as COLORREF values, 0x00BBGGRR.

#include <QColor>
#include <cstdint>

namespace lumeo {

using ColorRef = std::uint32_t;

inline constexpr ColorRef kThemeColour = 0x00AB8325;

QColor ToQColor(ColorRef value);
ColorRef ToColorRef(const QColor& colour);

}  // namespace lumeo
