#include "desk/desk_launcher.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>

#include "desk/chosen_program.h"
#include "desk/desk_icons.h"
#include "desk/desk_log.h"
#include "desk/desk_menus.h"
#include "desk/desk_page.h"
#include "desk/desk_texts.h"
#include "desk/launcher_icons.h"
#include "platform/animation_box.h"
#include "platform/desktop_entries.h"
#include "platform/picture_button.h"
#include "store/desk_rows.h"

namespace lumeo {

DeskLauncher::DeskLauncher(DeskPage& page, AppSettings& settings, const AnimationObject& tqTi, StoreOpener openStore,
                           QObject* parent)
    : QObject(parent), page_(page), settings_(settings), openStore_(std::move(openStore)), painter_(page, tqTi) {
    UseInstalledIconThemeWhenNoneIsSet();
    connectControls();
}

void DeskLauncher::connectControls() {
    connect(page_.biao(), &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openItem(page_.biao()->row(item)); });
    listViewport_ = page_.biao()->viewport();
    page_.biao()->viewport()->installEventFilter(this);
    connect(page_.mydesk(), &AnimationBox::pointerEntered, this, &DeskLauncher::onPointerEntered);
    connect(page_.jiaButton(), &QAbstractButton::clicked, this, &DeskLauncher::addByHand);
    connect(page_.shuaButton(), &QAbstractButton::clicked, this, &DeskLauncher::refresh);
}

// The page's store: on the UI thread a busy database fails soon instead of
// stalling the window.
std::unique_ptr<Store> DeskLauncher::openUiStore() const {
    std::unique_ptr<Store> store = openStore_();
    store->LimitBusyWaitForUi();
    return store;
}

QStringList DeskLauncher::desknames() const {
    QStringList names;
    for (int shortcut = 0; shortcut < list_.count(); ++shortcut)
        names.append(QString::fromStdString(list_[shortcut].deskname));
    return names;
}

QStringList DeskLauncher::filenames() const {
    QStringList files;
    for (int shortcut = 0; shortcut < list_.count(); ++shortcut)
        files.append(QString::fromStdString(list_[shortcut].filename));
    return files;
}

void DeskLauncher::LoadDeskPage(bool force) {
    // A second load while one runs would scan the same files twice.
    if (loading_) return;
    loading_ = true;
    painter_.ShowLoading();
    list_.SetRows(openUiStore()->LoadDeskShortcuts());
    QStringList missing;
    for (const std::string& target : list_.TargetsWithoutIcon()) missing.append(QString::fromStdString(target));
    const bool scan = settings_.opcount == 0 || force;
    runner_.Run([scan, folder = UserDesktopFolder(),
                 missing](const BackgroundRunner::StopFlag& stop) { return ScanDesk(scan, folder, missing, stop); },
                [this](DeskScan found) { applyScan(std::move(found)); });
}

void DeskLauncher::applyScan(DeskScan scan) {
    if (!scan.failure.isEmpty()) qCWarning(lcDesk).noquote() << scan.failure;
    for (const UnreadLauncher& each : scan.unread)
        qCInfo(lcDesk).noquote() << "skipped" << each.file << "-" << ProblemText(each.problem);
    const std::unique_ptr<Store> store = openUiStore();
    if (scan.scanned) storeScan(*store, scan);
    list_.SetRows(store->LoadDeskShortcuts());
    FillMissingIcons(list_, scan);
    if (!saveIcons(*store, list_.rows())) page_.ShowMessage(kIconsNotSaved);
    painter_.EndLoading();
    loading_ = false;
    ShowDeskPage(list_.currentPage() == 0 ? 1 : list_.currentPage());
}

// The launchers not listed yet, except those the user removed, are written in
// one transaction, so that a scan of many launchers costs one commit; the
// desktop counts as scanned once they are stored.
void DeskLauncher::storeScan(Store& store, const DeskScan& scan) {
    list_.SetRows(store.LoadDeskShortcuts());
    std::vector<DeskShortcut> found;
    for (const FoundLauncher& launcher : scan.desktop)
        found.push_back({0, launcher.shortcut.name.toStdString(), launcher.shortcut.target.toStdString(), {}});
    if (store.AddDeskShortcuts(list_.NewRows(found, store.LoadRemovedDeskTargets())) && store.MarkDesktopScanned())
        settings_.opcount = 1;
    else
        qCWarning(lcDesk) << "the launchers the scan found were not stored";
    page_.ShowUnreadLaunchers(UnreadCountText(scan.unread), UnreadTip(scan.unread));
}

