// One translation as a function: a source text in, the diagnostics and the
// texts of every output file out. The program pqrv and the tests call it.
#pragma once

#include "check.h"
#include "diag.h"
#include "options.h"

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

// Translates src, the text of the file srcname (as run-time errors and the
// listing name it) whose stem is stem; interface files of imported modules
// come from finder.
// The symbol table of a checked unit as text: each name with its kind, type,
// scope and C name.
std::string symboldump(const std::string& srcname, const Symbols& syms, const Routine* unit);

Translation translate(const std::string& src, const std::string& srcname, const std::string& stem, const Options& opt,
                      const IntfFinder& finder);

// The heading of a source, read without translating it: whether the unit is a
// module, and the modules its import clauses name, in order. False when the
// heading holds errors (then the imports are those read before them).
bool scanimports(const std::string& src, bool& ismodule, std::vector<std::string>& imports);
