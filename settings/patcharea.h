// Patch area: the built-in directories and file names that an installation
// may change in the program file itself. Each program links its own (block-*.cc);
// the patch tool reads and writes the same layout in program files.
#pragma once

#include <cstddef>

// A byte-packed block in the program's initialised data. An installation may
// change the fields after the marker in the program file itself, so the
// programs read them at run time and never copy them at build time.
struct patcharea {
  char comment[12];            // marker "patch-area:" and a NUL
  unsigned char pathchar[4];   // path separator, 32-bit little-endian
  char point;                  // character that starts an extension
  char sysdir[64];             // system directory, ends with the separator
  char usrdir[64];             // appended to $HOME
  char envfnam[16];            // name of the environment file
  char patterns[16];           // patterns file (read by neither program)
  char linkinfo[16];           // link information file
  char rtifnam[16];            // run-time interface file
  unsigned char padding[3];
};
static_assert(sizeof(patcharea) == 212, "patch area must stay 212 bytes");
static_assert(offsetof(patcharea, pathchar) == 12, "patch area layout");
static_assert(offsetof(patcharea, point) == 16, "patch area layout");
static_assert(offsetof(patcharea, sysdir) == 17, "patch area layout");
static_assert(offsetof(patcharea, usrdir) == 81, "patch area layout");
static_assert(offsetof(patcharea, envfnam) == 145, "patch area layout");
static_assert(offsetof(patcharea, patterns) == 161, "patch area layout");
static_assert(offsetof(patcharea, linkinfo) == 177, "patch area layout");
static_assert(offsetof(patcharea, rtifnam) == 193, "patch area layout");

extern patcharea patch;

// The separator as a character (its 32-bit field read little-endian).
inline char pathchar()
{
  return static_cast<char>(patch.pathchar[0] | patch.pathchar[1] << 8 |
                           patch.pathchar[2] << 16 | patch.pathchar[3] << 24);
}
