#pragma once
// Writing a whole file that a user named (an export): the bytes go to a new
// file beside the target, which is then renamed over it, so that a failed
// write leaves the old file as it was and no half file. Plain POSIX, no Qt,
// so that the cause of a failure is the system's own error number.

#include <string>
#include <string_view>

namespace lumeo {

struct FileReplaceResult {
    bool written = false;
    bool notRegular = false;  // the target exists and is no regular file: left alone
    int error = 0;            // the errno of the step that failed; 0 when written or not regular
};

// Replaces `path` with `bytes`. A target that exists must be a regular file (a
// link to one is followed): a FIFO, a device or a folder there is refused
// rather than replaced by a file. The new file gets the old one's permissions,
// or 0666 less the umask.
FileReplaceResult ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace lumeo
