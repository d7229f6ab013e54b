// Checker: the unit, its scopes and names, and the declarations (labels,
// constants, types, variables, routines).
#include "check.h"

#include "names.h"
#include "stdrt.h"

#include <algorithm>
#include <cctype>

namespace {

// The largest type the translator accepts, in bytes (it may be made by new),
// and the largest variable (which C lays out in static storage or the stack).
constexpr double typelimit = 1152921504606846976.0;  // 2^60
constexpr double varlimit = 4294967296.0;        // 2^32
// The most the variables of a unit that lie in the static data may take
// together (those of at most heldbytes): the code reaches the static data
// of the program and its modules with 32-bit offsets, within 2 GiB in all.
// The variable that passes it is refused.
constexpr double staticlimit = 1073741824.0;     // 2^30

}  // namespace


// The constructor opens the required scope first, so it becomes the outermost one. Later calls
// nest inside it: start opens the scope of imports, block() the scope of the unit, and each
// routine its own. Since find walks from the inside out, a declaration of the unit hides an
// imported name, and an imported name hides a required one.
Checker::Checker(Diag& d, Types& types, Symbols& syms, const Options& opt, IntfFinder finder)
  : d_(d), t_(types), s_(syms), opt_(opt), finder_(std::move(finder))
{
  required();
}

// ---- Scopes ----------------------------------------------------------------

Scope* Checker::open(ScopeK k, Routine* rt)
{
  Scope* s = s_.scope();
  s->kind = k;
  s->outer = scope_;
  s->rt = rt;
  scope_ = s;
  return s;
}

void Checker::close()
{
  // Only the current position moves outward. The scope itself comes from s_ and is not released
  // here.
  scope_ = scope_->outer;
}

// Fills the outermost scope with the names that need no declaration. They are put straight into
// the name table instead of through declare, because they have no position and rt_ is not set
// until start.
void Checker::required()
{
  required_ = open(ScopeK::required, nullptr);
  struct Named {
    const char* name;
    Type* type;
  } types[] = {
    {"integer", t_.integer}, {"real", t_.real}, {"boolean", t_.boolean},
    {"char", t_.chr}, {"text", t_.text}, {"string", t_.string},
  };
  for (const Named& n : types) {
    Sym* s = s_.sym();
    s->kind = SymK::type;
    s->name = n.name;
    s->type = n.type;
    // The link goes both ways: the symbol leads to the type and the type back to its symbol.
    // Because the type now has a name, a later alias such as "type int = integer" leaves it
    // unchanged, since typedefs names only nameless types.
    n.type->name = s;
    required_->names[s->name] = s;
  }
  auto constant = [&](const char* name, Type* type, int64_t v) {
    Sym* s = s_.sym();
    s->kind = SymK::constant;
    s->name = name;
    s->type = type;
    s->val.i = v;
    required_->names[s->name] = s;
    return s;
  };
  Sym* f = constant("false", t_.boolean, 0);
  Sym* t = constant("true", t_.boolean, 1);
  // The order matters: false stands at index 0 and true at index 1, equal to their ordinal values,
  // as the constants of an enumeration do in typeof.
  t_.boolean->consts = {f, t};
  constant("maxint", t_.integer, INT64_MAX);
  for (int i = 0; i < nstdroutines; ++i) {
    Sym* s = s_.sym();
    s->kind = SymK::stdroutine;
    s->name = stdroutines[i].name;
    s->stdid = stdroutines[i].id;
    required_->names[s->name] = s;
  }
  // input and output: the program parameters of these names; without them
  // in the heading they are still there (an extension)
  for (const char* name : {"input", "output"}) {
    Sym* s = s_.sym();
    s->kind = SymK::var;
    s->name = name;
    s->type = t_.text;
    s->store = Store::global;
    s->cname = std::string("pq_") + name;
    s->stdfile = true;
    // Marked as set and used from the start, so that no warning about an unused or unset variable
    // can arise for a file the program never mentions.
    s->assigned = s->used = true;
    required_->names[s->name] = s;
    (s->name == "input" ? stdinput_ : stdoutput_) = s;
  }
}

// Makes a symbol for the name and enters it in the current scope. The caller gets a symbol even
// when the name is empty or already taken, so it can fill in the fields without a null test. In
// those cases the symbol stays out of the name table, and for a repeated name the first
// declaration remains the one that lookups find.
Sym* Checker::declare(const Ident& id, SymK kind)
{
  Sym* s = s_.sym();
  s->kind = kind;
  s->name = id.name;
  s->pos = id.pos;
  s->owner = rt_;
  s->mod = curmod_;
  if (id.name.empty())
    return s;
  auto old = scope_->names.find(id.name);
  if (old != scope_->names.end()) {
    d_.error(id.pos, "'" + id.name + "' is declared twice in this block (first at line " +
                         std::to_string(old->second->pos.line) + ")");
    return s;
  }
  // lookup leaves a note in usedbefore when a name used in this block was found further out. If
  // procedure p uses an outer x and then declares its own x, the note made in p's scope is found
  // here and the declaration is reported.
  auto used = scope_->usedbefore.find(id.name);
  if (used != scope_->usedbefore.end())
    d_.error(id.pos, "'" + id.name + "' is declared after its use at line " + std::to_string(used->second.line) +
                         " in the same block, where it meant another declaration");
  scope_->names[id.name] = s;
  return s;
}

// Searches from the current scope outward and tells the caller through where which scope held the
// name. The caller's variable is left untouched when nothing is found.
Sym* Checker::find(const std::string& name, Scope** where)
{
  for (Scope* sc = scope_; sc != nullptr; sc = sc->outer) {
    if (sc->kind == ScopeK::with) {
      if (sc->record->fieldmap.count(name) != 0) {
        *where = sc;
        // For a field inside a with statement the result is the symbol of the with itself, not of
        // the field. The caller tells the two cases apart by the kind of the scope in where and
        // finds the field in the record of that scope.
        return sc->withsym;
      }
      continue;
    }
    auto it = sc->names.find(name);
    if (it != sc->names.end()) {
      *where = sc;
      return it->second;
    }
  }
  return nullptr;
}

