#include "store/desk_rows.h"

#include "store/icon_list.h"

namespace lumeo {

void JoinDeskIcons(std::vector<DeskShortcut>& rows, std::span<const std::uint8_t> iconList) {
    const std::vector<StoredIcon> icons = DecodeIconList(iconList).value_or(std::vector<StoredIcon>{});
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const bool found = row < icons.size() && !IsMissingIcon(icons[row]);
        rows[row].icon = found ? std::optional<StoredIcon>(icons[row]) : std::nullopt;
    }
}

std::vector<std::uint8_t> DeskIconList(std::span<const DeskShortcut> rows) {
    std::vector<StoredIcon> icons;
    icons.reserve(rows.size());
    for (const DeskShortcut& row : rows) icons.push_back(row.icon.value_or(MissingIcon()));
    return EncodeIconList(icons);
}

}  // namespace lumeo
