#include "platform/built_in_picture.h"

#include <QImageReader>

namespace lumeo {

QImage BuiltInImage(const char* path) {
    QImageReader reader(QString::fromUtf8(path), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap BuiltInPixmap(const char* path) {
    return QPixmap::fromImage(BuiltInImage(path));
}

}  // namespace lumeo
