// Settings block and environment file: the search and the reader that every
// program carrying the settings shares. Each program links its own built-in
// values and the pieces of its reader listed at the end (see CMakeLists.txt).
#pragma once

#include <cstddef>
#include <cstdio>

#include "patcharea.h"

// ---- Settings block -----------------------------------------------------
// One byte each, 0 or 1; bytes read from a file are stored as they are.
extern unsigned char on_verbose, on_list, on_warning, on_merge, os_code, on_code,
    on_index, on_number, on_dump, on_terminal, on_rename, on_include, on_srcdir,
    on_remove, on_prototyp, on_reverse, os_verbose, on_sysrts, on_handling,
    on_fastfor;

// The flags in the order of the file's options section.
constexpr int noflags = 20;
extern unsigned char* const flaglist[noflags];

extern const char* ov_include;
extern const char *srcfext, *codfext, *dclfext, *intfext, *lstfext, *dmpfext,
    *modfext, *objfext, *libfext, *exefext;
extern const char* findmod;
extern const char* runtime;
extern const char* sysenv;     // $PQRV_SYS as envopen found it, or null
extern int namelength;

// A translator option of a command line, +x (on) or -x (off) with x one of
// v l w m c x n f d h t r s, applied to its flag; the tri-state v and c
// become specified. False, changing nothing, for any other argument.
bool cmdoption(const char* arg);

// ---- Environment file ---------------------------------------------------
constexpr int envmark = 0x0A;      // opens every section
constexpr int maxstring = 254;     // longest storable string (length byte 255)
constexpr int memstatus = -999;    // exit status of exhausted memory

extern FILE* envfile;
extern char envname[];             // path of the file tried last
extern const std::size_t envnamesize;
extern const char invalidenv[];    // message of a file without the next mark

// Search of every program: sets sysenv, tries the five places in order and
// opens the first file found as envfile. Returns the number of the place
// (1 current directory .. 5 system directory) or 0; then envname holds place 5.
// A place whose path does not fit envname is passed over.
int envsearch();

// Reader primitives.
int getnext();
int getflag(unsigned char* flag);
// Reads characters of stream into buf until n - 1 are stored or a line feed
// (kept) was read, and ends the text; false when the end of the file came first.
bool getchars(char* buf, int n, FILE* stream);
// One length-prefixed string, a new allocation (an empty one is the
// program's emptystring()); null when memory ran out.
char* b_fgets();

// Reads the sections of the open envfile into the block and closes it.
// first receives the include section's first string; derive sets modfext
// and dmpfext from the interface and listing extensions (manager only).
// False, after closing the file, when memory ran out; the settings read so
// far are kept.
bool envload(const char** first, bool derive);

// ---- Supplied by each program ---------------------------------------------
// Besides the block's values, the patch area, envname and invalidenv:
extern const bool keepcut;  // a string cut by the end of the file keeps what was read
char* emptystring();        // what an empty string reads as; null when memory ran out
