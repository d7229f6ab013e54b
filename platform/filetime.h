// The last change of files by name: whether a program wrote a file, and
// which of two files changed later.
#pragma once

// What a name stood for at one moment.
struct filetime {
  bool regular = false;  // a regular file bears the name; else the rest is 0
  unsigned long long dev = 0, ino = 0;
  long long size = 0;
  long long sec = 0, nsec = 0;  // the time of its last change
};

// The regular file at path as it is now (a link counts as the file it names).
filetime timeof(const char* path);

// Both name the same regular file, and it has not been written in between.
bool unchanged(const filetime& before, const filetime& after);

// a is a regular file changed later than b, or b is none.
bool newer(const filetime& a, const filetime& b);
