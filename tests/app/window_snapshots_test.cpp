// Renders the main window's four pages and the chime window into PNG files
// under the build folder (snapshots/) for a look by eye, and checks that each
// rendering shows what its page is made of.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTabWidget>

#include "app/about_window.h"
#include "app/chime_window.h"
#include "app/hourly_chime.h"
#include "app/settings_window.h"
#include "app/tool_buttons.h"
#include "notes/notes_page.h"
#include "platform/colorref.h"
#include "platform/picture_button.h"
#include "resources/pictures.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/feature_services.h"

namespace lumeo {
namespace {

QImage Snapshot(QWidget* widget, const QString& name) {
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(LUMEO_SNAPSHOT_DIR);
    image.save(QStringLiteral(LUMEO_SNAPSHOT_DIR "/%1.png").arg(name));
    return image;
}

// The first fully opaque pixel of a picture, or (-1, -1).
QPoint OpaquePixel(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 255) return {x, y};
        }
    }
    return {-1, -1};
}

using WindowSnapshotTest = MainWindowTest;

TEST_F(WindowSnapshotTest, EachPageRendersWithTheToolRowAndItsOwnSurface) {
    // Each page is reached through its tool button, as the user does.
    const char* names[] = {"main_calendar", "main_desk", "main_month", "main_notes"};
    const int pageButtons[] = {11, 15, 12, 16};
    for (int page = 0; page < 4; ++page) {
        window->buttonOfTag(pageButtons[page])->click();
        ASSERT_EQ(window->mainproject()->currentIndex(), page);
        const QImage shot = Snapshot(window, names[page]);
        ASSERT_EQ(shot.size(), QSize(400, 288));
        for (const ToolButtonRow& row : ToolButtonRows()) {
            // Placed by their page, or faded for want of an address (the home page).
            if (row.x < 0 || !window->buttonOfTag(row.tag)->isEnabled()) continue;
            const QImage picture = window->buttonOfTag(row.tag)->picture().toImage();
            const QPoint opaque = OpaquePixel(picture);
            ASSERT_GE(opaque.x(), 0) << row.control;
            EXPECT_EQ(shot.pixel(QPoint(row.x, kToolRowY) + opaque), picture.pixel(opaque)) << row.control;
        }
        // The notes page shows its save button's picture in place.
        if (page == 3) {
            const PictureButton* save = window->notesPage()->saveBianQianButton();
            const QImage picture = save->picture().toImage();
            const QPoint inside(8, picture.height() / 2);  // within the rounded outline
            ASSERT_NE(picture.pixel(inside), ToQColor(kThemeColour).rgb());
            EXPECT_EQ(shot.pixel(save->mapTo(window, inside)), picture.pixel(inside));
        }
    }
}

TEST(ChimeWindowSnapshot, RendersTheHourPicture) {
    FeatureServices base(MakeDateTime(2014, 10, 2, 15, 0, 0));
    HourlyChime hourly(base.services());
    hourly.chimeTick();
    ChimeWindow* chime = hourly.chimeWindow();
    ASSERT_NE(chime, nullptr);
    const QImage shot = Snapshot(chime, "chime_15");
    EXPECT_EQ(shot, chime->picture().convertToFormat(QImage::Format_RGB32));
}

TEST_F(WindowSnapshotTest, SettingsWindowRendersItsRowsAndButtons) {
    window->buttonOfTag(17)->click();
    auto* settings = window->findChild<SettingsWindow*>();
    ASSERT_NE(settings, nullptr);
    const QImage shot = Snapshot(settings, "settings");
    ASSERT_EQ(shot.size(), QSize(300, 520));
    for (const PictureButton* button : {settings->saveSetButton(), settings->RestoreDefaultButton()}) {
        const QImage picture = button->picture().toImage();
        const QPoint inside(8, picture.height() / 2);
        EXPECT_EQ(shot.pixel(button->pos() + inside), picture.pixel(inside)) << button->objectName().toStdString();
    }
}

TEST_F(WindowSnapshotTest, AboutWindowRendersItsBackground) {
    for (QAction* action : window->tpcd()->actions()) {
        if (action->text() == QStringLiteral("关于本软件")) action->trigger();
    }
    auto* about = window->findChild<AboutWindow*>();
    ASSERT_NE(about, nullptr);
    const QImage shot = Snapshot(about, "about");
    ASSERT_EQ(shot.size(), QSize(320, 360));
    const QImage background = QImage(QString::fromLatin1(pictures::kAboutBackground));
    const QPoint logo(160, 82);  // the mark above the links
    EXPECT_EQ(shot.pixel(logo), background.pixel(logo));
}

}  // namespace
}  // namespace lumeo
