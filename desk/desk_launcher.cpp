#include "desk/desk_launcher.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <algorithm>

#include "desk/desk_icons.h"
#include "desk/desk_page.h"
#include "desk/desk_rules.h"
#include "platform/animation_box.h"
#include "platform/desktop_entries.h"
#include "platform/picture_button.h"
#include "platform/built_in_picture.h"
#include "platform/shell_services.h"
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
const QString kCannotAdd = QStringLiteral("无法加入：");
const QString kNotALauncher = QStringLiteral("不是启动器或可执行程序");
const QString kRemoveFailed = QStringLiteral("删除快捷图标失败");
const QString kChooserTitle = QStringLiteral("选择文件");
const QString kChooserFilter = QStringLiteral("启动器 (*.desktop);;所有文件 (*)");
const QString kRemoveAction = QStringLiteral("删除");
const QString kOpenLocationAction = QStringLiteral("打开文件位置");
constexpr int kUnreadNamedInTip = 3;  // launchers named in the tip of the unread count
constexpr int kMarkerY = 6;
constexpr int kButtonY = 184;
constexpr int kButtonSize = 24;
constexpr int kButtonStep = 30;
constexpr int kMarkerPixelSize = 12;  // the number on a marker
constexpr int kLoadingBarFrames = 10;
constexpr int kLoadingFrameMs = 80;

// The loading bar runs by turning its picture round, one tenth per frame.
QList<AnimationFrame> LoadingBarFrames() {
    const QPixmap bar = BuiltInPixmap(pictures::kLoadingBar);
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

// A marker's text drawn centred on its picture, bold and white, readable on
// both the red and the dark marker; the step label has no picture of its own.
QPixmap MarkerPicture(const QPixmap& marker, int slotCount, const QString& text, QFont font) {
    QPixmap picture = marker;
    if (picture.isNull()) {
        picture = QPixmap(slotCount * kMarkerStep - kMarkerGap, kMarkerSize);
        picture.fill(Qt::transparent);
    }
    QPainter painter(&picture);
    font.setPixelSize(kMarkerPixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, text);
    return picture;
}

// Why a launcher gives no shortcut, in the user's words.
QString ProblemText(EntryProblem problem) {
    switch (problem) {
        case EntryProblem::None:
            break;
        case EntryProblem::Unreadable:
            return QStringLiteral("文件无法读取");
        case EntryProblem::NotAnEntry:
            return QStringLiteral("不是有效的启动器文件");
        case EntryProblem::Hidden:
            return QStringLiteral("启动器设为隐藏");
        case EntryProblem::NotLaunchable:
            return QStringLiteral("启动器不是程序或网址");
        case EntryProblem::ProgramMissing:
            return QStringLiteral("启动器的程序未安装");
    }
    return {};
}

// "2 个启动器无法读取", and a tip naming the first few with their reasons.
QString UnreadCountText(const std::vector<UnreadLauncher>& unread) {
    return unread.empty() ? QString() : QStringLiteral("%1 个启动器无法读取").arg(unread.size());
}

QString UnreadTip(const std::vector<UnreadLauncher>& unread) {
    QStringList lines;
    for (std::size_t i = 0; i < unread.size() && i < static_cast<std::size_t>(kUnreadNamedInTip); ++i)
        lines.append(QFileInfo(unread[i].file).fileName() + QStringLiteral("：") + ProblemText(unread[i].problem));
    if (unread.size() > static_cast<std::size_t>(kUnreadNamedInTip))
        lines.append(QStringLiteral("等 %1 个").arg(unread.size()));
    return lines.join(QLatin1Char('\n'));
}

// Whether a chosen file can be a shortcut: a desktop entry or a program.
bool IsLaunchable(const QFileInfo& file) {
    return IsDesktopEntryFile(file.filePath()) || (file.isFile() && file.isExecutable());
}

// The icon of a launcher that was read: its picture file, a theme icon, or the
// generic icon when it names none; null when the icon it names is not found.
QImage IconOfLauncher(const FoundLauncher& launcher) {
    const QString& key = launcher.shortcut.icon;
    if (key.isEmpty()) return GenericIconPicture();
    if (!launcher.picture.isNull() || QFileInfo(key).isAbsolute()) return launcher.picture;
    return FoundIconPicture(key);
}

}  // namespace