// Finds a name on behalf of a use in the source, which has side effects that find lacks: it may
// report the name, and it records the use in the blocks it passed through. Callers must take a
// null result as a fault that needs no second message.
Sym* Checker::lookup(const std::string& name, Pos p, bool report)
{
  Scope* where = nullptr;
  Sym* s = find(name, &where);
  if (s == nullptr) {
    // reported at its first use only; a name made of a character that is not
    // allowed was reported by the lexer
    bool lexfault = !name.empty() && !std::isalpha(static_cast<unsigned char>(name[0])) && name[0] != '_';
    // Once missingmodule_ is set, unknown names are no longer reported. The insertion into
    // undeclared_ comes last in the condition, so a name is marked as reported only when the
    // message is really given.
    if (report && !lexfault && !missingmodule_ && undeclared_.insert(name).second)
      d_.error(p, "'" + name + "' is not declared");
    return nullptr;
  }
  // a use from an outer scope: no block between the use and the
  // declaration found may declare the name afterwards (a nested routine's
  // use counts in each enclosing block)
  if (where->kind != ScopeK::with)
    for (Scope* block = scope_; block != where; block = block->outer)
      if (block->kind != ScopeK::with)
        block->usedbefore.emplace(name, p);
  // The test on the scope keeps the message to the required name itself. A type the program
  // declares under the name string, or an alias of it, is found in another scope and passes
  // without a message.
  if (s->kind == SymK::type && s->type == t_.string && where == required_)
    d_.extension(p, "the type string");
  return s;
}

// Both failures, an unknown name and a name of another kind, have been dealt with when null comes
// back. A symbol that is returned may still have a null type if its definition was faulty, so
// callers test that separately.
Sym* Checker::lookuptype(const Ident& id)
{
  Sym* s = lookup(id.name, id.pos);
  if (s == nullptr)
    return nullptr;
  if (s->kind != SymK::type) {
    d_.error(id.pos, "'" + id.name + "' is not a type");
    return nullptr;
  }
  return s;
}

// ---- The unit ---------------------------------------------------------------

void Checker::start(const UnitHeading& h, Arena& arena, const std::string& stem)
{
  // The arena is kept by address, so it has to outlive the checker's work on the unit, while the
  // heading is copied. The calls that follow are importclause for each import, then block(), then
  // piece for each part in source order, and last end.
  arena_ = &arena;
  head = h;
  self = s_.module();
  self->name = head.name.name;
  self->loaded = true;
  unitrt = s_.routine();
  unitrt->level = 0;
  unitrt->name = head.name.name;
  // The unit is treated as a routine of level 0. This lets labels, types, variables and nested
  // routines be handled by the same code for the unit and for real routines, which look at rt_ and
  // its level.
  rt_ = unitrt;
  if (head.ismodule) {
    curmod_ = self;
    unitrt->mod = self;
    if (!head.name.name.empty() && head.name.name != stem)
      d_.error(head.name.pos, "module '" + head.name.name + "' must lie in a file of its name: " + head.name.name +
                                  " (this file is " + stem + ")");
  }
  imports_ = open(ScopeK::imports, nullptr);
}

// Adds one imported module to the unit and returns it, or null if the import is refused. Refused
// modules are not put into direct, and their names do not become visible.
Module* Checker::importclause(const Ident& id)
{
  Module* m = import(id);
  if (m == nullptr)
    return nullptr;
  if (std::find(direct.begin(), direct.end(), m) != direct.end()) {
    d_.error(id.pos, "module '" + id.name + "' is imported twice");
    return nullptr;
  }
  if (m == self || m->name == self->name) {
    d_.error(id.pos, "a unit cannot import itself");
    return nullptr;
  }
  direct.push_back(m);
  // Names go into the scope of imports, which lies outside the unit's scope, so the unit may
  // redeclare them freely. When two modules export the same name, the clash is reported and the
  // one imported first stays visible.
  for (Sym* s : m->exports) {
    auto old = imports_->names.find(s->name);
    if (old != imports_->names.end()) {
      d_.error(id.pos, "'" + s->name + "' is exported by both module " + old->second->mod->name + " and module " +
                           m->name);
      continue;
    }
    imports_->names[s->name] = s;
  }
  return m;
}

// Opens the scope of the unit once the imports are complete. It stays open for all calls of piece,
// and end reads the exports from it.
void Checker::block()
{
  linkorder();
  open(ScopeK::unit, unitrt);
  // the program parameters input and output are declared by the heading
  for (const Ident& id : head.params)
    if (id.name == "input" || id.name == "output") {
      // Declaring the parameter in the unit's scope makes a second declaration of input or output
      // in the program an error, as for any other name. The new symbol takes over the C name of
      // the required one, so both stand for the same file in the generated code.
      Sym* s = declare(id, SymK::var);
      Sym* req = required_->names[id.name];
      s->type = t_.text;
      s->store = Store::global;
      s->cname = req->cname;
      s->stdfile = true;
      s->progparam = true;
      s->assigned = s->used = true;
      (id.name == "input" ? stdinput_ : stdoutput_) = s;
    }
}

// Checks one part of the unit at a time, with the unit's scope current. The parts of a nested
// routine take a similar path in block(rt, b), but all in one call.
void Checker::piece(Piece p, Block* b)
{
  switch (p) {
  case Piece::labels:
    labels(b);
    break;
  case Piece::consts:
    consts(b);
    break;
  case Piece::types:
    typedefs(b);
    break;
  case Piece::vars:
    // the unit's variables are those of its pieces one at a time
    unitrt->vars.clear();
    // vars appends to the list of the routine, emptied just above, and also to globals, which
    // keeps the variables of all pieces. The checks at the end of a program read globals for that
    // reason.
    vars(b);
    break;
  case Piece::routine:
    for (RoutineDecl* r : b->routines)
      routinedecl(r);
    break;
  case Piece::body:
    // This waits until the body because only now have all variables of the program been declared.
    // A parameter named in the heading is matched against them by name.
    progparams();
    unitrt->block = b;
    // Nested routines checked in earlier pieces have used the same two members for their own
    // statements, so they are cleared before the unit's statement part.
    seqs_.clear();
    gotos_.clear();
    stmt(b->body);
    resolvegotos(unitrt);
    endroutine(unitrt);
    break;
  case Piece::end:
    break;
  }
}

