// Error messages of one translation and the listing that shows them under
// their source lines.
#pragma once

#include "lex.h"

#include <string>
#include <vector>

struct Err {
  Pos pos;
  std::string msg;
};

// Most messages kept for one source; the translation stops at the limit
// with a last message that says so.
constexpr std::size_t errlimit = 100;

struct Diag {
  std::vector<Err> errs;
  bool full() const { return errs.size() >= errlimit; }
  void add(Pos p, const std::string& msg);
};

// The prefix that marks an error line in the listing; the error lister
// finds the messages by it.
extern const char errmark[];

// The listing of src: a title, then every line numbered (with full clear:
// only the lines that have errors), each error under its line, and a count.
std::string listing(const std::string& srcname, const std::string& src,
                    std::vector<Err> errs, bool full);

// The lines of a text without their line ends ("\n", "\r\n").
std::vector<std::string> splitlines(const std::string& text);

// Reads the whole file into text; false when it cannot be read (a directory
// of that name opens on POSIX but holds no text).
bool readall(const std::string& path, std::string& text);
