#include "app/settings_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <fstream>

#include "app/colour_picker.h"
#include "platform/animation_box.h"
#include "platform/colorref.h"
#include "tests/app/settings_fixture.h"
#include "tests/store/temp_run_directory.h"
#include "views/today_panel.h"

namespace lumeo {
namespace {

ColorRef TextColour(const QLabel* label) {
    return ToColorRef(label->palette().color(QPalette::WindowText));
}

QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

using SettingsWindowTest = SettingsTest;

TEST_F(SettingsWindowTest, OpensBesideTheMainWindowShowingTheCurrentSettings) {
    state().settings.ymcolour = 0x00123456;
    state().settings.weathercity = "合肥";
    state().settings.bqbackdrop = "/pictures/sky.png";
    SettingsWindow* settings = OpenSettingsWindow();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->objectName(), "vomraSet");
    EXPECT_EQ(settings->size(), QSize(300, 520));
    const QRect main = window->geometry();
    EXPECT_EQ(settings->pos(), QPoint(main.left() - 300 - 1, main.bottom() + 1 - 520));

    for (int row = 1; row <= kSettingsRowCount; ++row) {
        EXPECT_EQ(settings->caption(row)->text(), QString::fromUtf8(kSettingsCaptions[row - 1]));
        EXPECT_EQ(settings->caption(row)->y(), 40 + (row - 1) * 30);
    }
    for (int row = 1; row <= kColourRowCount; ++row) {
        const ColorRef colour = state().settings.*kColourRows[row - 1].colour;
        EXPECT_EQ(settings->picker(row)->tag(), 100 + row);
        EXPECT_EQ(settings->picker(row)->colour(), colour) << row;
        EXPECT_EQ(TextColour(settings->sample(row)), colour) << row;
        EXPECT_EQ(settings->sample(row)->text(), QString::fromUtf8(kColourRows[row - 1].example));
    }
    EXPECT_EQ(settings->pathLabel()->text(), "/pictures/sky.png");
    EXPECT_FALSE(settings->zqdSelect()->isChecked());  // the setting says yes, but no entry exists yet
    EXPECT_EQ(settings->cityBox()->text(), "合肥");
    EXPECT_EQ(settings->pathLabel()->geometry(), QRect(80, 341, 106, 24));
    EXPECT_EQ(settings->selectFileButton()->geometry(), QRect(235, 341, 60, 28));

