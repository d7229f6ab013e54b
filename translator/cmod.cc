// Checker: the modules a unit imports, their interface files read as
// declarations of their own, and the order in which they are linked.
#include "check.h"

#include "intf.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

// Looks among the modules already read, then among those still being read (a cycle), and only then
// reads the file. A module joins linked after its own imports, and even when readintf has reported
// a fault in it, so a second import gets the same Module without a second message.
Module* Checker::import(const Ident& id)
{
  for (Module* m : linked)
    if (m->name == id.name)
      return m;
  for (Module* m : loading_)
    if (m->name == id.name) {
      d_.error(id.pos, "modules import each other: " + id.name);
      return nullptr;
    }
  if (loading_.size() >= static_cast<std::size_t>(importdepthlimit)) {
    d_.fatal(id.pos, "modules import one another too deeply (more than " + std::to_string(importdepthlimit) +
                         " interface files in a chain)");
    return nullptr;
  }
  IntfSource src;
  std::string err;
  if (!finder_(id.name, src, err)) {
    // Interface files are made by translating their modules.
    d_.error(id.pos, err + "; mqrv " + id.name + " makes it");
    missingmodule_ = true;
    return nullptr;
  }
  Module* m = s_.module();
  m->name = id.name;
  m->path = src.path;
  m->objpath = src.objpath;
  m->fingerprint = fingerprint(src.text);
  // readintf calls import for the modules this one names; those calls find a cycle by this entry
  // and measure the depth by the size of loading_.
  loading_.push_back(m);
  readintf(m, src, id.pos);
  loading_.pop_back();
  m->loaded = true;
  linked.push_back(m);
  return m;
}

void Checker::readintf(Module* m, const IntfSource& src, Pos at)
{
  Diag syntax;
  Arena arena;
  Parser p(src.text, syntax, arena, true);
  UnitHeading h = p.heading();
  if (!h.ismodule || h.name.name != m->name) {
    d_.error(at, "interface file " + src.path + " is not the interface of module " + m->name);
    return;
  }
  // The imports are read before the checker's state is swapped below, so their faults go to the
  // unit's own messages, at the import clause in the unit.
  std::vector<Module*> mine;
  for (const Ident& imp : h.imports) {
    Module* sub = import({imp.name, at});
    if (sub != nullptr) {
      mine.push_back(sub);
      m->imports.push_back(sub->name);
    }
  }
  // the checker's state of the unit, kept while the interface is read
  Scope* savedscope = scope_;
  Routine* savedrt = rt_;
  Module* savedmod = curmod_;
  bool savedintf = intf_;
  Arena* savedarena = arena_;
  // d_ is a reference, so the next assignment overwrites the unit's messages in place and this
  // copy brings them back. Nothing may return between here and the lines that restore the state.
  Diag saved = d_;
  d_ = Diag();  // the interface's own faults are reported where it is imported
  // The interface sees the required names and its own imports, but no name of the unit.
  scope_ = required_;
  Scope* imps = open(ScopeK::imports, nullptr);
  for (Module* sub : mine)
    for (Sym* s : sub->exports)
      imps->names.emplace(s->name, s);
  Routine* mrt = s_.routine();
  mrt->level = 0;
  mrt->mod = m;
  mrt->imported = true;
  rt_ = mrt;
  curmod_ = m;
  intf_ = true;
  arena_ = &arena;
  Scope* ms = open(ScopeK::unit, mrt);
  for (;;) {
    Block* b = arena.block();
    Piece piece = p.piece(b);
    if (d_.full() || syntax.full())
      break;
    if (piece == Piece::consts)
      consts(b);
    else if (piece == Piece::types)
      typedefs(b);
    else if (piece == Piece::vars)
      vars(b);
    else if (piece == Piece::routine)
      for (RoutineDecl* r : b->routines)
        routinedecl(r);
    else
      break;
  }
  Diag mine_ = d_;
  d_ = saved;
  // At most one message for an interface: its first error, syntax before the checker's own. Its
  // warnings are dropped.
  for (const Diag* dg : {&syntax, &mine_}) {
    auto bad = std::find_if(dg->errs.begin(), dg->errs.end(), [](const Err& e) { return !e.warning; });
    if (bad != dg->errs.end()) {
      d_.error(at, "interface file " + src.path + ", line " + std::to_string(bad->pos.line) + ": " + bad->msg);
      break;
    }
  }
  std::vector<Sym*> all;
  for (auto& e : ms->names)
    all.push_back(e.second);
  // Puts the exports in the order of the text, whatever order the scope yields them in: 3:9 comes
  // before 4:1.
  std::sort(all.begin(), all.end(), [](const Sym* a, const Sym* b) {
    return a->pos.line != b->pos.line ? a->pos.line < b->pos.line : a->pos.col < b->pos.col;
  });
  m->exports = all;
  m->names = ms->names;
  scope_ = savedscope;
  rt_ = savedrt;
  curmod_ = savedmod;
  intf_ = savedintf;
  // The local arena ends with this call, so arena_ must not keep pointing to it.
  arena_ = savedarena;
}

void Checker::linkorder()
{
  // every module needed, each before the modules it imports
  std::vector<Module*> order;
  std::unordered_set<Module*> seen;
  // Adds a module after all it imports, once. If the unit imports a and b, which both import c,
  // order becomes c, a, b, and reversed b, a, c.
  std::function<void(Module*)> visit = [&](Module* m) {
    if (!seen.insert(m).second)
      return;
    for (const std::string& n : m->imports)
      for (Module* x : linked)
        if (x->name == n)
          visit(x);
    order.push_back(m);
  };
  for (Module* m : direct)
    visit(m);
  std::reverse(order.begin(), order.end());
  // Replaced only now, since visit searches linked for the imported names.
  linked = order;
}
