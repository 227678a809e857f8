#include "desk/desk_shortcut_list.h"

#include <algorithm>
#include <set>

namespace lumeo {

// A row without a name or a target cannot be shown or opened: it is left out
// and the others are listed.
void DeskShortcutList::SetRows(std::vector<DeskShortcut> rows) {
    rows_ = std::move(rows);
    listed_.clear();
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (!rows_[row].deskname.empty() && !rows_[row].filename.empty()) listed_.push_back(row);
}

bool DeskShortcutList::Lists(std::string_view target) const {
    return std::ranges::any_of(listed_, [&](std::size_t row) { return rows_[row].filename == target; });
}

std::vector<std::string> DeskShortcutList::TargetsWithoutIcon() const {
    std::vector<std::string> targets;
    for (const std::size_t row : listed_)
        if (!rows_[row].icon) targets.push_back(rows_[row].filename);
    return targets;
}

void DeskShortcutList::ShowPage(int page) {
    const int pages = pageCount();
    currentPage_ = std::clamp(page, std::min(1, pages), pages);
}

std::optional<int> DeskShortcutList::ShortcutOfItem(int item) const {
    if (item < 0) return std::nullopt;
    const int shortcut = lumeo::ShortcutOfItem(currentPage_, item);
    if (shortcut < 1 || shortcut > count()) return std::nullopt;
    return shortcut - 1;
}

std::vector<DeskShortcut> DeskShortcutList::NewRows(std::span<const DeskShortcut> found,
                                                    std::span<const std::string> removed) const {
    std::set<std::string, std::less<>> known(removed.begin(), removed.end());
    for (const std::size_t row : listed_) known.insert(rows_[row].filename);
    std::vector<DeskShortcut> rows;
    for (const DeskShortcut& launcher : found) {
        if (launcher.filename.empty() || !known.insert(launcher.filename).second) continue;
        rows.push_back({0, launcher.deskname, launcher.filename, std::nullopt});
    }
    return rows;
}

}  // namespace lumeo
