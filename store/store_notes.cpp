// The sticky notes of bianqiantable.
#include <algorithm>
#include <string>
#include <utility>

#include "store/sql_statement.h"
#include "store/store.h"

namespace lumeo {

bool Store::AddNote(const Note& note) {
    SqlStatement insert(db_, "Insert Into [bianqiantable] ([bqtext],[bqtime],[bqstatus]) Values (?,?,0)");
    insert.BindText(1, note.bqtext);
    insert.BindInt64(2, note.bqtime);
    return RunInTransaction(insert);
}

bool Store::MarkNoteShown(const Note& note) {
    // Built from integers only, so nothing in it can change the statement.
    const std::string sql = "Update [bianqiantable] Set [bqstatus]=1,[bqstatime]=" + std::to_string(note.bqstatime) +
                            " Where [id]=" + std::to_string(note.id);
    SqlStatement update(db_, sql);
    return RunInTransaction(update);
}

Note Store::LatestUnshownNote() {
    std::vector<Note> latest = LatestUnshownNotes(1);
    return latest.empty() ? Note{} : std::move(latest.front());
}

std::vector<Note> Store::LatestUnshownNotes(int limit) {
    // Built from an integer only, so nothing in it can change the statement.
    SqlStatement query(db_, "Select * From [bianqiantable] Where [bqstatus]=0 Order By [id] DESC Limit " +
                                std::to_string(std::max(limit, 0)));
    std::vector<Note> notes;
    while (query.NextRow()) {
        Note note;
        note.id = static_cast<std::int32_t>(query.Int64(0));
        note.bqtext = query.Text(1);
        note.bqtime = query.Int64(2);
        note.bqstatus = static_cast<std::int16_t>(query.Int64(3));
        note.bqstatime = query.Int64(4);
        notes.push_back(std::move(note));
    }
    return notes;
}

bool Store::DeleteNote(std::int32_t id) {
    SqlStatement remove(db_, "delete From [bianqiantable] Where [id]=" + std::to_string(id));
    return RunInTransaction(remove);
}

int Store::CountUnshownNotes() {
    SqlStatement query(db_, "Select * From [bianqiantable] Where [bqstatus]=0");
    return query.CountRows();
}

}  // namespace lumeo
