#include "desk/desk_launcher.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>

#include "desk/desk_icons.h"
#include "desk/desk_page.h"
#include "desk/desk_rules.h"
#include "platform/animation_box.h"
#include "platform/desktop_entries.h"
#include "platform/picture_button.h"
#include "platform/resource_picture.h"
#include "resources/pictures.h"
#include "store/icon_list.h"
#include "store/store.h"

namespace lumeo {
namespace {

const QString kLoadingText = QStringLiteral("正在加载桌面请稍候...");
const QString kAddFailed = QStringLiteral("加入快捷图标失败");
const QString kAddSucceeded = QStringLiteral("加入快捷图标成功");
const QString kIconsNotSaved = QStringLiteral("更新图标失败");
const QString kAlreadyListed = QStringLiteral("已存在");
const QString kChooserTitle = QStringLiteral("选择文件");
const QString kChooserFilter = QStringLiteral("启动器 (*.desktop);;所有文件 (*)");
constexpr int kMarkerY = 6;
constexpr int kButtonY = 184;
constexpr int kButtonSize = 24;
constexpr int kButtonStep = 30;
constexpr int kMessageMs = 1000;
constexpr int kLoadingBarFrames = 10;
constexpr int kLoadingFrameMs = 80;

// The loading bar runs by turning its picture round, one tenth per frame.
QList<AnimationFrame> LoadingBarFrames() {
    const QPixmap bar = ResourcePicture(pictures::kLoadingBar);
    QList<AnimationFrame> frames;
    const int step = bar.width() / kLoadingBarFrames;
    for (int frame = 0; frame < kLoadingBarFrames; ++frame) {
        const int shift = frame * step;
        QPixmap turned(bar.size());
        turned.fill(Qt::transparent);
        QPainter painter(&turned);
        painter.drawPixmap(shift, 0, bar, 0, 0, bar.width() - shift, bar.height());
        painter.drawPixmap(0, 0, bar, bar.width() - shift, 0, shift, bar.height());
        painter.end();
        frames.append({turned, kLoadingFrameMs});
    }
    return frames;
}

// Whether a chosen file can be a shortcut: a desktop entry or a program.
bool IsLaunchable(const QFileInfo& file) {
    return IsDesktopEntryFile(file.filePath()) || (file.isFile() && file.isExecutable());
}

}  // namespace

DeskLauncher::DeskLauncher(DeskPage& page, AppSettings& settings, const AnimationObject& tqTi, StoreOpener openStore,
                           QObject* parent)
    : QObject(parent), page_(page), settings_(settings), tqTi_(tqTi), openStore_(std::move(openStore)) {
    UseInstalledIconThemeWhenNoneIsSet();
    connectControls();
}

void DeskLauncher::connectControls() {
    connect(page_.biao(), &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openItem(page_.biao()->row(item)); });
    connect(page_.mydesk(), &AnimationBox::pointerEntered, this, &DeskLauncher::onPointerEntered);
    connect(page_.jiaButton(), &QAbstractButton::clicked, this, &DeskLauncher::addByHand);
    connect(page_.shuaButton(), &QAbstractButton::clicked, this, &DeskLauncher::refresh);
}

void DeskLauncher::LoadDeskPage(bool force) {
    // Events run during the scan; a second load then would scan the same files twice.
    if (loading_) return;
    loading_ = true;
    showLoading();
    const std::unique_ptr<Store> store = openStore_();
    std::vector<StoredIcon> added;
    if (settings_.opcount == 0 || force) added = scanDesktop(*store);
    readShortcutLists(*store);
    const std::vector<std::uint8_t> icons = IconListAfterScan(settings_.deskpic, EncodeIconList(added));
    if (store->SaveDeskIcons(icons)) {
        setDeskIcons(icons);
        for (const int handle : loadingObjects_) page_.mydesk()->removeObject(handle);
        loadingObjects_.clear();
        page_.biao()->show();
        ShowDeskPage(currentPage_ == 0 ? 1 : currentPage_);
    }
    loading_ = false;
}

