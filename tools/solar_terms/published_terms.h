#pragma once
// Term moments that the program's calendar publishes as reference rows: the
// whole of 2014, the 2000 March equinox and the two ends of the table. The
// written table carries these exactly; every other entry is computed.

#include "tools/solar_terms/term_moment.h"

namespace lumeo {

struct PublishedTerm {
    int slot;
    CivilMoment moment;  // UTC+8
    int toleranceSeconds;  // how far the computed moment may lie from it
};

// The published moment of (year, slot), or nullptr when there is none.
const PublishedTerm* FindPublishedTerm(int year, int slot);

// Every published row, for the checks of the computed moments.
struct PublishedTermList {
    const PublishedTerm* begin;
    const PublishedTerm* end;
};
PublishedTermList PublishedTerms();

}  // namespace lumeo
