#pragma once
// The desk page's behaviour: collecting the desktop's shortcuts into the
// store, showing them ten per page with page markers, opening them, adding a
// program by hand, and removing a shortcut (remembered, so that a rescan
// leaves it out until it is added by hand again). Launchers and their icons are read
// off the UI thread; what was found is stored and shown on the UI thread.
// The list itself is a DeskShortcutList, drawn by a DeskPainter; this class
// wires them to the page's controls and the store.

#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>

#include "desk/desk_painter.h"
#include "desk/desk_scan.h"
#include "desk/desk_shortcut_list.h"
#include "platform/animation_object.h"
#include "platform/background_runner.h"
#include "platform/shell_services.h"
#include "store/app_settings.h"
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

    int currentPage() const { return list_.currentPage(); }
    const QList<int>& markers() const { return painter_.markers(); }
    const QStringList& markerTexts() const { return painter_.markerTexts(); }
    QStringList desknames() const;
    QStringList filenames() const;

    // How folders are opened (打开文件位置); tests put a stand-in in its place.
    Desktop desktop = SystemDesktop();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectControls();
    std::unique_ptr<Store> openUiStore() const;
    void applyScan(DeskScan scan);
    void storeScan(Store& store, const DeskScan& scan);
    bool saveIcons(Store& store, const std::vector<DeskShortcut>& rows);
    void onPointerEntered(int handle);

    DeskPage& page_;
    // The list's viewport, whose right clicks open an icon's menu. Kept apart from the page,
    // because the viewport still has events while the page is being destroyed.
    const QObject* listViewport_ = nullptr;
    AppSettings& settings_;  // its deskpic mirrors the stored icon list
    StoreOpener openStore_;
    DeskShortcutList list_;
    DeskPainter painter_;
    bool loading_ = false;
    BackgroundRunner runner_;
};

}  // namespace lumeo
