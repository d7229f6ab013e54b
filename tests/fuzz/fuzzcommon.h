// Shared pieces of the fuzz targets: a private working directory, silenced
// standard output, and the settings block compared and restored by value.
#pragma once

#include "settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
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

// The settings block by value.
struct blockvalue {
  unsigned char flags[noflags];
  std::string strings[12];
  int length;
  bool operator==(const blockvalue& o) const
  {
    if (length != o.length || std::memcmp(flags, o.flags, sizeof flags) != 0)
      return false;
    for (int i = 0; i < 12; ++i)
      if (strings[i] != o.strings[i])
        return false;
    return true;
  }
};

inline std::string strval(const char* s)
{
  return s == nullptr ? std::string() : std::string(s);
}

inline blockvalue blockof(const char* first)
{
  blockvalue b;
  for (int i = 0; i < noflags; ++i)
    b.flags[i] = *flaglist[i];
  const char* s[12] = {first,   ov_include, codfext, dclfext, intfext, srcfext,
                       lstfext, objfext,    libfext, exefext, findmod, runtime};
  for (int i = 0; i < 12; ++i)
    b.strings[i] = strval(s[i]);
  b.length = namelength;
  return b;
}

// Pointers of the built-in block, captured before the first input.
struct blockptrs {
  unsigned char flags[noflags];
  const char* s[13];
  int length;
};

inline blockptrs saveptrs(const char* first)
{
  blockptrs p;
  for (int i = 0; i < noflags; ++i)
    p.flags[i] = *flaglist[i];
  const char* s[13] = {first,   ov_include, codfext, dclfext, intfext, srcfext, lstfext,
                       objfext, libfext,    exefext, findmod, runtime, dmpfext};
  std::memcpy(p.s, s, sizeof s);
  p.length = namelength;
  return p;
}

inline void restoreptrs(const blockptrs& p, const char** first)
{
  for (int i = 0; i < noflags; ++i)
    *flaglist[i] = p.flags[i];
  *first = p.s[0];
  ov_include = p.s[1];
  codfext = p.s[2];
  dclfext = p.s[3];
  intfext = p.s[4];
  srcfext = p.s[5];
  lstfext = p.s[6];
  objfext = p.s[7];
  libfext = p.s[8];
  exefext = p.s[9];
  findmod = p.s[10];
  runtime = p.s[11];
  dmpfext = p.s[12];
  modfext = ".mod";
  namelength = p.length;
  sysenv = nullptr;
}

// The programs keep every string read for the whole run; a fuzzing process
// reads millions of files, so the target releases them after each input.
inline void freeread(const char* first, const char* shared)
{
  const char* s[12] = {first,   ov_include, codfext, dclfext, intfext, srcfext,
                       lstfext, objfext,    libfext, exefext, findmod, runtime};
  for (const char* p : s)
    if (p != shared)
      std::free(const_cast<char*>(p));
}
