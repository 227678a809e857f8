#pragma once
// An exclusive, non-blocking lock on a file, held for as long as the object
// lives (or until Release). A second holder, in this or another process,
// fails while the first holds it.

#include <string>

namespace lumeo {

class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Opens `path` for reading and writing (creating it), takes the lock, then
    // truncates the file and grows it to `size` bytes. False when the file cannot
    // be opened, another holder has it, or this object already holds a lock.
    bool Acquire(const std::string& path, long size);
    void Release();
    bool IsHeld() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace lumeo
