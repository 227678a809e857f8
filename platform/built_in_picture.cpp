#include "platform/built_in_picture.h"

#include <QImageReader>
#include <cstring>

#include "resources/ready_pictures.h"

namespace lumeo {
namespace {

const ReadyPicture* FindReady(const char* path) {
    for (const ReadyPicture& picture : ReadyPictures()) {
        if (std::strcmp(picture.path, path) == 0) return &picture;
    }
    return nullptr;
}

}  // namespace

QImage BuiltInImage(const char* path) {
    if (const ReadyPicture* ready = FindReady(path)) {
        return QImage(reinterpret_cast<const uchar*>(ready->pixels), ready->width, ready->height, ready->width * 4,
                      static_cast<QImage::Format>(ready->format));
    }
    QImageReader reader(QString::fromUtf8(path), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap BuiltInPixmap(const char* path) {
    return QPixmap::fromImage(BuiltInImage(path));
}

}  // namespace lumeo
