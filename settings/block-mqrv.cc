// Built-in settings of the compile manager and the translator where they
// differ from the editor's, and how their reader takes strings.
#include "settings.h"
#include "stralloc.h"

// Must stay in writable initialised data: installations patch the program file.
__attribute__((used)) patcharea patch = {
    "patch-area:", {0x2F, 0, 0, 0}, '.', PQRV_SYSDIR, "/pqrv/", "r47.env",
    "patterns.bin", "linkinfo.tmp", "r47rts.i", {0, 0, 0},
};

const char* ov_real = nullptr;
const char* ov_include = nullptr;
const char* objfext = ".o";
const char* libfext = ".a";

constexpr std::size_t envnamelimit = 260;
char envname[envnamelimit];
const std::size_t envnamesize = envnamelimit;

const bool keepcut = false;

// Every string read is an allocation of its own, the empty one included.
char* emptystring()
{
  char* s = static_cast<char*>(stralloc(1));
  if (s != nullptr)
    s[0] = '\0';
  return s;
}
