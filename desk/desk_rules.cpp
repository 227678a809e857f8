/*
 * Holds the desk page's arithmetic without widgets: pages of ten shortcuts numbered from 1, the
 * layout of the marker strip in 24 px slots, the mapping from a marker's text back to a page, and
 * a few string and icon-list rules. The painter and the page both call these, so markers, buttons
 * and hover handling agree on the same numbers.
 */
#include "desk/desk_rules.h"

#include <algorithm>
#include <charconv>

#include "store/icon_list.h"

namespace lumeo {

int DeskPageCount(int shortcutCount) {
    // Ceiling division: 0 shortcuts give 0 pages, 10 give 1, 11 give 2.
    return (shortcutCount + kShortcutsPerPage - 1) / kShortcutsPerPage;
}

ShortcutSpan ShortcutsOfPage(int page, int shortcutCount) {
    // last is clamped to the count: page 3 of 25 shortcuts gives {21, 25}.
    return {(page - 1) * kShortcutsPerPage + 1, std::min(page * kShortcutsPerPage, shortcutCount)};
}

int ShortcutOfItem(int page, int item) {
    return (page - 1) * kShortcutsPerPage + item + 1;
}

std::vector<PageMarker> PageMarkers(int pages, int current) {
    std::vector<PageMarker> markers;
    if (pages <= kMostPageMarkers) {
        for (int page = 1; page <= pages; ++page) markers.push_back({std::to_string(page), page});
        return markers;
    }
    markers.push_back({std::string(kPreviousPageStep), 1});
    // Beyond 14 pages there are always three markers: "‹" in slot 1, "n/m" in slots 2 to 4, "›" in
    // slot 5.
    markers.push_back({std::to_string(current) + "/" + std::to_string(pages), 2});
    markers.push_back({std::string(kNextPageStep), 2 + kStepLabelSlots});
    return markers;
}

int MarkerSlots(int pages) {
    return pages <= kMostPageMarkers ? pages : 2 + kStepLabelSlots;
}

int MarkersLeft(int stripWidth, int slotCount) {
    // Centres the slots with one gap counted per slot: 5 slots in 390 px give (390 − 100 − 20) / 2
    // = 135.
    return (stripWidth - slotCount * kMarkerSize - slotCount * kMarkerGap) / 2;
}

int MarkerX(int markersLeft, int slot) {
    return markersLeft + (slot - 1) * kMarkerStep;
}

int AddButtonX(int markersLeft, int slotCount) {
    // Leaves one empty marker width after the markers: 5 slots from 135 give 135 + 6 × 20 + 4 =
    // 259.
    return slotCount > 0 ? markersLeft + (slotCount + 1) * kMarkerSize + kMarkerGap : markersLeft;
}

std::optional<int> PageToShowOfMarker(std::string_view markerText, int pages, int current) {
    if (markerText == kPreviousPageStep) return current > 1 ? std::optional(current - 1) : std::nullopt;
    if (markerText == kNextPageStep) return current < pages ? std::optional(current + 1) : std::nullopt;
    int page = 0;
    const char* end = markerText.data() + markerText.size();
    // from_chars must consume the whole text, so the "n/m" label and any other non-number give no
    // page.
    const auto [stop, error] = std::from_chars(markerText.data(), end, page);
    if (error != std::errc() || stop != end || page < 1 || page > pages || page == current) return std::nullopt;
    return page;
}

std::string ProgramDisplayName(std::string_view path) {
    constexpr std::string_view kExe = ".exe";
    std::string name(path);
    // Every ".exe" is removed, even inside a folder name, before the last '/' is looked for; only
    // '/' counts as a separator here.
    for (std::size_t at = name.find(kExe); at != std::string::npos; at = name.find(kExe, at))
        name.erase(at, kExe.size());
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::vector<std::uint8_t> IconListAfterScan(std::span<const std::uint8_t> stored, std::span<const std::uint8_t> added) {
    const auto storedIcons = DecodeIconList(stored);
    if (!storedIcons || storedIcons->empty()) return {added.begin(), added.end()};
    const auto addedIcons = DecodeIconList(added);
    if (addedIcons && !addedIcons->empty()) return MergeIconLists(stored, added);
    return {stored.begin(), stored.end()};
}

std::string AllUsersDesktopFolder(std::string_view allUsersProfile, std::string_view homeDrive) {
    if (allUsersProfile.find("ProgramData") != std::string_view::npos)
        return std::string(homeDrive) + "\\Users\\Public\\Desktop\\";
    return std::string(allUsersProfile) + "\\桌面\\";
}

}  // namespace lumeo
