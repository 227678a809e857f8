// The desk shortcuts of desktable, with their icons from the settings' icon
// list, and the targets removed from it in deskremoved.
#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "store/desk_rows.h"
#include "store/icon_list.h"
#include "store/sql_statement.h"
#include "store/store.h"

namespace lumeo {
namespace {

// The icon list of the first settings row; a list longer than kIconListLimit
// reads as none, without its bytes being loaded.
const std::string kIconListSql = "Select Case When length([deskpic])<=" + std::to_string(kIconListLimit) +
                                 " Then [deskpic] End From [systable] Order By _ROWID_ Limit 1";

std::string ErrorOf(sqlite3* db) {
    return db == nullptr ? "no database" : sqlite3_errmsg(db);
}

}  // namespace

bool Store::AddDeskShortcut(const DeskShortcut& shortcut) {
    SqlStatement insert(db_, "Insert Into [desktable] ([deskname],[filename]) Values (?,?)");
    insert.BindText(1, shortcut.deskname);
    insert.BindText(2, shortcut.filename);
    return RunInTransaction(insert);
}

bool Store::AddDeskShortcuts(std::span<const DeskShortcut> shortcuts) {
    if (!Execute("BEGIN TRANSACTION ")) return false;
    for (const DeskShortcut& shortcut : shortcuts) {
        SqlStatement insert(db_, "Insert Into [desktable] ([deskname],[filename]) Values (?,?)");
        insert.BindText(1, shortcut.deskname);
        insert.BindText(2, shortcut.filename);
        if (!insert.Run()) {
            NoteFailure();
            RollBack();
            return false;
        }
    }
    if (Execute("COMMIT TRANSACTION ")) return true;
    RollBack();
    return false;
}

int Store::CountDeskShortcutsByTarget(std::string_view targetPath) {
    SqlStatement query(db_, "Select [id] From [desktable] Where [filename]=?");
    query.BindText(1, targetPath);
    return query.CountRows();
}

std::vector<DeskShortcut> Store::LoadDeskShortcuts() {
    SqlStatement query(db_, "Select [id],[deskname],[filename] From [desktable] Order By [id] ASC");
    enum Column { kId, kDeskname, kFilename };  // as the query names them
    std::vector<DeskShortcut> rows;
    rows.reserve(static_cast<std::size_t>(query.CountRows()));  // each row holds room for its icon: no regrowth
    while (query.NextRow())
        rows.push_back({static_cast<std::int32_t>(query.Int64(kId)), query.Text(kDeskname), query.Text(kFilename)});
    SqlStatement icons(db_, kIconListSql);
    JoinDeskIcons(rows, icons.NextRow() ? icons.Blob(0) : std::vector<std::uint8_t>{});
    return rows;
}

DeskRemoval Store::RemoveDeskShortcut(std::int32_t id, std::string_view filename) {
    if (!Execute("BEGIN TRANSACTION ")) return {"the transaction did not begin: " + ErrorOf(db_)};
    std::vector<DeskShortcut> rows = LoadDeskShortcuts();
    const auto gone = std::ranges::find(rows, id, &DeskShortcut::id);
    std::string failure;
    if (gone == rows.end()) {
        failure = "row " + std::to_string(id) + " was not found: " + ErrorOf(db_);
    } else {
        rows.erase(gone);
        SqlStatement remove(db_, "Delete From [desktable] Where [id]=?");
        remove.BindInt64(1, id);
        SqlStatement remember(db_,
                              "Insert Into [deskremoved] ([filename]) Select ? Where Not Exists "
                              "(Select 1 From [deskremoved] Where [filename]=?)");
        remember.BindText(1, filename);
        remember.BindText(2, filename);
        if (!SaveDeskIcons(DeskIconList(rows)))
            failure = "the icon list was not saved: " + ErrorOf(db_);
        else if (!remove.Run())
            failure = "row " + std::to_string(id) + " was not deleted: " + ErrorOf(db_);
        else if (!remember.Run())
            failure = "the target was not remembered as removed: " + ErrorOf(db_);
        else if (!Execute("COMMIT TRANSACTION "))
            failure = "the transaction was not committed: " + ErrorOf(db_);
        else
            return {};
    }
    // Some failures end the transaction themselves; one still open is rolled back here.
    if (sqlite3_get_autocommit(db_) == 0 && !Execute("ROLLBACK TRANSACTION "))
        failure += "; the rollback failed too: " + ErrorOf(db_);
    return {failure};
}

std::vector<std::string> Store::LoadRemovedDeskTargets() {
    SqlStatement query(db_, "Select [filename] From [deskremoved] Order By [id] ASC");
    std::vector<std::string> targets;
    while (query.NextRow()) targets.push_back(query.Text(0));
    return targets;
}

bool Store::ForgetRemovedDeskTarget(std::string_view filename) {
    SqlStatement forget(db_, "Delete From [deskremoved] Where [filename]=?");
    forget.BindText(1, filename);
    return RunInTransaction(forget);
}

}  // namespace lumeo
