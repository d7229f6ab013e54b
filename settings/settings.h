// Settings block, patch area and environment file, carried by the compile
// manager and the configuration editor; each program links its own built-in values.
#pragma once

#include <cstddef>
#include <cstdio>

// ---- Patch area ---------------------------------------------------------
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

// ---- Settings block -----------------------------------------------------
// One byte each, 0 or 1; bytes read from a file are stored as they are.
extern unsigned char on_verbose, on_list, on_warning, on_merge, os_code, on_code,
    on_index, on_number, on_dump, on_terminal, on_rename, on_include, on_srcdir,
    on_remove, on_prototyp, on_reverse, os_verbose, on_sysrts, on_handling,
    on_fastfor;

// The flags in the order of the file's options section.
constexpr int noflags = 20;
extern unsigned char* const flaglist[noflags];

extern const char* ov_real;    // manager: first string of the include section
extern const char* ov_rename;  // editor: first string of the include section
extern const char* ov_include;
extern const char *srcfext, *codfext, *dclfext, *intfext, *lstfext, *dmpfext,
    *modfext, *objfext, *libfext, *exefext;
extern const char* findmod;
extern const char* runtime;
extern const char* sysenv;     // $PQRV_SYS as envopen found it, or null
extern int namelength;

// ---- Environment file ---------------------------------------------------
constexpr int envmark = 0x0A;      // opens every section
constexpr int maxstring = 254;     // longest storable string (length byte 255)

extern FILE* envfile;
extern char envname[];             // path of the file tried last
extern const std::size_t envnamesize;
extern const char invalidenv[];    // message of a file without the next mark

// Search of both programs: sets sysenv, tries the five places in order and
// opens the first file found as envfile. Returns the number of the place
// (1 current directory .. 5 system directory) or 0; then envname holds place 5.
// A place whose path does not fit envname is passed over.
int envsearch();

// Reader primitives shared by both programs.
int getnext();
int getflag(unsigned char* flag);

// Reads the sections of the open envfile into the block and closes it.
// first receives the include section's first string; derive sets modfext
// and dmpfext from the interface and listing extensions (manager only).
void envload(const char** first, bool derive);

// Program-specific pieces.
void envopen();
char* b_fgets();

// Manager.
char* setdefault();
char* r47_fgets(char* buf, int n, FILE* stream);
[[noreturn]] void memerr();
[[noreturn]] void finish(int code);

// Editor.
extern char nullstring[];
void envread();
int envwrite();
void setmark(int letter);
void b_fputs(const char* s);
