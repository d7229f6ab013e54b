// Helpers of the translator's unit tests: one translation of a source held
// in memory (with the interface files of the modules it imports held in
// memory too), its messages, and the build's C compiler run on the C.
#pragma once

#include "testutil.h"
#include "translate.h"

#include <map>
#include <string>
#include <vector>

// Interface files by module name; a module's object file is "<name>.o".
using Intfs = std::map<std::string, std::string>;

// Translates src as the file stem + ".p".
Translation tr(const std::string& src, const Options& opt = Options(), const Intfs& mods = {},
               const std::string& stem = "t");
// The same in the standard mode.
Translation trstd(const std::string& src);

// "L:C: message" of one message; warnings as "L:C: warning: message".
std::string msgtext(const Err& e);
// Every message in the order found.
std::vector<std::string> messages(const Translation& t);
// The error that comes first in the source (by line, then column), or ""
// when there is none.
std::string firsterror(const Translation& t);
// Number of errors, warnings left out.
std::size_t nerrors(const Translation& t);

// The build's C compiler on file c with every warning an error: -std=c11
// -Wall -Wextra -Wpedantic -Werror, the optimisation opt, the build's
// system directory for the header; then extra (e.g. "-c", "-o", file).
RunResult ccstrict(const std::string& c, const std::string& opt, const std::vector<std::string>& extra);
// Links objects (or C files) into exe with the build's run-time library.
RunResult cclink(const std::vector<std::string>& files, const std::string& exe);

// Writes t's C file (and header) into dir as stem.c (stem.h) and builds
// dir/stem with the run-time library; the compiler's messages on failure.
bool buildprogram(const Translation& t, const std::string& dir, const std::string& stem, std::string& diag);
