#pragma once
// The desk page's behaviour: collecting the desktop's shortcuts into the
// store, showing them ten per page with page markers, opening them, adding a
// program by hand, and removing a shortcut (remembered, so that a rescan
// leaves it out until it is added by hand again). Launchers and their icons are read
// off the UI thread; what was found is stored and shown on the UI thread.

#include <QIcon>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

#include "desk/desk_scan.h"
#include "platform/animation_object.h"
#include "platform/background_runner.h"
#include "platform/shell_services.h"
#include "store/app_settings.h"
#include "store/icon_list.h"
#include "store/row_records.h"
#include "store/store.h"
#include "store/store_opener.h"

class QMenu;

namespace lumeo {

class DeskPage;

class DeskLauncher : public QObject {
    Q_OBJECT
  public:
    // `tqTi` is the main window's template text object for markers and messages.
    DeskLauncher(DeskPage& page, AppSettings& settings, const AnimationObject& tqTi, StoreOpener openStore,
                 QObject* parent = nullptr);

    // Lists the stored shortcuts; scans the desktop first on the first visit
    // or when `force`d. The files are read in the background: the page shows
    // when loading() turns false.
    void LoadDeskPage(bool force);
    bool loading() const { return loading_; }
    void ShowDeskPage(int page);
    void openItem(int item);  // the open event of `biao`, item from 0
    void refresh();           // shuaButton
    void addByHand();         // jiaButton: the chooser, then addProgram
    void addProgram(const QString& file);
    // The context menu of an item: "删除" (removeItem) and "打开文件位置".
    std::unique_ptr<QMenu> itemMenu(int item);
    void removeItem(int item);

    int currentPage() const { return currentPage_; }
    const QList<int>& markers() const { return markers_; }
    const QStringList& markerTexts() const { return markerTexts_; }
    QStringList desknames() const;
    QStringList filenames() const;

    // How folders are opened (打开文件位置); tests put a stand-in in its place.
    Desktop desktop = SystemDesktop();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A stored shortcut as listed: `iconRow` is its row among all stored rows,
    // which is its place in the icon list.
    struct Listed {
        QString name;
        QString target;
        int iconRow = 0;
        std::int32_t id = 0;
    };

    void connectControls();
    std::unique_ptr<Store> openUiStore() const;
    void showLoading();
    void applyScan(DeskScan scan);
    std::vector<DeskShortcut> newShortcuts(const std::vector<FoundLauncher>& found, Store& store) const;
    bool fillMissingIcons(std::vector<StoredIcon>& icons, const DeskScan& scan) const;
    void readShortcutLists(Store& store);
    QStringList missingIconTargets() const;
    bool hasIcon(const Listed& shortcut) const;  // its stored icon was found
    void setDeskIcons(std::vector<std::uint8_t> iconList);
    int shortcutOfItem(int item) const;  // index into listed_, -1 for none
    void placeMarkers(int pages, int markersLeft);
    void onPointerEntered(int handle);

    DeskPage& page_;
    AppSettings& settings_;
    const AnimationObject& tqTi_;
    StoreOpener openStore_;
    std::vector<Listed> listed_;
    std::size_t storedRows_ = 0;  // all stored rows, listed or not
    std::vector<StoredIcon> storedIcons_;  // decoded deskpic, by stored row
    QIcon genericIcon_;
    int currentPage_ = 0;
    QList<int> markers_;  // handles in mydesk, in strip order
    QStringList markerTexts_;
    QList<int> loadingObjects_;
    bool loading_ = false;
    BackgroundRunner runner_;
};

}  // namespace lumeo