    // A second click brings the open window forward instead of opening another.
    window->buttonOfTag(17)->click();
    EXPECT_EQ(window->findChildren<SettingsWindow*>().size(), 1);
}

TEST_F(SettingsWindowTest, ControlsStandInTheirPlaces) {
    SettingsWindow* settings = OpenSettingsWindow();
    for (int row = 1; row <= kSettingsRowCount; ++row) {
        const int y = 40 + (row - 1) * 30;
        EXPECT_EQ(settings->caption(row)->geometry(), QRect(8, y, 60, 24)) << row;
        EXPECT_TRUE(settings->caption(row)->alignment() & Qt::AlignRight) << row;
        EXPECT_EQ(TextColour(settings->caption(row)), 0x00FFFFFFu) << row;
        if (row > kColourRowCount) continue;
        EXPECT_EQ(settings->picker(row)->geometry(), QRect(80, y + 1, 48, 22)) << row;
        // Inside the border (its inner edge at x 290); a long example takes two lines instead of being cut.
        const QLabel* sample = settings->sample(row);
        EXPECT_EQ(sample->geometry(), QRect(134, y - 2, 154, 28)) << row;
        const QRect needed =
            sample->fontMetrics().boundingRect(QRect(QPoint(0, 0), sample->size()), Qt::TextWordWrap, sample->text());
        EXPECT_LE(needed.width(), sample->width()) << row;
        EXPECT_LE(needed.height(), sample->height()) << row;
    }
    EXPECT_EQ(settings->zqdSelect()->pos(), QPoint(80, 376));
    EXPECT_EQ(settings->cityBox()->geometry(), QRect(80, 400, 80, 24));
    const struct {
        const char* text;
        QRect place;
    } notes[] = {
        {"是否开机自启动，默认开启", {100, 370, 200, 24}},
        {"设置天气预报默认城市", {170, 400, 120, 24}},
    };
    for (const auto& note : notes) {
        const QLabel* found = nullptr;
        for (const QLabel* label : settings->findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8(note.text)) found = label;
        ASSERT_NE(found, nullptr) << note.text;
        EXPECT_EQ(found->geometry(), note.place) << note.text;
    }
    EXPECT_EQ(settings->saveSetButton()->geometry(), QRect(167, 450, 88, 28));
    EXPECT_EQ(settings->RestoreDefaultButton()->geometry(), QRect(37, 450, 88, 28));
    EXPECT_EQ(settings->closesetButton()->geometry(), QRect(269, 5, 22, 22));
    EXPECT_EQ(settings->tss()->geometry(), QRect(8, 496, 280, 16));
    // The picture row: the path, 清除 and the chooser's button side by side inside the border.
    const QRect path = settings->pathLabel()->geometry();
    const QRect clear = settings->clearPictureButton()->geometry();
    const QRect choose = settings->selectFileButton()->geometry();
    EXPECT_EQ(path, QRect(80, 341, 106, 24));
    EXPECT_GT(clear.left(), path.right());
    EXPECT_GT(choose.left(), clear.right());
    EXPECT_LE(choose.right(), 296);
    EXPECT_LE(settings->clearPictureButton()->fontMetrics().horizontalAdvance(QStringLiteral("清除")), clear.width());
}

TEST_F(SettingsWindowTest, APickedColourShowsOnItsOwnSampleAndNothingIsSavedYet) {
    SettingsWindow* settings = OpenSettingsWindow();
    const AppSettings before = state().settings;
    settings->picker(4)->choose(0x00336699);
    EXPECT_EQ(TextColour(settings->sample(4)), 0x00336699u);
    EXPECT_EQ(TextColour(settings->sample(3)), before.weekdaycolour);
    EXPECT_EQ(state().settings, before);
}

TEST_F(SettingsWindowTest, RestoreDefaultsThenSaveWritesTheDefaultsAndAnqing) {
    SettingsWindow* settings = OpenSettingsWindow();
    for (int row = 1; row <= kColourRowCount; ++row) settings->picker(row)->choose(0x00010101 * row);
    settings->zqdSelect()->setChecked(false);
    settings->cityBox()->setText("北京");

    settings->save();
    ASSERT_EQ(settings->tss()->text(), SettingsWindow::kSaved);

    const AppSettings defaults = DefaultAppSettings();
    settings->restoreDefaults();
    for (int row = 1; row <= kColourRowCount; ++row) {
        // The samples show the colours that a save would now store.
        EXPECT_EQ(TextColour(settings->sample(row)), defaults.*kColourRows[row - 1].colour) << row;
    }
    EXPECT_EQ(settings->tss()->text(), SettingsWindow::kRestored);  // not the last save's result
    EXPECT_TRUE(settings->zqdSelect()->isChecked());
    EXPECT_EQ(settings->cityBox()->text(), "安庆");
    settings->save();

    const AppSettings stored = StoredSettings();
    for (const ColourRow& row : kColourRows) EXPECT_EQ(stored.*row.colour, defaults.*row.colour) << row.example;
    EXPECT_EQ(stored.bqbackdrop, "");
    EXPECT_EQ(stored.isstart, 1);
    EXPECT_EQ(stored.weathercity, "安庆");
    EXPECT_EQ(settings->tss()->text(), SettingsWindow::kSaved);
}

TEST_F(SettingsWindowTest, SavingOnASaturdayPaintsTheDayAndWeekdayBlue) {
    clock.Set(MakeDateTime(2014, 10, 4, 9, 0, 0));
    SettingsWindow* settings = OpenSettingsWindow();
    settings->picker(1)->choose(0x00112233);
    settings->picker(2)->choose(0x00445566);
    settings->picker(3)->choose(0x00778899);
    settings->save();

    const TodayPanel* panel = window->todayPanel();
    const auto colourOf = [&](int slot) {
        return ToColorRef(window->wnlbox()->object(panel->objectOf(slot))->textColor);
    };
    EXPECT_EQ(colourOf(kYearMonthSlot), 0x00112233u);
    EXPECT_EQ(colourOf(kDayNumberSlot), 0x00FF0000u);
    EXPECT_EQ(colourOf(kWeekdaySlot), 0x00FF0000u);
    EXPECT_EQ(state().settings.daycolour, 0x00445566u);
}

TEST_F(SettingsWindowTest, TheTickCreatesOrRemovesTheAutostartEntryAndLeavesAnExistingOneAlone) {
    SettingsWindow* settings = OpenSettingsWindow();
    const QString entry = AutostartEntryFile();
    ASSERT_TRUE(entry.startsWith(QString::fromStdString(configHome.str()) + "/autostart/"));
    ASSERT_FALSE(QFile::exists(entry));  // no autostart folder yet: the save makes it

    settings->zqdSelect()->setChecked(true);
    settings->save();
    EXPECT_EQ(ReadAll(entry), AutostartEntryText(QString::fromStdString(ExecutablePath())));

    settings->zqdSelect()->setChecked(false);
    settings->save();
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_EQ(StoredSettings().isstart, 0);

    settings->zqdSelect()->setChecked(true);
    settings->save();
    EXPECT_TRUE(QFile::exists(entry));

    { std::ofstream(entry.toStdString()) << "[Desktop Entry]\nExec=the-users-own\n"; }
    settings->save();
    EXPECT_EQ(ReadAll(entry), "[Desktop Entry]\nExec=the-users-own\n");
    EXPECT_EQ(settings->tss()->text(), SettingsWindow::kSaved);
}

TEST_F(SettingsWindowTest, TheCityIsStoredWithoutProvinceCityCountySpacesAndControlsInThirtyCharacters) {
    SettingsWindow* settings = OpenSettingsWindow();
    EXPECT_EQ(settings->cityBox()->maxLength(), 30);
    const QString hundred = QString(u'长').repeated(100);
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {"安庆市 ", "安庆"},
        {"安徽省安庆市", "安徽安庆"},
        {"   ", ""},         // no city: the weather finds one itself
        {hundred, hundred.left(30)},  // the box takes the column's 30
        {QStringLiteral("安\r\n庆\t\u0085"), "安庆"},
    };
    for (const auto& c : cases) {
        settings->cityBox()->setText(c.typed);
        settings->save();
        EXPECT_EQ(QString::fromStdString(StoredSettings().weathercity), c.stored) << c.typed.toStdString();
        EXPECT_EQ(QString::fromStdString(state().settings.weathercity), c.stored);
        EXPECT_EQ(settings->cityBox()->text(), c.stored);
    }
}

