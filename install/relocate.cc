// The installer's relocation of the installed files: patch areas, texts and
// settings files that name the system directory the package was built for.
#include "relocate.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "dos.h"
#include "patchfile.h"
#include "progfile.h"
#include "settings.h"  // the settings file's longest string

namespace {

const char cannotread[] = "Cannot read";
const char cannotrelocate[] = "Cannot relocate";
const char skipped[] = "Skipped";

void report(const char* what, const std::string& name, const char* why)
{
  std::fflush(stdout);
  std::fprintf(stderr, "%s - %s: %s\n", what, name.c_str(), why);
}

// Every occurrence of from in image replaced by to.
void replaceall(std::vector<unsigned char>& image, const std::string& from, const std::string& to)
{
  std::vector<unsigned char> out;
  out.reserve(image.size());
  std::size_t i = 0;
  while (i < image.size()) {
    if (image.size() - i >= from.size() &&
        std::equal(from.begin(), from.end(), image.begin() + static_cast<long>(i),
                   [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; })) {
      out.insert(out.end(), to.begin(), to.end());
      i += from.size();
    } else {
      out.push_back(image[i++]);
    }
  }
  image = std::move(out);
}

// Rewrites one file of the list for the installed system directory; false
// with the reason in error.
bool relocatefile(const std::string& kind, const std::string& host, const std::string& from,
                  const std::string& to, std::string& error)
{
  std::vector<unsigned char> image;
  if (!readprog(host, image, error))
    return false;
  if (kind == "program") {
    long area = findarea(image, error);
    if (area < 0 || !setfield(image, area, *findfield("sysdir"), to, error))
      return false;
  } else if (kind == "text") {
    replaceall(image, from, to);
  } else if (kind == "settings") {
    // The settings file's strings carry their length plus one in a byte before them.
    if (to.size() > static_cast<std::size_t>(maxstring)) {
      error = "the system directory is too long for the settings file";
      return false;
    }
    replaceall(image, std::string(1, static_cast<char>(from.size() + 1)) + from,
               std::string(1, static_cast<char>(to.size() + 1)) + to);
  } else {
    error = "no such kind of file: " + kind;
    return false;
  }
  return writeprog(host, image, error);
}

}  // namespace

bool relocate(const char* list)
{
  std::string listhost, here;
  if (dos_hostpath(list, listhost) != 0 || dos_hostpath("", here) != 0) {
    report(cannotread, list, dos_errtext());
    return false;
  }
  here += "/";
  std::vector<unsigned char> bytes;
  std::string error;
  if (!readprog(listhost, bytes, error)) {
    if (errno == ENOENT)
      return true;  // the package names no file to rewrite
    report(cannotread, list, error.c_str());
    return false;
  }
  std::string text(bytes.begin(), bytes.end()), builtfor;
  bool ok = true;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line[0] == '#')
      continue;
    if (builtfor.empty()) {
      builtfor = line;
      if (builtfor[0] != '/' || builtfor.back() != '/') {
        report(cannotrelocate, list, "its first line is no system directory");
        return false;
      }
      continue;
    }
    std::size_t blank = line.find(' ');
    std::string kind = line.substr(0, blank), name = blank == std::string::npos ? "" : line.substr(blank + 1);
    std::string dospath, host;
    if (!dosrelpath(name.c_str(), true, dospath) || dospath.empty()) {
      report(skipped, name, "it would lead outside the directory");
      ok = false;
    } else if (dos_hostpath(dospath.c_str(), host) != 0) {
      report(cannotrelocate, dospath, dos_errtext());
      ok = false;
    } else if (!relocatefile(kind, host, builtfor, here, error)) {
      report(cannotrelocate, dospath, error.c_str());
      ok = false;
    } else {
      std::printf("  Relocated: %s\n", dospath.c_str());
    }
  }
  return ok;
}