// Gives the routine that the current scope holds under the name of r. For a block that completes a
// forward declaration this is the Routine made at the forward heading. Null means that the name is
// empty, unknown here or belongs to something other than a routine.
Routine* Checker::routineof(const RoutineDecl* r)
{
  auto it = scope_->names.find(r->name.name);
  if (r->name.name.empty() || it == scope_->names.end() || it->second->kind != SymK::routine)
    return nullptr;
  return it->second->rt;
}

// Finishes the unit after its last piece. A program had its closing checks with its body, so
// endroutine is called here only for a module.
void Checker::end()
{
  if (head.ismodule)
    endroutine(unitrt);
  for (auto& e : scope_->names) {
    Sym* s = e.second;
    if (s->kind == SymK::routine && s->rt->forward && !s->rt->defined)
      d_.error(s->pos, "the block of '" + s->name + "', declared forward, is missing");
  }
  // every name of the unit, in the order of declaration, is what a module exports
  std::vector<Sym*> all;
  for (auto& e : scope_->names)
    if (e.second->kind != SymK::var || !e.second->progparam)
      all.push_back(e.second);
  // The order of the name table is not that of the source, so the list is sorted by line and then
  // by column.
  std::sort(all.begin(), all.end(), [](const Sym* a, const Sym* b) {
    return a->pos.line != b->pos.line ? a->pos.line < b->pos.line : a->pos.col < b->pos.col;
  });
  self->exports = all;
}

// Marks the variables named in the program heading. input and output are left out because block()
// has already declared them.
void Checker::progparams()
{
  int files = 0;
  for (const Ident& id : head.params) {
    if (id.name == "input" || id.name == "output")
      continue;
    auto it = scope_->names.find(id.name);
    if (it == scope_->names.end() || it->second->kind != SymK::var) {
      d_.error(id.pos, "program parameter '" + id.name + "' is not declared as a variable of the program");
      continue;
    }
    Sym* s = it->second;
    if (s->progparam) {
      d_.error(id.pos, "program parameter '" + id.name + "' is named twice");
      continue;
    }
    s->progparam = true;
    if (s->type != nullptr && s->type->kind == TypeK::file) {
      // Only files are numbered, from 1 and in heading order. For "program p(f, n, g)" with files
      // f and g and an integer n, f gets 1 and g gets 2, while n is only marked as a parameter.
      s->progindex = ++files;
      progfiles.push_back(s);
    }
  }
}

// ---- Labels and constants ---------------------------------------------------

void Checker::labels(Block* b)
{
  for (const LabelDecl& l : b->labels) {
    if (l.value == badlabel && rt_->labels.count(badlabel) != 0)
      continue;  // refused by the parser
    if (rt_->labels.count(l.value) != 0) {
      d_.error(l.pos, "label " + std::to_string(l.value) + " is declared twice");
      continue;
    }
    Label& lab = rt_->labels[l.value];
    lab.value = l.value;
    lab.pos = l.pos;
    // The new entry is already in the map when its size is read, so ids run 1, 2, 3 in order of
    // declaration. A repeated label is skipped before this point and uses up no number.
    lab.id = static_cast<int>(rt_->labels.size());
  }
}

// Evaluates a constant with at most one operator in front of it. On success v holds the value and
// type its type; on failure it returns false, and the caller should not use either. A second
// operator, as in "- -5", is not stripped and ends in the message of the default case.
bool Checker::constvalue(Expr* e, Value& v, Type*& type)
{
  if (e == nullptr)
    return false;
  Tk sign = Tk::eof;
  Pos p = e->pos;
  if (e->kind == Ek::unop) {
    sign = e->op;
    e = e->left;
  }
  switch (e->kind) {
  case Ek::intlit:
    if (e->bad)
      return false;
    v.i = e->val.i;
    type = t_.integer;
    break;
  case Ek::reallit:
    if (e->bad)
      return false;
    v.r = e->val.r;
    type = t_.real;
    break;
  case Ek::strlit:
    if (e->bad)
      return false;
    v.s = e->val.s;
    // A literal of one character is a char, not a string, and gets its ordinal value in v.i. So
    // 'A' has the value 65 and can serve as a subrange bound or a variant label. The cast keeps
    // characters above 127 from becoming negative.
    if (v.s.size() == 1) {
      v.i = static_cast<unsigned char>(v.s[0]);
      type = t_.chr;
    } else {
      if (v.s.empty())
        d_.extension(e->pos, "the empty string");
      type = stringtype(static_cast<int64_t>(v.s.size()));
    }
    break;
  case Ek::ident: {
    Sym* s = lookup(e->name, e->pos);
    if (s == nullptr)
      return false;
    if (s->kind != SymK::constant) {
      d_.error(e->pos, "'" + e->name + "' is not a constant");
      return false;
    }
    v = s->val;
    type = s->type;
    break;
  }
  default:
    d_.error(e->pos, "constant expected");
    return false;
  }
  if (sign != Tk::eof) {
    if (!isinteger(type) && !isreal(type)) {
      d_.error(p, "a sign stands only before a number or a constant of type integer or real");
      return false;
    }
    if (sign == Tk::minus) {
      if (isreal(type))
        v.r = -v.r;
      else
        v.i = -v.i;  // maxint is the largest value, so -v.i never overflows
    }
    if (isinteger(type))
      type = t_.integer;
  }
  return true;
}

void Checker::consts(Block* b)
{
  for (ConstDecl& c : b->consts) {
    Value v;
    Type* type = nullptr;
    // the name is defined after its value: "const n = n;" means an outer n
    bool ok = constvalue(c.value, v, type);
    // The name is declared even if its value is faulty, with a null type. Later uses then find it
    // and do not raise a second message about an undeclared name.
    Sym* s = declare(c.name, SymK::constant);
    if (!ok) {
      s->type = nullptr;
      continue;
    }
    s->val = v;
    s->type = isinteger(type) ? t_.integer : type;
  }
}

// ---- Types ---------------------------------------------------------------------

Type* Checker::stringtype(int64_t n)
{
  auto it = strtypes_.find(n);
  if (it != strtypes_.end())
    return it->second;
  Type* t = t_.array(t_.subrange(t_.integer, 1, n), t_.chr, true);
  strtypes_[n] = t;
  return t;
}

