// One translation as a function: a source text in, the diagnostics and the
// texts of every output file out. The program pqrv and the tests call it.
#pragma once

#include "check.h"
#include "diag.h"
#include "options.h"

#include <cstddef>
#include <string>
#include <vector>

struct Translation {
  Diag diag;                 // errors and warnings
  bool ismodule = false;
  std::string unitname;      // the program's or module's name
  std::string listing;       // the listing file
  std::string cfile;         // C file, header and interface file (a module)
  std::string header;        // or link information file (a program): empty
  std::string interface;     // after errors, and with option c off
  std::string linkinfo;
  std::vector<std::string> linked;  // object files of the modules, in link order
  std::vector<std::string> interfaces;  // the interface files read, as they were found
  std::string dump;          // the symbol table (option d)
  int units = 1;             // the unit and the modules it was translated against
  int lines = 0;             // source lines read
  int clines = 0;            // C lines written
};

// The symbol table of a checked unit as text: each name with its kind, type,
// scope and C name.
std::string symboldump(const std::string& srcname, const Symbols& syms, const Routine* unit);

// The stack the translation runs on, in bytes: a thread of its own with
// this much, whatever the caller's stack. The nesting limits of the parser
// (parse.h) keep every pass within it: with every limit reached at once a
// translation takes about 2.5 MiB in the release build and 13 MiB in the
// sanitizer build, whose frames are several times larger.
constexpr std::size_t translatorstack = std::size_t(64) << 20;

// Translates src, the text of the file srcname (as run-time errors and the
// listing name it) whose stem is stem; interface files of imported modules
// come from finder. Throws std::bad_alloc when memory runs out, also for the
// stack.
Translation translate(const std::string& src, const std::string& srcname, const std::string& stem, const Options& opt,
                      const IntfFinder& finder);

// The heading of a source, read without translating it: whether the unit is a
// module, and the modules its import clauses name, in order. False when the
// heading holds errors (then the imports are those read before them).
bool scanimports(const std::string& src, bool& ismodule, std::vector<std::string>& imports);
