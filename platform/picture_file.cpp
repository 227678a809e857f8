#include "platform/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "platform/regular_file.h"

namespace lumeo {

QImage ReadPictureFile(const QString& path, QSize fitInto, Qt::AspectRatioMode mode, bool (*accept)(int, int)) {
    const FileBytes read = ReadRegularFile(QFile::encodeName(path).toStdString(), kPictureFileLimit);
    if (read.problem != FileProblem::None) return {};
    const QByteArray bytes = QByteArray::fromRawData(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize declared = reader.size();
    if (accept != nullptr && !accept(declared.width(), declared.height())) return {};
    if (static_cast<long long>(declared.width()) * declared.height() > kPictureDecodeLimit) return {};
    const QSize scaled = declared.scaled(fitInto, mode);
    if (declared.isValid() && scaled.width() <= declared.width() && scaled.height() <= declared.height() &&
        scaled != declared) {
        reader.setScaledSize(scaled);
    }
    return reader.read();
}

}  // namespace lumeo
