// Built-in settings of the configuration editor where they differ from the manager's.
#include "cfgenv.h"

// Must stay in writable initialised data: installations patch the program file.
// The separator is POSIX's, as in the system directory the paths are joined to.
__attribute__((used)) patcharea patch = {
    "patch-area:", {0x2F, 0, 0, 0}, '.', PQRV_SYSDIR, "/pqrv/", "r47.env",
    "patterns.bin", "linkinfo.tmp", "r47rts.i", {0, 0, 0},
};

const char* ov_rename = "";
const char* ov_include = "";
const char* objfext = ".obj";
const char* libfext = ".lib";

constexpr std::size_t envnamelimit = 256;
char envname[envnamelimit];
const std::size_t envnamesize = envnamelimit;
const char invalidenv[] = "invalid environment-file\n\n";
