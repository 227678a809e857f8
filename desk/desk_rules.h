#pragma once
// The plain rules of the desk page: paging, where the markers and buttons
// stand, display names, and how a scan's icons join the stored list.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumeo {

inline constexpr int kShortcutsPerPage = 10;
inline constexpr int kMarkerSize = 20;
inline constexpr int kMarkerGap = 4;
inline constexpr int kMarkerStep = kMarkerSize + kMarkerGap;
inline constexpr int kStepLabelSlots = 3;

int DeskPageCount(int shortcutCount);  // rounded up

// The first and last shortcut (numbered from 1) of page `page` of `pages`.
struct ShortcutSpan {
    int first = 0;
    int last = 0;
};
ShortcutSpan ShortcutsOfPage(int page, int shortcutCount);

// The shortcut number (from 1) of item `item` (from 0) of the page shown.
int ShortcutOfItem(int page, int item);

// The strip holds one marker per page up to this many pages (with the buttons
// beside them); more pages show as the steps "‹", "n/m", "›".
inline constexpr int kMostPageMarkers = 14;
inline constexpr std::string_view kPreviousPageStep = "\u2039";
inline constexpr std::string_view kNextPageStep = "\u203A";

// One marker of the strip: its text and the first of its slots (from 1); the
// "n/m" label of the steps takes three slots.
struct PageMarker {
    std::string text;
    int slot = 1;
};
std::vector<PageMarker> PageMarkers(int pages, int current);
// The slots the markers of `pages` pages take.
int MarkerSlots(int pages);

// Left edge of the first marker in a strip `stripWidth` wide holding `slotCount` slots.
int MarkersLeft(int stripWidth, int slotCount);
int MarkerX(int markersLeft, int slot);
// Left edge of the add button: right of the markers, or the centre without any.
int AddButtonX(int markersLeft, int slotCount);

// The page a marker's text leads to, when it is one of `pages` other than
// `current`: a page number, or a step to the page before or after.
std::optional<int> PageToShowOfMarker(std::string_view markerText, int pages, int current);

// The display name of a program chosen by hand: every ".exe" removed, then
// the part after the last folder separator.
std::string ProgramDisplayName(std::string_view path);

// The stored icon list after a scan added `added`: `added` replaces a stored
// list that is invalid or empty, joins a valid one, and leaves it alone when empty.
std::vector<std::uint8_t> IconListAfterScan(std::span<const std::uint8_t> stored, std::span<const std::uint8_t> added);

// The all-users desktop folder of a Windows system, from the environment
// values "ALLUSERSPROFILE" and "HOMEDRIVE".
std::string AllUsersDesktopFolder(std::string_view allUsersProfile, std::string_view homeDrive);

}  // namespace lumeo