DeskLauncher::DeskLauncher(DeskPage& page, AppSettings& settings, const AnimationObject& tqTi, StoreOpener openStore,
                           QObject* parent)
    : QObject(parent), page_(page), settings_(settings), tqTi_(tqTi), openStore_(std::move(openStore)) {
    UseInstalledIconThemeWhenNoneIsSet();
    genericIcon_ = QIcon(QPixmap::fromImage(GenericIconPicture()));
    connectControls();
}

void DeskLauncher::connectControls() {
    connect(page_.biao(), &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openItem(page_.biao()->row(item)); });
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
    for (const Listed& shortcut : listed_) names.append(shortcut.name);
    return names;
}

QStringList DeskLauncher::filenames() const {
    QStringList files;
    for (const Listed& shortcut : listed_) files.append(shortcut.target);
    return files;
}

void DeskLauncher::LoadDeskPage(bool force) {
    // A second load while one runs would scan the same files twice.
    if (loading_) return;
    loading_ = true;
    page_.shuaButton()->setEnabled(false);
    showLoading();
    readShortcutLists(*openUiStore());
    setDeskIcons(settings_.deskpic);
    const bool scan = settings_.opcount == 0 || force;
    runner_.Run([scan, folder = UserDesktopFolder(), missing = missingIconTargets()](
                    const BackgroundRunner::StopFlag& stop) { return ScanDesk(scan, folder, missing, stop); },
                [this](DeskScan found) { applyScan(std::move(found)); });
}

void DeskLauncher::showLoading() {
    page_.biao()->hide();
    page_.ShowEmptyHint(false);
    if (!loadingObjects_.isEmpty()) return;
    AnimationObject text = tqTi_;
    text.text = kLoadingText;
    text.textColor = Qt::white;
    text.position = {0, 4};
    AnimationObject bar = tqTi_;
    bar.frames = LoadingBarFrames();
    bar.position = {0, 24};
    loadingObjects_ = {page_.mydesk()->addObject(text), page_.mydesk()->addObject(bar)};
}

// New shortcuts are written in one transaction, so that a scan of many
// launchers costs one commit; the desktop counts as scanned once they are stored.
void DeskLauncher::applyScan(DeskScan scan) {
    const std::unique_ptr<Store> store = openUiStore();
    readShortcutLists(*store);
    if (scan.scanned && store->AddDeskShortcuts(newShortcuts(scan.desktop, *store)) && store->MarkDesktopScanned())
        settings_.opcount = 1;
    if (scan.scanned) page_.ShowUnreadLaunchers(UnreadCountText(scan.unread), UnreadTip(scan.unread));
    readShortcutLists(*store);
    std::vector<StoredIcon> icons = DecodeIconList(settings_.deskpic).value_or(std::vector<StoredIcon>{});
    if (fillMissingIcons(icons, scan)) {
        std::vector<std::uint8_t> iconList = EncodeIconList(icons);
        if (store->SaveDeskIcons(iconList))
            settings_.deskpic = std::move(iconList);
        else
            page_.ShowMessage(kIconsNotSaved);
    }
    storedIcons_ = std::move(icons);
    for (const int handle : loadingObjects_) page_.mydesk()->removeObject(handle);
    loadingObjects_.clear();
    loading_ = false;
    page_.shuaButton()->setEnabled(true);
    page_.biao()->show();
    ShowDeskPage(currentPage_ == 0 ? 1 : currentPage_);
}

