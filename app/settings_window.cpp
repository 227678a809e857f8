/*
 * Builds the frameless settings window: caption rows, ten colour pickers with live sample labels,
 * the background picture chooser, the autostart check box, the weather city box and the save,
 * restore-defaults and close buttons. The constructor creates every widget before fillFromSettings
 * copies context_.state.settings into them. Edits stay in the widgets until save copies them into
 * the shared settings, signals the panel, writes or removes the autostart entry and stores the
 * row. Showing or resizing the window places it again beside the main window.
 */
#include "app/settings_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include "app/city_name.h"
#include "app/colour_picker.h"
#include "app/settings_apply.h"
#include "platform/autostart_entry.h"
#include "platform/colorref.h"
#include "platform/picture_button.h"
#include "platform/song_font.h"
#include "platform/text_colour.h"
#include "platform/window_drag.h"
#include "platform/window_place.h"
#include "resources/pictures.h"
#include "state/app_state.h"
#include "store/store.h"
#include "store/weather_city.h"

namespace lumeo {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 520;
constexpr int kTitleStripHeight = 36;
constexpr ColorRef kLabelColour = 0x00FFFFFF;  // captions, notes and status: white
// A sample label beside its picker, relative to its row's top: up to the
// border's inner edge and two lines high, above the line under the row.
constexpr QRect kSamplePlace(134, -2, 154, 28);

// The folder of the picture named by the path label, when that file exists;
// otherwise the user's Pictures folder, or the home folder where there is none.
QString ChooserStartFolder(const QString& picturePath) {
    const QFileInfo picture(picturePath);
    if (picture.isFile()) return picture.absolutePath();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // An empty or uncreated Pictures location fails isDir and falls back to the home folder.
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

}  // namespace

// The dialog returns an empty string when the user cancels, which choosePicture treats as no
// change.
QString ChoosePictureFile(QWidget* parent, const QString& startFolder) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("选择日历背景图片"), startFolder,
                                        PictureChooserFilter(QImageReader::supportedImageFormats()));
}

// Lists only the patterns whose format the image reader reports; with jpg and png readable, the
// filter is 图片文件 (*.jpg *.png).
QString PictureChooserFilter(const QList<QByteArray>& readable) {
    struct Kind {
        const char* pattern;
        const char* format;
    };
    constexpr Kind kKinds[] = {{"*.jpg", "jpg"}, {"*.jpeg", "jpeg"}, {"*.png", "png"},
                               {"*.bmp", "bmp"}, {"*.gif", "gif"},   {"*.webp", "webp"}};
    QStringList patterns;
    for (const Kind& kind : kKinds) {
        if (readable.contains(QByteArray(kind.format))) patterns << QString::fromLatin1(kind.pattern);
    }
    return QStringLiteral("图片文件 (%1)").arg(patterns.join(QLatin1Char(' ')));
}

SettingsWindow::SettingsWindow(SettingsWindowContext context, QWidget& mainWindow)
    : OutlinedWindow(pictures::kSettingsShape, &mainWindow, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      context_(std::move(context)),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("vomraSet"));
    setWindowTitle(QStringLiteral("个性设置"));
    setAttribute(Qt::WA_DeleteOnClose);  // closed by the desktop, it goes as its close button makes it go
    setFont(SongFont(9));
    // Only presses in the top 36-pixel title strip drag the window, so the controls in the rows
    // keep their clicks.
    new WindowDrag(*this, [](QPoint point) { return point.y() < kTitleStripHeight; });
    // The rows, buttons and status label must exist before fillFromSettings writes into them.
    createRows();
    createButtons();
    createStatusLabel();
    fillFromSettings();
    setFixedSize(kWidth, kHeight);
}

QLabel* SettingsWindow::createLabel(const QString& text, const QRect& place) {
    auto* label = new QLabel(text, this);
    label->setGeometry(place);
    SetTextColour(*label, kLabelColour);
    return label;
}

void SettingsWindow::createRows() {
    for (int row = 1; row <= kSettingsRowCount; ++row) {
        // Row 1's caption stands at y = 40 and row 13's at y = 400, right-aligned in a column 60
        // pixels wide.
        QLabel* caption =
            createLabel(QString::fromUtf8(kSettingsCaptions[Index(row)]), QRect(8, SettingsRowY(row), 60, 24));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        captions_[Index(row)] = caption;
    }
    for (int row = 1; row <= kColourRowCount; ++row) createColourRow(row);
    createPictureRow();
    createStartRow();
    createCityRow();
}

