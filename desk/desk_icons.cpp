#include "desk/desk_icons.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QStyle>

#include "platform/picture_file.h"

namespace lumeo {
namespace {

constexpr int kSide = static_cast<int>(kIconListIconSize);
constexpr char kGenericIconName[] = "application-x-executable";
constexpr char kInstalledIconTheme[] = "Adwaita";

QImage AtIconSize(const QImage& picture) {
    QImage sized = picture.convertToFormat(QImage::Format_ARGB32);
    if (sized.size() != QSize(kSide, kSide))
        sized = sized.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (sized.size() == QSize(kSide, kSide)) return sized;
    QImage square(kSide, kSide, QImage::Format_ARGB32);  // a wide picture stands centred
    square.fill(Qt::transparent);
    QPainter(&square).drawImage((kSide - sized.width()) / 2, (kSide - sized.height()) / 2, sized);
    return square;
}

QImage PictureOfIcon(const QIcon& icon) {
    return icon.isNull() ? QImage() : icon.pixmap(kSide, kSide).toImage();
}

}  // namespace

void UseInstalledIconThemeWhenNoneIsSet() {
    if (!QIcon::themeName().isEmpty()) return;
    // Such a platform also names no theme folders: the XDG data folders hold them.
    QStringList folders = QIcon::themeSearchPaths();
    const QStringList installed = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                            QStringLiteral("icons"), QStandardPaths::LocateDirectory);
    for (const QString& folder : installed)
        if (!folders.contains(folder)) folders.append(folder);
    QIcon::setThemeSearchPaths(folders);
    QIcon::setThemeName(QLatin1String(kInstalledIconTheme));
}

QImage PictureOfIconFile(const QString& iconKey) {
    if (!QFileInfo(iconKey).isAbsolute()) return {};
    const QImage picture = ReadPictureFile(iconKey, QSize(kSide, kSide), Qt::KeepAspectRatio);
    return picture.isNull() ? picture : AtIconSize(picture);
}

QImage FoundIconPicture(const QString& iconKey) {
    if (iconKey.isEmpty()) return {};
    if (QFileInfo(iconKey).isAbsolute()) return PictureOfIconFile(iconKey);
    const QImage picture = PictureOfIcon(QIcon::fromTheme(iconKey));
    return picture.isNull() ? picture : AtIconSize(picture);
}

QImage GenericIconPicture() {
    QImage picture = PictureOfIcon(QIcon::fromTheme(QLatin1String(kGenericIconName)));
    if (picture.isNull()) picture = PictureOfIcon(QApplication::style()->standardIcon(QStyle::SP_FileIcon));
    return AtIconSize(picture);
}

StoredIcon StoredIconOf(const QImage& picture) {
    const QImage image = AtIconSize(picture);
    StoredIcon icon;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const std::size_t at = static_cast<std::size_t>(y * kSide + x);
            icon.pixels[at] = pixel;
            if (qAlpha(pixel) == 0) icon.mask[at / 8] |= static_cast<std::uint8_t>(0x80 >> (at % 8));
        }
    }
    return icon;
}

QIcon IconOfStored(const StoredIcon& icon) {
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * kSide + x);
            const bool transparent = (icon.mask[at / 8] & (0x80 >> (at % 8))) != 0;
            image.setPixel(x, y, transparent ? 0u : icon.pixels[at]);
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace lumeo
