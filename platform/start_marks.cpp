#include "platform/start_marks.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace lumeo {

void StartMark(const char* what) {
    static const bool enabled = std::getenv("LUMEO_START_MARKS") != nullptr;
    if (!enabled) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "start mark %.3f %s\n", static_cast<double>(now.tv_sec) * 1e3 + now.tv_nsec / 1e6, what);
}

}  // namespace lumeo
