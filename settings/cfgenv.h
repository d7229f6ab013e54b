// Settings of the configuration editor: what pqrvcfg links besides
// settings.h, its reader and the writer of the environment file.
#pragma once

#include "settings.h"

extern const char* ov_rename;  // the include section's first string
extern char nullstring[];      // every empty string read

// The search, with its message on standard output.
void envopen();
// Reads the file envopen opened; false when memory ran out.
bool envread();
// Writes the block as envfnam in the current directory; 0 when written.
int envwrite();
// After a failed envwrite: the file's name and, when the system refused the
// write, ": " and its reason.
const char* envfailure();
void setmark(int letter);
void b_fputs(const char* s);
