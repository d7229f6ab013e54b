// Pieces of the fuzz targets that need no settings block: a private working
// directory, silenced standard output, and writing the input to a file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <unistd.h>

// Enters a fresh temporary directory once per fuzzing process.
inline void fuzzworkdir()
{
  static bool done = false;
  if (done)
    return;
  done = true;
  char tmpl[] = "/tmp/pqrvfuzz.XXXXXX";
  if (mkdtemp(tmpl) == nullptr || chdir(tmpl) != 0)
    std::abort();
  for (const char* name : {"PQRV_SYS", "PQRV_USR", "HOME", "PQRV_LIB", "PQRV_EDIT"})
    unsetenv(name);
}

inline void fuzzquiet()
{
  static bool done = false;
  if (!done && std::freopen("/dev/null", "w", stdout) == nullptr)
    std::abort();
  done = true;
}

inline void putbytes(const char* path, const uint8_t* data, size_t size)
{
  FILE* f = std::fopen(path, "wb");
  if (f == nullptr)
    std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size)
    std::abort();
  std::fclose(f);
}
