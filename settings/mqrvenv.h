// Settings of the compile manager: what mqrv links besides settings.h, its
// reader and its report of exhausted memory.
#pragma once

#include "settings.h"

extern const char* ov_real;    // the include section's first string

// The search; prints nothing.
void envopen();
// Searches for the environment file and reads it into the block; found is
// envname, or null (after the not-found message) when there is none. False
// when memory ran out while reading (memerr's message is the caller's).
bool setdefault(const char*& found);
// The manager's line reader (see getchars); at the end of the file the text
// read is dropped and the result is null.
char* r47_fgets(char* buf, int n, FILE* stream);
// Writes the message of exhausted memory to standard error and standard
// output; returns the exit status that goes with it.
int memerr();
