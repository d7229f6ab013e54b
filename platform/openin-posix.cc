// Opening files by name for reading on POSIX.
#include "openin.h"

std::FILE* fopenin(const char* path)
{
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr)
    return nullptr;
  // A directory opens, but its first read fails.
  int first = std::getc(f);
  if (first == EOF && std::ferror(f)) {
    std::fclose(f);
    return nullptr;
  }
  std::ungetc(first, f);
  return f;
}

bool readable(const char* path)
{
  std::FILE* f = fopenin(path);
  if (f == nullptr)
    return false;
  std::fclose(f);
  return true;
}
