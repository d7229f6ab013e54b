// The translator's options: what the settings and the command line decide
// about one translation.
#pragma once

#include <string>

struct Options {
  bool verbose = false;    // v: progress and a summary on the terminal
  bool list = false;       // l: the full listing (else only the lines with messages)
  bool warning = true;     // w: warnings
  bool merge = false;      // m: the source lines as comments in the C file
  bool code = true;        // c: write C (else only check)
  bool index = true;       // x: run-time checks of ranges, indexes, pointers, variants, overflow
  bool number = true;      // n: line marks in the C file and lines in run-time errors
  bool fastfor = false;    // f: plain C for loops where that is safe
  bool dump = false;       // d: the symbol table dump
  bool handling = false;   // h: signals reported as run-time errors
  bool terminal = false;   // t: messages on the terminal too
  bool rename = true;      // r: Pascal names that clash in C get a C name of their own
  bool srcdir = false;     // s: derived files beside the source
  bool include = false;    // i: include file in every C file
  std::string includefile;
  bool proto = false;      // full prototypes in the header
  bool reverse = true;     // link order: importers first
  int namelength = 8;      // C names unique within this many characters; 0 unlimited
  bool standard = false;   // standard mode: every extension is an error
  bool complete = false;   // the complete checks: every error of the language found (with those of x)
  std::string rtsheader = "pqrvrts.h";  // the run-time library's header, from its interface file
};