void DeskLauncher::showLoading() {
    page_.biao()->hide();
    if (!loadingObjects_.isEmpty()) return;  // still there from a load that could not save
    AnimationObject text = tqTi_;
    text.text = kLoadingText;
    text.textColor = Qt::white;
    text.position = {0, 4};
    AnimationObject bar = tqTi_;
    bar.frames = LoadingBarFrames();
    bar.position = {0, 24};
    loadingObjects_ = {page_.mydesk()->addObject(text), page_.mydesk()->addObject(bar)};
}

// New shortcuts are written in one transaction at the end, so that a scan of
// many launchers costs one commit; rows and icons are added together or not at all.
std::vector<StoredIcon> DeskLauncher::scanDesktop(Store& store) {
    settings_.opcount = 1;
    store.MarkDesktopScanned();
    QCoreApplication::processEvents();
    ScanBatch batch;
    for (const QString& entry : DesktopEntryFiles(UserDesktopFolder())) {
        QCoreApplication::processEvents();
        if (const std::optional<DesktopShortcut> shortcut = ShortcutOf(entry)) addIfNew(store, *shortcut, batch);
    }
    if (!store.AddDeskShortcuts(batch.rows)) return {};
    return std::move(batch.icons);
}

void DeskLauncher::addIfNew(Store& store, const DesktopShortcut& shortcut, ScanBatch& batch) {
    const std::string target = shortcut.target.toStdString();
    if (target.empty() || batch.targets.contains(shortcut.target) || store.CountDeskShortcutsByTarget(target) != 0)
        return;
    if (AddIconFromFile(batch.icons, shortcut.target, shortcut.icon) < 0) return;
    batch.targets.insert(shortcut.target);
    batch.rows.push_back({0, shortcut.name.toStdString(), target});
}

void DeskLauncher::readShortcutLists(Store& store) {
    const DeskShortcutLists lists = store.LoadDeskShortcuts();
    desknames_.clear();
    filenames_.clear();
    if (lists.desknames.front().empty() || lists.filenames.front().empty()) return;
    for (const std::string& name : lists.desknames) desknames_.append(QString::fromStdString(name));
    for (const std::string& file : lists.filenames) filenames_.append(QString::fromStdString(file));
}

void DeskLauncher::setDeskIcons(std::vector<std::uint8_t> iconList) {
    settings_.deskpic = std::move(iconList);
    icons_.clear();
    for (const StoredIcon& icon : DecodeIconList(settings_.deskpic).value_or(std::vector<StoredIcon>{}))
        icons_.append(IconOfStored(icon));
}

void DeskLauncher::ShowDeskPage(int page) {
    const int count = static_cast<int>(filenames_.size());
    const int pages = DeskPageCount(count);
    currentPage_ = std::min(page, pages);
    QListWidget& biao = *page_.biao();
    biao.clear();
    const int markersLeft = MarkersLeft(page_.mydesk()->width(), pages);
    int buttonX = markersLeft;
    if (pages > 0) {
        const ShortcutSpan span = ShortcutsOfPage(currentPage_, count);
        for (int row = span.first; row <= span.last; ++row) {
            // A row whose icon the stored list lacks shows the generic icon.
            const QIcon icon =
                row - 1 < icons_.size() ? icons_[row - 1] : QIcon(QPixmap::fromImage(ShortcutIconPicture({})));
            new QListWidgetItem(icon, desknames_[row - 1], &biao);
        }
        placeMarkers(pages, markersLeft);
        buttonX = AddButtonX(markersLeft, pages);
    } else {
        for (const int handle : markers_) page_.mydesk()->removeObject(handle);
        markers_.clear();
    }
    page_.jiaButton()->setGeometry(buttonX, kButtonY, kButtonSize, kButtonSize);
    page_.shuaButton()->setGeometry(buttonX + kButtonStep, kButtonY, kButtonSize, kButtonSize);
}

