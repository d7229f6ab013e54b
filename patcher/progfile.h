// Reading a program file whole and replacing it safely: the new bytes go to a
// temporary file in the same directory, which is renamed over the old one.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// The whole regular file at path, or false and "what: system text" in error.
bool readprog(const std::string& path, std::vector<unsigned char>& image, std::string& error);

// Replaces the file at path (a symbolic link: the file it names) by image,
// with the old file's mode, through the platform's replacement (whose write
// seam tests use). On any failure the old file stays as it was, the
// temporary file is removed, and error says why.
bool writeprog(const std::string& path, const std::vector<unsigned char>& image,
               std::string& error);
