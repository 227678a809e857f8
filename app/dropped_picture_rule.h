#pragma once
// Which dropped files may become the calendar box's background picture.

#include <string_view>

namespace lumeo {

// The extension of `path` is the text after its last ".", lower-cased; it
// passes when it occurs in "jpg;gif;png;bmp;". So do fragments such as "pg":
// the file's contents decide in the end (see FitsAsBackdrop).
bool HasPictureExtension(std::string_view path);

// A picture whose decoded form would take more than this many pixels (about a
// 50-megapixel camera photo) is refused before it is decoded, so that a huge
// or forged size in a file's header cannot claim gigabytes of memory.
inline constexpr long long kLargestBackdropPixels = 50'000'000;
// A picture longer than this many times its width, or wider than this many
// times its height, is a strip, not a background: covering the box would show
// a sliver of it blown up.
inline constexpr int kLongestBackdropAspect = 20;

// True for a picture of this size in pixels (as its header declares it) that may be decoded.
bool FitsAsBackdrop(int width, int height);

}  // namespace lumeo
