// Tool settings of the compile manager, starting programs, the existence test,
// the run-time library and the link step with its option file.
#pragma once

#include <cstddef>

#include "textbuf.h"  // addstr, with which names are built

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

// ---- Commands ----
// A command is built as the text that _t shows and, beside it, the places
// of its words as the program gets them. A name (a file, a directory, also
// one from the environment or the settings) is one word whatever it holds,
// blanks included; the texts of the tool settings, of PQRV_CC and PQRV_EDIT
// and of the _c options are split at blanks, since their users write
// several words there. Nothing past the limit is added, and fits tells.
constexpr std::size_t cmdlimit = 256;  // the longest text of a command, NUL
constexpr int maxwords = 9;            // words of one command, the program included
struct command {
  char text[cmdlimit] = "";
  std::size_t limit = cmdlimit;  // the text's room, NUL included (at most cmdlimit)
  std::size_t len = 0;
  int words = 0;                 // counted also past maxwords
  std::size_t from[maxwords] = {}, to[maxwords] = {};  // where each word is in text
  bool inword = false;           // the text ends inside a word
  bool fits = true;              // all that was added fitted
};
// Empties c for a command of at most limit - 1 characters.
void cmdclear(command& c, std::size_t limit = cmdlimit);
// Adds text (null: nothing), each blank in it ending a word.
bool cmdtext(command& c, const char* text);
// Adds word as it stands: a word of its own, or, right after text that ends
// inside a word ("-I", "@"), the rest of that word.
bool cmdword(command& c, const char* word);
// The same for a file name: one that begins a word and starts with '-' gets
// "./" before it, so that no program takes it for an option.
bool cmdname(command& c, const char* name);

// Number of blank-separated words in a text.
int cmdwords(const char* text);

// ---- Working storage of fixed size ----
constexpr std::size_t exelimit = 260;    // exefnam's result; longer: refused (null)
constexpr std::size_t fnlimit = 256;     // one link information line with its extension
constexpr std::size_t reslimit = 256;    // the link command
constexpr std::size_t existlimit = 256;  // the path joined by exist
extern char exename[exelimit];
extern char fn[fnlimit];
extern command res;

// The system directory: PQRV_SYS when set, else the patch area's sysdir.
const char* systemdir();

// The executable's name in exename; null when it does not fit there.
char* exefnam();

// Starts the program named by the command's first word along PATH with its
// words as the arguments, each one argument, and waits for it. Returns its
// exit status, -1 when it cannot be started (said on standard error with
// the system's reason) or the command has no word or more than maxwords
// words, 128 plus the signal number when a signal ended it; then sys_signal
// is that signal, else 0.
int msc_system(const command& cmd);
extern int sys_signal;

// 1 when path joined with name can be opened for reading (and is no
// directory), else 0, also when the joined name does not fit existlimit.
int exist(const char* path, const char* name);

// False, after saying so, when something bears the name path that is no
// regular file (a named pipe, a device, a directory): the C compiler or the
// linker would wait on it for ever, or fail. Every file handed to them is
// checked so.
bool handable(const char* path);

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
