#include "platform/resource_picture.h"

namespace lumeo {

QPixmap ResourcePicture(const char* resource) {
    return QPixmap(QString::fromLatin1(resource));
}

}  // namespace lumeo