void Checker::typedefs(Block* b)
{
  pendingptrs_.clear();
  std::vector<Sym*> defined;
  for (TypeDecl& td : b->types) {
    // The right-hand side is read before the name is declared, so a type cannot contain itself
    // directly. Only a pointer may refer to a type defined later, because typeof puts its domain
    // off until resolvepointers.
    Type* t = typeof(td.type);
    Sym* s = declare(td.name, SymK::type);
    s->type = t;
    // An alias shares the type object of the original, which then already has a name and keeps it.
    // Only a type newly built by this definition takes the name given here.
    if (t != nullptr && t->name == nullptr) {
      t->name = s;
      if (intf_ && !td.cname.empty())
        t->cname = td.cname;
    }
    defined.push_back(s);
  }
  resolvepointers();
  for (Sym* s : defined)
    if (s->type != nullptr)
      rt_->types.push_back(s->type);
}

// Fills in the domains of the pointer types collected by typeof. With "link = ^node; node = record
// next: link end", link has no domain until both definitions are in scope. If the domain is
// unknown or not a type, elem stays null and the pointer type itself remains.
void Checker::resolvepointers()
{
  std::vector<Type*> ptrs;
  ptrs.swap(pendingptrs_);
  for (Type* p : ptrs) {
    // a domain defined in this type part is meant, else the name as it is
    // seen from here
    Sym* s = nullptr;
    auto here = scope_->names.find(p->pendingdomain);
    if (here != scope_->names.end())
      s = here->second;
    else
      s = lookup(p->pendingdomain, p->pendingpos);
    if (s == nullptr)
      continue;
    if (s->kind != SymK::type) {
      d_.error(p->pendingpos, "'" + p->pendingdomain + "' is not a type");
      continue;
    }
    p->elem = s->type;
  }
}

Type* Checker::simpletype(TypeNode* n)
{
  Type* t = typeof(n);
  if (t != nullptr && !isordinal(t)) {
    d_.error(n->pos, "ordinal type expected, not " + tname(t));
    return nullptr;
  }
  return t;
}

// Turns a type from the syntax tree into a Type. Null means that a fault was found or that the
// type referred to was itself faulty, and callers pass the null on without a further message. An
// array, record, subrange, set or file written out makes a new object on each call, so two
// identical texts give different types.
Type* Checker::typeof(TypeNode* n)
{
  if (n == nullptr)
    return nullptr;
  switch (n->kind) {
  case Tn::ident: {
    Sym* s = lookuptype(n->name);
    return s != nullptr ? s->type : nullptr;
  }
  case Tn::string:
    return t_.string;
  case Tn::enumer: {
    Type* t = t_.enumeration(static_cast<int64_t>(n->ids.size()));
    for (std::size_t i = 0; i < n->ids.size(); ++i) {
      // The constants go into the current scope, even when the enumeration is written inside a
      // record or array type. For (red, green, blue) the values are 0, 1 and 2, equal to their
      // index in consts.
      Sym* c = declare(n->ids[i], SymK::constant);
      c->type = t;
      c->val.i = static_cast<int64_t>(i);
      t->consts.push_back(c);
    }
    return t;
  }
  case Tn::subrange: {
    Value lo, hi;
    Type *lt = nullptr, *ht = nullptr;
    bool ok = constvalue(n->lo, lo, lt);
    // The upper bound is evaluated before ok is consulted, so faults in both bounds are reported
    // in one run.
    ok = constvalue(n->hi, hi, ht) && ok;
    if (!ok)
      return nullptr;
    if (!isordinal(lt) || !isordinal(ht)) {
      d_.error(n->pos, "the bounds of a subrange are constants of an ordinal type");
      return nullptr;
    }
    if (!compatible(lt, ht)) {
      d_.error(n->pos, "the bounds of a subrange have types that do not match: " + tname(lt) + " and " + tname(ht));
      return nullptr;
    }
    if (lo.i > hi.i) {
      d_.error(n->pos, "the lower bound of a subrange is greater than its upper bound");
      return nullptr;
    }
    return t_.subrange(hostof(lt), lo.i, hi.i);
  }
  case Tn::array: {
    // array [A, B] of E is array [A] of array [B] of E, packed at every level
    Type* elem = typeof(n->elem);
    if (elem == nullptr)
      return nullptr;
    Type* result = elem;
    std::vector<Type*> idx;
    for (TypeNode* ix : n->indexes) {
      Type* it = simpletype(ix);
      if (it == nullptr)
        return nullptr;
      idx.push_back(it);
    }
    // The levels are built from the last index to the first. For array [1..3, 1..4] of real the
    // loop first makes array [1..4] of real and then array [1..3] of that. The size is tested at
    // each level, so the message names the index that goes too far.
    for (std::size_t k = idx.size(); k-- > 0;) {
      Type* a = t_.array(idx[k], result, n->packed);
      if (a->size > typelimit) {
        d_.error(n->pos, "array too large: " + tname(idx[k]) + " has too many values for an index");
        return nullptr;
      }
      result = a;
    }
    return result;
  }
  case Tn::record: {
    Type* t = t_.record(n->packed);
    if (intf_ && !n->cname.empty())
      t->cname = n->cname;
    // Fields of the fixed part have no variant part, which the null pointer and the index -1
    // express. layout follows because it needs the complete list of fields, and the size is tested
    // only after endrecord.
    fieldlist(n->fields, t, nullptr, -1, "");
    layout(t);
    t_.endrecord(t);
    if (t->size > typelimit) {
      d_.error(n->pos, "record too large");
      return nullptr;
    }
    return t;
  }
  case Tn::set: {
    Type* base = simpletype(n->elem);
    if (base == nullptr)
      return nullptr;
    // Both ends are tested, so a set of 0..4095 is accepted while a set of 1..4096 is refused.
    if (base->lo < 0 || base->hi > 4095) {
      d_.error(n->elem->pos, "the base type of a set is limited to the values 0..4095, not " + rangetext(base));
      return nullptr;
    }
    return t_.set(base, n->packed);
  }
  case Tn::file: {
    Type* elem = typeof(n->elem);
    if (elem == nullptr)
      return nullptr;
    if (elem->hasfile) {
      d_.error(n->elem->pos, "the component type of a file cannot be or hold a file");
      return nullptr;
    }
    return t_.file(elem, n->packed);
  }
  case Tn::pointer: {
    Type* t = t_.pointer(nullptr);
    // The domain is put off even if a type of that name is already visible, because a definition
    // further down in the same type part takes precedence over an outer one.
    t->pendingdomain = n->name.name;
    t->pendingpos = n->name.pos;
    pendingptrs_.push_back(t);
    return t;
  }
  case Tn::conformant:
    d_.error(n->pos, "a conformant array schema is allowed only for a parameter");
    return nullptr;
  }
  return nullptr;
}