void SettingsWindow::createColourRow(int row) {
    const int y = SettingsRowY(row);
    // The tag 100 + row lets onPickerChanged find the matching sample: row 3's picker carries 103.
    auto* picker = new ColourPicker(kColourPickerTagBase + row, this);
    picker->setObjectName(QStringLiteral("颜色选择器%1").arg(row));
    picker->setGeometry(80, y + 1, 48, 22);
    // The slot captures the picker, so it knows which row changed without looking up a sender.
    connect(picker, &ColourPicker::colourChanged, this, [this, picker] { onPickerChanged(*picker); });
    pickers_[Index(row)] = picker;
    // Two lines where one does not fit (the 四柱 example), inside the window's border.
    QLabel* sample = createLabel(QString::fromUtf8(kColourRows[Index(row)].example), kSamplePlace.translated(0, y));
    sample->setWordWrap(true);
    samples_[Index(row)] = sample;
}

// The path, then 清除 and the chooser's button; the path gives 清除 its room.
void SettingsWindow::createPictureRow() {
    // Row 11 stands at y = 340; showPicturePath elides the path to this label's width of 106
    // pixels.
    pathLabel_ = createLabel(QString(), QRect(80, 341, 106, 24));
    pathLabel_->setObjectName(QStringLiteral("透明标签1"));
    pathLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    selectFileButton_ =
        new PictureButton(kSelectFileTag, QPixmap(QString::fromLatin1(pictures::kSelectPictureButton)), this);
    selectFileButton_->setObjectName(QStringLiteral("selectFileButton"));
    selectFileButton_->setGeometry(235, 341, 60, 28);
    selectFileButton_->setToolTip(QStringLiteral("选择背景图片"));
    connect(selectFileButton_, &PictureButton::clicked, this, &SettingsWindow::choosePicture);
    clearPictureButton_ = new QPushButton(QStringLiteral("清除"), this);
    clearPictureButton_->setObjectName(QStringLiteral("clearPictureButton"));
    // The label's right() is 80 + 106 - 1 = 185, so 清除 starts at 190 and ends at 229, before the
    // chooser button at 235.
    clearPictureButton_->setGeometry(pathLabel_->geometry().right() + 1 + 4, 343, 40, 24);
    clearPictureButton_->setToolTip(QStringLiteral("不用背景图片"));
    connect(clearPictureButton_, &QPushButton::clicked, this, &SettingsWindow::clearPicture);
}

void SettingsWindow::createStartRow() {
    zqdSelect_ = new QCheckBox(this);
    zqdSelect_->setObjectName(QStringLiteral("zqdSelect"));
    zqdSelect_->move(80, 376);
    zqdSelect_->resize(zqdSelect_->sizeHint());
    createLabel(QStringLiteral("是否开机自启动，默认开启"), QRect(100, 370, 200, 24));
}

void SettingsWindow::createCityRow() {
    cityBox_ = new QLineEdit(this);
    cityBox_->setObjectName(QStringLiteral("cityBox"));
    // The box refuses input beyond kWeatherCityLimit characters.
    cityBox_->setMaxLength(static_cast<int>(kWeatherCityLimit));
    cityBox_->setGeometry(80, 400, 80, 24);
    createLabel(QStringLiteral("设置天气预报默认城市"), QRect(170, 400, 120, 24));
}

void SettingsWindow::createButtons() {
    struct ButtonPlace {
        // This is a reference to the member pointer, so the loop's assignment fills
        // saveSetButton_, restoreDefaultButton_ and closesetButton_ themselves.
        PictureButton*& button;
        int tag;
        const char* name;
        const char* picture;
        QRect place;
        void (SettingsWindow::*click)();
    };
    const ButtonPlace buttons[] = {
        {saveSetButton_,
         kSaveTag,
         "saveSetButton",
         pictures::kSaveSettingsButton,
         {167, 450, 88, 28},
         &SettingsWindow::save},
        {restoreDefaultButton_,
         kRestoreDefaultTag,
         "RestoreDefaultButton",
         pictures::kRestoreDefaultsButton,
         {37, 450, 88, 28},
         &SettingsWindow::restoreDefaults},
        {closesetButton_,
         kCloseTag,
         "closesetButton",
         pictures::kCloseButton,
         {269, 5, 22, 22},
         &SettingsWindow::closeWindow},
    };
    for (const ButtonPlace& entry : buttons) {
        entry.button = new PictureButton(entry.tag, QPixmap(QString::fromLatin1(entry.picture)), this);
        entry.button->setObjectName(QString::fromLatin1(entry.name));
        entry.button->setGeometry(entry.place);
        connect(entry.button, &PictureButton::clicked, this, entry.click);
    }
    // Set after the loop, because closesetButton_ is only created inside it.
    closesetButton_->setToolTip(QStringLiteral("关闭"));
}

void SettingsWindow::createStatusLabel() {
    tss_ = createLabel(QString(), QRect(8, 496, 280, 16));
    tss_->setObjectName(QStringLiteral("tss"));
}

void SettingsWindow::fillFromSettings() {
    const AppSettings& settings = context_.state.settings;
    for (int row = 1; row <= kColourRowCount; ++row) {
        // Each row reads the setting that its kColourRows entry points at, so the picker and the
        // sample start in the stored colour.
        const ColorRef colour = settings.*kColourRows[Index(row)].colour;
        picker(row)->setColour(colour);
        SetTextColour(*sample(row), colour);
    }
    showPicturePath(QString::fromStdString(settings.bqbackdrop));
    // What is so, not what was asked: whether the autostart entry is there now.
    zqdSelect_->setChecked(AutostartEntryExists());
    cityBox_->setText(QString::fromStdString(settings.weathercity));
}

