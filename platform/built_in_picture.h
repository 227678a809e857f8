#pragma once
// The program's own pictures (the PNG files of resources/), read by Qt's
// built-in PNG decoder alone. A picture read by file name alone makes Qt load
// every image plugin (SVG, JPEG, GIF, ICO, with their libraries) and ask each
// whether it knows the file before it falls back to PNG: a cost at start that
// built-in pictures never need. Pictures from outside go through QImageReader.

#include <QImage>
#include <QPixmap>

namespace lumeo {

// The PNG picture at `path` (a ":/pictures/..." resource); a null image when
// it is missing or no PNG.
QImage BuiltInImage(const char* path);
QPixmap BuiltInPixmap(const char* path);

}  // namespace lumeo
