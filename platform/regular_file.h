#pragma once
// Reading a file that a user or a launcher named (a launcher, its icon, the
// holiday file, a background picture, the ini): only a regular file, and only
// up to a cap, so that a FIFO, a device or a huge file cannot block or swamp
// the program. The kind of file is checked on the opened descriptor, so a file
// swapped after a check by name is still caught. Plain POSIX, no Qt: the
// inspection tool uses it too.

#include <cstddef>
#include <string>
#include <string_view>

namespace lumeo {

enum class FileProblem { None, Missing, NotRegular, TooLarge, Unreadable };

// What to do with a file longer than the cap: refuse it, or keep its first
// `cap` bytes and say so.
enum class OverCap { Refuse, Cut };

struct FileBytes {
    FileProblem problem = FileProblem::None;
    std::string bytes;  // empty with a problem
    bool cut = false;   // OverCap::Cut only: the file went on past the cap
};

FileBytes ReadRegularFile(const std::string& path, std::size_t cap, OverCap overCap = OverCap::Refuse);

// The same checks without reading: None when `path` opens as a regular file of
// at most `cap` bytes.
FileProblem CheckRegularFile(const std::string& path, std::size_t cap);

// "no such file", "not a regular file", "too large", "unreadable"; empty for None.
std::string_view FileProblemText(FileProblem problem);

}  // namespace lumeo
