#pragma once
// Runs lumeo-cal (its path in LUMEO_CAL) for the tests that read its output.

#include <string>
#include <vector>

namespace lumeo::test {

struct ToolRun {
    int exitCode = -1;
    std::string out;
};

// Runs lumeo-cal with the arguments (no shell) on the zone's clock (TZ) and
// collects its standard output.
ToolRun RunTool(std::vector<std::string> arguments, const char* zone = "Asia/Shanghai");

std::vector<std::string> Lines(const std::string& text);

}  // namespace lumeo::test