TEST_F(SettingsWindowTest, ADatabaseThatFailsSaysSoWhileThePanelKeepsTheNewColours) {
    // A store that was never opened: every read and write fails.
    SettingsWindow settings({state(), [] { return std::make_unique<Store>(); }, "/opt/lumeo/lumeo", {}}, *window);
    settings.picker(1)->choose(0x00ABCDEF);
    settings.save();
    EXPECT_EQ(settings.tss()->text(), SettingsWindow::kNotSaved);
    EXPECT_EQ(state().settings.ymcolour, 0x00ABCDEFu);
    const TodayPanel* panel = window->todayPanel();
    EXPECT_EQ(ToColorRef(window->wnlbox()->object(panel->objectOf(kYearMonthSlot))->textColor), 0x00ABCDEFu);
    EXPECT_NE(StoredSettings().ymcolour, 0x00ABCDEFu);
}

// Another program holding the database: the save gives up within the UI's wait, says so and keeps what was typed;
// the next save, once the database is free, stores it.
TEST_F(SettingsWindowTest, ABusyDatabaseFailsTheSaveQuicklyAndKeepsTheTypedCity) {
    SettingsWindow* settings = OpenSettingsWindow();
    settings->cityBox()->setText(QStringLiteral("黄山"));
    {
        RawConnection holder(OpenStore()->DatabaseFile());
        ASSERT_TRUE(holder.Execute("BEGIN IMMEDIATE"));
        settings->save();
        EXPECT_EQ(settings->tss()->text(), SettingsWindow::kNotSaved);
        EXPECT_EQ(settings->cityBox()->text(), QStringLiteral("黄山"));
        EXPECT_EQ(state().settings.weathercity, "黄山");
    }
    EXPECT_NE(StoredSettings().weathercity, "黄山");
    settings->save();
    EXPECT_EQ(settings->tss()->text(), SettingsWindow::kSaved);
    EXPECT_EQ(StoredSettings().weathercity, "黄山");
}

