#pragma once
// The settings window "vomraSet": the colours of the today panel's ten texts,
// the picture behind the calendar box, starting with the system and the
// weather city. Its controls show the current settings when it opens; the
// settings change only on Save, which also repaints the panel at once, writes
// the settings row and creates or removes the autostart entry.

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/settings_rows.h"
#include "platform/shaped_window.h"
#include "store/store_opener.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumeo {

class ColourPicker;
class PictureButton;
struct AppState;

struct SettingsWindowContext {
    AppState& state;
    StoreOpener openStore;                              // a short-lived store per save
    QString executablePath;                             // what the autostart entry starts
    // The file chooser: gets the folder to start in (may be empty), answers the
    // chosen file or an empty text. Tests put a stand-in here.
    std::function<QString(QWidget* parent, const QString& startFolder)> choosePicture;
};

// The system's file chooser for pictures.
QString ChoosePictureFile(QWidget* parent, const QString& startFolder);

// The chooser's filter: the picture kinds of *.jpg *.jpeg *.png *.bmp *.gif *.webp whose format is among
// `readable` (the formats the installed image plug-ins read, in lower case).
QString PictureChooserFilter(const QList<QByteArray>& readable);

class SettingsWindow : public OutlinedWindow {
    Q_OBJECT
  public:
    static constexpr int kSelectFileTag = 111;
    static constexpr int kSaveTag = 112;
    static constexpr int kRestoreDefaultTag = 113;
    static constexpr int kCloseTag = 114;
    static inline const QString kSaved = QStringLiteral("更新系统数据成功!");
    static inline const QString kNotSaved = QStringLiteral("更新系统数据失败!");
    static inline const QString kAutostartFailed = QStringLiteral("开机启动设置失败!");
    static inline const QString kRestored = QStringLiteral("已恢复默认设置，保存后生效");
    static inline const QString kPictureCleared = QStringLiteral("已清除背景图片，保存后生效");

    // Opens next to `mainWindow`, which owns it and destroys it with itself.
    SettingsWindow(SettingsWindowContext context, QWidget& mainWindow);

    QLabel* caption(int row) const { return captions_[Index(row)]; }      // rows 1-13
    ColourPicker* picker(int row) const { return pickers_[Index(row)]; }  // rows 1-10
    QLabel* sample(int row) const { return samples_[Index(row)]; }        // rows 1-10
    QLabel* pathLabel() const { return pathLabel_; }                      // 透明标签1
    QString picturePath() const { return picturePath_; }                  // the path it shows, whole
    QCheckBox* zqdSelect() const { return zqdSelect_; }
    QLineEdit* cityBox() const { return cityBox_; }
    QLabel* tss() const { return tss_; }
    PictureButton* selectFileButton() const { return selectFileButton_; }
    QPushButton* clearPictureButton() const { return clearPictureButton_; }
    PictureButton* saveSetButton() const { return saveSetButton_; }
    PictureButton* RestoreDefaultButton() const { return restoreDefaultButton_; }
    PictureButton* closesetButton() const { return closesetButton_; }

    // Handlers, public so that tests reach them as the controls do.
    void onPickerChanged(const ColourPicker& picker);
    void choosePicture();    // selectFileButton
    void clearPicture();     // clearPictureButton: no picture once saved
    void restoreDefaults();  // RestoreDefaultButton
    void save();             // saveSetButton
    void closeWindow();      // closesetButton: unsaved changes are dropped

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    static std::size_t Index(int row) { return static_cast<std::size_t>(row - 1); }

    void createRows();
    void createColourRow(int row);
    void createPictureRow();
    void createStartRow();
    void createCityRow();
    void createButtons();
    void createStatusLabel();
    void fillFromSettings();
    void placeBesideMainWindow();
    void showPicturePath(const QString& path);
    QLabel* createLabel(const QString& text, const QRect& place);

    SettingsWindowContext context_;
    QWidget& mainWindow_;
    std::array<QLabel*, kSettingsRowCount> captions_{};
    std::array<ColourPicker*, kColourRowCount> pickers_{};
    std::array<QLabel*, kColourRowCount> samples_{};
    QLabel* pathLabel_ = nullptr;
    QString picturePath_;
    QCheckBox* zqdSelect_ = nullptr;
    QLineEdit* cityBox_ = nullptr;
    QLabel* tss_ = nullptr;
    PictureButton* selectFileButton_ = nullptr;
    QPushButton* clearPictureButton_ = nullptr;
    PictureButton* saveSetButton_ = nullptr;
    PictureButton* restoreDefaultButton_ = nullptr;
    PictureButton* closesetButton_ = nullptr;
};

}  // namespace lumeo
