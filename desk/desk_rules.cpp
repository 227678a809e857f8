#include "desk/desk_rules.h"

#include <algorithm>
#include <charconv>

#include "store/icon_list.h"

namespace lumeo {

int DeskPageCount(int shortcutCount) {
    return (shortcutCount + kShortcutsPerPage - 1) / kShortcutsPerPage;
}

ShortcutSpan ShortcutsOfPage(int page, int shortcutCount) {
    return {(page - 1) * kShortcutsPerPage + 1, std::min(page * kShortcutsPerPage, shortcutCount)};
}

int ShortcutOfItem(int page, int item) {
    return (page - 1) * kShortcutsPerPage + item + 1;
}

int MarkersLeft(int stripWidth, int pages) {
    return (stripWidth - pages * kMarkerSize - pages * kMarkerGap) / 2;
}

int MarkerX(int markersLeft, int page) {
    return markersLeft + (page - 1) * kMarkerStep;
}

int AddButtonX(int markersLeft, int pages) {
    return pages > 0 ? markersLeft + (pages + 1) * kMarkerSize + kMarkerGap : markersLeft;
}

std::optional<int> PageToShowOfMarker(std::string_view markerText, int pages, int current) {
    int page = 0;
    const char* end = markerText.data() + markerText.size();
    const auto [stop, error] = std::from_chars(markerText.data(), end, page);
    if (error != std::errc() || stop != end || page < 1 || page > pages || page == current) return std::nullopt;
    return page;
}

std::string ProgramDisplayName(std::string_view path) {
    constexpr std::string_view kExe = ".exe";
    std::string name(path);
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