void DeskLauncher::placeMarkers(int pages, int markersLeft) {
    AnimationBox& mydesk = *page_.mydesk();
    const QPixmap current = ResourcePicture(pictures::kCurrentPageMarker);
    const QPixmap other = ResourcePicture(pictures::kOtherPageMarker);
    const bool moving = !markers_.isEmpty();
    for (int p = static_cast<int>(markers_.size()) + 1; p <= pages; ++p) {
        AnimationObject marker = tqTi_;
        marker.text = QString::number(p);
        marker.textColor = Qt::white;  // readable on both the red and the dark marker
        marker.picture = p == currentPage_ ? current : other;
        marker.position = {MarkerX(markersLeft, p), kMarkerY};
        markers_.append(mydesk.addObject(marker));
    }
    if (moving)
        for (int p = 1; p <= markers_.size(); ++p)
            mydesk.moveObject(markers_[p - 1], {MarkerX(markersLeft, p), kMarkerY});
    for (int p = 1; p <= markers_.size(); ++p)
        mydesk.setObjectPicture(markers_[p - 1], p == currentPage_ ? current : other);
}

void DeskLauncher::openItem(int item) {
    if (item < 0) return;
    const int shortcut = ShortcutOfItem(currentPage_, item);
    if (shortcut <= filenames_.size()) OpenShortcutTarget(filenames_[shortcut - 1]);
}

void DeskLauncher::onPointerEntered(int handle) {
    const AnimationObject* object = page_.mydesk()->object(handle);
    if (object == nullptr) return;
    const int pages = DeskPageCount(static_cast<int>(filenames_.size()));
    if (const auto page = PageToShowOfMarker(object->text.toStdString(), pages, currentPage_)) ShowDeskPage(*page);
}

void DeskLauncher::refresh() {
    page_.shuaButton()->setEnabled(false);
    LoadDeskPage(true);
    page_.shuaButton()->setEnabled(true);
}

void DeskLauncher::addByHand() {
    const QString file = QFileDialog::getOpenFileName(&page_, kChooserTitle, UserDesktopFolder(), kChooserFilter);
    if (!file.isEmpty()) addProgram(file);
}

void DeskLauncher::addProgram(const QString& file) {
    const QFileInfo chosen(file);
    std::optional<DesktopShortcut> shortcut;
    if (IsDesktopEntryFile(file))
        shortcut = ShortcutOf(file);
    else if (IsLaunchable(chosen))
        shortcut = DesktopShortcut{QString::fromStdString(ProgramDisplayName(file.toStdString())), file, {}};
    const QString name = shortcut ? shortcut->name : QString::fromStdString(ProgramDisplayName(file.toStdString()));
    std::vector<StoredIcon> icon;
    const std::unique_ptr<Store> store = openStore_();
    const bool usable = shortcut && AddIconFromFile(icon, shortcut->target, shortcut->icon) >= 0;
    if (!usable || store->CountDeskShortcutsByTarget(shortcut->target.toStdString()) != 0) {
        showMessage(name + kAlreadyListed);
        return;
    }
    if (!store->AddDeskShortcut({0, name.toStdString(), shortcut->target.toStdString()})) {
        showMessage(kAddFailed);
        return;
    }
    desknames_.append(name);
    filenames_.append(shortcut->target);
    const std::vector<std::uint8_t> icons = IconListAfterScan(settings_.deskpic, EncodeIconList(icon));
    if (!store->SaveDeskIcons(icons)) {
        showMessage(kIconsNotSaved);
        return;
    }
    setDeskIcons(icons);
    showMessage(kAddSucceeded);
    LoadDeskPage(false);
}

void DeskLauncher::showMessage(const QString& text) {
    AnimationObject message = tqTi_;
    message.text = text;
    message.textColor = QColor(0xFF, 0, 0);
    message.position = {0, 20};
    message.lifetimeMs = kMessageMs;
    page_.mydesk()->addObject(message);
}

}  // namespace lumeo
