// Fuzz target: any bytes as a source file of the translator (a program or a
// module) and, after a separator line, as the interface file of module fz.
// Every translation must end; an accepted source must give C code, a header
// and (for a module) an interface file that reads back; a rejected one must
// have its errors in the listing.
#include "cgen.h"
#include "diag.h"
#include "fuzzdir.h"
#include "intf.h"
#include "pars.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

// fuzzdir.h and not fuzzcommon.h: the settings block that fuzzcommon.h
// brings has a variable of the same name as the translator's intfext.
namespace {

// The input is the source text, then optionally this line and the text of
// fz.mod (found in the current directory when the source imports fz).
const char modsep[] = "\n%%\n";

// Interface files around the fuzzed ones: a real module, imports through the
// system directory, a cycle and two damaged files.
struct Fixed {
  const char* path;
  const char* text;
};
const Fixed fixed[] = {
  {"numbers.mod",
   "{ Interface of module numbers, written by the PASCAL-QRV stand-in translator }\n"
   "module numbers;\nfunction gcd(a: integer; b: integer): integer;\n"
   "function isprime(n: integer): boolean;\nfunction factorial(n: integer): integer;\n"
   "procedure swap(var a: integer; var b: integer);\nend.\n"},
  {"here.mod", "module here;\nimport deep;\nprocedure h(s: string; var c: char);\nend.\n"},
  {"sys/deep.mod", "module deep;\nfunction d(x: real): real;\nfunction flag: boolean;\nend.\n"},
  {"src/besides.mod", "module besides;\nimport numbers, deep;\nprocedure b;\nend.\n"},
  {"loopa.mod", "module loopa;\nimport loopb;\nprocedure a;\nend.\n"},
  {"loopb.mod", "module loopb;\nimport loopa;\nprocedure b;\nend.\n"},
  {"broken.mod", "module broken;\nprocedure p(x: );\nend.\n"},
  {"stranger.mod", "module other;\nend.\n"},
};

void putfile(const char* path, const std::string& text)
{
  putbytes(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Once per fuzzing process: a fresh working directory holding the fixed
// interface files, and standard output silenced.
void setup()
{
  static bool done = false;
  if (done)
    return;
  done = true;
  fuzzworkdir();
  fuzzquiet();
  if (mkdir("sys", 0777) != 0 || mkdir("src", 0777) != 0)
    std::abort();
  for (const Fixed& f : fixed)
    putfile(f.path, f.text);
  intfdirs = {"", "src/", "sys/"};
}

// The file name the source is given: a module must be in the file of its
// name, so a source that starts like a module is named after it.
std::string stemof(const std::string& src)
{
  Lexer lx(src);
  Token t, name;
  LexError err;
  if (lx.next(t, err) && t.kind == Tk::kmodule && lx.next(name, err) && name.kind == Tk::ident)
    return name.text;
  return "fz";
}

std::size_t count(const std::string& text, const std::string& what)
{
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

bool endswith(const std::string& s, const std::string& end)
{
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

void checklisting(const std::string& srcname, const std::string& src, const Diag& d, bool full)
{
  std::string lst = listing(srcname, src, d.errs, full);
  if (count(lst, errmark) < d.errs.size())
    std::abort();  // an error missing from the listing
  std::string tail = d.errs.empty()       ? "\nno errors\n"
                     : d.errs.size() == 1 ? "\n1 error\n"
                                          : "\n" + std::to_string(d.errs.size()) + " errors\n";
  if (!endswith(lst, tail))
    std::abort();
}

// The modules to link: each one once, every one imported by name among them,
// and every module after each module in the list that imports it.
void checklinked(const Unit& u)
{
  auto at = [&](const std::string& name) {
    for (std::size_t i = 0; i < u.linked.size(); ++i)
      if (u.linked[i]->name == name)
        return i;
    std::abort();  // a module needed but not linked
  };
  for (std::size_t i = 0; i < u.linked.size(); ++i) {
    if (at(u.linked[i]->name) != i)
      std::abort();  // linked twice
    for (const std::string& dep : u.linked[i]->imports)
      if (at(dep) <= i)
        std::abort();
  }
  for (const ModInfo* m : u.direct)
    at(m->name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  setup();
  std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t sep = input.find(modsep);
  std::string src = input.substr(0, sep);
  if (sep == std::string::npos) {
    std::remove("fz.mod");
  } else {
    std::string mod = input.substr(sep + std::strlen(modsep));
    putfile("fz.mod", mod);
    // the interface reader on its own, as an import would use it
    ModInfo m;
    Err e;
    if (!parseintf(mod, m, e) && e.msg.empty())
      std::abort();
  }

  std::string stem = stemof(src);
  std::string srcname = stem + ".p";
  intfreset();
  Unit u;
  Diag d;
  bool ok = parseunit(src, stem, u, d);
  checklisting(srcname, src, d, true);
  checklisting(srcname, src, d, false);
  if (!ok) {
    if (d.errs.empty())
      std::abort();
    for (const Err& e : d.errs)
      if (e.msg.empty())
        std::abort();
    return 0;
  }
  if (!d.errs.empty() || cfile(u, srcname).empty() || hfile(u).empty())
    std::abort();
  checklinked(u);
  if (u.ismodule) {
    // what a module writes as its interface must read back as that module
    std::string text = intftext(u);
    ModInfo back;
    Err e;
    if (!parseintf(text, back, e) || back.name != u.name || back.routines.size() != u.routines.size() ||
        back.imports.size() != u.direct.size())
      std::abort();
  }
  return 0;
}
