// Shared pieces of the fuzz targets: those of fuzzdir.h, and the settings
// block compared and restored by value.
#pragma once

#include "fuzzdir.h"
#include "settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The string settings after the include section's first string, which each
// program keeps in a variable of its own and is passed to the helpers below.
constexpr int nostrings = 11;
inline const char** const strsettings[nostrings] = {
    &ov_include, &codfext, &dclfext, &intfext, &srcfext, &lstfext,
    &objfext,    &libfext, &exefext, &findmod, &runtime};

// The settings block by value.
struct blockvalue {
  unsigned char flags[noflags];
  std::string strings[1 + nostrings];  // the first string, then strsettings
  int length;
  bool operator==(const blockvalue& o) const
  {
    if (length != o.length || std::memcmp(flags, o.flags, sizeof flags) != 0)
      return false;
    for (int i = 0; i < 1 + nostrings; ++i)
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
  b.strings[0] = strval(first);
  for (int i = 0; i < nostrings; ++i)
    b.strings[1 + i] = strval(*strsettings[i]);
  b.length = namelength;
  return b;
}

// Pointers of the built-in block, captured before the first input.
struct blockptrs {
  unsigned char flags[noflags];
  const char* first;
  const char* s[nostrings];
  const char* dmp;
  int length;
};

inline blockptrs saveptrs(const char* first)
{
  blockptrs p;
  for (int i = 0; i < noflags; ++i)
    p.flags[i] = *flaglist[i];
  p.first = first;
  for (int i = 0; i < nostrings; ++i)
    p.s[i] = *strsettings[i];
  p.dmp = dmpfext;
  p.length = namelength;
  return p;
}

inline void restoreptrs(const blockptrs& p, const char** first)
{
  for (int i = 0; i < noflags; ++i)
    *flaglist[i] = p.flags[i];
  *first = p.first;
  for (int i = 0; i < nostrings; ++i)
    *strsettings[i] = p.s[i];
  dmpfext = p.dmp;
  modfext = ".mod";
  namelength = p.length;
  sysenv = nullptr;
}

// The programs keep every string read for the whole run; a fuzzing process
// reads millions of files, so the target releases them after each input.
inline void freeread(const char* first, const char* shared)
{
  if (first != shared)
    std::free(const_cast<char*>(first));
  for (const char** setting : strsettings)
    if (*setting != shared)
      std::free(const_cast<char*>(*setting));
}
