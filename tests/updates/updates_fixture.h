#pragma once
// The update feature over a fresh database, with a stand-in desktop that
// records what it was asked to open, a visible anchor for the main window,
// the feature's two timers and a pinned pause before the news.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <memory>

#include "tests/support/feature_services.h"
#include "updates/update_messages.h"

namespace lumeo {

class UpdatesTest : public ::testing::Test {
  protected:
    static constexpr int kPinnedPause = 7;  // seconds

    void SetUp() override {
        anchor.setFixedSize(400, 288);
        base.mainWindow = &anchor;
    }
    void TearDown() override { messages.reset(); }

    // The feature, checking the feed under `updateBaseUrl` (empty: checking off).
    UpdateMessages& makeMessages(const QString& updateBaseUrl = {}, QString fileVersion = QStringLiteral("8.1.0")) {
        base.addresses.updateBaseUrl = updateBaseUrl;
        messages = std::make_unique<UpdateMessages>(base.services(), record, std::move(fileVersion), &anchor,
                                                    [] { return kPinnedPause; });
        upDatetime = messages->upDatetime();
        showinfoTime = messages->showinfoTime();
        return *messages;
    }

    std::unique_ptr<Store> openStore() const { return base.openStore(); }
    std::int64_t seenRows() const {
        return RawConnection(base.databaseFile()).Number("Select count(*) From myinfotable");
    }

    static void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    FeatureServices base{MakeDateTime(2014, 10, 8, 9, 30, 0)};
    UpdateRecord record;
    QStringList& opened = base.started;  // what the desktop was asked to start, one argument list each
    bool& connected = base.connected;
    QWidget anchor;
    QTimer* upDatetime = nullptr;  // the feature's own
    QTimer* showinfoTime = nullptr;
    std::unique_ptr<UpdateMessages> messages;
};

}  // namespace lumeo