// The launchers not listed yet, except those the user removed.
std::vector<DeskShortcut> DeskLauncher::newShortcuts(const std::vector<FoundLauncher>& found, Store& store) const {
    QSet<QString> targets;
    for (const Listed& shortcut : listed_) targets.insert(shortcut.target);
    for (const std::string& removed : store.LoadRemovedDeskTargets()) targets.insert(QString::fromStdString(removed));
    std::vector<DeskShortcut> rows;
    for (const FoundLauncher& launcher : found) {
        const QString& target = launcher.shortcut.target;
        if (target.isEmpty() || targets.contains(target)) continue;
        targets.insert(target);
        rows.push_back({0, launcher.shortcut.name.toStdString(), target.toStdString()});
    }
    return rows;
}

// Rows whose icon is missing from the stored list (a new row, or one whose
// icon was not found before) get it now when it is found; true when any did.
bool DeskLauncher::fillMissingIcons(std::vector<StoredIcon>& icons, const DeskScan& scan) const {
    bool changed = false;
    if (icons.size() < storedRows_) {
        icons.resize(storedRows_, MissingIcon());
        changed = true;
    }
    QHash<QString, const FoundLauncher*> launchers;
    for (const auto* found : {&scan.desktop, &scan.relisted})
        for (const FoundLauncher& launcher : *found) launchers.insert(launcher.shortcut.target, &launcher);
    for (const Listed& shortcut : listed_) {
        StoredIcon& icon = icons[static_cast<std::size_t>(shortcut.iconRow)];
        if (!IsMissingIcon(icon)) continue;
        QImage picture;
        if (!IsDesktopEntryFile(shortcut.target)) {
            picture = GenericIconPicture();  // a program chosen by hand has no icon of its own
        } else if (const FoundLauncher* launcher = launchers.value(shortcut.target)) {
            picture = IconOfLauncher(*launcher);
        }
        if (picture.isNull()) continue;
        icon = StoredIconOf(picture);
        changed = true;
    }
    return changed;
}

// A row without a name or a target cannot be shown or opened: it is left out
// and the others are listed.
void DeskLauncher::readShortcutLists(Store& store) {
    const DeskShortcutLists lists = store.LoadDeskShortcuts();
    listed_.clear();
    const bool none = lists.ids == std::vector<std::int32_t>{0} && lists.filenames.front().empty();
    storedRows_ = none ? 0 : lists.ids.size();
    for (std::size_t row = 0; row < lists.filenames.size(); ++row) {
        if (lists.desknames[row].empty() || lists.filenames[row].empty()) continue;
        listed_.push_back({QString::fromStdString(lists.desknames[row]), QString::fromStdString(lists.filenames[row]),
                           static_cast<int>(row), lists.ids[row]});
    }
}

QStringList DeskLauncher::missingIconTargets() const {
    QStringList targets;
    for (const Listed& shortcut : listed_)
        if (!hasIcon(shortcut)) targets.append(shortcut.target);
    return targets;
}

void DeskLauncher::setDeskIcons(std::vector<std::uint8_t> iconList) {
    settings_.deskpic = std::move(iconList);
    storedIcons_ = DecodeIconList(settings_.deskpic).value_or(std::vector<StoredIcon>{});
}

bool DeskLauncher::hasIcon(const Listed& shortcut) const {
    const auto row = static_cast<std::size_t>(shortcut.iconRow);
    return row < storedIcons_.size() && !IsMissingIcon(storedIcons_[row]);
}

void DeskLauncher::ShowDeskPage(int page) {
    const int count = static_cast<int>(listed_.size());
    const int pages = DeskPageCount(count);
    currentPage_ = std::clamp(page, std::min(1, pages), pages);
    QListWidget& biao = *page_.biao();
    biao.clear();
    page_.ShowEmptyHint(count == 0 && !loading_);
    const int slotCount = MarkerSlots(pages);
    const int markersLeft = MarkersLeft(page_.mydesk()->width(), slotCount);
    if (pages > 0) {
        const ShortcutSpan span = ShortcutsOfPage(currentPage_, count);
        for (int row = span.first; row <= span.last; ++row) {
            const Listed& shortcut = listed_[static_cast<std::size_t>(row - 1)];
            // A row whose icon is missing shows the generic icon.
            const QIcon icon =
                hasIcon(shortcut) ? IconOfStored(storedIcons_[static_cast<std::size_t>(shortcut.iconRow)]) : genericIcon_;
            new QListWidgetItem(icon, shortcut.name, &biao);
        }
    }
    placeMarkers(pages, markersLeft);
    const int buttonX = AddButtonX(markersLeft, slotCount);
    page_.FitUnreadNote((pages > 0 ? markersLeft : buttonX) - kMarkerGap);
    page_.jiaButton()->setGeometry(buttonX, kButtonY, kButtonSize, kButtonSize);
    page_.shuaButton()->setGeometry(buttonX + kButtonStep, kButtonY, kButtonSize, kButtonSize);
}

