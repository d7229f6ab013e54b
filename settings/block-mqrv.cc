// Built-in settings of the compile manager where they differ from the editor's.
#include "mqrvenv.h"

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
const char invalidenv[] = "invalid environment file\n";
