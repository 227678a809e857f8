// lumeo-artwork RESOURCES_DIR: draws every built-in picture into RESOURCES_DIR/pictures and writes
// RESOURCES_DIR/resources.qrc listing them.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "tools/artwork/catalogue.h"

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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumeo-artwork RESOURCES_DIR\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    if (!resources.mkpath(QStringLiteral("pictures"))) {
        std::fprintf(stderr, "lumeo-artwork: cannot create %s/pictures\n", argv[1]);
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
    std::printf("lumeo-artwork: %zu pictures written\n", pictures.size());
    return 0;
}
