// Tool settings of the compile manager, starting programs, the existence test,
// the run-time library and the link step with its option file.
#pragma once

#include <cstddef>

#include "textbuf.h"  // addstr and addname, with which the commands are built

// ---- Tool settings: fixed values of the program (only ed_name changes) ----
// A setting of none is a null pointer; the command builders leave it out.
extern const char* r47_name;    // translator
extern const char* binpath;     // directory put before the translator and error lister
extern const char* k47_name;    // error lister
extern const char* t_command;   // display command for the listing
extern const char* ed_name;     // editor, from PQRV_EDIT
extern const char* c_command;   // C compiler
extern const char* pre_c_opt;
extern const char* inc_c_opt;   // the system directory follows it directly
extern const char* post_c_opt;
extern const char* l_command;   // linker
extern const char* pre_l_opt;
extern const char* exe_l_opt;   // the executable's name follows it directly
extern const char* indir_opt;   // makes the linker read its arguments from a file
constexpr std::size_t loptlimit = 16;
extern const char loptname[loptlimit];  // link option file, in the current directory
extern const char* noofext;     // marker: a module with such a file has no object file
extern const char* post_l_opt;  // run-time library, behind the system directory
extern const char* r_command;   // prefix for running the built program

// ---- State of the run that these functions read ----
constexpr std::size_t fnbufflimit = 260;  // the source argument, NUL
extern char fnbuff[fnbufflimit];  // the last source argument
extern const char* filename;      // the source argument exactly as typed (fnbuff)
extern const char* r47_lib;       // run-time library, the link option file's last line

// ---- Working storage of fixed size ----
constexpr std::size_t exelimit = 260;    // exefnam's result; longer: refused (null)
constexpr std::size_t fnlimit = 256;     // one link information line with its extension
constexpr std::size_t reslimit = 256;    // the link command
constexpr std::size_t existlimit = 256;  // the path joined by exist
constexpr int maxwords = 9;              // words of one command, the program included
extern char exename[exelimit];
extern char fn[fnlimit];
extern char res[reslimit];

// Number of blank-separated words in a command text.
int cmdwords(const char* command);

// The system directory: PQRV_SYS when set, else the patch area's sysdir.
const char* systemdir();

// The executable's name in exename; null when it does not fit there.
char* exefnam();

// Splits command at blanks (altering it), starts the program named by the
// first word along PATH with the words as its arguments, and waits for it.
// Returns its exit status, -1 when it cannot be started (said on standard
// error with the system's reason) or the command has no word or more than
// maxwords words, 128 plus the signal number when a signal ended it; then
// sys_signal is that signal, else 0.
int msc_system(char* command);
extern int sys_signal;

// 1 when path joined with name can be opened for reading (and is no
// directory), else 0, also when the joined name does not fit existlimit.
int exist(const char* path, const char* name);

// Sets r47_lib: PQRV_LIB, or the system directory followed by post_l_opt.
// False when memory ran out.
bool libinit();

// Builds the link command in res up to the blank after the option file's
// name; false when it does not fit.
bool linkcommand();

// What became of the link step.
enum linkresult {
  linkready,     // the link option file is written, the link command is in res
  linkrefused,   // nothing to link with; a message said why where there was anything to say
  linknomemory,  // memory ran out
};

// Writes the link option file from the link information file and builds the
// link command in res.
linkresult linkstring();