// Adds a field list to the record rec and calls itself for the lists inside variants. vp and
// variant say which variant the list belongs to, and prefix is the C path to it. A null list adds
// nothing.
void Checker::fieldlist(FieldList* fl, Type* rec, VariantPart* vp, int variant, const std::string& prefix)
{
  if (fl == nullptr)
    return;
  // This points into an element of vp->variants, so that vector must not grow while the list is
  // being read. It does not, because the loop below appends the next variant only after the call
  // for the previous one has returned.
  std::vector<Field*>* into = vp == nullptr ? &rec->fields : &vp->variants[static_cast<std::size_t>(variant)].fields;
  auto add = [&](const Ident& id, Type* type) -> Field* {
    // The map belongs to the whole record, so a name used in one variant cannot be used again in
    // another or in the fixed part.
    if (rec->fieldmap.count(id.name) != 0) {
      d_.error(id.pos, "field '" + id.name + "' is declared twice in this record");
      return nullptr;
    }
    Field* f = t_.field();
    f->name = id.name;
    f->pos = id.pos;
    f->type = type;
    f->vpart = vp;
    f->variant = variant;
    rec->fieldmap[id.name] = f;
    into->push_back(f);
    // A field of a variant is listed twice, in its variant and in the record. rec->fields
    // therefore holds the fields of every depth, and layout can name them all in one pass.
    if (vp != nullptr)
      rec->fields.push_back(f);
    return f;
  };
  for (FieldDecl& fd : fl->fixed) {
    Type* type = typeof(fd.type);
    for (const Ident& id : fd.names)
      add(id, type);
  }
  if (!fl->hasvariant)
    return;
  VariantPart* part = t_.vpart();
  part->parent = vp;
  part->parentvariant = variant;
  // The paths grow with the nesting. The first part is "pq_u" and its first variant "pq_u.pq_v0";
  // a part inside that variant is "pq_u.pq_v0.pq_u".
  part->cpath = prefix + "pq_u";
  Sym* tt = fl->tagtype.name.empty() ? nullptr : lookuptype(fl->tagtype);  // empty: the parser said why
  Type* tagtype = tt != nullptr ? tt->type : nullptr;
  if (tagtype != nullptr && !isordinal(tagtype)) {
    d_.error(fl->tagtype.pos, "the tag type of a variant part is an ordinal type, not " + tname(tagtype));
    tagtype = nullptr;
  }
  part->tagtype = tagtype;
  if (!fl->tagname.name.empty()) {
    // The tag is added with the enclosing vp and not with the new part, so it lies beside the
    // fixed fields and outside the variants it selects.
    part->tag = add(fl->tagname, tagtype);
    if (part->tag != nullptr)
      part->tag->istag = true;
  }
  if (vp == nullptr)
    rec->variant = part;
  else
    vp->variants[static_cast<std::size_t>(variant)].sub = part;
  struct Lab {
    int64_t lo, hi;
    Pos pos;
    bool operator<(const Lab& o) const { return lo < o.lo; }
  };
  std::vector<Lab> all;
  for (VariantNode& vn : fl->variants) {
    Variant v;
    v.pos = vn.pos;
    for (Expr* l : vn.labels) {
      if (tagtype == nullptr)
        break;  // the tag type's fault was reported: its labels say nothing more
      Value lo, hi;
      Type *lt = nullptr, *ht = nullptr;
      bool ok;
      if (l->kind == Ek::range) {
        d_.extension(l->pos, "range of variant labels");
        ok = constvalue(l->left, lo, lt) && constvalue(l->right, hi, ht);
      } else {
        ok = constvalue(l, lo, lt);
        hi = lo;
        ht = lt;
      }
      if (!ok)
        continue;
      if (tagtype != nullptr && (!compatible(lt, tagtype) || !compatible(ht, tagtype))) {
        d_.error(l->pos, "variant label of type " + tname(lt) + " does not match the tag type " + tname(tagtype));
        continue;
      }
      if (tagtype != nullptr && (lo.i < tagtype->lo || hi.i > tagtype->hi)) {
        d_.error(l->pos, "variant label outside the tag type " + rangetext(tagtype));
        continue;
      }
      if (lo.i > hi.i) {
        d_.error(l->pos, "empty range of variant labels");
        continue;
      }
      v.labels.push_back({lo.i, hi.i});
      all.push_back({lo.i, hi.i, l->pos});
    }
    std::size_t k = part->variants.size();
    v.cname = part->cpath + ".pq_v" + std::to_string(k);
    // The variant must be in the vector before the recursive call, which reaches it through its
    // index k.
    part->variants.push_back(v);
    fieldlist(vn.fields, rec, part, static_cast<int>(k), part->variants[k].cname + ".");
  }
  // every value of the tag type labels exactly one variant
  std::stable_sort(all.begin(), all.end());
  std::size_t widest = 0;
  // Sorted by lower bound, a range overlaps an earlier one exactly if it starts at or before the
  // highest upper bound so far. widest remembers the range that has it: with 1..9, 3 and 5, the
  // label 5 is still compared with 1..9 and not with 3. The message goes to whichever of the two
  // stands later in the source.
  for (std::size_t i = 1; i < all.size(); ++i) {
    const Lab& before = all[widest];
    if (all[i].lo <= before.hi) {
      bool later = all[i].pos.line > before.pos.line || (all[i].pos.line == before.pos.line && all[i].pos.col > before.pos.col);
      d_.error(later ? all[i].pos : before.pos, "the variant label " + valuetext(tagtype, all[i].lo) + " is used twice");
    }
    if (all[i].hi > before.hi)
      widest = i;
  }
  if (tagtype != nullptr && !all.empty()) {
    // next is the smallest tag value not yet covered. For the tag type 1..4 with labels 1 and
    // 3..4, next becomes 2 after the first label, and the range starting at 3 reveals the gap.
    int64_t next = tagtype->lo;
    bool complete = true;
    for (auto& r : all) {
      if (r.lo > next) {
        complete = false;
        break;
      }
      if (r.hi == INT64_MAX) {
        next = INT64_MAX;
        break;
      }
      next = std::max(next, r.hi + 1);
    }
    if (!complete || next <= tagtype->hi)
      d_.strict(fl->casepos, "the variants do not label every value of the tag type " + tname(tagtype) + " (" +
                                rangetext(tagtype) + ")");
  }
}

