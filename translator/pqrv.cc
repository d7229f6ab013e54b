// pqrv, the PASCAL-QRV translator: reads one source file and writes the C
// file, the header, the listing and, for a program, the link information
// file (for a module, its interface file).
#include "diag.h"
#include "intf.h"
#include "options.h"
#include "translate.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <chrono>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef PQRV_SYSDIR
#define PQRV_SYSDIR "/usr/pqrv/sys/"
#endif

namespace {

const char srcext[] = ".p";
const char intfext[] = ".mod";
const char objext[] = ".o";
const char linkinfo[] = "linkinfo.tmp";

const char usage[] =
  "PASCAL-QRV translator\n"
  "Syntax : pqrv [options] source[.p]\n"
  "  options +x or -x, x one of v l w m c x n f d h t r s, and +std:\n"
  "  +l / -l : full listing / listing of the lines with messages only\n"
  "  +x / -x : run-time checks on / off\n"
  "  +std    : standard mode: every use of an extension is an error\n";

struct Opt {
  char letter;
  bool Options::*flag;
};
const Opt opts[] = {
  {'v', &Options::verbose}, {'l', &Options::list}, {'w', &Options::warning}, {'m', &Options::merge},
  {'c', &Options::code}, {'x', &Options::index}, {'n', &Options::number}, {'f', &Options::fastfor},
  {'d', &Options::dump}, {'h', &Options::handling}, {'t', &Options::terminal}, {'r', &Options::rename},
  {'s', &Options::srcdir},
};

// Writes text as the file path: a new file renamed over the old one, so that
// a failed write leaves no half file.
bool writeall(const std::string& path, const std::string& text)
{
  std::string tmp = path + ".new";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  bool ok = fd >= 0;
  std::size_t done = 0;
  while (ok && done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      ok = false;
    else
      done += static_cast<std::size_t>(n);
  }
  if (fd >= 0 && ::close(fd) != 0)
    ok = false;
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0)
    ok = false;
  if (!ok) {
    std::printf("pqrv: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    std::remove(tmp.c_str());
  }
  return ok;
}

// The version of the run-time interface this translator writes C for.
constexpr int rtsversion = 1;

// Reads the run-time interface file: its version must be this translator's;
// it names the header that translated C files include. Without the file the
// built-in header name holds.
bool readrts(const std::string& path, Options& opt)
{
  std::string text;
  if (!readall(path, text))
    return true;
  int version = 0;
  for (const std::string& l : splitlines(text)) {
    char word[16], value[256];
    if (std::sscanf(l.c_str(), " %15s %255s", word, value) != 2)
      continue;
    if (std::strcmp(word, "version") == 0)
      version = std::atoi(value);
    else if (std::strcmp(word, "header") == 0)
      opt.rtsheader = value;
  }
  if (version != rtsversion) {
    std::printf("pqrv: the run-time library of %s is of version %d; this translator needs version %d\n", path.c_str(),
                version, rtsversion);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv)
{
  Options opt;
  std::string source;
  if (argc < 2) {
    std::fputs(usage, stdout);
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (a[0] == '+' || a[0] == '-') {
      bool on = a[0] == '+';
      if (std::strcmp(a + 1, "std") == 0) {
        opt.standard = on;
        continue;
      }
      const Opt* found = nullptr;
      for (const Opt& o : opts)
        if (a[1] == o.letter && a[2] == '\0')
          found = &o;
      if (found == nullptr) {
        std::printf("pqrv: unknown option %s\n", a);
        std::fputs(usage, stdout);
        return 2;
      }
      opt.*(found->flag) = on;
    } else if (!source.empty()) {
      std::printf("pqrv: more than one source file: %s and %s\n", source.c_str(), a);
      return 2;
    } else {
      source = a;
    }
  }
  if (source.empty()) {
    std::puts("pqrv: no source file named");
    std::fputs(usage, stdout);
    return 2;
  }
  std::size_t extlen = std::strlen(srcext);
  if (source.size() < extlen || source.compare(source.size() - extlen, extlen, srcext) != 0)
    source += srcext;
  std::size_t slash = source.rfind('/');
  std::string srcdir = slash == std::string::npos ? "" : source.substr(0, slash + 1);
  std::string stem = source.substr(srcdir.size(), source.size() - srcdir.size() - extlen);
  if (stem.empty()) {
    std::printf("pqrv: no file name in %s\n", source.c_str());
    return 2;
  }
  std::string text;
  if (!readall(source, text)) {
    std::printf("pqrv: cannot read the source file %s\n", source.c_str());
    return 2;
  }
  const char* sys = std::getenv("PQRV_SYS");
  std::string sysdir = sys != nullptr ? sys : PQRV_SYSDIR;
  std::vector<std::string> dirs = {""};
  if (!srcdir.empty())
    dirs.push_back(srcdir);
  dirs.push_back(sysdir);
  if (!readrts(sysdir + "r47rts.i", opt))
    return 2;
  auto started = std::chrono::steady_clock::now();
  if (opt.verbose)
    std::printf("pqrv: translating %s\n", source.c_str());

  std::string outdir = opt.srcdir ? srcdir : "";
  std::string cname = outdir + stem + ".c", hname = outdir + stem + ".h", lname = outdir + stem + ".lst";
  // a C file or link information file left from an earlier run must not
  // pass for the result of this one
  std::remove(cname.c_str());
  std::remove(linkinfo);

  IntfFinder finder = [&](const std::string& module, IntfSource& src, std::string& err) {
    return findintf(dirs, intfext, objext, module, src, err);
  };
  Translation t = translate(text, source, stem, opt, finder);
  std::string listingtext = t.listing;
  std::string dname = outdir + stem + ".dmp";
  if (opt.dump && dname == lname)
    listingtext += "\n" + t.dump;  // the dump file is the listing: it goes after the listing
  else if (opt.dump && !writeall(dname, t.dump))
    return 2;
  if (!writeall(lname, listingtext))
    return 2;
  if (opt.terminal) {
    std::vector<Err> errs = t.diag.errs;
    std::stable_sort(errs.begin(), errs.end(), [](const Err& a, const Err& b) {
      return a.pos.line != b.pos.line ? a.pos.line < b.pos.line : a.pos.col < b.pos.col;
    });
    for (const Err& e : errs)
      std::printf("%s:%d:%d: %s%s\n", source.c_str(), e.pos.line, e.pos.col, e.warning ? "warning: " : "", e.msg.c_str());
  }
  if (!t.diag.ok()) {
    std::printf("pqrv: %zu error%s in %s, see the listing %s\n", t.diag.nerrors, t.diag.nerrors == 1 ? "" : "s",
                source.c_str(), lname.c_str());
    return 1;
  }
  if (!opt.code)
    return 0;
  if (!writeall(hname, t.header))
    return 2;
  std::string mname = outdir + t.unitname + intfext;
  if (t.ismodule) {
    if (!writeall(mname, t.interface))
      return 2;
    std::remove(linkinfo);
  } else {
    // one name per line: a line end inside a name would name another file
    for (const std::string& o : t.linked)
      if (o.find_first_of("\n\r") != std::string::npos) {
        std::printf("pqrv: the object file %s has a line end in its name\n", o.c_str());
        return 2;
      }
    if (!writeall(linkinfo, t.linkinfo))
      return 2;
  }
  // the C file comes last, so that it exists only when everything else was written
  if (!writeall(cname, t.cfile)) {
    std::remove(linkinfo);
    return 2;
  }
  if (opt.verbose) {
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("pqrv: %s %s translated: %d unit%s, %d lines in %.2f s; %s, %s, %s\n", t.ismodule ? "module" : "program",
                t.unitname.c_str(), t.units, t.units == 1 ? "" : "s", t.lines, secs, cname.c_str(), hname.c_str(),
                t.ismodule ? mname.c_str() : linkinfo);
  }
  return 0;
}
