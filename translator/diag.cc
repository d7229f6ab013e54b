// Diagnostics of the translator and the listing file.
#include "diag.h"

#include "openin.h"
#include "outtext.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <unistd.h>

const char errmark[] = "*** line ";
const char warnmark[] = "--- warning, line ";

void Diag::error(Pos p, const std::string& msg)
{
  if (full())
    return;
  if (p.line == last_.line && p.col == last_.col && p.line != 0)
    return;
  last_ = p;
  ++nerrors;
  // The error that reaches the limit gives up its own text for the closing notice, so with a limit
  // of 100 at most 99 ordinary errors are shown.
  if (full())
    errs.push_back({p, "too many errors; translation stopped", false});
  else
    errs.push_back({p, msg, false});
}

void Diag::fatal(Pos p, const std::string& msg)
{
  if (full())
    return;
  // Does not go through error, so the message is kept even at the position of the last error.
  // Setting stopped_ makes full() true at once, whatever the count.
  ++nerrors;
  errs.push_back({p, msg, false});
  stopped_ = true;
}

void Diag::warning(Pos p, const std::string& msg)
{
  // Warnings leave nerrors and last_ alone: ok() stays true, and an error at the same position is
  // still kept.
  if (warnings && !full())
    errs.push_back({p, msg, true});
}

void Diag::extension(Pos p, const char* what)
{
  if (standard)
    error(p, std::string(what) + ": an extension; not allowed in standard mode");
}

void Diag::strict(Pos p, const std::string& msg)
{
  if (standard)
    error(p, msg);
  else
    warning(p, msg);
}

std::vector<std::string> splitlines(const std::string& text)
{
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A final newline adds no empty line: "a\n" gives one line, "a\n\n" gives two.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// eqrv parses this exact form, so the mark, ", column " and ": " must stay in step with its
// reader. The message is passed through oneline because that reader works line by line.
static std::string errline(const Err& e)
{
  char head[80];
  std::snprintf(head, sizeof head, "%s%d, column %d: ", e.warning ? warnmark : errmark, e.pos.line, e.pos.col);
  return head + oneline(e.msg) + "\n";
}

static std::string count(std::size_t n, const char* what)
{
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

std::string listing(const std::string& srcname, const std::string& src,
                    std::vector<Err> errs, bool full)
{
  // The sort is stable and looks at the line only, so messages on one line keep the order in which
  // they were found. The single index e below relies on this order.
  std::stable_sort(errs.begin(), errs.end(), [](const Err& a, const Err& b) {
    return a.pos.line < b.pos.line;
  });
  std::string out = "PASCAL-QRV translator, listing of " + oneline(srcname) + "\n\n";
  std::vector<std::string> lines = splitlines(src);
  std::size_t e = 0, nerr = 0, nwarn = 0;
  for (const Err& x : errs)
    (x.warning ? nwarn : nerr) += 1;
  char num[32];
  // messages about the whole unit (line 0) come before its first line
  while (e < errs.size() && errs[e].pos.line <= 0)
    out += errline(errs[e++]);
  for (std::size_t n = 1; n <= lines.size(); ++n) {
    bool hasmsg = e < errs.size() && errs[e].pos.line == static_cast<int>(n);
    if (full || hasmsg) {
      std::snprintf(num, sizeof num, "%5zu  ", n);
      out += num + lines[n - 1] + "\n";
    }
    while (e < errs.size() && errs[e].pos.line <= static_cast<int>(n))
      out += errline(errs[e++]);
  }
  while (e < errs.size())  // at the end of the file, after its last line
    out += errline(errs[e++]);
  out += "\n";
  out += nerr == 0 ? "no errors" : count(nerr, "error");
  if (nwarn != 0)
    out += ", " + count(nwarn, "warning");
  out += "\n";
  return out;
}

bool readall(const std::string& path, std::string& text)
{
  int fd = openin(path.c_str());
  if (fd < 0)
    return false;
  text.clear();
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    // A read interrupted by a signal is simply tried again.
    if (n < 0 && errno == EINTR)
      continue;
    // On failure text may hold the part already read, so callers must go by the return value.
    if (n < 0) {
      ::close(fd);
      return false;
    }
    if (n == 0)
      break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}