// The markers keep their handles while their number stays, so that the
// pointer resting on a step does not count as entering it again.
void DeskLauncher::placeMarkers(int pages, int markersLeft) {
    AnimationBox& mydesk = *page_.mydesk();
    const std::vector<PageMarker> plan = PageMarkers(pages, currentPage_);
    if (markers_.size() != static_cast<qsizetype>(plan.size())) {
        for (const int handle : markers_) mydesk.removeObject(handle);
        markers_.clear();
        for (std::size_t i = 0; i < plan.size(); ++i) markers_.append(mydesk.addObject(tqTi_));
    }
    const QPixmap current = BuiltInPixmap(pictures::kCurrentPageMarker);
    const QPixmap other = BuiltInPixmap(pictures::kOtherPageMarker);
    markerTexts_.clear();
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const QString text = QString::fromStdString(plan[i].text);
        markerTexts_.append(text);
        const bool label = plan.size() < static_cast<std::size_t>(pages) && i == 1;
        const QPixmap& marker = label ? QPixmap() : text == QString::number(currentPage_) ? current : other;
        const int handle = markers_[static_cast<qsizetype>(i)];
        mydesk.setObjectPicture(handle, MarkerPicture(marker, label ? kStepLabelSlots : 1, text, tqTi_.font));
        mydesk.moveObject(handle, {MarkerX(markersLeft, plan[i].slot), kMarkerY});
    }
}

int DeskLauncher::shortcutOfItem(int item) const {
    if (item < 0) return -1;
    const int shortcut = ShortcutOfItem(currentPage_, item);
    return shortcut <= static_cast<int>(listed_.size()) ? shortcut - 1 : -1;
}

void DeskLauncher::openItem(int item) {
    const int index = shortcutOfItem(item);
    if (index >= 0 && !OpenShortcutTarget(listed_[static_cast<std::size_t>(index)].target))
        page_.ShowMessage(kNoProgramHint);
}

void DeskLauncher::onPointerEntered(int handle) {
    const qsizetype marker = markers_.indexOf(handle);
    if (marker < 0) return;
    const int pages = DeskPageCount(static_cast<int>(listed_.size()));
    if (const auto page = PageToShowOfMarker(markerTexts_[marker].toStdString(), pages, currentPage_))
        ShowDeskPage(*page);
}

void DeskLauncher::refresh() {
    LoadDeskPage(true);
}

void DeskLauncher::addByHand() {
    const QString file = QFileDialog::getOpenFileName(&page_, kChooserTitle, UserDesktopFolder(), kChooserFilter);
    if (!file.isEmpty()) addProgram(file);
}