TEST_F(SettingsWindowTest, AnAutostartFolderThatCannotBeMadeIsReportedAfterASuccessfulSave) {
    const std::string blocker = configHome.str() + "/not-a-folder";
    std::ofstream(blocker) << "a file where the configuration folder should be";
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(blocker));
    SettingsWindow* settings = OpenSettingsWindow();
    settings->zqdSelect()->setChecked(true);
    settings->cityBox()->setText("芜湖");
    settings->save();
    EXPECT_EQ(settings->tss()->text(), SettingsWindow::kSaved + SettingsWindow::kAutostartFailed);
    EXPECT_EQ(StoredSettings().weathercity, "芜湖");
}

TEST_F(SettingsWindowTest, TheChooserStartsInThePicturesFolderAndOnlyFillsThePath) {
    const std::string folder = configHome.str() + "/pictures";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/old.png") << "x";
    state().settings.bqbackdrop = folder + "/old.png";
    QString startedIn;
    SettingsWindow settings({state(), [this] { return OpenStore(); }, "/opt/lumeo/lumeo",
                             [&](QWidget*, const QString& start) {
                                 startedIn = start;
                                 return QStringLiteral("/pictures/new.jpg");
                             }},
                            *window);
    settings.selectFileButton()->click();
    EXPECT_EQ(startedIn, QString::fromStdString(folder));
    EXPECT_EQ(settings.pathLabel()->text(), "/pictures/new.jpg");
    EXPECT_EQ(state().settings.bqbackdrop, folder + "/old.png");

    // A path that no longer names a file starts the chooser in the user's Pictures
    // folder (in the tests' mode of QStandardPaths, ~/Pictures), else at home.
    std::filesystem::remove(folder + "/old.png");
    const QByteArray savedHome = qgetenv("HOME");
    const std::string home = configHome.str() + "/home";
    qputenv("HOME", QByteArray::fromStdString(home));
    std::filesystem::create_directories(home);
    settings.choosePicture();
    EXPECT_EQ(startedIn, QString::fromStdString(home));
    std::filesystem::create_directories(home + "/Pictures");
    settings.choosePicture();
    EXPECT_EQ(startedIn, QString::fromStdString(home + "/Pictures"));
    qputenv("HOME", savedHome);
}

// The chooser lists the kinds the installed image plug-ins read: a phone's .jpeg and a .webp among them.
TEST(PictureChooserFilter, ListsTheReadableKindsOfTheSix) {
    EXPECT_EQ(PictureChooserFilter({"bmp", "gif", "jpeg", "jpg", "png", "svg", "webp"}),
              "图片文件 (*.jpg *.jpeg *.png *.bmp *.gif *.webp)");
    EXPECT_EQ(PictureChooserFilter({"bmp", "jpeg", "jpg", "png"}), "图片文件 (*.jpg *.jpeg *.png *.bmp)");
    const QString installed = PictureChooserFilter(QImageReader::supportedImageFormats());
    const QString patterns = installed.section(QLatin1Char('('), 1).chopped(1);
    for (const char* name : {"手机照片.jpeg", "photo.jpg", "shot.png", "anim.gif", "old.bmp", "web.webp"})
        EXPECT_TRUE(QDir::match(patterns.split(QLatin1Char(' ')), QString::fromUtf8(name))) << name;
}

// 清除 empties the path; saved, the panel goes back to its own picture and its texts lose their outline.
TEST_F(SettingsWindowTest, ClearRemovesThePictureOnceSaved) {
    const QString white = QString::fromStdString(configHome.str() + "/white.png");
    QImage picture(390, 220, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(white));
    state().settings.bqbackdrop = white.toStdString();
    window->todayPanel()->ApplyBackdrop();
    EXPECT_TRUE(window->wnlbox()->textOutline().isValid());

    SettingsWindow* settings = OpenSettingsWindow();
    EXPECT_TRUE(settings->clearPictureButton()->isEnabled());
    settings->clearPictureButton()->click();
    EXPECT_EQ(settings->picturePath(), "");
    EXPECT_EQ(settings->pathLabel()->text(), "");
    EXPECT_FALSE(settings->clearPictureButton()->isEnabled());
    EXPECT_EQ(settings->tss()->text(), SettingsWindow::kPictureCleared);
    EXPECT_EQ(state().settings.bqbackdrop, white.toStdString());  // nothing changes before Save
    settings->save();
    EXPECT_EQ(state().settings.bqbackdrop, "");
    EXPECT_EQ(StoredSettings().bqbackdrop, "");
    EXPECT_FALSE(window->wnlbox()->textOutline().isValid());
    EXPECT_NE(window->wnlbox()->background().toImage().pixelColor(10, 10), QColor(Qt::white));
}

