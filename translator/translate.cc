// One translation: the parser, the checker and the C generator, one piece of
// the source text after the other.
#include "translate.h"

#include "cgen.h"
#include "intf.h"
#include "outtext.h"
#include "parse.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <new>

#include <pthread.h>

namespace {

// Turns one source text into a Translation. The checker drives the parser and is handed the
// generator as well, so one call to its unit method covers the whole unit, and later steps read
// their results from the checker and the generator. The listing is made in every case, while C
// code, header, interface and link information need an error-free unit and the code option. The
// symbol dump is built from the symbol table and works on both paths.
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
  // Outer names go in front: a routine inner in outer in program p gives "p.outer.inner".
  for (const Routine* p = r->parent; p != nullptr; p = p->parent)
    s = p->name + "." + s;
  return s;
}

}  // namespace

std::string symboldump(const std::string& srcname, const Symbols& syms, const Routine* unit)
{
  std::string out = "PASCAL-QRV translator, symbol table of " + oneline(srcname) + "\n\n";
  // columns of these widths, each followed by a blank; a longer text
  // pushes the rest of its line to the right
  auto line = [&out](const std::string& scope, const std::string& name, const char* kind, const std::string& type,
                     const std::string& cname) {
    auto column = [&out](const std::string& text, std::size_t width) {
      out += text;
      out.append(text.size() < width ? width - text.size() + 1 : 1, ' ');
    };
    column(scope, 24);
    column(name, 20);
    column(kind, 26);
    column(type, 28);
    out += cname + "\n";
  };
  line("scope", "name", "kind", "type", "C name");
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
    line(scopename(s.owner), s.name, kindname(s), type, cname);
  }
  return out;
}

namespace {

Translation translatehere(const std::string& src, const std::string& srcname, const std::string& stem,
                          const Options& given, const IntfFinder& finder)
{
  // the complete checks hold the run-time checks of option x
  Options opt = given;
  opt.index = opt.index || opt.complete;
  Translation t;
  t.diag.standard = opt.standard;
  t.diag.warnings = opt.warning;
  Types types;
  Symbols syms;
  Arena arena;
  Cgen gen(opt, srcname, src, types);
  gen.diag = &t.diag;
  Checker checker(t.diag, types, syms, opt, finder);
  Parser parser(src, t.diag, arena);
  // each part of the unit is read, checked and, while there is no error,
  // generated before the next is read: the arena holds one piece at a time
  UnitHeading head = parser.heading();
  gen.start(head.ismodule, head.name.name);
  checker.start(head, arena, stem);
  for (const Ident& id : head.imports)
    if (Module* m = checker.importclause(id))
      gen.imported(m, id.pos);
  checker.block();
  for (;;) {
    Block* b = arena.block();
    Piece p = parser.piece(b);
    if (t.diag.full())
      break;
    checker.piece(p, b);
    if (p == Piece::vars && t.diag.ok())
      gen.globals(checker.unitrt->vars);
    if (p == Piece::routine && t.diag.ok())
      for (RoutineDecl* r : b->routines)
        if (Routine* rt = checker.routineof(r)) {
          if (r->block != nullptr)
            gen.routine(rt);
          else if (r->forward)
            gen.forward(rt);
        }
    if (p == Piece::body) {
      gen.progfiles(checker.progfiles);
      if (t.diag.ok())
        gen.mainbody(checker.unitrt, b->body);
    }
    arena.clear();
    if (p == Piece::body || p == Piece::end)
      break;
  }
  checker.end();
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

// One translation on a thread of its own, whose stack has the size the
// nesting limits are measured against.
struct Job {
  const std::string& src;
  const std::string& srcname;
  const std::string& stem;
  const Options& opt;
  const IntfFinder& finder;
  Translation result;
  std::exception_ptr failure;
};

void* runjob(void* arg)
{
  Job* job = static_cast<Job*>(arg);
  try {
    job->result = translatehere(job->src, job->srcname, job->stem, job->opt, job->finder);
  } catch (...) {
    job->failure = std::current_exception();
  }
  return nullptr;
}

}  // namespace

Translation translate(const std::string& src, const std::string& srcname, const std::string& stem, const Options& opt,
                      const IntfFinder& finder)
{
  Job job{src, srcname, stem, opt, finder, Translation(), nullptr};
  pthread_attr_t attr;
  pthread_t thread;
  bool started = pthread_attr_init(&attr) == 0;
  if (started) {
    started = pthread_attr_setstacksize(&attr, translatorstack) == 0 &&
              pthread_create(&thread, &attr, runjob, &job) == 0;
    pthread_attr_destroy(&attr);
  }
  if (!started)
    throw std::bad_alloc();  // no memory for the stack: as when the translation itself runs out of it
  pthread_join(thread, nullptr);
  if (job.failure)
    std::rethrow_exception(job.failure);
  return std::move(job.result);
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
