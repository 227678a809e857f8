/*
 * Decides from a dropped file's name and declared size whether it may be decoded as the backdrop.
 */
#include "app/dropped_picture_rule.h"

#include <string>

namespace lumeo {
namespace {

constexpr std::string_view kPictureExtensions = "jpg;gif;png;bmp;";

// Only ASCII letters change; other bytes, such as UTF-8 parts, pass unchanged.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool HasPictureExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return false;
    // A name ending in "." gives an empty extension, which find matches at position 0.
    std::string extension(path.substr(dot + 1));
    for (char& c : extension) c = LowerAscii(c);
    return kPictureExtensions.find(extension) != std::string_view::npos;
}

bool FitsAsBackdrop(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const long long w = width, h = height;  // [1, INT_MAX]: the products below do not overflow
    // 8000×6000 is 48,000,000 pixels and passes. 10000×400 is refused because 10000 exceeds 400 ×
    // 20 = 8000.
    return w * h <= kLargestBackdropPixels && w <= h * kLongestBackdropAspect && h <= w * kLongestBackdropAspect;
}

}  // namespace lumeo