// On a white picture every text of the panel reads: its outline gives it 4.5:1 or more against the white.
TEST_F(SettingsWindowTest, ThePanelsTextsReadOnAWhitePicture) {
    const QString white = QString::fromStdString(configHome.str() + "/white.png");
    QImage picture(390, 220, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(white));
    state().settings.bqbackdrop = white.toStdString();
    window->todayPanel()->ApplySettings();
    AnimationBox* wnlbox = window->wnlbox();
    // The strongest contrast against the white around each text, as drawn.
    const auto weakest = [wnlbox] {
        const QImage shot = wnlbox->grab().toImage();
        double weakest = 21;
        for (const int handle : wnlbox->handles()) {
            const AnimationObject* object = wnlbox->object(handle);
            if (object->text.trimmed().isEmpty() || !object->picture.isNull()) continue;
            const QRect drawn = wnlbox->objectRect(handle).adjusted(-1, -1, 1, 1).intersected(shot.rect());
            double best = 1;
            for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
                for (int x = drawn.left(); x <= drawn.right(); ++x)
                    best = std::max(best, ContrastRatio(ToColorRef(shot.pixelColor(x, y)), 0x00FFFFFF));
            }
            weakest = std::min(weakest, best);
        }
        return weakest;
    };
    EXPECT_GE(weakest(), 4.5);
    wnlbox->setTextOutline(QColor());  // as the panel drew them before: the yellow texts fade into the white
    EXPECT_LT(weakest(), 4.5);
}

TEST_F(SettingsWindowTest, ALongPathLosesItsMiddleButIsKeptWhole) {
    const QString path = QStringLiteral("/home/user/pictures/holidays/2014/national day/family/beach sunset.jpg");
    SettingsWindow settings(
        {state(), [this] { return OpenStore(); }, "/opt/lumeo/lumeo", [&](QWidget*, const QString&) { return path; }},
        *window);
    settings.choosePicture();
    const QString shown = settings.pathLabel()->text();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("/h")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("set.jpg")) << shown.toStdString();
    EXPECT_LE(settings.pathLabel()->fontMetrics().horizontalAdvance(shown), settings.pathLabel()->width());
    EXPECT_EQ(settings.pathLabel()->toolTip(), path);
    settings.save();
    EXPECT_EQ(StoredSettings().bqbackdrop, path.toStdString());
}

TEST_F(SettingsWindowTest, TheStartBoxShowsWhetherTheAutostartEntryExists) {
    ASSERT_EQ(state().settings.isstart, 1);
    for (const bool entryThere : {true, false}) {
        if (entryThere) {
            ASSERT_TRUE(CreateAutostartEntry(QString::fromStdString(ExecutablePath())));
        } else {
            ASSERT_TRUE(RemoveAutostartEntry());
        }
        SettingsWindow settings({state(), [this] { return OpenStore(); }, "/opt/lumeo/lumeo", {}}, *window);
        EXPECT_EQ(settings.zqdSelect()->isChecked(), entryThere);
    }
}

TEST_F(SettingsWindowTest, SaveSignalsTheNewWeatherColour) {
    std::vector<ColorRef> signalled;
    QObject::connect(&state().settingsSignal, &SettingsSignal::changed,
                     [&] { signalled.push_back(state().settings.weathercolour); });
    SettingsWindow settings({state(), [this] { return OpenStore(); }, "/opt/lumeo/lumeo", {}}, *window);
    settings.picker(10)->choose(0x00204060);
    settings.save();
    EXPECT_EQ(signalled, std::vector<ColorRef>{0x00204060});
}

TEST_F(SettingsWindowTest, CloseDropsUnsavedChanges) {
    QPointer<SettingsWindow> settings = OpenSettingsWindow();
    const AppSettings before = state().settings;
    settings->picker(2)->choose(0x00000001);
    settings->closesetButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(settings.isNull());
    EXPECT_EQ(state().settings, before);
    EXPECT_EQ(StoredSettings().daycolour, before.daycolour);
}

}  // namespace
}  // namespace lumeo
