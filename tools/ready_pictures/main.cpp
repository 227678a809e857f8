// lumeo-ready-pictures: writes the C++ table of ready pictures (resources/ready_pictures.h)
// from PNG files, at build time. Each picture is decoded as the program would decode the
// PNG (Qt's PNG reader, no other) and kept with the same size, format and pixels.
//
//   lumeo-ready-pictures <output.cpp> <picture.png>...
//
// A picture that does not decode to 32 bits a pixel is refused: its rows would need
// padding or a colour table, which the table does not carry.
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int kWordsPerLine = 8;

std::string Identifier(int index) {
    return "kPixels" + std::to_string(index);
}

bool WritePixels(std::ofstream& out, const QImage& picture, int index) {
    out << "alignas(16) const std::uint32_t " << Identifier(index) << "[] = {\n";
    int inLine = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            char word[16];
            std::snprintf(word, sizeof word, "0x%08x,", static_cast<unsigned>(row[x]));
            out << (inLine == 0 ? "    " : " ") << word;
            if (++inLine == kWordsPerLine) {
                out << '\n';
                inLine = 0;
            }
        }
    }
    if (inLine != 0) out << '\n';
    out << "};\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: lumeo-ready-pictures <output.cpp> <picture.png>...\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::trunc);
    out << "// Written by tools/ready_pictures at build time; do not edit.\n"
           "#include \"resources/ready_pictures.h\"\n\n"
           "namespace lumeo {\nnamespace {\n\n";
    QStringList paths;
    QList<QImage> pictures;
    for (int i = 2; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (picture.isNull() || picture.depth() != 32 || picture.bytesPerLine() != picture.width() * 4) {
            std::fprintf(stderr, "lumeo-ready-pictures: %s is no PNG of 32 bits a pixel\n", argv[i]);
            return 1;
        }
        if (!WritePixels(out, picture, i - 2)) break;
        paths.append(QStringLiteral(":/pictures/") + QFileInfo(file).fileName());
        pictures.append(picture);
    }
    out << "\nconstexpr ReadyPicture kPictures[] = {\n";
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        out << "    {\"" << paths[i].toStdString() << "\", " << pictures[i].width() << ", " << pictures[i].height()
            << ", " << static_cast<int>(pictures[i].format()) << ", " << Identifier(static_cast<int>(i)) << "},\n";
    }
    out << "};\n\n}  // namespace\n\n"
           "std::span<const ReadyPicture> ReadyPictures() {\n    return kPictures;\n}\n\n"
           "}  // namespace lumeo\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "lumeo-ready-pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
