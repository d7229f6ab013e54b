// Built-in settings that both programs share; block-*.cc hold the rest.
#include "settings.h"

unsigned char on_verbose = 1, on_list = 0, on_warning = 1, on_merge = 0,
              os_code = 0, on_code = 0, on_index = 1, on_number = 1, on_dump = 0,
              on_terminal = 0, on_rename = 1, on_include = 0, on_srcdir = 0,
              on_remove = 1, on_prototyp = 0, on_reverse = 1, os_verbose = 0,
              on_sysrts = 1, on_handling = 0, on_fastfor = 0;

const char* srcfext = ".p";
const char* codfext = ".c";
const char* dclfext = ".h";
const char* intfext = ".mod";
const char* lstfext = ".lst";
const char* dmpfext = ".dmp";
const char* modfext = ".mod";
const char* exefext = ".exe";
// Built-in paths are the patch area's field itself, so patching it moves them.
const char* findmod = patch.sysdir;
const char* runtime = patch.sysdir;
const char* sysenv = nullptr;
int namelength = 8;
