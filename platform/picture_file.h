#pragma once
// A picture file that a user or a launcher named (a background, a launcher's
// icon): read as bytes through ReadRegularFile, then decoded from memory no
// larger than the place it is shown in, so that only the scaled picture is
// kept.

#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>

namespace lumeo {

inline constexpr std::size_t kPictureFileLimit = 32 * 1024 * 1024;
inline constexpr long long kPictureDecodeLimit = 50'000'000;  // pixels, whatever `accept` says

// The picture of `path`, scaled down with `mode` to `fitInto` when it is
// larger; never scaled up, so a thin strip is not blown up to cover the place.
// A null image when the file is not a regular file of at most
// kPictureFileLimit bytes, is no picture, declares more than
// kPictureDecodeLimit pixels, or its declared size is refused by `accept`
// (when given).
QImage ReadPictureFile(const QString& path, QSize fitInto, Qt::AspectRatioMode mode,
                       bool (*accept)(int width, int height) = nullptr);

}  // namespace lumeo
