#pragma once
// The update feature over a fresh database, with a stand-in desktop that
// records what it was asked to open, a visible anchor for the main window,
// the feature's two timers and a pinned pause before the news.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <memory>

#include "tests/store/temp_run_directory.h"
#include "updates/update_messages.h"

namespace lumeo {

class UpdatesTest : public ::testing::Test {
  protected:
    static constexpr int kPinnedPause = 7;  // seconds

    void SetUp() override {
        Store store;
        ASSERT_TRUE(run_.OpenStore(store));
        store.CreateMissingTables();
        anchor.setFixedSize(400, 288);
    }
    void TearDown() override { messages.reset(); }

    // The feature, checking `feedUrl` (empty: checking off).
    UpdateMessages& makeMessages(const QUrl& feedUrl = {}, QString fileVersion = QStringLiteral("8.1.0")) {
        UpdateCheckJob checks{feedUrl, std::move(fileVersion), [this] { return connected; },
                              [this] { return openStore(); }};
        messages =
            std::make_unique<UpdateMessages>(record, std::move(checks), desktop, anchor, [] { return kPinnedPause; });
        upDatetime = messages->upDatetime();
        showinfoTime = messages->showinfoTime();
        return *messages;
    }

    std::unique_ptr<Store> openStore() const {
        auto store = std::make_unique<Store>();
        run_.OpenStore(*store);
        return store;
    }
    std::int64_t seenRows() const {
        return RawConnection(run_.DatabaseFile()).Number("Select count(*) From myinfotable");
    }

    static void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    UpdateRecord record;
    QStringList opened;  // what the desktop was asked to start, one argument list each
    Desktop desktop{[](const QString&) { return true; },
                    [this](const QString& program, const QStringList& arguments) {
                        opened << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
                        return true;
                    },
                    [] { return true; }};
    bool connected = true;
    QWidget anchor;
    QTimer* upDatetime = nullptr;  // the feature's, in the anchor
    QTimer* showinfoTime = nullptr;
    std::unique_ptr<UpdateMessages> messages;

  private:
    TempRunDirectory run_;
};

}  // namespace lumeo
