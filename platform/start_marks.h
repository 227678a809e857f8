#pragma once
// Marks along the start, for finding where its time goes: with LUMEO_START_MARKS
// set in the environment each mark prints "start mark <ms> <what>" to standard
// error, <ms> being the wall clock in milliseconds since 1970, which a launcher
// reads as it starts the program (bench/start_marks.sh). Unset, a mark costs
// one test.

namespace lumeo {

void StartMark(const char* what);

}  // namespace lumeo
