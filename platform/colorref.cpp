#include "platform/colorref.h"

#include <algorithm>
#include <cmath>

namespace lumeo {
namespace {

// One sRGB channel (0-255) as linear light in [0, 1].
double LinearChannel(ColorRef value) {
    const double c = static_cast<double>(value & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(ColorRef colour) {
    return 0.2126 * LinearChannel(colour) + 0.7152 * LinearChannel(colour >> 8) + 0.0722 * LinearChannel(colour >> 16);
}

}  // namespace

QColor ToQColor(ColorRef value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

ColorRef ToColorRef(const QColor& colour) {
    return static_cast<ColorRef>(colour.red()) | static_cast<ColorRef>(colour.green()) << 8 |
           static_cast<ColorRef>(colour.blue()) << 16;
}

double ContrastRatio(ColorRef a, ColorRef b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace lumeo