// Stores the icon list of `rows` (every row) unless it is stored already;
// false when that fails.
bool DeskLauncher::saveIcons(Store& store, const std::vector<DeskShortcut>& rows) {
    std::vector<std::uint8_t> iconList = DeskIconList(rows);
    if (iconList == settings_.deskpic) return true;
    if (!store.SaveDeskIcons(iconList)) {
        qCWarning(lcDesk) << "the icon list was not saved";
        return false;
    }
    settings_.deskpic = std::move(iconList);
    return true;
}

void DeskLauncher::ShowDeskPage(int page) {
    list_.ShowPage(page);
    painter_.Paint(list_, loading_);
}

void DeskLauncher::openItem(int item) {
    const std::optional<int> shortcut = list_.ShortcutOfItem(item);
    if (shortcut && !OpenShortcutTarget(QString::fromStdString(list_[*shortcut].filename)))
        page_.ShowMessage(kNoProgramHint);
}

void DeskLauncher::onPointerEntered(int handle) {
    if (const std::optional<int> page = painter_.PageOfMarker(handle, list_)) ShowDeskPage(*page);
}

void DeskLauncher::refresh() {
    LoadDeskPage(true);
}

void DeskLauncher::addByHand() {
    const QString file = ChooseProgramToAdd(&page_);
    if (!file.isEmpty()) addProgram(file);
}

void DeskLauncher::addProgram(const QString& file) {
    const ChosenProgram chosen = ReadChosenProgram(file);
    if (!chosen.shortcut) {
        page_.ShowMessage(kCannotAdd + chosen.problem);
        return;
    }
    const QString& name = chosen.shortcut->name;
    const std::string target = chosen.shortcut->target.toStdString();
    const std::unique_ptr<Store> store = openUiStore();
    list_.SetRows(store->LoadDeskShortcuts());
    if (list_.Lists(target) || store->CountDeskShortcutsByTarget(target) != 0) {
        page_.ShowMessage(name + kAlreadyListed);
        return;
    }
    if (!store->AddDeskShortcut({0, name.toStdString(), target, {}})) {
        qCWarning(lcDesk).noquote() << "adding" << chosen.shortcut->target << "was not stored";
        page_.ShowMessage(kAddFailed);
        return;
    }
    // Added by hand, a removed launcher is listed again by later scans; failing that, it stays listed all the same.
    if (!store->ForgetRemovedDeskTarget(target))
        qCWarning(lcDesk).noquote() << chosen.shortcut->target << "is still remembered as removed";
    // The new row comes last in id order, so its icon goes after those of the rows before it.
    std::vector<DeskShortcut> rows = list_.rows();
    rows.push_back({0, name.toStdString(), target, {}});
    if (!chosen.picture.isNull()) rows.back().icon = StoredIconOf(chosen.picture);
    page_.ShowMessage(saveIcons(*store, rows) ? kAddSucceeded : kIconsNotSaved);
    LoadDeskPage(false);
}

std::unique_ptr<QMenu> DeskLauncher::itemMenu(int item) {
    const std::optional<int> shortcut = list_.ShortcutOfItem(item);
    if (!shortcut) return nullptr;
    const QString folder = QFileInfo(QString::fromStdString(list_[*shortcut].filename)).absolutePath();
    return ShortcutMenu(
        this, [this, item] { removeItem(item); },
        [this, folder] {
            if (!OpenFolder(folder, desktop)) page_.ShowMessage(kNoProgramHint);
        });
}

// The row, its icon and the memory of its target as removed (so that a scan
// does not bring it back) go in one transaction of the store.
void DeskLauncher::removeItem(int item) {
    const std::optional<int> shortcut = list_.ShortcutOfItem(item);
    if (!shortcut || loading_) return;
    const DeskShortcut& gone = list_[*shortcut];
    const std::unique_ptr<Store> store = openUiStore();
    if (const DeskRemoval removal = store->RemoveDeskShortcut(gone.id, gone.filename); !removal) {
        qCWarning(lcDesk).noquote() << "removing" << QString::fromStdString(gone.filename)
                                    << "failed:" << QString::fromStdString(removal.failure);
        page_.ShowMessage(kRemoveFailed);
        return;
    }
    list_.SetRows(store->LoadDeskShortcuts());
    settings_.deskpic = DeskIconList(list_.rows());
    ShowDeskPage(list_.currentPage());
}

// Right-click on an icon opens its own menu; elsewhere in the list the
// event goes on to the window (the program menu).
bool DeskLauncher::eventFilter(QObject* watched, QEvent* event) {
    if (watched != listViewport_ || event->type() != QEvent::ContextMenu) return false;
    const auto* click = static_cast<QContextMenuEvent*>(event);
    QListWidgetItem* item = page_.biao()->itemAt(click->pos());
    if (item == nullptr) return false;
    if (const std::unique_ptr<QMenu> menu = itemMenu(page_.biao()->row(item))) menu->exec(click->globalPos());
    return true;
}

}  // namespace lumeo
