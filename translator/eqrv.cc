// eqrv, the error lister: shows each error of a listing written by pqrv
// with its source line and a caret under the column.
#include "diag.h"
#include "pqrvenv.h"
#include "sysutil.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Reads a positive number at p, moving p past it; false when there is none
// or it does not fit.
bool number(const char*& p, long& v)
{
  if (*p < '0' || *p > '9')
    return false;
  errno = 0;
  char* end = nullptr;
  v = std::strtol(p, &end, 10);
  if (errno != 0 || v < 1 || v > 1000000000)
    return false;
  p = end;
  return true;
}

// One error line of the listing: "*** line L, column C: message".
bool errline(const std::string& l, long& line, long& col, std::string& msg)
{
  std::size_t marklen = std::strlen(errmark);
  if (l.compare(0, marklen, errmark) != 0)
    return false;
  const char* p = l.c_str() + marklen;
  if (!number(p, line) || std::strncmp(p, ", column ", 9) != 0)
    return false;
  p += 9;
  if (!number(p, col) || std::strncmp(p, ": ", 2) != 0)
    return false;
  msg = p + 2;
  return true;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::puts("Error lister of the PASCAL-QRV translator\nSyntax : eqrv source listing");
    return 2;
  }
  // The source is named as mqrv and pqrv take it, with or without the source
  // extension of the settings they read.
  const char* envfound = nullptr;
  if (!loadenv(envfound)) {
    std::puts("eqrv: insufficient memory");
    return 2;
  }
  std::string source = fnaminit(argv[1]) ? srcfnam() : argv[1];
  std::string src, lst;
  if (!readall(argv[2], lst)) {
    std::printf("eqrv: cannot read the listing %s\n", argv[2]);
    return 2;
  }
  bool havesrc = readall(source, src);
  std::vector<std::string> lines = splitlines(src);
  int count = 0;
  for (const std::string& l : splitlines(lst)) {
    long line = 0, col = 0;
    std::string msg;
    if (!errline(l, line, col, msg))
      continue;
    ++count;
    std::printf("%s:%ld:%ld: %s\n", source.c_str(), line, col, msg.c_str());
    if (!havesrc || line > static_cast<long>(lines.size()))
      continue;
    const std::string& text = lines[static_cast<std::size_t>(line - 1)];
    std::string caret;
    // tabs are copied so that the caret stands under the column on any tab setting
    for (long k = 0; k + 1 < col && k <= static_cast<long>(text.size()); ++k)
      caret += k < static_cast<long>(text.size()) && text[static_cast<std::size_t>(k)] == '\t' ? '\t' : ' ';
    std::printf("%s\n%s^\n", text.c_str(), caret.c_str());
  }
  if (count == 0)
    std::printf("eqrv: no errors in %s\n", argv[2]);
  else if (!havesrc)
    std::printf("eqrv: source file %s not found; its lines are not shown\n", source.c_str());
  return 0;
}
