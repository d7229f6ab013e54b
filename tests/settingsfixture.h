// Test fixture for the settings module: a fresh working directory, the built-in
// values restored before each test and the search variables unset.
#pragma once

#include "settings.h"
#include "testutil.h"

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
