#pragma once
// A notes page in a top-level host over a fresh database, with the clock
// pinned. Each handler opens its own store through the services; `failFast`
// makes every write that meets another connection's lock fail at once.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <chrono>
#include <memory>
#include <optional>

#include "notes/notes_page.h"
#include "platform/animation_box.h"
#include "platform/clock.h"
#include "tests/support/feature_services.h"

namespace lumeo {

class NotesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        base.mainWindow = host.get();
        AppServices services = base.services();
        services.openStore = [this] { return openStore(); };
        auto* poster = new NotePoster(services, host.get());
        page = new NotesPage(services, tqTi, *poster, host.get());
        host->show();
    }
    void TearDown() override { qDeleteAll(page->poster().windows()); }

    std::unique_ptr<Store> openStore() const {
        std::unique_ptr<Store> store = base.openStore();
        if (failFast) store->SetBusyDeadline(std::chrono::steady_clock::now());
        return store;
    }

    std::unique_ptr<RawConnection> raw() const { return std::make_unique<RawConnection>(base.databaseFile()); }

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

    FeatureServices base{MakeDateTime(2014, 3, 5, 9, 4, 3)};
    FixedClock& clock = base.clock;
    AnimationObject tqTi;
    bool failFast = false;
    std::unique_ptr<QWidget> host;
    NotesPage* page = nullptr;
};

}  // namespace lumeo