void Checker::layout(Type* t)
{
  // C names of the fields in their order, so that an importer that reads the
  // record from an interface file gives them the same names
  FieldNames names;
  for (Field* f : t->fields) {
    std::string prefix = f->vpart == nullptr ? "" : f->vpart->variants[static_cast<std::size_t>(f->variant)].cname + ".";
    // A field of a variant gets the path of its variant in front, for example "pq_u.pq_v1." before
    // the name that names.make returns. One FieldNames object serves the whole record.
    f->cname = prefix + names.make(f->name);
  }
}

// ---- Variables --------------------------------------------------------------

void Checker::vars(Block* b)
{
  pendingptrs_.clear();
  for (VarDecl& vd : b->vars) {
    // The type is built once for all names of the declaration, so "a, b: array [1..3] of real"
    // gives both variables the identical type.
    Type* t = typeof(vd.type);
    // Pointers are resolved after each declaration and not at the end of the part, since variable
    // declarations cannot define a type that a pointer might still be waiting for.
    resolvepointers();
    if (t != nullptr && t->size > varlimit) {
      d_.error(vd.type->pos, "variable too large: its type takes more than 4 GiB (make it with new)");
      t = nullptr;
    }
    for (std::size_t i = 0; i < vd.names.size(); ++i) {
      Sym* s = declare(vd.names[i], SymK::var);
      s->type = t;
      s->store = rt_->level == 0 ? Store::global : Store::local;
      if (intf_ && i < vd.cnames.size())
        s->cname = vd.cnames[i];
      // Variables read from an interface count as set and used, because what their module does
      // with them cannot be seen from here.
      if (intf_)
        s->assigned = s->used = true;
      rt_->vars.push_back(s);
      if (rt_->level == 0)
        globals.push_back(s);
      // with the complete checks a variable takes twice its size, with its shadow
      double size = t != nullptr ? t->size * (opt_.complete ? 2 : 1) : 0;
      if (rt_->level == 0 && t != nullptr && size <= heldbytes && !intf_) {
        // Comparing the total before and after the addition gives the message once, at the
        // variable that crosses the limit. Later variables still add to the total but are not
        // reported.
        bool within = staticbytes_ <= staticlimit;
        staticbytes_ += size;
        if (within && staticbytes_ > staticlimit)
          d_.error(vd.names[i].pos, "variables too large together: the static data of the unit takes more than 1 GiB "
                                    "(make some of them with new)");
      }
    }
  }
}

// ---- Routines ------------------------------------------------------------------

bool Checker::sametype(const Type* a, const Type* b)
{
  if (a == b)
    return true;
  if (a == nullptr || b == nullptr)
    return false;
  // two conformant array schemas are equivalent when their index types and
  // component types are
  if (a->kind == TypeK::conformant && b->kind == TypeK::conformant)
    return a->packed == b->packed && a->index == b->index && sametype(a->elem, b->elem);
  return false;
}

// Tells whether two parameter lists agree in number, kind and type, and for functions in the
// result. Parameter names play no part. For procedural parameters it descends into their own
// headings.
bool Checker::congruent(const Routine* a, const Routine* b)
{
  if (a->isfunc != b->isfunc || a->params.size() != b->params.size())
    return false;
  if (a->isfunc && a->result != b->result)
    return false;
  for (std::size_t i = 0; i < a->params.size(); ++i) {
    const Param& p = a->params[i];
    const Param& q = b->params[i];
    if (p.kind != q.kind)
      return false;
    if (p.kind == ParamGroup::proc || p.kind == ParamGroup::func) {
      if (!congruent(p.sig, q.sig))
        return false;
    } else if (!sametype(p.type, q.type)) {
      return false;
    }
    // the parameters of one conformant array group share one pair of
    // bounds for each index: the groups must be the same
    if (i > 0 && p.type != nullptr && p.type->kind == TypeK::conformant &&
        (p.type == a->params[i - 1].type) != (q.type == b->params[i - 1].type))
      return false;
  }
  return true;
}

// Compares how parameters are grouped, which congruent examines only for conformant arrays. "(a,
// b: integer)" has the sections 1, 1 and "(a: integer; b: integer)" has 1, 2, so these two differ
// here although they are congruent.
bool Checker::samesections(const Routine* a, const Routine* b)
{
  if (a->params.size() != b->params.size())
    return false;
  for (std::size_t i = 0; i < a->params.size(); ++i) {
    const Param& p = a->params[i];
    const Param& q = b->params[i];
    if (p.section != q.section || (p.sig != nullptr && q.sig != nullptr && !samesections(p.sig, q.sig)))
      return false;
  }
  return true;
}

// Finds the type of a parameter group. The extra tests for a value parameter refuse files and very
// large types, neither of which is refused for a var parameter.
Type* Checker::paramtype(TypeNode* n, bool isvar)
{
  if (n == nullptr)
    return nullptr;
  if (n->kind != Tn::conformant) {
    Sym* s = lookuptype(n->name);
    if (s == nullptr)
      return nullptr;
    Type* t = s->type;
    if (!isvar && t != nullptr && t->hasfile) {
      d_.error(n->pos, "a file, or a type holding one, is passed only as a var parameter");
      return nullptr;
    }
    if (!isvar && t != nullptr && t->size > varlimit) {
      d_.error(n->pos, "a value parameter of a type of more than 4 GiB: pass it as a var parameter");
      return nullptr;
    }
    return t;
  }
  Sym* bt = lookuptype(n->boundtype);
  Type* bound = bt != nullptr ? bt->type : nullptr;
  if (bound != nullptr && !isordinal(bound)) {
    d_.error(n->boundtype.pos, "the index type of a conformant array schema is an ordinal type");
    bound = nullptr;
  }
  // The component is read as if for a var parameter, which switches off the tests for value
  // parameters further in. The test for files then follows once at this level, with the message at
  // the schema.
  Type* elem = paramtype(n->elem, true);
  if (bound == nullptr || elem == nullptr)
    return nullptr;
  if (!isvar && elem->hasfile) {
    d_.error(n->pos, "a file, or a type holding one, is passed only as a var parameter");
    return nullptr;
  }
  Type* t = t_.conformant(bound, elem, n->packed);
  // the bound identifiers are declared with the parameters (params)
  Sym* lo = s_.sym();
  lo->kind = SymK::boundid;
  lo->name = n->lobound.name;
  lo->pos = n->lobound.pos;
  lo->type = bound;
  Sym* hi = s_.sym();
  hi->kind = SymK::boundid;
  hi->name = n->hibound.name;
  hi->pos = n->hibound.pos;
  hi->type = bound;
  hi->ishi = true;
  t->lobound = lo;
  t->hibound = hi;
  return t;
}

