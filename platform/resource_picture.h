#pragma once
// A built-in picture, named by its resource path (resources/pictures.h), as a pixmap.

#include <QPixmap>

namespace lumeo {

QPixmap ResourcePicture(const char* resource);

}  // namespace lumeo
