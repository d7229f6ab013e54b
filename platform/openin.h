// Files opened by name for reading: everything the programs read by name
// (settings file, help file, source, link information, markers, labels,
// archives, program files) is opened through here, so that only a regular
// file counts as that file and no open ever waits.
#pragma once

#include <cstdio>

// Opens the regular file at path for reading; flags are added to the open
// (such as O_NOFOLLOW). The open itself cannot block, as one of a named pipe
// or a device could. Returns the descriptor, or -1 with errno set: EISDIR
// for a directory, notregular for anything else that is no regular file.
int openin(const char* path, int flags = 0);
constexpr int notregular = -1000;  // an errno no system call gives

// The same as a stream (binary and text reads are the same here); null when
// it does not open.
std::FILE* fopenin(const char* path);

// True when fopenin would open path.
bool readable(const char* path);

// True when something bears the name path but is no regular file that opens:
// a directory, a named pipe, a device.
bool notafile(const char* path);

// True when something bears the name path that is no regular file (a
// directory, a named pipe, a device); a link counts as what it leads to.
bool irregular(const char* path);

// The reason for an errno that openin left: the system's text, or "not a
// regular file".
const char* openerror(int err);
