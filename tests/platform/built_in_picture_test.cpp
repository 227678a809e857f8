#include "platform/built_in_picture.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QPainter>

#include "resources/pictures.h"
#include "resources/ready_pictures.h"
#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

TEST(BuiltInPicture, ReadsAPngPixelForPixel) {
    test_support::TempDir folder;
    QImage written(7, 5, QImage::Format_ARGB32);
    written.fill(qRgba(37, 131, 171, 255));
    written.setPixel(3, 2, qRgba(255, 255, 255, 0));
    const QByteArray path = QString::fromStdString(folder.str() + "/picture.png").toUtf8();
    ASSERT_TRUE(written.save(QString::fromUtf8(path), "PNG"));

    const QImage read = BuiltInImage(path.constData());
    ASSERT_EQ(read.size(), QSize(7, 5));
    EXPECT_EQ(read.pixel(0, 0), qRgba(37, 131, 171, 255));
    EXPECT_EQ(qAlpha(read.pixel(3, 2)), 0);
    EXPECT_EQ(BuiltInPixmap(path.constData()).size(), QSize(7, 5));
}

TEST(BuiltInPicture, AnythingButAReadablePngIsNull) {
    test_support::TempDir folder;
    const QByteArray jpeg = QString::fromStdString(folder.str() + "/photo.png").toUtf8();
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::red);
    ASSERT_TRUE(photo.save(QString::fromUtf8(jpeg), "JPG"));  // JPEG bytes under a PNG name
    const QByteArray missing = QString::fromStdString(folder.str() + "/missing.png").toUtf8();

    for (const QByteArray& path : {jpeg, missing}) {
        EXPECT_TRUE(BuiltInImage(path.constData()).isNull()) << path.constData();
        EXPECT_TRUE(BuiltInPixmap(path.constData()).isNull()) << path.constData();
    }
}

// What Qt's PNG reader makes of the resource's PNG file.
QImage DecodedPng(const char* path) {
    QImageReader reader(QString::fromUtf8(path), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

TEST(BuiltInPicture, EveryReadyPictureIsItsPngPixelForPixel) {
    ASSERT_FALSE(ReadyPictures().empty());
    for (const ReadyPicture& ready : ReadyPictures()) {
        const QImage png = DecodedPng(ready.path);
        ASSERT_FALSE(png.isNull()) << ready.path;
        const QImage built = BuiltInImage(ready.path);
        EXPECT_EQ(built.format(), png.format()) << ready.path;
        EXPECT_EQ(built, png) << ready.path;
    }
}

TEST(BuiltInPicture, DrawingOnAReadyPictureLeavesTheProgramsPixelsAlone) {
    const QRgb corner = BuiltInImage(pictures::kMainShape).pixel(0, 0);
    QImage image = BuiltInImage(pictures::kMainShape);
    image.setPixel(0, 0, corner ^ 0x00FFFFFFu);
    QPixmap pixmap = BuiltInPixmap(pictures::kMainShape);
    QPainter(&pixmap).fillRect(pixmap.rect(), Qt::black);

    EXPECT_EQ(BuiltInImage(pictures::kMainShape).pixel(0, 0), corner);
    EXPECT_EQ(BuiltInImage(pictures::kMainShape), DecodedPng(pictures::kMainShape));
}

}  // namespace
}  // namespace lumeo
