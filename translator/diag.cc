// Error messages and the listing file of the stand-in translator.
#include "diag.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <algorithm>
#include <cstdio>

const char errmark[] = "*** line ";

void Diag::add(Pos p, const std::string& msg)
{
  if (errs.size() + 1 == errlimit)
    errs.push_back({p, "too many errors; translation stopped"});
  else if (errs.size() < errlimit)
    errs.push_back({p, msg});
}

std::vector<std::string> splitlines(const std::string& text)
{
  std::vector<std::string> lines;
  std::size_t start = 0;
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

static std::string errline(const Err& e)
{
  char head[80];
  std::snprintf(head, sizeof head, "%s%d, column %d: ", errmark, e.pos.line, e.pos.col);
  return head + e.msg + "\n";
}

std::string listing(const std::string& srcname, const std::string& src,
                    std::vector<Err> errs, bool full)
{
  std::stable_sort(errs.begin(), errs.end(), [](const Err& a, const Err& b) {
    return a.pos.line < b.pos.line;
  });
  std::string out = "PASCAL-QRV stand-in translator, listing of " + srcname + "\n\n";
  std::vector<std::string> lines = splitlines(src);
  std::size_t e = 0;
  char num[32];
  for (std::size_t n = 1; n <= lines.size(); ++n) {
    bool haserr = e < errs.size() && errs[e].pos.line == static_cast<int>(n);
    if (full || haserr) {
      std::snprintf(num, sizeof num, "%5zu  ", n);
      out += num + lines[n - 1] + "\n";
    }
    while (e < errs.size() && errs[e].pos.line <= static_cast<int>(n))
      out += errline(errs[e++]);
  }
  while (e < errs.size())  // at the end of the file, after its last line
    out += errline(errs[e++]);
  if (errs.empty())
    out += "\nno errors\n";
  else if (errs.size() == 1)
    out += "\n1 error\n";
  else
    out += "\n" + std::to_string(errs.size()) + " errors\n";
  return out;
}

bool readall(const std::string& path, std::string& text)
{
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    return false;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return !in.bad();
}
