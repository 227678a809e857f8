#pragma once
// A notes page in a top-level host over a fresh database, with the clock
// pinned. Each handler opens its own store through `openStore`; `busyDeadline`
// set to now makes every write that meets another connection's lock fail at once.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <chrono>
#include <memory>
#include <optional>

#include "notes/notes_page.h"
#include "platform/animation_box.h"
#include "platform/clock.h"
#include "tests/store/temp_run_directory.h"

namespace lumeo {

class NotesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Store store;
        ASSERT_TRUE(run_.OpenStore(store));
        store.CreateMissingTables();
        host = std::make_unique<QWidget>();
        auto* poster = new NotePoster([this] { return openStore(); }, clock, *host);
        page = new NotesPage(
            tqTi, [this] { return openStore(); }, clock, *poster, host.get());
        host->show();
    }
    void TearDown() override { qDeleteAll(page->poster().windows()); }

    std::unique_ptr<Store> openStore() const {
        auto store = std::make_unique<Store>();
        run_.OpenStore(*store);
        if (failFast) store->SetBusyDeadline(std::chrono::steady_clock::now());
        return store;
    }

    std::unique_ptr<RawConnection> raw() const { return std::make_unique<RawConnection>(run_.DatabaseFile()); }

    std::int64_t rowCount() const { return raw()->Number("Select count(*) From bianqiantable"); }

    bool addWaitingNote(const std::string& text) const {
        Note note;
        note.bqtext = text;
        return openStore()->AddNote(note);
    }

    // The text of the status object `handle` of bjtsBox, empty when there is none.
    QString statusText(int handle) const {
        const AnimationObject* object = page->bjtsBox()->object(handle);
        return object != nullptr ? object->text : QString();
    }
    int lastStatus() const { return page->bjtsBox()->handles().isEmpty() ? 0 : page->bjtsBox()->handles().last(); }

    static void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    FixedClock clock{MakeDateTime(2014, 3, 5, 9, 4, 3)};
    AnimationObject tqTi;
    bool failFast = false;
    std::unique_ptr<QWidget> host;
    NotesPage* page = nullptr;

  private:
    TempRunDirectory run_;
};

}  // namespace lumeo
