#pragma once
// The program's own pictures (the PNG files of resources/). The pictures of
// the first window are kept as ready pixels in the program and wrapped, not
// decoded (resources/ready_pictures.h); the others are read by Qt's built-in
// PNG decoder alone. A picture read by file name alone makes Qt load every
// image plugin (SVG, JPEG, GIF, ICO, with their libraries) and ask each
// whether it knows the file before it falls back to PNG: a cost at start that
// built-in pictures never need. Pictures from outside go through QImageReader.

#include <QImage>
#include <QPixmap>

namespace lumeo {

// The picture at `path` (a ":/pictures/..." resource); a null image when it is
// missing or no PNG. A ready picture shares the program's read-only pixels:
// drawing on it makes a copy first, as on any shared QImage.
QImage BuiltInImage(const char* path);
QPixmap BuiltInPixmap(const char* path);

}  // namespace lumeo