void Checker::params(RoutineDecl* r, Routine* rt)
{
  int section = 0;
  for (ParamGroup& g : r->params) {
    ++section;
    if (g.kind == ParamGroup::proc || g.kind == ParamGroup::func) {
      // A procedural parameter has a complete heading of its own. At this moment rt_ is the
      // routine being declared, so the heading becomes its child in level and parent.
      Routine* sig = heading(g.heading, true);
      Param p;
      p.section = section;
      p.kind = g.kind;
      p.sig = sig;
      p.sym = sig->sym;
      rt->params.push_back(p);
      continue;
    }
    Type* t = paramtype(g.type, g.kind == ParamGroup::var);
    for (const Ident& id : g.names) {
      Param p;
      p.section = section;
      p.kind = g.kind;
      p.type = t;
      Sym* s = s_.sym();
      s->kind = SymK::var;
      s->name = id.name;
      s->pos = id.pos;
      s->type = t;
      s->owner = rt;
      // The caller supplies the value, so a parameter counts as set before the first statement.
      s->assigned = true;
      if (t != nullptr && t->kind == TypeK::conformant)
        s->store = g.kind == ParamGroup::var ? Store::confvar : Store::confvalue;
      else
        s->store = g.kind == ParamGroup::var ? Store::varparam : Store::value;
      p.sym = s;
      rt->params.push_back(p);
    }
  }
}

// Builds the Routine for a heading together with a symbol for it, but does not enter that symbol
// in a scope. routinedecl does so for a declared routine, while a procedural parameter is entered
// under its name as part of the list it belongs to.
Routine* Checker::heading(RoutineDecl* r, bool isparam)
{
  Routine* rt = s_.routine();
  rt->name = r->name.name;
  rt->pos = r->name.pos;
  rt->isfunc = r->isfunc;
  rt->parent = rt_;
  rt->level = rt_->level + 1;
  rt->isparam = isparam;
  rt->imported = intf_;
  rt->mod = curmod_;
  rt->decl = r;
  if (intf_)
    rt->cname = r->cname;
  // the parameters' scope: their names may not clash with each other
  Routine* savedrt = rt_;
  rt_ = rt;
  // This scope serves only to find clashes among the parameters and is closed again below.
  // block(rt, b) later opens the scope in which the body sees them.
  open(ScopeK::routine, rt);
  params(r, rt);
  std::vector<Type*> schemas;  // the parameters of one group share a schema and its bounds
  for (Param& p : rt->params)
    if (p.sym != nullptr) {
      Ident id{p.sym->name, p.sym->pos};
      auto old = scope_->names.find(id.name);
      if (old != scope_->names.end())
        d_.error(id.pos, "parameter '" + id.name + "' is declared twice");
      else
        scope_->names[id.name] = p.sym;
      int dim = 0;
      if (p.type != nullptr && p.type->kind == TypeK::conformant &&
          std::find(schemas.begin(), schemas.end(), p.type) == schemas.end())
        for (Type* c = (schemas.push_back(p.type), p.type); c != nullptr && c->kind == TypeK::conformant; c = c->elem, ++dim)
          for (Sym* b : {c->lobound, c->hibound}) {
            // The bounds are numbered by depth: in a two-dimensional schema the outer pair has dim
            // 0 and the inner pair dim 1.
            b->dim = dim;
            if (scope_->names.count(b->name) != 0) {
              d_.error(b->pos, "'" + b->name + "' is declared twice among the parameters");
              continue;
            }
            scope_->names[b->name] = b;
            b->owner = rt;
          }
    }
  close();
  rt_ = savedrt;
  if (r->isfunc && !r->result.name.empty()) {
    // The result type is looked up after the parameter scope is closed, so a parameter with the
    // same name as the type does not hide it.
    Sym* s = lookuptype(r->result);
    if (s != nullptr) {
      Type* t = s->type;
      if (t != nullptr && !(isordinal(t) || isreal(t) || t->kind == TypeK::pointer || t->kind == TypeK::string)) {
        d_.error(r->result.pos, "the result of a function is of a simple type or a pointer type, not " + tname(t));
        t = nullptr;
      }
      if (t != nullptr && t->kind == TypeK::string)
        d_.extension(r->result.pos, "a function result of type string");
      rt->result = t;
    }
  }
  Sym* s = s_.sym();
  s->kind = SymK::routine;
  s->name = rt->name;
  s->pos = rt->pos;
  s->rt = rt;
  s->owner = rt_;
  s->mod = curmod_;
  s->type = rt->result;
  rt->sym = s;
  if (intf_)
    s->cname = r->cname;
  return rt;
}

