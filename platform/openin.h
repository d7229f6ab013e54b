// Files opened by name for reading: what the programs read by name (settings
// file, help file, source, link information, markers) is opened through here,
// so that only a file that can be read counts as that file.
#pragma once

#include <cstdio>

// The file at path, opened for reading (binary and text reads are the same
// here); null when it does not open or cannot be read, such as a directory,
// which POSIX lets open for reading.
std::FILE* fopenin(const char* path);

// True when fopenin would open path.
bool readable(const char* path);
