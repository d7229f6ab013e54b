// The corpus of Pascal test programs under tests/pascal: finding its cases,
// building a program through mqrv or Free Pascal, running what was built.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "testutil.h"

// What a case of the corpus checks, from the folder it lies in.
enum class CaseKind {
  Run,       // builds, runs, prints NAME.out, status 0
  RunError,  // rterr/, and complete/ or errors/ with NAME.err: prints NAME.out, then NAME.err on standard error, status 1
  Deviant,   // deviant/: refused; the first error at NAME.lc
  Standard,  // standard/: NAME.out by default; with NAME.lc refused in standard mode
  Module     // module/DIR: the units of DIR/build in order, the program last
};

struct CorpusCase {
  std::string group;  // the folder under tests/pascal
  std::string name;   // the program's stem, or the module test's folder
  CaseKind kind;
  std::string dir;    // folder that holds the case's files
  std::vector<std::string> units;  // module tests: stems in translation order
  std::vector<std::string> options;  // given to the translator: complete/ and errors/ are built with the complete checks
  bool bydefault = false;  // errors/: also built without options, and the same result expected
  std::string stem() const { return units.empty() ? name : units.back(); }
  std::string file(const std::string& ext) const { return dir + "/" + stem() + ext; }
  std::string id() const { return group + "/" + name; }  // as in fpc-differences.txt
};

// gtest shows a case by its id.
inline void PrintTo(const CorpusCase& c, std::ostream* os) { *os << c.id(); }

// The translator option of the complete checks.
extern const std::string completeoption;

std::string corpusdir();                 // tests/pascal
std::vector<CorpusCase> corpuscases();   // every case, sorted by id
// gtest name of a case: its id with every character other than a letter or digit as '_'.
std::string casename(const CorpusCase& c);
// fpc-differences.txt: id -> reason.
std::map<std::string, std::string> fpcdifferences();

// A program built in a directory of its own.
struct Built {
  bool ok = false;
  RunResult log;       // what the build printed, its status
  std::string exe;     // the executable, when ok
  bool peer = false;   // built by Free Pascal: runbuilt runs it alone on the machine
};

// mqrv from the build tree (its programs first on PATH, the build tree's
// system directory, no settings file) on each unit in turn, in dir; opts go
// to the translator.
Built buildmqrv(const CorpusCase& c, const TempDir& dir, const std::vector<std::string>& opts = {});
// fpc -Miso -O2 (and extra options) on the program, with the changes of
// NAME.fpc made, in dir.
Built buildfpc(const CorpusCase& c, const TempDir& dir, const std::vector<std::string>& extra = {});
bool havefpc();
// Runs the built program in dir with the case's NAME.args and NAME.in.
// A program Free Pascal built runs while it holds a lock in /tmp: its
// second and later unnamed files go to /tmp whatever TMPDIR says, named by
// a random sequence seeded with the time in seconds, so two such programs
// started in the same second, in any worktree, would share those files.
RunResult runbuilt(const CorpusCase& c, const TempDir& dir, const Built& b);

// The place of the first error: "L:C", or "L" when the column is open.
struct Place {
  int line = 0;
  int column = 0;  // 0: any
};
bool parseplace(const std::string& text, Place& p);
// The first "*** line L, column C: ..." of a listing; false when none.
bool firstlistingerror(const std::string& listing, Place& p, std::string& message);
