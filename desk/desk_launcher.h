#pragma once
// The desk page's behaviour: collecting the desktop's shortcuts into the
// store, showing them ten per page with page markers, opening them, and
// adding a program by hand.

#include <QIcon>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/animation_object.h"
#include "platform/desktop_entries.h"
#include "store/app_settings.h"
#include "store/icon_list.h"
#include "store/row_records.h"
#include "store/store.h"
#include "store/store_opener.h"

namespace lumeo {

class DeskPage;

class DeskLauncher : public QObject {
    Q_OBJECT
  public:
    // `tqTi` is the main window's template text object for markers and messages.
    DeskLauncher(DeskPage& page, AppSettings& settings, const AnimationObject& tqTi, StoreOpener openStore,
                 QObject* parent = nullptr);

    void LoadDeskPage(bool force);
    void ShowDeskPage(int page);
    void openItem(int item);  // the open event of `biao`, item from 0
    void refresh();           // shuaButton
    void addByHand();         // jiaButton: the chooser, then addProgram
    void addProgram(const QString& file);

    int currentPage() const { return currentPage_; }
    const QList<int>& markers() const { return markers_; }
    const QStringList& desknames() const { return desknames_; }
    const QStringList& filenames() const { return filenames_; }

  private:
    void connectControls();
    void showLoading();
    // What a scan found to add, written in one go at its end.
    struct ScanBatch {
        std::vector<DeskShortcut> rows;
        std::vector<StoredIcon> icons;  // icon i belongs to rows[i]
        QSet<QString> targets;
    };
    // The icons of the shortcuts the scan added.
    std::vector<StoredIcon> scanDesktop(Store& store);
    void addIfNew(Store& store, const DesktopShortcut& shortcut, ScanBatch& batch);
    void readShortcutLists(Store& store);
    void setDeskIcons(std::vector<std::uint8_t> iconList);
    void placeMarkers(int pages, int markersLeft);
    void onPointerEntered(int handle);
    void showMessage(const QString& text);

    DeskPage& page_;
    AppSettings& settings_;
    const AnimationObject& tqTi_;
    StoreOpener openStore_;
    QStringList desknames_;
    QStringList filenames_;
    QList<QIcon> icons_;  // decoded deskpic, icon i - 1 of row i
    int currentPage_ = 0;
    QList<int> markers_;  // handles in mydesk, in page order
    QList<int> loadingObjects_;
    bool loading_ = false;
};

}  // namespace lumeo