// Handles a forward heading, a complete routine and the block that completes an earlier forward
// heading. A name that is already taken in any other way goes on to declare, which reports it as
// declared twice.
void Checker::routinedecl(RoutineDecl* r)
{
  if (r->name.name.empty())
    return;
  // the block of a routine declared forward
  auto old = scope_->names.find(r->name.name);
  if (old != scope_->names.end() && old->second->kind == SymK::routine && old->second->rt->forward &&
      !old->second->rt->defined && !r->forward && (r->block != nullptr || !intf_)) {
    Routine* rt = old->second->rt;
    if (r->hasparams || !r->result.name.empty()) {
      d_.extension(r->pos, "the parameters of a forward routine repeated at its block");
      // This second heading is built only for the comparison. The block is checked with the
      // Routine and parameter symbols of the forward declaration, to which calls made in between
      // already refer.
      Routine* again = heading(r, false);
      if (!congruent(again, rt) || again->params.size() != rt->params.size())
        d_.error(r->name.pos, "the parameters of '" + r->name.name + "' differ from its forward declaration");
    }
    rt->defined = true;
    rt->decl = r;
    if (r->block != nullptr)  // else a directive refused by the parser
      block(rt, r->block);
    return;
  }
  Routine* rt = heading(r, false);
  Sym* s = declare(r->name, SymK::routine);
  *s = *rt->sym;
  // The symbol entered in the scope receives all that heading put into its own symbol, and the
  // routine is then pointed at it. From here on calls found by name and rt->sym share one object.
  rt->sym = s;
  if (r->isfunc && r->result.name.empty() && !r->badresult && !intf_)
    d_.error(r->name.pos, "the result type of function '" + r->name.name + "' is missing");
  rt_->children.push_back(rt);
  if (intf_)
    return;
  if (r->forward) {
    rt->forward = true;
    return;
  }
  rt->defined = true;
  if (r->block == nullptr)
    return;  // a directive other than forward, refused by the parser
  block(rt, r->block);
}

// Checks a routine from its parameters to its last statement. It calls itself through routinedecl
// for nested routines, so rt_ is saved on entry and restored at the end.
void Checker::block(Routine* rt, Block* b)
{
  Routine* savedrt = rt_;
  rt_ = rt;
  rt->block = b;
  open(ScopeK::routine, rt);
  for (Param& p : rt->params) {
    if (p.sym == nullptr)
      continue;
    Ident id{p.sym->name, p.sym->pos};
    // Repeated names were reported by heading, so the first parameter is kept here in silence.
    if (scope_->names.count(id.name) != 0)
      continue;
    scope_->names[id.name] = p.sym;
    if (p.type != nullptr && p.type->kind == TypeK::conformant)
      for (Type* c = p.type; c != nullptr && c->kind == TypeK::conformant; c = c->elem)
        for (Sym* bs : {c->lobound, c->hibound}) {
          // The bounds at every depth point to the parameter they belong to. When several
          // parameters share a schema only the first sets this, because the bounds are entered
          // once per name but conf is assigned for each, so the last one of the group remains.
          bs->conf = p.sym;
          scope_->names.emplace(bs->name, bs);
        }
  }
  if (rt->isfunc) {
    // The result variable is reached through rt->resultsym and is not entered in the scope. The
    // function's name therefore still leads to the routine, which a recursive call needs.
    Sym* r = s_.sym();
    r->kind = SymK::var;
    r->store = Store::result;
    r->name = rt->name;
    r->type = rt->result;
    r->owner = rt;
    r->pos = rt->pos;
    rt->resultsym = r;
  }
  labels(b);
  consts(b);
  typedefs(b);
  vars(b);
  for (RoutineDecl* r : b->routines)
    routinedecl(r);
  for (auto& e : scope_->names) {
    Sym* s = e.second;
    if (s->kind == SymK::routine && s->rt->forward && !s->rt->defined)
      d_.error(s->pos, "the block of '" + s->name + "', declared forward, is missing");
  }
  // These must be cleared after the nested routines, not before, because each of those has left
  // its own entries while its body was checked.
  seqs_.clear();
  gotos_.clear();
  stmt(b->body);
  resolvegotos(rt);
  endroutine(rt);
  close();
  rt_ = savedrt;
}

// Makes the checks that need the whole routine to have been read: its labels, the function result
// and the use of variables and nested routines.
void Checker::endroutine(Routine* rt)
{
  // gotos from nested routines to the labels of this one
  auto nl = nonlocal_.find(rt);
  if (nl != nonlocal_.end()) {
    // Nested routines are checked before the statements of the outer one, so at the goto it was
    // not yet known where the label would stand. Such gotos wait in nonlocal_ under the routine
    // that owns the label and are settled here.
    for (const Goto& g : nl->second) {
      Label& l = rt->labels[g.label];
      if (!l.defined)
        d_.error(g.pos, "label " + std::to_string(g.label) + " prefixes no statement");
      else if (!l.toplevel)
        d_.error(g.pos, "a goto from a nested routine leads only to a statement of the outer block's own "
                        "statement part, not into a structured statement");
    }
    nonlocal_.erase(nl);
  }
  for (auto& e : rt->labels) {
    Label& l = e.second;
    if (l.value == badlabel)
      continue;  // refused where it is declared
    if (!l.defined && l.used)
      continue;  // reported at the goto
    if (!l.defined)
      d_.error(l.pos, "label " + std::to_string(l.value) + " is declared but prefixes no statement");
    else if (!l.used)
      d_.warning(l.defpos, "label " + std::to_string(l.value) + " is not the target of any goto");
  }
  if (rt->isfunc && !rt->resultset && !rt->imported && rt->result != nullptr)
    d_.error(rt->pos, "the result of function '" + rt->name + "' is never assigned");
  // Variables that are or hold a file are exempt. A variable of unknown type is not, since its
  // null type is tested before hasfile is read.
  auto neverset = [this](const Sym* v) {
    if (v->used && !v->assigned && (v->type == nullptr || !v->type->hasfile))
      d_.warning(v->pos, "variable '" + v->name + "' is used but never set");
  };
  if (rt->level == 0) {
    if (!head.ismodule) {
      unsetuses(rt, globals);
      // a program parameter is set from outside; a tree with errors in it
      // may lack the assignments
      for (const Sym* v : globals)
        if (d_.ok() && v->kind == SymK::var && !v->progparam && !v->stdfile && v->mod == nullptr)
          neverset(v);
    }
    return;
  }
  unsetuses(rt, rt->vars);
  for (Sym* v : rt->vars) {
    // A variable that is assigned but never read gets no warning: it is not caught here, and
    // neverset speaks only of variables that are used.
    if (!v->used && !v->assigned)
      d_.warning(v->pos, "variable '" + v->name + "' is never used");
    else
      neverset(v);
  }
  // A routine passed as a parameter counts as needed even if no statement calls it by name.
  for (Routine* c : rt->children)
    if (!c->used && !c->passed)
      d_.warning(c->pos, std::string(c->isfunc ? "function '" : "procedure '") + c->name + "' is never called");
}
