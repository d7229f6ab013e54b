// Allocation of the strings the programs keep for the whole run. Tests can
// make an allocation fail on purpose to reach the exhausted-memory ends.
#pragma once

#include <cstddef>

// Like malloc; null when memory is exhausted or the countdown below ran out.
void* stralloc(std::size_t size);

// -1: no failure on purpose. n >= 0: the call after n more calls fails,
// and every call after it.
extern long stralloc_failafter;
