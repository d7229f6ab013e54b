// One translation: parser, checker and C generator over one source text.
#include "translate.h"

#include "cgen.h"
#include "intf.h"
#include "parse.h"

#include <algorithm>

Translation translate(const std::string& src, const std::string& srcname, const std::string& stem, const Options& opt,
                      const IntfFinder& finder)
{
  Translation t;
  t.diag.standard = opt.standard;
  t.diag.warnings = opt.warning;
  Types types;
  Symbols syms;
  Arena arena;
  Cgen gen(opt, srcname, src, types);
  gen.diag = &t.diag;
  Checker checker(t.diag, types, syms, opt, finder, &gen);
  Parser parser(src, t.diag, arena);
  checker.unit(parser, arena, stem);
  t.ismodule = checker.head.ismodule;
  t.unitname = checker.head.name.name;
  t.lines = static_cast<int>(std::count(src.begin(), src.end(), '\n'));
  t.listing = listing(srcname, src, t.diag.errs, opt.list);
  if (!t.diag.ok() || !opt.code)
    return t;
  if (t.ismodule)
    t.interface = intftext(checker, gen);
  gen.fingerprints(checker.linked, t.ismodule ? fingerprint(t.interface) : "");
  t.cfile = gen.cfile();
  t.clines = gen.clines();
  t.header = gen.header(checker.self->exports);
  if (t.ismodule)
    return t;
  std::vector<Module*> order = checker.linked;
  if (!opt.reverse)
    std::reverse(order.begin(), order.end());
  t.linkinfo = "PASCAL-QRV link information of program " + t.unitname + "\n";
  for (const Module* m : order) {
    t.linked.push_back(m->objpath);
    t.linkinfo += m->objpath + "\n";
  }
  return t;
}
