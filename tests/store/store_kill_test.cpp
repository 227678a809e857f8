// A copy of the program killed with SIGKILL in the middle of a burst of
// reminder saves loses nothing it was told was saved, and leaves a sound file
// that the next start reads and writes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "store/store.h"
#include "tests/store/temp_run_directory.h"

namespace lumeo {
namespace {

enum class Op : int { kAdd, kEdit, kDelete };

struct Ack {
    Op op;
    int id;
};

Reminder Numbered(int id, const std::string& suffix = "") {
    Reminder reminder;
    reminder.id = id;
    reminder.title = "r" + std::to_string(id) + suffix;
    reminder.rule.month = 1 + id % 12;
    reminder.rule.day = 1 + id % 30;
    return reminder;
}

// The child: adds reminder i, edits i-1 and deletes every fourth, telling the
// parent after each write that was answered as saved.
[[noreturn]] void SaveForever(const TempRunDirectory& dir, int ackPipe) {
    Store store;
    if (!dir.OpenStore(store)) _exit(3);
    auto tell = [ackPipe](Op op, int id) {
        const Ack ack{op, id};
        if (write(ackPipe, &ack, sizeof ack) != sizeof ack) _exit(4);
    };
    for (int i = 1;; ++i) {
        if (!store.AddReminder(Numbered(i))) _exit(5);
        tell(Op::kAdd, i);
        if (i == 1) continue;
        if (!store.UpdateReminder(Numbered(i - 1, "+"))) _exit(6);
        tell(Op::kEdit, i - 1);
        if ((i - 1) % 4 == 0) {
            if (!store.DeleteReminder(i - 1)) _exit(7);
            tell(Op::kDelete, i - 1);
        }
    }
}

void Apply(std::map<int, std::string>& rows, const Ack& ack) {
    if (ack.op == Op::kAdd) rows[ack.id] = Numbered(ack.id).title;
    if (ack.op == Op::kEdit) rows[ack.id] = Numbered(ack.id, "+").title;
    if (ack.op == Op::kDelete) rows.erase(ack.id);
}

// The write SaveForever makes after `ack`.
Ack NextAfter(const Ack& ack) {
    switch (ack.op) {
        case Op::kAdd:
            return ack.id == 1 ? Ack{Op::kAdd, 2} : Ack{Op::kEdit, ack.id - 1};
        case Op::kEdit:
            return ack.id % 4 == 0 ? Ack{Op::kDelete, ack.id} : Ack{Op::kAdd, ack.id + 2};
        case Op::kDelete:
            return Ack{Op::kAdd, ack.id + 2};
    }
    return ack;
}

TEST(StoreKill, NothingAcknowledgedIsLostUnderSigkill) {
    TempRunDirectory dir;
    {
        Store store;
        ASSERT_TRUE(dir.OpenStore(store));
        store.CreateMissingTables();
    }
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ends[0]);
        SaveForever(dir, ends[1]);
    }
    close(ends[1]);

    std::vector<Ack> told;
    Ack ack{};
    while (told.size() < 300 && read(ends[0], &ack, sizeof ack) == sizeof ack) told.push_back(ack);
    ASSERT_EQ(told.size(), 300U) << "the saving child stopped early";
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (read(ends[0], &ack, sizeof ack) == sizeof ack) told.push_back(ack);  // told just before the kill
    close(ends[0]);

    // The next start: the file is sound, every acknowledged write is there.
    Store store;
    ASSERT_TRUE(dir.OpenStore(store));
    store.CreateMissingTables();
    std::map<int, std::string> kept;
    for (const StoredReminder& row : store.LoadReminders())
        kept[static_cast<int>(row.reminder.id)] = row.reminder.title;
    // Every write the child was told of is kept; the one under way at the kill
    // (the next in its fixed order) may have landed too.
    std::map<int, std::string> afterTold;
    for (const Ack& each : told) Apply(afterTold, each);
    std::map<int, std::string> afterNext = afterTold;
    Apply(afterNext, NextAfter(told.back()));
    EXPECT_TRUE(kept == afterTold || kept == afterNext)
        << "kept " << kept.size() << " rows, told of " << afterTold.size();
    RawConnection raw(dir.DatabaseFile());
    EXPECT_EQ(raw.Number("SELECT count(*) FROM pragma_integrity_check WHERE integrity_check='ok'"), 1);
    EXPECT_TRUE(store.AddReminder(Numbered(100000)));
}

}  // namespace
}  // namespace lumeo
