// pqrv, the stand-in translator from PASCAL-QRV to C: reads one source file
// and writes the C file, the header, the listing and, for a program, the
// link information file (for a module, its interface file).
#include "cgen.h"
#include "diag.h"
#include "intf.h"
#include "pars.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#ifndef PQRV_SYSDIR
#define PQRV_SYSDIR "/usr/pqrv/sys/"
#endif

namespace {

const char srcext[] = ".p";
const char linkinfo[] = "linkinfo.tmp";

const char usage[] =
  "PASCAL-QRV stand-in translator (a subset of the language)\n"
  "Syntax : pqrv [options] source[.p]\n"
  "  options +x or -x, x one of v l w m c x n f d h t r s:\n"
  "  +l / -l : full listing (the default) / listing of the lines with errors only\n"
  "  +s      : write the outputs beside the source instead of in the current directory\n"
  "  +t      : show every error on the terminal as well\n"
  "  +v      : report what was written\n"
  "  the other letters are accepted and have no effect\n";

// The option letters and the setting each one sets (only a few have an effect).
const char optletters[] = "vlwmcxnfdhtrs";
bool on_list = true, on_srcdir = false, on_terminal = false, on_verbose = false;

struct Opt {
  char letter;
  bool* flag;
};
const Opt opts[] = {{'l', &on_list}, {'s', &on_srcdir}, {'t', &on_terminal}, {'v', &on_verbose}};


bool writeall(const std::string& path, const std::string& text)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (out)
    return true;
  std::printf("pqrv: cannot write %s\n", path.c_str());
  std::remove(path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv)
{
  std::string source;
  if (argc < 2) {
    std::fputs(usage, stdout);
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (a[0] == '+' || a[0] == '-') {
      if (std::strlen(a) != 2 || std::strchr(optletters, a[1]) == nullptr) {
        std::printf("pqrv: unknown option %s\n", a);
        std::fputs(usage, stdout);
        return 2;
      }
      for (const Opt& o : opts)
        if (o.letter == a[1])
          *o.flag = a[0] == '+';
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
  intfdirs = {""};
  if (!srcdir.empty())
    intfdirs.push_back(srcdir);
  intfdirs.push_back(sys != nullptr ? sys : PQRV_SYSDIR);

  std::string outdir = on_srcdir ? srcdir : "";
  std::string cname = outdir + stem + ".c", hname = outdir + stem + ".h", lname = outdir + stem + ".lst";
  // a C file or link information file left from an earlier run must not
  // pass for the result of this one
  std::remove(cname.c_str());
  std::remove(linkinfo);

  Unit u;
  Diag d;
  bool ok = parseunit(text, stem, u, d);
  if (!writeall(lname, listing(source, text, d.errs, on_list)))
    return 2;
  if (!ok) {
    if (on_terminal)
      for (const Err& e : d.errs)
        std::printf("%s:%d:%d: %s\n", source.c_str(), e.pos.line, e.pos.col, e.msg.c_str());
    std::printf("pqrv: %zu error%s in %s, see the listing %s\n", d.errs.size(),
                d.errs.size() == 1 ? "" : "s", source.c_str(), lname.c_str());
    return 1;
  }
  if (!writeall(hname, hfile(u)))
    return 2;
  std::string mname = outdir + u.name + intfext;
  if (u.ismodule) {
    if (!writeall(mname, intftext(u)))
      return 2;
  } else {
    std::string info = "PASCAL-QRV link information of program " + u.name + "\n";
    for (const ModInfo* m : u.linked) {
      // one name per line: a line end inside a name would name another file
      if (m->objpath.find_first_of("\n\r") != std::string::npos) {
        std::printf("pqrv: the object file of module %s has a line end in its name\n", m->name.c_str());
        return 2;
      }
      info += m->objpath + "\n";
    }
    if (!writeall(linkinfo, info))
      return 2;
  }
  // the C file comes last, so that it exists only when everything else was written
  if (!writeall(cname, cfile(u, source))) {
    std::remove(linkinfo);
    return 2;
  }
  if (on_verbose && u.ismodule)
    std::printf("pqrv: module %s translated: %s, %s, %s\n", u.name.c_str(), cname.c_str(),
                hname.c_str(), mname.c_str());
  else if (on_verbose)
    std::printf("pqrv: program %s translated: %s, %s, %s\n", u.name.c_str(), cname.c_str(),
                hname.c_str(), linkinfo);
  return 0;
}
