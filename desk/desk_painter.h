#pragma once
// Draws a DeskShortcutList on the desk page: the icons of the page shown in
// `biao`, the page markers in the strip `mydesk` with the buttons right of
// them, and the loading text and bar while a listing is read.

#include <QIcon>
#include <QList>
#include <QStringList>
#include <optional>

#include "desk/desk_shortcut_list.h"
#include "platform/animation_object.h"

namespace lumeo {

class DeskPage;

class DeskPainter {
  public:
    // `tqTi` is the main window's template text object for markers and messages.
    DeskPainter(DeskPage& page, const AnimationObject& tqTi);

    // Hides the list and shows the loading text and bar; the refresh button
    // waits until EndLoading.
    void ShowLoading();
    void EndLoading();
    // The page shown of `list`; an empty list shows its hint unless `loading`.
    void Paint(const DeskShortcutList& list, bool loading);

    const QList<int>& markers() const { return markers_; }  // handles in mydesk, in strip order
    const QStringList& markerTexts() const { return markerTexts_; }
    // The page that the marker `handle` leads to, when it is a marker of another page.
    std::optional<int> PageOfMarker(int handle, const DeskShortcutList& list) const;

  private:
    void placeMarkers(int pages, int current, int markersLeft);
    const QIcon& genericIcon();

    DeskPage& page_;
    const AnimationObject& tqTi_;
    QIcon genericIcon_;  // made on first use, once the icon theme is set
    QList<int> markers_;
    QStringList markerTexts_;
    QList<int> loadingObjects_;
};

}  // namespace lumeo
