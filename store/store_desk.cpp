// The desk shortcuts of desktable.
#include "store/sql_statement.h"
#include "store/store.h"

namespace lumeo {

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
            Execute("ROLLBACK TRANSACTION ");
            return false;
        }
    }
    if (Execute("COMMIT TRANSACTION ")) return true;
    Execute("ROLLBACK TRANSACTION ");
    return false;
}

int Store::CountDeskShortcutsByTarget(std::string_view targetPath) {
    SqlStatement query(db_, "Select * From [desktable] Where [filename]=?");
    query.BindText(1, targetPath);
    return query.CountRows();
}

DeskShortcutLists Store::LoadDeskShortcuts() {
    constexpr int kIdColumn = 0;
    constexpr int kDesknameColumn = 1;
    constexpr int kFilenameColumn = 2;
    DeskShortcutLists lists;
    SqlStatement query(db_, "Select * From [desktable] Order By [id] ASC");
    while (query.NextRow()) {
        lists.ids.push_back(static_cast<std::int32_t>(query.Int64(kIdColumn)));
        lists.desknames.push_back(query.Text(kDesknameColumn));
        lists.filenames.push_back(query.Text(kFilenameColumn));
    }
    if (lists.desknames.empty()) lists = {{""}, {""}, {0}};
    return lists;
}

bool Store::RemoveDeskShortcut(std::int32_t id, std::string_view filename) {
    if (!Execute("BEGIN TRANSACTION ")) return false;
    SqlStatement remove(db_, "Delete From [desktable] Where [id]=?");
    remove.BindInt64(1, id);
    SqlStatement remember(db_, "Insert Into [deskremoved] ([filename]) Select ? Where Not Exists "
                               "(Select 1 From [deskremoved] Where [filename]=?)");
    remember.BindText(1, filename);
    remember.BindText(2, filename);
    if (remove.Run() && remember.Run() && Execute("COMMIT TRANSACTION ")) return true;
    Execute("ROLLBACK TRANSACTION ");
    return false;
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
