// Settings of the translator: what pqrv links besides settings.h and the
// compile manager's built-in values (block-mqrv.cc), and its reader.
#pragma once

#include "settings.h"

extern const char* ov_real;    // the include section's first string

// Searches for the environment file as the manager does and reads it into
// the block with the manager's reader; found is envname, or null when there
// is none (the built-in values hold; nothing is said, the manager says it).
// False when memory ran out while reading.
bool loadenv(const char*& found);
