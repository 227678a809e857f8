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

bool Store::DeleteDeskShortcut(std::int32_t id) {
    SqlStatement remove(db_, "Delete From [desktable] Where [id]=?");
    remove.BindInt64(1, id);
    return RunInTransaction(remove);
}

}  // namespace lumeo
