// Diagnostics of one translation (errors and warnings, collected as values)
// and the listing that shows them under their source lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Position in the source: line and column, both counted from 1; a tab is one
// column. Line 0 means no position (a message about the whole unit).
struct Pos {
  int line = 0;
  int col = 0;
};

struct Err {
  Pos pos;
  std::string msg;
  bool warning = false;
};

// Most errors kept for one source; at the limit the translation stops with a
// last message that says so.
constexpr std::size_t errlimit = 100;

class Diag {
public:
  std::vector<Err> errs;  // errors and warnings in the order found
  bool standard = false;  // standard mode: every use of an extension is an error
  bool warnings = true;   // option w: warnings are kept
  std::size_t nerrors = 0;

  // An error at p. A second error at the same place is dropped: it is almost
  // always a consequence of the first.
  void error(Pos p, const std::string& msg);
  void warning(Pos p, const std::string& msg);
  // The use of an extension named what (e.g. "case range"): an error in the
  // standard mode, nothing otherwise.
  void extension(Pos p, const char* what);
  // A rule of the standard that older programs often break: an error in the
  // standard mode, a warning otherwise.
  void strict(Pos p, const std::string& msg);
  // An error after which nothing more is checked: a limit of the
  // translator was passed.
  void fatal(Pos p, const std::string& msg);
  bool full() const { return nerrors >= errlimit || stopped_; }
  bool ok() const { return nerrors == 0; }

private:
  Pos last_{-1, -1};
  bool stopped_ = false;
};

// The prefix that marks an error line in the listing; the error lister
// finds the messages by it. Warnings are marked by warnmark.
extern const char errmark[];
extern const char warnmark[];

// The listing of src: a title, then every line numbered (with full clear:
// only the lines that have messages), each message under its line, and the
// count of errors and warnings.
std::string listing(const std::string& srcname, const std::string& src,
                    std::vector<Err> errs, bool full);

// The lines of a text without their line ends ("\n", "\r\n").
std::vector<std::string> splitlines(const std::string& text);

// Reads the whole file into text; false when it cannot be read or is not a
// regular file (a directory or a named pipe of that name does not count).
bool readall(const std::string& path, std::string& text);
