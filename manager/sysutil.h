// Source name and the names derived from it: the source, C code, header, interface,
// listing, dump and object files, interface files of other modules, the run-time interface.
#pragma once

#include <cstddef>

// Storage of the names. The derived names are built in name, the directory part
// of the source in path; modfnam, dclfpath, objfnam and rtsfnam build in dummy.
constexpr std::size_t namelimit = 260;   // source name plus its longest extension, NUL
constexpr std::size_t pathlimit = 264;   // source directory with its separator, NUL
constexpr std::size_t dummylimit = 264;  // one result of modfnam etc., NUL

extern char path[pathlimit];
extern char* pathpos;  // the trailing separator in path, or its start when empty
extern char dummy[dummylimit];

// Splits the source name (null or empty: standard input, named "dummy").
// Returns false, and changes nothing, when the source name with the longest
// extension that may be put behind its stem would not fit name; every derived
// name of an accepted source fits, so none is ever cut.
bool fnaminit(const char* source);

// Derived names, each a pointer into the one shared buffer, valid until the next
// call of any of them; null before fnaminit has accepted a source.
char* prognam();  // the stem, no directory, no extension
char* srcfnam();  // directory, stem, srcfext
char* codfnam();  // C code; directory as on_srcdir says
char* intfnam();  // interface
char* dclfnam();  // header
char* lstfnam();  // listing
char* objmain();  // object file
char* dmpfnam();  // dump
char* dclinam();  // header, never with the directory
char* depfnam();  // dependency file (make's syntax), beside the C file

// The dependency file's extension, the one make and gcc use; no setting.
constexpr char depfext[] = ".d";

// The places where modfnam looks for an interface file, in its order: the
// current directory (an empty directory), the source directory, findmod,
// $PQRV_USR, $HOME with usrdir, $PQRV_SYS, sysdir. The directory of place
// (0 to modplaces - 1) in buf of size bytes; false, with buf empty, for a place
// that does not apply (a variable not set) or does not fit.
constexpr int modplaces = 7;
bool moddir(int place, char* buf, std::size_t size);

// Results in dummy, valid until the next call of one of these four.
// A result that would not fit dummy is the empty string, which names no file.
char* modfnam(const char* module);  // interface file of module, searched for
char* dclfpath(const char* ipath);  // header beside an interface path
char* objfnam(const char* ipath);   // object file beside an interface path
char* rtsfnam();                    // run-time interface file

// The first extension of the settings that holds the path separator, with
// which a derived name would lead to another directory; null when none does.
const char* extwithsep();

// Accessors.
char pathch();
const char* srcext();
const char* exeext();
const char* objext();
const char* libext();
int objelen();
const char* lnkfnam();
const char* errfnam();
