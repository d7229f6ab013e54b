// Reading a program file whole and replacing it safely: the new bytes go to a
// temporary file in the same directory, which is renamed over the old one.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// The one seam of the writer: every write of the temporary file goes through
// it (tests put a failing fake here). Same contract as write(2).
extern ssize_t (*progwrite)(int fd, const void* buf, size_t count);

// The whole regular file at path, or false and "what: system text" in error.
bool readprog(const std::string& path, std::vector<unsigned char>& image, std::string& error);

// Replaces the file at path (a symbolic link: the file it names) by image,
// with the old file's mode. On any failure the old file stays as it was, the
// temporary file is removed, and error says why.
bool writeprog(const std::string& path, const std::vector<unsigned char>& image,
               std::string& error);
