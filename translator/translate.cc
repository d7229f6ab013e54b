// One translation: parser, checker and C generator over one source text.
#include "translate.h"

#include "cgen.h"
#include "intf.h"
#include "parse.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const char* kindname(const Sym& s)
{
  switch (s.kind) {
  case SymK::constant: return "constant";
  case SymK::type: return "type";
  case SymK::var:
    switch (s.store) {
    case Store::global:
    case Store::local: return "variable";
    case Store::value: return "value parameter";
    case Store::varparam: return "var parameter";
    case Store::confvalue: return "conformant value parameter";
    case Store::confvar: return "conformant var parameter";
    case Store::result: return "function result";
    }
    return "variable";
  case SymK::routine: return s.rt != nullptr && s.rt->isfunc ? "function" : "procedure";
  case SymK::stdroutine: return "required routine";
  case SymK::boundid: return "bound identifier";
  }
  return "?";
}

std::string scopename(const Routine* r)
{
  if (r == nullptr)
    return "";
  std::string s = r->name;
  for (const Routine* p = r->parent; p != nullptr; p = p->parent)
    s = p->name + "." + s;
  return s;
}

}  // namespace

std::string symboldump(const std::string& srcname, const Symbols& syms, const Routine* unit)
{
  std::string out = "PASCAL-QRV translator, symbol table of " + srcname + "\n\n";
  char line[512];
  std::snprintf(line, sizeof line, "%-24s %-20s %-26s %-28s %s\n", "scope", "name", "kind", "type", "C name");
  out += line;
  for (const Sym& s : syms.syms()) {
    // the unit's own names: declared in its block or in a routine of it
    const Routine* r = s.owner;
    while (r != nullptr && r != unit)
      r = r->parent;
    if (r != unit || s.name.empty() || s.withrec)
      continue;
    std::string type = s.kind == SymK::routine ? (s.rt != nullptr && s.rt->isfunc ? tname(s.rt->result) : "")
                                               : tname(s.type);
    if (s.kind == SymK::constant && s.type != nullptr) {
      if (isreal(s.type)) {
        char v[40];
        std::snprintf(v, sizeof v, " = %.17g", s.val.r);
        type += v;
      } else if (isordinal(s.type)) {
        type += " = " + valuetext(s.type, s.val.i);
      } else {
        type += " = '" + s.val.s + "'";
      }
    }
    std::string cname = s.kind == SymK::type ? (s.type != nullptr ? s.type->cname : "") : s.cname;
    if (s.kind == SymK::routine && s.rt != nullptr)
      cname = s.rt->cname;
    std::snprintf(line, sizeof line, "%-24s %-20s %-26s %-28s %s\n", scopename(s.owner).c_str(), s.name.c_str(),
                  kindname(s), type.c_str(), cname.c_str());
    out += line;
  }
  return out;
}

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
  t.units = 1 + static_cast<int>(checker.linked.size());
  for (const Module* m : checker.linked)
    t.interfaces.push_back(m->path);
  t.listing = listing(srcname, src, t.diag.errs, opt.list);
  if (!t.diag.ok() || !opt.code) {
    if (opt.dump)
      t.dump = symboldump(srcname, syms, checker.unitrt);
    return t;
  }
  if (t.ismodule)
    t.interface = intftext(checker, gen);
  gen.fingerprints(checker.linked, t.ismodule ? fingerprint(t.interface) : "");
  t.cfile = gen.cfile();
  t.clines = gen.clines();
  t.header = gen.header(checker.self->exports);
  if (!t.diag.ok()) {
    // the C names of the exports, made last, found none left within the length
    t.listing = listing(srcname, src, t.diag.errs, opt.list);
    t.cfile.clear();
    t.header.clear();
    t.interface.clear();
    return t;
  }
  if (opt.dump)
    t.dump = symboldump(srcname, syms, checker.unitrt);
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

bool scanimports(const std::string& src, bool& ismodule, std::vector<std::string>& imports)
{
  Diag d;
  Arena arena;
  Parser parser(src, d, arena);
  UnitHeading head = parser.heading();
  ismodule = head.ismodule;
  imports.clear();
  for (const Ident& id : head.imports)
    imports.push_back(id.name);
  return d.ok();
}