void DeskLauncher::addProgram(const QString& file) {
    const QFileInfo chosen(file);
    std::optional<DesktopShortcut> shortcut;
    QString problem = kNotALauncher;
    if (IsDesktopEntryFile(file)) {
        const EntryRead read = ReadDesktopEntry(file);
        shortcut = read.shortcut;
        problem = ProblemText(read.problem);
    } else if (IsLaunchable(chosen)) {
        shortcut = DesktopShortcut{QString::fromStdString(ProgramDisplayName(file.toStdString())), file, {}};
    }
    if (!shortcut) {
        page_.ShowMessage(kCannotAdd + problem);
        return;
    }
    const QString& name = shortcut->name;
    const std::unique_ptr<Store> store = openUiStore();
    readShortcutLists(*store);
    const bool listed = std::ranges::any_of(listed_, [&](const Listed& each) { return each.target == shortcut->target; });
    if (listed || store->CountDeskShortcutsByTarget(shortcut->target.toStdString()) != 0) {
        page_.ShowMessage(name + kAlreadyListed);
        return;
    }
    if (!store->AddDeskShortcut({0, name.toStdString(), shortcut->target.toStdString()})) {
        page_.ShowMessage(kAddFailed);
        return;
    }
    // Added by hand, a removed launcher is listed again by later scans; failing that, it stays listed all the same.
    store->ForgetRemovedDeskTarget(shortcut->target.toStdString());
    const QImage picture =
        IsDesktopEntryFile(file) ? IconOfLauncher({*shortcut, PictureOfIconFile(shortcut->icon)}) : GenericIconPicture();
    // The new row's icon goes to its place: after those of the rows before it.
    std::vector<StoredIcon> icons = DecodeIconList(settings_.deskpic).value_or(std::vector<StoredIcon>{});
    icons.resize(storedRows_, MissingIcon());
    icons.push_back(picture.isNull() ? MissingIcon() : StoredIconOf(picture));
    std::vector<std::uint8_t> iconList = EncodeIconList(icons);
    if (!store->SaveDeskIcons(iconList)) {
        page_.ShowMessage(kIconsNotSaved);
    } else {
        settings_.deskpic = std::move(iconList);
        page_.ShowMessage(kAddSucceeded);
    }
    LoadDeskPage(false);
}

std::unique_ptr<QMenu> DeskLauncher::itemMenu(int item) {
    const int index = shortcutOfItem(item);
    if (index < 0) return nullptr;
    auto menu = std::make_unique<QMenu>();
    connect(menu->addAction(kRemoveAction), &QAction::triggered, this, [this, item] { removeItem(item); });
    const QString folder = QFileInfo(listed_[static_cast<std::size_t>(index)].target).absolutePath();
    connect(menu->addAction(kOpenLocationAction), &QAction::triggered, this, [this, folder] {
        if (!OpenFolder(folder, desktop)) page_.ShowMessage(kNoProgramHint);
    });
    return menu;
}

// The icon list loses the row's icon before the row goes, so that a failure
// in between leaves the other rows' icons in their places. The target is
// remembered as removed, so that a scan does not bring it back.
void DeskLauncher::removeItem(int item) {
    const int index = shortcutOfItem(item);
    if (index < 0 || loading_) return;
    const Listed gone = listed_[static_cast<std::size_t>(index)];
    const std::unique_ptr<Store> store = openUiStore();
    std::vector<StoredIcon> icons = DecodeIconList(settings_.deskpic).value_or(std::vector<StoredIcon>{});
    if (static_cast<std::size_t>(gone.iconRow) < icons.size()) icons.erase(icons.begin() + gone.iconRow);
    const std::vector<std::uint8_t> before = settings_.deskpic;
    std::vector<std::uint8_t> iconList = EncodeIconList(icons);
    if (!store->SaveDeskIcons(iconList)) {
        page_.ShowMessage(kRemoveFailed);
        return;
    }
    if (!store->RemoveDeskShortcut(gone.id, gone.target.toStdString())) {
        store->SaveDeskIcons(before);
        page_.ShowMessage(kRemoveFailed);
        return;
    }
    setDeskIcons(std::move(iconList));
    readShortcutLists(*store);
    ShowDeskPage(currentPage_);
}

// Right-click on an icon opens its own menu; elsewhere in the list the
// event goes on to the window (the program menu).
bool DeskLauncher::eventFilter(QObject* watched, QEvent* event) {
    if (watched != page_.biao()->viewport() || event->type() != QEvent::ContextMenu) return false;
    const auto* click = static_cast<QContextMenuEvent*>(event);
    QListWidgetItem* item = page_.biao()->itemAt(click->pos());
    if (item == nullptr) return false;
    if (const std::unique_ptr<QMenu> menu = itemMenu(page_.biao()->row(item))) menu->exec(click->globalPos());
    return true;
}

}  // namespace lumeo
