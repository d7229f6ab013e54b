// Test fixture for the settings module: a fresh working directory, the built-in
// values restored before each test, the search variables unset, and the patch
// area's system directory the test's own (an empty directory), so that no
// file installed on the machine takes part.
#pragma once

#include "settings.h"
#include "testutil.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// The include section's first string of the program under test (each test file defines it).
extern const char** const firstslot;

// "0A 6F 01" -> the three bytes.
inline std::string hexbytes(const std::string& text)
{
  std::string bytes;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    bytes.push_back(static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return bytes;
}

// Length-prefixed string as the file stores it.
inline std::string lp(const std::string& s)
{
  return std::string(1, static_cast<char>(s.size() + 1)) + s;
}

// The system directory the program was built with, as its patch area held it
// before the first test pointed it at the test's own (see SettingsTest).
inline const std::string& configuredsysdir()
{
  static const std::string configured = patch.sysdir;
  return configured;
}

// The file the editor writes with its built-in values, byte for byte, for the
// system directory in the patch area (119 bytes with /usr/pqrv/sys/).
inline std::string editorfile()
{
  const std::string sys = patch.sysdir;
  return hexbytes("0A 6F 01 00 01 00 00 00 01 01 00 00 01 00 00 01 00 01 00 01 00 00"
                  " 0A 69 01 01 01 01"
                  " 0A 65 03 2E 63 03 2E 68 05 2E 6D 6F 64 03 2E 70 05 2E 6C 73 74"
                  " 05 2E 6F 62 6A 05 2E 6C 69 62 05 2E 65 78 65 01 01"
                  " 0A 70") +
         lp(sys) + lp(sys) +
         hexbytes("01 01 0A 6E 08 0A 63 01 01 0A 75 0A 76 0A 77 0A 78 0A 79 0A 7A");
}

struct BlockSnapshot {
  unsigned char flags[noflags];
  const char* first;
  const char *include, *src, *cod, *dcl, *intf, *lst, *dmp, *mod, *obj, *lib, *exe,
      *find, *run, *sys;
  int length;
};

inline BlockSnapshot takeblock()
{
  BlockSnapshot b = BlockSnapshot{{}, *firstslot, ov_include, srcfext, codfext, dclfext, intfext,
                    lstfext, dmpfext, modfext, objfext, libfext, exefext, findmod,
                    runtime, sysenv, namelength};
  for (int i = 0; i < noflags; ++i)
    b.flags[i] = *flaglist[i];
  return b;
}

inline const BlockSnapshot& builtinblock()
{
  static const BlockSnapshot builtin = takeblock();
  return builtin;
}

inline void restoreblock()
{
  const BlockSnapshot& b = builtinblock();
  for (int i = 0; i < noflags; ++i)
    *flaglist[i] = b.flags[i];
  *firstslot = b.first;
  ov_include = b.include;
  srcfext = b.src;
  codfext = b.cod;
  dclfext = b.dcl;
  intfext = b.intf;
  lstfext = b.lst;
  dmpfext = b.dmp;
  modfext = b.mod;
  objfext = b.obj;
  libfext = b.lib;
  exefext = b.exe;
  findmod = b.find;
  runtime = b.run;
  sysenv = b.sys;
  namelength = b.length;
}

// Opens a file as the environment file, as a successful search leaves it.
inline void openenv(const std::string& path)
{
  envfile = std::fopen(path.c_str(), "rb");
  ASSERT_NE(envfile, nullptr) << path;
}

class SettingsTest : public InTempDir {
protected:
  void SetUp() override
  {
    configuredsysdir();
    std::snprintf(patch.sysdir, sizeof patch.sysdir, "%s", ownsysdir().c_str());
    builtinblock();
    InTempDir::SetUp();
    restoreblock();
    for (const char* name : {"PQRV_SYS", "PQRV_USR", "HOME"})
      unsetenv(name);
  }
  void TearDown() override
  {
    if (envfile != nullptr)
      std::fclose(envfile);
    envfile = nullptr;
    restoreblock();
    InTempDir::TearDown();
  }
};
