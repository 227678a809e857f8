#pragma once
// How desktable's rows and the icon list (the settings' deskpic) go together:
// the list holds one icon per row, in id order, so a row's icon is the one at
// its place.

#include <cstdint>
#include <span>
#include <vector>

#include "store/row_records.h"

namespace lumeo {

// Gives each of `rows` (every row, in id order) the icon at its place in
// `iconList`; a place past the list's end, a missing icon or a list that is
// not valid gives none.
void JoinDeskIcons(std::vector<DeskShortcut>& rows, std::span<const std::uint8_t> iconList);

// The icon list of `rows` (every row, in id order): one icon each, a row
// without one keeping its place with MissingIcon.
std::vector<std::uint8_t> DeskIconList(std::span<const DeskShortcut> rows);

}  // namespace lumeo
