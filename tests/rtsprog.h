// Black-box runs of the run-time library: one C program for a table of
// cases, built at test time with the build's C compiler against pqrvrts.h
// and the plain pqrvrt.a; its first arguments pick the options and the case.
#pragma once

#include "testutil.h"

#include <map>
#include <string>
#include <vector>

// One case: C statements run between pq_init(opts) and pq_done, their
// standard input and program arguments, and what the program must give.
struct RtsCase {
  const char* name;
  std::string body;
  std::string input;  // standard input ("" is an empty input)
  std::string out;    // standard output
  std::string err;    // standard error
  int status = 0;
  int opts = 0;
  std::vector<std::string> args = {};
  std::map<std::string, std::string> files = {};  // left in the working directory
  std::map<std::string, std::string> given = {};  // there before the run
};

// In RtsCase::files: a name that is there, but not a regular file to compare
// (a directory or FIFO the case made).
constexpr const char rtsspecial[] = "(special)";

// The C compiler's command line for source file src, made into exe:
// warnings are errors, so the header must compile cleanly too.
std::vector<std::string> rtscc(const std::string& src, const std::string& exe);
// The plain library archive and the folder of its header.
std::string rtsarchive();
std::string rtsinclude();

class RtsProg {
public:
  // prelude: C declarations before the cases (helpers they share).
  RtsProg(const std::string& prelude, const std::vector<RtsCase>& cases);
  bool built() const { return built_; }
  const std::string& exe() const { return exe_; }
  const std::string& diag() const { return diag_; }
  // Runs case name in spec.cwd (spec.argv holds the program's arguments).
  RunResult run(const std::string& name, int opts, RunSpec spec) const;
  // Runs c in a fresh directory and checks its output, error, status and
  // the files it leaves there.
  void check(const RtsCase& c) const;

private:
  TempDir dir_;
  std::string exe_;
  std::string diag_;
  bool built_ = false;
};