// A long path loses its middle to "…", keeping the folder's start and the
// file's name; the whole path is its tip and what Save stores. 清除 is offered
// while there is a path.
void SettingsWindow::showPicturePath(const QString& path) {
    picturePath_ = path;
    clearPictureButton_->setEnabled(!path.isEmpty());
    // The path is elided to the label's current width, which is why the label is given its
    // geometry before the first call.
    pathLabel_->setText(pathLabel_->fontMetrics().elidedText(path, Qt::ElideMiddle, pathLabel_->width()));
    pathLabel_->setToolTip(path);
}

void SettingsWindow::onPickerChanged(const ColourPicker& changed) {
    // Tag 105 gives row 5; a tag outside 101 to 110 changes no sample.
    const int row = changed.tag() - kColourPickerTagBase;
    if (row < 1 || row > kColourRowCount) return;
    SetTextColour(*sample(row), changed.colour());
}

void SettingsWindow::choosePicture() {
    const QString chosen = context_.choosePicture(this, ChooserStartFolder(picturePath_));
    // A cancelled dialog leaves the shown path, and the next save, as they were.
    if (chosen.isEmpty()) return;
    showPicturePath(chosen);
}

void SettingsWindow::clearPicture() {
    // Only the window forgets the picture; the stored setting changes when save runs.
    showPicturePath(QString());
    tss_->setText(kPictureCleared);
}

void SettingsWindow::restoreDefaults() {
    // The defaults fill the widgets only; nothing reaches the settings or the store until save
    // runs.
    const AppSettings defaults = DefaultAppSettings();
    for (int row = 1; row <= kColourRowCount; ++row) {
        const ColorRef colour = defaults.*kColourRows[Index(row)].colour;
        picker(row)->setColour(colour);
        SetTextColour(*sample(row), colour);
    }
    showPicturePath(QString());
    // The check box goes back to on, matching 默认开启 on its row.
    zqdSelect_->setChecked(true);
    cityBox_->setText(QStringLiteral("安庆"));
    // The last save's result no longer describes what the window shows.
    tss_->setText(kRestored);
}

void SettingsWindow::save() {
    AppSettings& settings = context_.state.settings;
    // Copies each picker's colour through its member pointer into the shared settings object.
    for (int row = 1; row <= kColourRowCount; ++row) settings.*kColourRows[Index(row)].colour = picker(row)->colour();
    settings.bqbackdrop = picturePath_.toStdString();
    settings.isstart = zqdSelect_->isChecked() ? 1 : 0;
    // The panel repaints from the settings in memory here, before the store write below and
    // whatever its result.
    ApplySettingsToPanel(context_.state);

    const bool autostartDone =
        zqdSelect_->isChecked() ? CreateAutostartEntry(context_.executablePath) : RemoveAutostartEntry();
    settings.weathercity = StorableWeatherCity(CleanCityName(cityBox_->text().toStdString()));
    // Writing the cleaned, storable name back into the box shows the user what was actually kept.
    cityBox_->setText(QString::fromStdString(settings.weathercity));

    bool saved = false;
    {
        // A store is opened for this save only and is closed when the block ends.
        const std::unique_ptr<Store> store = context_.openStore();
        store->LimitBusyWaitForUi();  // a busy database fails the save, said below, rather than freeze the window
        // An existing settings row is updated; when there is no row yet, one is inserted.
        saved = store->CountSettingsRows() > 0 ? store->UpdateSettings(settings) : store->InsertSettings(settings);
    }
    // The status line says both: whether the settings were stored, and when the
    // autostart entry could not be written or removed, that too.
    tss_->setText((saved ? kSaved : kNotSaved) + (autostartDone ? QString() : kAutostartFailed));
}

void SettingsWindow::closeWindow() {
    hide();
    // deleteLater is used rather than delete because this runs inside the button's own clicked
    // signal; the QPointer in SecondaryWindows then reads null.
    deleteLater();
}

void SettingsWindow::placeBesideMainWindow() {
    // The place comes from the main window's geometry, this window's size and the free screen
    // area, so it needs the final size.
    move(LeftOfBottomAligned(mainWindow_.geometry(), size(), FreeScreenArea(mainWindow_)));
}

void SettingsWindow::resizeEvent(QResizeEvent* event) {
    // Placed again on each resize, so a changed size keeps the window aligned with the main
    // window.
    placeBesideMainWindow();
    QWidget::resizeEvent(event);
}

void SettingsWindow::showEvent(QShowEvent* event) {
    // Placed again on each show, so a reopened window follows the main window's current position.
    placeBesideMainWindow();
    QWidget::showEvent(event);
}

}  // namespace lumeo
