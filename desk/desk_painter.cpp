/*
 * Turns a DeskShortcutList into what the desk page shows: list items for the current page, markers
 * as animation objects in the strip, and the add and refresh buttons placed after them.
 * ShowLoading and EndLoading bracket a load by adding and removing a text and a turning bar and by
 * toggling the list and the refresh button. Paint refills the list each call but reuses marker
 * handles while their count stays, and PageOfMarker maps a handle back through the texts
 * placeMarkers last stored.
 */
#include "desk/desk_painter.h"

#include <QListWidget>
#include <QPainter>

#include "desk/desk_icons.h"
#include "desk/desk_page.h"
#include "desk/desk_texts.h"
#include "platform/animation_box.h"
#include "platform/built_in_picture.h"
#include "platform/picture_button.h"
#include "resources/pictures.h"

namespace lumeo {
namespace {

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
    // Integer division: a bar 200 px wide shifts 20 px more per frame, from 0 up to 180.
    const int step = bar.width() / kLoadingBarFrames;
    for (int frame = 0; frame < kLoadingBarFrames; ++frame) {
        const int shift = frame * step;
        QPixmap turned(bar.size());
        turned.fill(Qt::transparent);
        QPainter painter(&turned);
        // The first draw shifts the bar's left part right by `shift`; the second wraps the cut-off
        // right `shift` pixels to the front, so frame 3 of a 200 px bar begins with its last 60
        // px.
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
    // A null picture means the step label: a transparent box as wide as its slots, 3 × 24 − 4 = 68
    // px, and kMarkerSize high.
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

}  // namespace

DeskPainter::DeskPainter(DeskPage& page, const AnimationObject& tqTi) : page_(page), tqTi_(tqTi) {}

const QIcon& DeskPainter::genericIcon() {
    if (genericIcon_.isNull()) genericIcon_ = QIcon(QPixmap::fromImage(GenericIconPicture()));
    return genericIcon_;
}

void DeskPainter::ShowLoading() {
    page_.shuaButton()->setEnabled(false);
    page_.biao()->hide();
    page_.ShowEmptyHint(false);
    // A second ShowLoading during a load hides the list again but adds no second text and bar.
    if (!loadingObjects_.isEmpty()) return;
    AnimationObject text = tqTi_;
    text.text = kDeskLoadingText;
    text.textColor = Qt::white;
    text.position = {0, 4};
    AnimationObject bar = tqTi_;
    bar.frames = LoadingBarFrames();
    bar.position = {0, 24};
    loadingObjects_ = {page_.mydesk()->addObject(text), page_.mydesk()->addObject(bar)};
}

void DeskPainter::EndLoading() {
    for (const int handle : loadingObjects_) page_.mydesk()->removeObject(handle);
    loadingObjects_.clear();
    page_.shuaButton()->setEnabled(true);
    page_.biao()->show();
}

void DeskPainter::Paint(const DeskShortcutList& list, bool loading) {
    const int pages = list.pageCount();
    QListWidget& biao = *page_.biao();
    biao.clear();
    // The hint depends only on the count and `loading`, so painting an empty list during a load
    // keeps it hidden.
    page_.ShowEmptyHint(list.count() == 0 && !loading);
    const int slotCount = MarkerSlots(pages);
    const int markersLeft = MarkersLeft(page_.mydesk()->width(), slotCount);
    if (pages > 0) {
        const ShortcutSpan span = list.Shown();
        // span.first is numbered from 1, hence the − 1: page 2 of 14 shortcuts has the span {11,
        // 14}, so rows 10 to 13 are shown.
        for (int shortcut = span.first - 1; shortcut < span.last; ++shortcut) {
            const DeskShortcut& row = list[shortcut];
            // A row whose icon is missing shows the generic icon.
            const QIcon icon = row.icon ? IconOfStored(*row.icon) : genericIcon();
            new QListWidgetItem(icon, QString::fromStdString(row.deskname), &biao);
        }
    }
    placeMarkers(pages, list.currentPage(), markersLeft);
    const int buttonX = AddButtonX(markersLeft, slotCount);
    // The unread note ends one gap left of the first marker, or of the add button when there are
    // no pages: 195 − 4 = 191 on an empty strip.
    page_.FitUnreadNote((pages > 0 ? markersLeft : buttonX) - kMarkerGap);
    page_.jiaButton()->setGeometry(buttonX, kButtonY, kButtonSize, kButtonSize);
    page_.shuaButton()->setGeometry(buttonX + kButtonStep, kButtonY, kButtonSize, kButtonSize);
}

// The markers keep their handles while their number stays, so that the
// pointer resting on a step does not count as entering it again.
void DeskPainter::placeMarkers(int pages, int current, int markersLeft) {
    AnimationBox& mydesk = *page_.mydesk();
    const std::vector<PageMarker> plan = PageMarkers(pages, current);
    // Recreated only when the marker count changes, e.g. from 3 to 4 pages; moving between pages
    // of a 20-page list keeps the same three step handles.
    if (markers_.size() != static_cast<qsizetype>(plan.size())) {
        for (const int handle : markers_) mydesk.removeObject(handle);
        markers_.clear();
        for (std::size_t i = 0; i < plan.size(); ++i) markers_.append(mydesk.addObject(tqTi_));
    }
    const QPixmap currentMarker = BuiltInPixmap(pictures::kCurrentPageMarker);
    const QPixmap otherMarker = BuiltInPixmap(pictures::kOtherPageMarker);
    markerTexts_.clear();
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const QString text = QString::fromStdString(plan[i].text);
        markerTexts_.append(text);
        // The second marker is the "n/m" label exactly when fewer markers than pages are planned,
        // that is beyond 14 pages.
        const bool label = plan.size() < static_cast<std::size_t>(pages) && i == 1;
        // Only a numbered marker whose text equals the current page gets the current picture; the
        // step arrows always take the other-page one.
        const QPixmap& marker = label ? QPixmap() : text == QString::number(current) ? currentMarker : otherMarker;
        const int handle = markers_[static_cast<qsizetype>(i)];
        mydesk.setObjectPicture(handle, MarkerPicture(marker, label ? kStepLabelSlots : 1, text, tqTi_.font));
        mydesk.moveObject(handle, {MarkerX(markersLeft, plan[i].slot), kMarkerY});
    }
}

std::optional<int> DeskPainter::PageOfMarker(int handle, const DeskShortcutList& list) const {
    const qsizetype marker = markers_.indexOf(handle);
    if (marker < 0) return std::nullopt;
    // The text is read again through the rules, so "‹" on page 1 or the current page's own number
    // gives no page.
    return PageToShowOfMarker(markerTexts_[marker].toStdString(), list.pageCount(), list.currentPage());
}

}  // namespace lumeo
