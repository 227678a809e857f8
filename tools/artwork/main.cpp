// lumeo-artwork RESOURCES_DIR ICONS_DIR: draws every built-in picture into RESOURCES_DIR/pictures and
// writes RESOURCES_DIR/resources.qrc listing them; draws the installed application icon into ICONS_DIR
// (NxN.png at each theme size, scalable.svg).

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <array>
#include <cstdio>

#include "tools/artwork/catalogue.h"
#include "tools/artwork/logo.h"

namespace {

// ":/pictures/x.png" -> "pictures/x.png", the file's place under the resources folder.
QString RelativePath(const char* resource_path) {
    return QString::fromUtf8(resource_path).mid(2);
}

// Removes the pictures of earlier runs that the catalogue no longer draws.
void RemoveStalePictures(const QDir& resources, const std::vector<lumeo::artwork::Picture>& pictures) {
    QStringList drawn;
    for (const auto& picture : pictures) drawn << RelativePath(picture.resource_path);
    const QDir folder(resources.filePath(QStringLiteral("pictures")));
    for (const QString& name : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        if (!drawn.contains(QStringLiteral("pictures/") + name)) QFile::remove(folder.filePath(name));
    }
}

bool WriteQrc(const QDir& resources, const std::vector<lumeo::artwork::Picture>& pictures) {
    QFile qrc(resources.filePath(QStringLiteral("resources.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&qrc);
    out << "<!-- Written by tools/artwork (scripts/make-artwork.sh); do not edit. -->\n";
    out << "<RCC>\n    <qresource prefix=\"/\">\n";
    for (const auto& picture : pictures) out << "        <file>" << RelativePath(picture.resource_path) << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    return out.status() == QTextStream::Ok;
}

// The sizes of the application icon in the hicolor theme, in pixels.
constexpr std::array kIconSizes = {16, 24, 32, 48, 64, 128, 256};

bool WriteIcons(const QDir& icons) {
    for (const int size : kIconSizes) {
        const QString name = QStringLiteral("%1x%1.png").arg(size);
        if (!lumeo::artwork::LogoIcon(size).save(icons.filePath(name), "PNG")) return false;
    }
    QFile svg(icons.filePath(QStringLiteral("scalable.svg")));
    return svg.open(QIODevice::WriteOnly | QIODevice::Truncate) && svg.write(lumeo::artwork::LogoSvg(256)) > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: lumeo-artwork RESOURCES_DIR ICONS_DIR\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    const QDir icons(QString::fromLocal8Bit(argv[2]));
    if (!resources.mkpath(QStringLiteral("pictures")) || !icons.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "lumeo-artwork: cannot create %s/pictures or %s\n", argv[1], argv[2]);
        return 1;
    }
    const std::vector<lumeo::artwork::Picture> pictures = lumeo::artwork::Catalogue();
    for (const auto& picture : pictures) {
        const QImage image = picture.draw();
        const QString path = resources.filePath(RelativePath(picture.resource_path));
        if (image.size() != picture.size) {
            std::fprintf(stderr, "lumeo-artwork: %s drawn at the wrong size\n", picture.resource_path);
            return 1;
        }
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "lumeo-artwork: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    RemoveStalePictures(resources, pictures);
    if (!WriteQrc(resources, pictures)) {
        std::fprintf(stderr, "lumeo-artwork: cannot write resources.qrc\n");
        return 1;
    }
    if (!WriteIcons(icons)) {
        std::fprintf(stderr, "lumeo-artwork: cannot write the icons into %s\n", argv[2]);
        return 1;
    }
    std::printf("lumeo-artwork: %zu pictures and %zu icons written\n", pictures.size(), kIconSizes.size() + 1);
    return 0;
}
