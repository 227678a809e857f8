#pragma once
// The desk page's shortcuts as a list: every stored row in id order, each with
// its icon; the rows that are listed (those with a name and a target); and
// the page of ten that is shown. Rows that are not listed stay, because the
// stored icon list keeps a place for every row.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "desk/desk_rules.h"
#include "store/row_records.h"

namespace lumeo {

class DeskShortcutList {
  public:
    // Replaces the rows: every stored row, in id order.
    void SetRows(std::vector<DeskShortcut> rows);
    const std::vector<DeskShortcut>& rows() const { return rows_; }

    // The listed shortcuts, numbered from 0.
    int count() const { return static_cast<int>(listed_.size()); }
    const DeskShortcut& operator[](int shortcut) const { return rows_[listed_[static_cast<std::size_t>(shortcut)]]; }
    bool Lists(std::string_view target) const;
    void SetIcon(int shortcut, const StoredIcon& icon) {
        rows_[listed_[static_cast<std::size_t>(shortcut)]].icon = icon;
    }
    // The targets of the listed shortcuts without an icon, in order.
    std::vector<std::string> TargetsWithoutIcon() const;

    int pageCount() const { return DeskPageCount(count()); }
    // Page 1 to pageCount(), 0 while nothing is listed.
    int currentPage() const { return currentPage_; }
    // Makes `page` the page shown, brought into the pages there are.
    void ShowPage(int page);
    // The shortcuts (numbered from 1) of the page shown.
    ShortcutSpan Shown() const { return ShortcutsOfPage(currentPage_, count()); }
    // The shortcut (from 0) of item `item` (from 0) of the page shown; none
    // for an item past the last shortcut.
    std::optional<int> ShortcutOfItem(int item) const;

    // The rows of `found` (a scan's launchers, in order) whose targets are
    // neither listed, nor in `removed`, nor before in `found`.
    std::vector<DeskShortcut> NewRows(std::span<const DeskShortcut> found, std::span<const std::string> removed) const;

  private:
    std::vector<DeskShortcut> rows_;
    std::vector<std::size_t> listed_;  // places in rows_
    int currentPage_ = 0;
};

}  // namespace lumeo
