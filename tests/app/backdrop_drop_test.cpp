#include "app/backdrop_drop.h"

#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <fstream>

#include <sys/stat.h>

#include "platform/animation_box.h"
#include "tests/app/settings_fixture.h"
#include "tests/store/temp_run_directory.h"

namespace lumeo {
namespace {

// A BMP header that declares a 30000 x 30000 picture of 24-bit pixels and holds none of them.
std::string HugeBmpHeader() {
    std::string header(54, '\0');
    const auto put = [&header](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) header[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    header[0] = 'B';
    header[1] = 'M';
    put(2, 54, 4);      // file size, as a forger would leave it
    put(10, 54, 4);     // where the pixels would start
    put(14, 40, 4);     // info header size
    put(18, 30000, 4);  // width
    put(22, 30000, 4);  // height
    put(26, 1, 2);      // planes
    put(28, 24, 2);     // bits per pixel
    return header;
}

class BackdropDropTest : public SettingsTest {
  protected:
    BackdropDrop& drop() const { return *window->wnlbox()->findChild<BackdropDrop*>(); }
    QString FilePath(const char* name) const { return QString::fromStdString(configHome.str() + "/" + name); }
    QString WritePicture(const char* name, const char* format) const {
        QImage picture(16, 9, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(FilePath(name), format);
        return FilePath(name);
    }
    QString WriteStrip(const char* name, QSize size) const {
        QImage picture(size, QImage::Format_Mono);
        picture.fill(0);
        picture.save(FilePath(name), "PNG");
        return FilePath(name);
    }
    QString WriteBytes(const char* name, const std::string& bytes) const {
        std::ofstream(FilePath(name).toStdString(), std::ios::binary) << bytes;
        return FilePath(name);
    }
};

TEST_F(BackdropDropTest, APictureBecomesTheStoredBackgroundWhileTheSettingsStayAsTheyAre) {
    const QString photo = WritePicture("photo.JPG", "JPG");
    EXPECT_TRUE(drop().dropFile(photo));
    EXPECT_EQ(window->wnlbox()->background().size(), QSize(390, 220));  // covering the box
    EXPECT_EQ(StoredSettings().bqbackdrop, photo.toStdString());
    EXPECT_EQ(state().settings.bqbackdrop, "");
    EXPECT_EQ(drop().warningObject(), 0);
}

// Another program holding the database: the drop gives up within the UI's wait and shows the warning.
TEST_F(BackdropDropTest, ABusyDatabaseRefusesTheDropWithTheWarning) {
    const QString photo = WritePicture("photo.png", "PNG");
    const qint64 backgroundKey = window->wnlbox()->background().cacheKey();
    {
        RawConnection holder(OpenStore()->DatabaseFile());
        ASSERT_TRUE(holder.Execute("BEGIN IMMEDIATE"));
        EXPECT_FALSE(drop().dropFile(photo));
    }
    EXPECT_EQ(window->wnlbox()->background().cacheKey(), backgroundKey);
    EXPECT_NE(drop().warningObject(), 0);
    EXPECT_EQ(StoredSettings().bqbackdrop, "");
}

TEST_F(BackdropDropTest, AnythingButADecodablePictureShowsTheWarningAndChangesNothing) {
    const QString cases[] = {
        WritePicture("notes.txt", "PNG"),               // a picture, but not by its name
        WriteBytes("notes.pg", "shopping list"),        // a fragment of an extension, text inside
        WriteBytes("renamed.png", "just some text\n"),  // a text file renamed
        WriteBytes("empty.bmp", ""),                    // nothing at all
        WriteBytes("huge.bmp", HugeBmpHeader()),        // 30000 x 30000: refused before decoding
        WriteStrip("strip.png", QSize(1, 100000)),      // a strip: covering the box would blow it up
        WriteStrip("band.png", QSize(100000, 1)),
        FilePath("missing.png"),                        // gone by the time it lands
        FilePath("pipe.png"),                           // a FIFO: not waited for
    };
    ASSERT_EQ(::mkfifo(FilePath("pipe.png").toLocal8Bit().constData(), 0600), 0);
    const qint64 backgroundKey = window->wnlbox()->background().cacheKey();
    for (const QString& file : cases) {
        EXPECT_FALSE(drop().dropFile(file)) << file.toStdString();
        EXPECT_EQ(window->wnlbox()->background().cacheKey(), backgroundKey);
        EXPECT_EQ(StoredSettings().bqbackdrop, "");
        const AnimationObject* warning = window->wnlbox()->object(drop().warningObject());
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(warning->picture.size(), QSize(280, 60));
        EXPECT_EQ(warning->position, QPoint(60, 100));
        EXPECT_EQ(warning->lifetimeMs, 3000);
    }
}

TEST_F(BackdropDropTest, ALargePictureIsKeptAtThePanelsSize) {
    QImage photo(3900, 4400, QImage::Format_RGB32);
    photo.fill(Qt::green);
    ASSERT_TRUE(photo.save(FilePath("tall.png")));
    EXPECT_TRUE(drop().dropFile(FilePath("tall.png")));
    EXPECT_EQ(window->wnlbox()->background().size(), QSize(390, 220));  // decoded at 390 x 440, cut to the box
}

TEST_F(BackdropDropTest, AFileDroppedOnTheCalendarBoxIsTaken) {
    ASSERT_TRUE(window->wnlbox()->acceptDrops());
    const QString picture = WritePicture("sky.png", "PNG");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(picture)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->wnlbox(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->wnlbox(), &dropped);
    EXPECT_EQ(StoredSettings().bqbackdrop, picture.toStdString());
    EXPECT_EQ(window->wnlbox()->background().size(), QSize(390, 220));
}

TEST_F(BackdropDropTest, TheSettingsWindowStillShowsAndSavesThePreviousPath) {
    const QString before = WritePicture("before.png", "PNG");
    state().settings.bqbackdrop = before.toStdString();
    ASSERT_TRUE(drop().dropFile(WritePicture("dropped.bmp", "BMP")));
    SettingsWindow* settings = OpenSettingsWindow();
    EXPECT_EQ(settings->picturePath(), before);
    EXPECT_EQ(settings->pathLabel()->toolTip(), before);
    settings->save();
    EXPECT_EQ(StoredSettings().bqbackdrop, before.toStdString());
}

}  // namespace
}  // namespace lumeo
