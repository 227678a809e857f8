#pragma once
// Tells a test when a connection of this process has begun to wait for
// another connection's lock: SQLite pauses between its tries through the
// default VFS's sleep, which this watch wraps while it lives. A test holding a
// lock can then release it once the writer waits, rather than after a guessed
// pause. Make the watch before the stores it watches and let it outlive them.

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace lumeo::test_support {

class BusyWaitWatch {
  public:
    BusyWaitWatch() : base_(sqlite3_vfs_find(nullptr)), vfs_(*base_) {
        vfs_.zName = "lumeo-busy-wait-watch";
        vfs_.xSleep = &Sleep;
        watch_ = this;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~BusyWaitWatch() {
        sqlite3_vfs_unregister(&vfs_);
        watch_ = nullptr;
    }
    BusyWaitWatch(const BusyWaitWatch&) = delete;
    BusyWaitWatch& operator=(const BusyWaitWatch&) = delete;

    // Blocks until a connection has paused for a lock since the watch was
    // made; false when none has within `timeout`.
    bool WaitForAWaiter(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return paused_.wait_for(lock, timeout, [this] { return pauses_ > 0; });
    }

    // The time the connections have asked to pause for in all, since the watch was made.
    std::chrono::microseconds Paused() {
        const std::lock_guard lock(mutex_);
        return paused_for_;
    }

  private:
    static int Sleep(sqlite3_vfs*, int microseconds) {
        BusyWaitWatch& self = *watch_;
        {
            const std::lock_guard lock(self.mutex_);
            ++self.pauses_;
            self.paused_for_ += std::chrono::microseconds(microseconds);
        }
        self.paused_.notify_all();
        return self.base_->xSleep(self.base_, microseconds);
    }

    static inline BusyWaitWatch* watch_ = nullptr;
    sqlite3_vfs* base_;
    sqlite3_vfs vfs_;
    std::mutex mutex_;
    std::condition_variable paused_;
    int pauses_ = 0;
    std::chrono::microseconds paused_for_{0};
};

}  // namespace lumeo::test_support
