// Checker: expressions and variable accesses, calls of declared routines
// and their arguments, constant folding.
#include "check.h"

#include "stdrt.h"

#include <cmath>

// The arena owns the node. It starts with height 1 and a null type, so a caller that puts a
// subtree under it has to set the type and raise the height to one more than that of the tallest
// child.
Expr* Checker::node(Ek kind, Pos p)
{
  Expr* e = arena_->expr();
  e->kind = kind;
  e->pos = p;
  return e;
}

// Records on s that the routine being checked, rt_, reads or assigns it. The used or assigned mark
// is set for a symbol of whatever kind; the rest concerns only variables that belong to another
// routine.
void Checker::access(Sym* s, bool assign)
{
  if (s == nullptr)
    return;
  if (assign)
    s->assigned = true;
  else
    s->used = true;
  Routine* owner = s->owner;
  if (owner == nullptr || owner == rt_ || s->kind != SymK::var)
    return;
  // a routine that assigns a variable of an outer block threatens it: it
  // cannot be the control variable of a for statement there
  if (assign)
    s->threatened = true;
  // A variable owned at level 0 needs no chain of frames, but an assignment from inside a routine
  // still threatens it, so this test has to come after the one above.
  if (owner->level == 0)
    return;
  // a variable of an enclosing routine: it lives in that routine's frame,
  // reached through the chain of frames
  s->captured = true;
  owner->frame = true;
  // The walk stops short of the owner. With c nested in b nested in a, a use in c of a variable of
  // a marks c and b with needsup, while a gets only frame.
  for (Routine* r = rt_; r != nullptr && r != owner; r = r->parent)
    r->needsup = true;
}

Pos Checker::start(const Expr* e) const
{
  return e->paren ? e->parenpos : e->pos;
}

// Takes the pointer by reference because the slot in the parent node has to point to the new
// wrapper. Whatever is not real is treated as an integer, so callers first make sure that the
// operand is numeric.
void Checker::toreal(Expr*& e)
{
  if (e->type == nullptr || isreal(e->type))
    return;
  // A constant is changed in place rather than wrapped, so that fold() still sees a constant: in 1
  // + 2.5 the left operand becomes 1.0 and the sum folds to 3.5.
  if (e->kind == Ek::constant) {
    e->val.r = static_cast<double>(e->val.i);
    e->type = t_.real;
    return;
  }
  Expr* c = node(Ek::toreal, e->pos);
  c->left = e;
  c->type = t_.real;
  c->height = e->height + 1;
  e = c;
}

bool Checker::nofmt(const Expr* e)
{
  if (e->kind != Ek::fmt)
    return true;
  d_.error(e->pos, "':' and a field width are allowed only in write and writeln");
  return false;
}

// Meaningful only after expr() has resolved the node: the parser's kinds index, field and deref
// end in the default case and count as no variable.
bool Checker::isvariable(const Expr* e) const
{
  if (e->paren)
    return false;  // "(x)" is an expression, not a variable access
  switch (e->kind) {
  case Ek::var:
    return e->sym != nullptr && e->sym->kind == SymK::var;
  case Ek::elem:
    return e->base->kind != Ek::constant;  // a character of a string constant is a value
  case Ek::sel:
  case Ek::withfield:
  case Ek::ptrvar:
  case Ek::bufvar:
    return true;
  default:
    return false;
  }
}

// Looks only at the innermost container. A variable reached through a pointer or a file buffer is
// not a component in this sense, even when its own type is packed.
bool Checker::ispackedcomp(const Expr* e) const
{
  if (e->kind == Ek::elem)
    return e->base->type != nullptr && e->base->type->packed;
  if (e->kind == Ek::sel)
    return e->base->type != nullptr && e->base->type->packed;
  if (e->kind == Ek::withfield)
    return e->sym != nullptr && e->sym->type != nullptr && e->sym->type->packed;
  return false;
}

bool Checker::istagfield(const Expr* e) const
{
  return (e->kind == Ek::sel || e->kind == Ek::withfield) && e->fld != nullptr && e->fld->istag;
}

// Gives the symbol only when e names a whole variable. Components, bound identifiers and symbols
// that stand for the record of a with statement give null, which threat() relies on to tell the
// two cases apart.
Sym* Checker::entirevar(const Expr* e) const
{
  return e->kind == Ek::var && e->sym != nullptr && e->sym->kind == SymK::var && !e->sym->withrec ? e->sym : nullptr;
}

// Notes that target is about to be changed. For an entire variable that means the check against an
// active for statement and a full access(); for a[i] or r.f only the assigned mark of the variable
// at the root is set.
void Checker::threat(Expr* target, Pos p, const char* how)
{
  Sym* s = entirevar(target);
  if (s == nullptr) {
    // a component: the variable that holds it is set, for the warnings
    // (not through a pointer, whose variable is another)
    const Expr* x = target;
    while (x != nullptr && (x->kind == Ek::elem || x->kind == Ek::sel))
      x = x->base;
    if (x != nullptr && (s = entirevar(x)) != nullptr)
      s->assigned = true;
    return;
  }
  if (s->isctl)
    d_.error(p, "the control variable '" + s->name + "' of a for statement cannot be " + how + " in its loop");
  access(s, true);
}

Type* Checker::exprvalue(Expr*& e)
{
  return expr(e);
}

// Resolves the tree below e in place: the parser's kinds become the checker's kinds, and e itself
// may be replaced by another node. A null result generally means that the fault has been reported,
// so callers pass it up without a message of their own.
Type* Checker::expr(Expr*& e)
{
  if (e == nullptr)
    return nullptr;
  switch (e->kind) {
  case Ek::intlit:
    if (e->bad)
      return nullptr;
    e->kind = Ek::constant;
    return e->type = t_.integer;
  case Ek::reallit:
    if (e->bad)
      return nullptr;
    e->kind = Ek::constant;
    return e->type = t_.real;
  case Ek::strlit:
    if (e->bad)
      return nullptr;
    e->kind = Ek::constant;
    if (e->val.s.size() == 1) {
      // The cast keeps the ordinal value in 0..255 where plain char is signed: the byte 0xE9 gives
      // 233, not -23. The text in val.s is left as it was.
      e->val.i = static_cast<unsigned char>(e->val.s[0]);
      return e->type = t_.chr;
    }
    if (e->val.s.empty()) {
      d_.extension(e->pos, "the empty string");
      return e->type = t_.string;
    }
    return e->type = stringtype(static_cast<int64_t>(e->val.s.size()));
  case Ek::nil:
    return e->type = t_.nil;
  case Ek::ident:
    return e->type = ident(e);
  case Ek::call:
    return e->type = call(e);
  case Ek::index:
  case Ek::field:
  case Ek::deref:
    // variable() may make e point to a new node. The right side of an assignment is evaluated
    // before the left, so the type is stored in the new node and not in the one it replaced.
    return e->type = variable(e);
  case Ek::setcons:
    return e->type = setcons(e);
  case Ek::unop:
    return e->type = unop(e);
  case Ek::binop:
    return e->type = binop(e);
  case Ek::fmt:
    nofmt(e);
    return nullptr;
  case Ek::range:
    d_.error(e->pos, "'..' is allowed only in set constructors and case labels");
    return nullptr;
  default:
    return e->type;  // checked already
  }
}

Type* Checker::ident(Expr*& e)
{
  Scope* where = nullptr;
  Sym* s = find(e->name, &where);
  if (s != nullptr && where->kind == ScopeK::with) {
    // A field of an open with statement wins over the ordinary lookup below. The name has to be in
    // the map: for a missing one the brackets would add a null entry, which is dereferenced a few
    // lines down.
    Field* f = where->record->fieldmap[e->name];
    e->kind = Ek::withfield;
    e->sym = s;
    e->fld = f;
    return f->type;
  }
  s = lookup(e->name, e->pos);
  if (s == nullptr)
    return nullptr;
  switch (s->kind) {
  case SymK::constant:
    e->kind = Ek::constant;
    // The value is copied into the node, so a named constant folds and is range checked just like
    // a literal.
    e->val = s->val;
    return s->type;
  case SymK::type:
    d_.error(e->pos, "'" + e->name + "' is a type, not a value");
    return nullptr;
  case SymK::var:
    e->kind = Ek::var;
    e->sym = s;
    if (s->stdfile)
      if (!s->progparam && !head.ismodule && !intf_)
        d_.extension(e->pos, ("'" + s->name + "' not named in the program heading").c_str());
    access(s, false);
    return s->type;
  case SymK::boundid:
    e->kind = Ek::var;
    e->sym = s;
    // The bounds of a conformant array are reached through the frames like a variable of an outer
    // routine. access() cannot do this, as it returns early for symbols that are not of kind var.
    if (s->owner != nullptr && s->owner != rt_ && s->owner->level > 0) {
      s->captured = true;
      s->owner->frame = true;
      for (Routine* r = rt_; r != nullptr && r != s->owner; r = r->parent)
        r->needsup = true;
    }
    return s->type;
  case SymK::routine:
    if (!s->rt->isfunc) {
      d_.error(e->pos, "procedure '" + e->name + "' has no value");
      return nullptr;
    }
    // A function named without arguments is treated as a call with an empty list, so args()
    // reports it when the function has parameters.
    e->kind = Ek::call;
    return call(e);
  case SymK::stdroutine:
    return stdcall(e, s, false);
  }
  return nullptr;
}

// Makes the value e fit the type to, for assignments and value parameters alike; what opens the
// message. It may wrap e in a conversion node, so callers have to go on with the updated pointer.
// With either type unknown it stays silent.
void Checker::convert(Expr*& e, Type* to, const std::string& what)
{
  Type* from = e->type;
  if (from == nullptr || to == nullptr)
    return;
  switch (assigncompat(to, from)) {
  case Assign::no:
    if (to->hasfile || from->hasfile)
      d_.error(e->pos, what + ": a file, or a value holding one, cannot be assigned or passed by value");
    else
      d_.error(e->pos, what + ": " + tname(to) + " expected, not " + tname(from) +
                           (tname(to) == tname(from) ? " (another type written alike)" : ""));
    return;
  case Assign::toreal:
    toreal(e);
    return;
  case Assign::range:
    // an error only when it is executed, which a run-time check finds
    if (e->kind == Ek::constant && (e->val.i < to->lo || e->val.i > to->hi))
      d_.warning(e->pos, what + ": the value " + valuetext(to, e->val.i) + " is outside " + rangetext(to));
    return;
  case Assign::setconv: {
    if (e->kind == Ek::setcons)
      for (Expr* a : e->args) {
        // A single member is handled as the range from itself to itself. A constant range with its
        // ends reversed has no members and draws no warning. For a base type 0..9, [5..12] is
        // reported with the value 12, since its low end fits; when both ends are outside, only the
        // low one is named.
        Expr* lo = a->kind == Ek::range ? a->left : a;
        Expr* hi = a->kind == Ek::range ? a->right : a;
        if (lo->kind == Ek::constant && hi->kind == Ek::constant && lo->val.i <= hi->val.i &&
            to->index != nullptr && (lo->val.i < to->index->lo || hi->val.i > to->index->hi))
          d_.warning(a->pos, what + ": set member " + valuetext(to->index, lo->val.i < to->index->lo ? lo->val.i : hi->val.i) +
                                 " is outside " + rangetext(to->index));
      }
    Expr* c = node(Ek::setconv, e->pos);
    c->left = e;
    c->type = to;
    c->height = e->height + 1;
    e = c;
    return;
  }
  case Assign::strconv:
    d_.extension(e->pos, "the type string");
    return;
  case Assign::strcopy:
    onechar(e->pos, to);
    return;
  case Assign::same:
    return;
  }
}

void Checker::onechar(Pos p, const Type* t)
{
  // a string type has more than one component; older programs write and
  // compare a single character held in an array as a string all the same
  if (isstringtype(t) && countof(t) == 1)
    d_.extension(p, "a packed array of one character used as a string");
}

Type* Checker::call(Expr*& e)
{
  Sym* s = lookup(e->name, e->pos);
  if (s == nullptr) {
    // The arguments are checked although the call is lost, so that faults in them are reported in
    // the same run and the variables in them count as used.
    for (Expr*& a : e->args)
      expr(a);
    return nullptr;
  }
  if (s->kind == SymK::stdroutine)
    return stdcall(e, s, false);
  if (s->kind != SymK::routine) {
    d_.error(e->pos, "'" + e->name + "' is not a function");
    for (Expr*& a : e->args)
      if (a->kind != Ek::fmt)
        expr(a);
    return nullptr;
  }
  Routine* rt = s->rt;
  if (!rt->isfunc) {
    d_.error(e->pos, "procedure '" + e->name + "' has no value");
    return nullptr;
  }
  // The result type is returned even when an argument was wrong. The expression around the call
  // can then be checked further without errors that merely follow from the first.
  args(rt, e);
  e->kind = Ek::fcall;
  e->rt = rt;
  return rt->result;
}

void Checker::args(Routine* rt, Expr* call)
{
  rt->used = true;
  // calling a routine nested in an enclosing one needs that routine's frame
  if (rt->parent != nullptr && rt->parent->level > 0 && !rt->isparam) {
    // Two routines nested in p that call each other show the need: the callee must be given p's
    // frame, so p has to keep one and the caller has to be able to reach it. The same holds for a
    // nested routine that calls itself.
    rt->parent->frame = true;
    for (Routine* r = rt_; r != nullptr && r != rt->parent; r = r->parent)
      r->needsup = true;
  }
  if (rt->isparam && rt->sym != nullptr && rt->sym->owner != nullptr && rt->sym->owner != rt_) {
    // A procedural parameter is held by the routine that declares it. Calling it from a routine
    // nested deeper therefore captures it, just as reading an outer variable would.
    Routine* owner = rt->sym->owner;
    rt->sym->captured = true;
    owner->frame = true;
    for (Routine* r = rt_; r != nullptr && r != owner; r = r->parent)
      r->needsup = true;
  }
  std::string name = (rt->isfunc ? "function '" : "procedure '") + rt->name + "'";
  if (call->args.size() != rt->params.size()) {
    // A call already marked bad gets no message about the count, but its arguments are still
    // checked below.
    if (!call->bad)
      d_.error(call->pos, name + " takes " + std::to_string(rt->params.size()) + " argument" +
                              (rt->params.size() == 1 ? "" : "s") + ", not " + std::to_string(call->args.size()));
    for (Expr*& a : call->args)
      if (a->kind != Ek::fmt)
        expr(a);
    return;
  }
  for (std::size_t i = 0; i < call->args.size(); ++i)
    arg(rt->params[i], call->args[i], "argument " + std::to_string(i + 1) + " of " + name);
  // actual parameters of one conformant schema have the same type
  for (std::size_t i = 0; i < rt->params.size(); ++i)
    for (std::size_t j = i + 1; j < rt->params.size(); ++j)
      if (rt->params[i].type != nullptr && rt->params[i].type == rt->params[j].type &&
          rt->params[i].type->kind == TypeK::conformant && call->args[i]->type != nullptr &&
          call->args[j]->type != nullptr && call->args[i]->type != call->args[j]->type) {
        d_.error(call->args[j]->pos, "argument " + std::to_string(j + 1) + " of " + name +
                                         ": arguments of one conformant array schema have the same type");
        // One message for each i is enough. With three arguments of types A, B and C for one
        // schema, the first pass reports argument 2 and the second argument 3.
        break;
      }
}

// 6.6.3.8: an array conforms to a schema when its index type is compatible
// with the schema's bound type and lies within it, both are packed or
// neither, and the components are of the same type or conform to the
// schema's inner schema. A conformant array passed on has its bound type
// as its index type: its bounds are known only at run time, and checked
// there when the bound type reaches beyond the schema's.
bool Checker::conforms(Type* schema, Type* actual)
{
  if (actual == nullptr || (actual->kind != TypeK::array && actual->kind != TypeK::conformant) ||
      actual->packed != schema->packed)
    return false;
  if (!compatible(actual->index, schema->index))
    return false;
  // Only a fixed array has bounds to compare here. For a schema index type 1..100, an array
  // indexed 1..10 fits and one indexed 0..10 does not.
  if (actual->kind == TypeK::array && (actual->index->lo < schema->index->lo || actual->index->hi > schema->index->hi))
    return false;
  // For a schema with several dimensions the test descends one level at a time, so packing and
  // index types are compared anew at each level.
  if (schema->elem->kind == TypeK::conformant)
    return conforms(schema->elem, actual->elem);
  // The comparison is of Type objects: a component type that is merely written alike does not
  // conform.
  return actual->elem == schema->elem;
}

// Checks one actual parameter against its formal one in three separate ways: routines by name and
// parameter list, variable parameters by identity of type, value parameters by assignment
// compatibility. It may replace a, so args() compares the types of the arguments only after all
// have been through here.
void Checker::arg(const Param& p, Expr*& a, const std::string& what)
{
  if (a->kind == Ek::fmt) {
    d_.error(a->pos, what + ": ':' and a field width are allowed only in write and writeln");
    return;
  }
  if (p.kind == ParamGroup::proc || p.kind == ParamGroup::func) {
    const char* kind = p.kind == ParamGroup::func ? "function" : "procedure";
    // The node must still be a bare name as parsed. It is not given to expr(), which would turn
    // the name of a function into a call of it.
    if (a->kind != Ek::ident) {
      d_.error(a->pos, what + ": the name of a " + std::string(kind) + " expected");
      return;
    }
    Sym* s = lookup(a->name, a->pos);
    if (s == nullptr)
      return;
    if (s->kind == SymK::stdroutine) {
      d_.error(a->pos, what + ": a required " + std::string(kind) + " cannot be passed as a parameter");
      return;
    }
    if (s->kind != SymK::routine || s->rt->isfunc != (p.kind == ParamGroup::func)) {
      d_.error(a->pos, what + ": '" + a->name + "' is not a " + kind);
      return;
    }
    // Tested before congruent() so that a wrong result type gets a message naming both types
    // instead of the general one about parameters.
    if (p.sig->isfunc && p.sig->result != nullptr && s->rt->result != nullptr && p.sig->result != s->rt->result) {
      d_.error(a->pos, what + ": the result type of '" + a->name + "' is " + tname(s->rt->result) + ", not " +
                           tname(p.sig->result) + " as that of the formal function '" + p.sig->name + "'");
      return;
    }
    if (!congruent(p.sig, s->rt)) {
      d_.error(a->pos, what + ": the parameters of '" + a->name + "' do not match those of the formal " + kind +
                           " '" + p.sig->name + "'");
      return;
    }
    // congruent lists have as many sections (6.6.3.6); a, b: integer and
    // a: integer; b: integer pass the same values all the same
    if (!samesections(p.sig, s->rt))
      d_.strict(a->pos, what + ": the parameters of '" + a->name + "' are grouped otherwise than those of the formal " +
                            kind + " '" + p.sig->name + "'");
    Routine* r = s->rt;
    a->kind = Ek::procarg;
    a->rt = r;
    r->passed = true;
    r->used = true;
    // Passing a routine on needs the same frames as calling it in args(): for a procedural
    // parameter the frame of the routine that holds it, for a nested routine the frame of its
    // parent.
    if (r->isparam) {
      Sym* ps = r->sym;
      if (ps->owner != nullptr && ps->owner != rt_) {
        ps->captured = true;
        ps->owner->frame = true;
        for (Routine* x = rt_; x != nullptr && x != ps->owner; x = x->parent)
          x->needsup = true;
      }
    } else if (r->parent != nullptr && r->parent->level > 0) {
      r->parent->frame = true;
      for (Routine* x = rt_; x != nullptr && x != r->parent; x = x->parent)
        x->needsup = true;
    }
    return;
  }
  // This has to come first, since the tests below ask for resolved kinds such as elem and sel.
  Type* t = expr(a);
  if (t == nullptr || p.type == nullptr)
    return;
  if (p.kind == ParamGroup::var) {
    if (!isvariable(a)) {
      // The position is that of the opening parenthesis when there is one, so for (x) the message
      // points to the start of what was written.
      d_.error(start(a), what + ": a variable parameter needs a variable, not an expression");
      return;
    }
    if (ispackedcomp(a)) {
      d_.error(a->pos, what + ": a component of a packed variable cannot be a variable parameter");
      return;
    }
    if (istagfield(a)) {
      d_.error(a->pos, what + ": the tag field of a variant part cannot be a variable parameter");
      return;
    }
    if (p.type->kind == TypeK::conformant) {
      if (!conforms(p.type, t))
        d_.error(a->pos, what + ": " + tname(t) + " does not conform to the conformant array schema");
    } else if (t != p.type) {
      // Compatible is not enough here: a variable of the subrange 1..10 is refused for a parameter
      // of type integer, because the routine could store any integer in it.
      d_.error(a->pos, what + ": a variable parameter of type " + tname(p.type) + " needs a variable of that very type, not " +
                           tname(t));
    }
    // The routine may assign its parameter, so the argument counts as assigned, and a control
    // variable is refused inside its own loop. This is recorded even when the type was reported as
    // wrong just above.
    threat(a, a->pos, "passed as a variable parameter");
    return;
  }
  if (p.type->kind == TypeK::conformant) {
    if (!conforms(p.type, t))
      d_.error(a->pos, what + ": " + tname(t) + " does not conform to the conformant array schema");
    else if (t->kind == TypeK::conformant)
      // 6.6.3.7.2: the value of a conformant array reaches a value schema
      // only through its components of the fixed component type. The copy
      // made with the bounds known at run time works, so by default only
      // a warning.
      d_.strict(a->pos, what + ": a conformant array, or an array in one, cannot be passed to a value conformant "
                                 "array parameter");
    return;
  }
  convert(a, p.type, what);
}

// Resolves one indexing, field selection or dereference after its base. Fields and dereferences
// keep their node and change its kind; an indexing is rebuilt as a chain of elem nodes, and e ends
// up at the outermost one.
Type* Checker::variable(Expr*& e)
{
  switch (e->kind) {
  case Ek::index: {
    Type* bt = expr(e->base);
    if (bt == nullptr) {
      for (Expr*& a : e->args)
        expr(a);
      return nullptr;
    }
    Expr* cur = e->base;
    // a string constant is no array variable (6.1.7, 6.5.3.2): its
    // characters are an extension
    if (cur->kind == Ek::constant)
      d_.extension(cur->pos, "a string constant indexed");
    for (Expr*& a : e->args) {
      Type* it = expr(a);
      Type* ct = cur->type;
      if (ct == nullptr)
        return nullptr;
      // Each index wraps what has been built so far: a[i, j] becomes an elem with index j whose
      // base is an elem with base a and index i. That is the same tree as for a[i][j].
      Expr* x = node(Ek::elem, a->pos);
      x->base = cur;
      x->args.push_back(a);
      x->height = std::max(cur->height, a->height) + 1;
      if (ct->kind == TypeK::string) {
        d_.extension(a->pos, "the type string");
        // An index whose own fault was reported has a null type. It is passed over in silence and
        // the element type is still given, so the rest of the access can be checked.
        if (it != nullptr && !isinteger(it))
          d_.error(a->pos, "the index of a string is an integer, not " + tname(it));
        x->type = t_.chr;
      } else if (ct->kind == TypeK::array || ct->kind == TypeK::conformant) {
        if (it != nullptr && !compatible(it, ct->index))
          d_.error(a->pos, "index of type " + tname(it) + " for an array indexed by " + tname(ct->index));
        else if (a->kind == Ek::constant && ct->kind == TypeK::array && (a->val.i < ct->index->lo || a->val.i > ct->index->hi))
          d_.warning(a->pos, "index " + valuetext(ct->index, a->val.i) + " is outside " + rangetext(ct->index));
        x->type = ct->elem;
      } else {
        d_.error(a->pos, "only an array can be indexed, not a value of type " + tname(ct));
        return nullptr;
      }
      cur = x;
    }
    e = cur;
    return cur->type;
  }
  case Ek::field: {
    Type* bt = expr(e->base);
    if (bt == nullptr)
      return nullptr;
    if (bt->kind != TypeK::record) {
      d_.error(e->pos, "'." + e->name + "': only a record has fields, not a value of type " + tname(bt));
      return nullptr;
    }
    auto it = bt->fieldmap.find(e->name);
    if (it == bt->fieldmap.end()) {
      // reported at its first use in each record type only
      if (nofield_.insert({bt, e->name}).second)
        d_.error(e->pos, "the record has no field '" + e->name + "'");
      return nullptr;
    }
    e->kind = Ek::sel;
    e->fld = it->second;
    return it->second->type;
  }
  case Ek::deref: {
    Type* bt = expr(e->base);
    if (bt == nullptr)
      return nullptr;
    if (bt->kind == TypeK::pointer) {
      // a pointer variable is a variable access (6.5.4), which a function
      // designator is not
      if (e->base->kind == Ek::fcall)
        d_.extension(e->base->pos, "'^' after the result of a function");
      e->kind = Ek::ptrvar;
      // The node is already a ptrvar here, but without a known type for what the pointer refers to
      // it has no type of its own, and nothing is reported.
      if (bt->elem == nullptr)
        return nullptr;
      return bt->elem;
    }
    if (bt->kind == TypeK::file) {
      e->kind = Ek::bufvar;
      return bt->elem;
    }
    if (bt->kind == TypeK::nil)
      d_.error(e->pos, "nil has no variable");
    else
      d_.error(e->pos, "'^' follows a pointer or a file, not a value of type " + tname(bt));
    return nullptr;
  }
  default:
    return nullptr;
  }
}

Type* Checker::setcons(Expr*& e)
{
  if (e->args.empty())
    return t_.emptyset;
  Type* base = nullptr;
  bool ok = !e->bad;
  for (Expr*& a : e->args) {
    // The parts are pointers to the slots in the tree, not copies of them, because expr() may put
    // another node in a slot.
    std::vector<Expr**> parts;
    if (a->kind == Ek::range)
      parts = {&a->left, &a->right};
    else
      parts = {&a};
    for (Expr** p : parts) {
      Type* t = expr(*p);
      if (t == nullptr) {
        ok = false;
        continue;
      }
      if (!isordinal(t)) {
        d_.error((*p)->pos, "a set member is of an ordinal type, not " + tname(t));
        ok = false;
        continue;
      }
      // The first sound member settles the type, widened to its host: a member of type 1..10 makes
      // this a set of integer, and later members only have to be compatible with that.
      if (base == nullptr)
        base = hostof(t);
      else if (!compatible(base, t)) {
        d_.error((*p)->pos, "set members of different types: " + tname(base) + " and " + tname(t));
        ok = false;
        continue;
      }
      // Only constants can be tested here. The limit holds for each end of a range, so
      // [4000..5000] is reported at its second end.
      if ((*p)->kind == Ek::constant && ((*p)->val.i < 0 || (*p)->val.i > 4095)) {
        d_.error((*p)->pos, "a set member is one of the values 0..4095, not " + valuetext(t, (*p)->val.i));
        ok = false;
      }
    }
    // A range node does not go through expr() itself, so its type is filled in here.
    if (a->kind == Ek::range)
      a->type = a->left->type;
  }
  // The loop carries on after a faulty member so that all members are checked; only then is the
  // type of the whole set given up.
  if (!ok || base == nullptr)
    return nullptr;
  return t_.consset(base);
}

Type* Checker::unop(Expr*& e)
{
  Type* t = expr(e->left);
  if (t == nullptr)
    return nullptr;
  if (e->op == Tk::knot) {
    if (!isboolean(t)) {
      d_.error(e->pos, "'not' takes a boolean, not " + tname(t));
      return nullptr;
    }
    if (e->left->kind == Ek::constant) {
      e->kind = Ek::constant;
      e->val.i = !e->left->val.i;
      return t_.boolean;
    }
    return t_.boolean;
  }
  if (!isinteger(t) && !isreal(t)) {
    d_.error(e->pos, std::string("a sign takes an integer or a real, not ") + tname(t));
    return nullptr;
  }
  // The result is the full type, not the operand's subrange: with x of type 1..10, -x has to be an
  // integer, as its values lie outside that subrange.
  Type* rt = isreal(t) ? t_.real : t_.integer;
  if (e->left->kind == Ek::constant) {
    // The negated value does not fit in 64 bits. The node stays a unop, so that the folding below
    // does not compute it.
    if (e->op == Tk::minus && !isreal(t) && e->left->val.i == INT64_MIN) {
      // -(-maxint - 1): left to the run-time check, as an error only when executed
      d_.warning(e->pos, "integer overflow in a constant expression");
      return rt;
    }
    e->kind = Ek::constant;
    e->val = e->left->val;
    if (e->op == Tk::minus) {
      if (isreal(t))
        e->val.r = -e->val.r;
      else
        e->val.i = -e->val.i;
    }
    return rt;
  }
  return rt;
}

namespace {

bool numeric(const Type* t)
{
  return isinteger(t) || isreal(t);
}

const char* opname(Tk op)
{
  switch (op) {
  case Tk::plus: return "'+'";
  case Tk::minus: return "'-'";
  case Tk::star: return "'*'";
  case Tk::slash: return "'/'";
  case Tk::kdiv: return "'div'";
  case Tk::kmod: return "'mod'";
  case Tk::kand: return "'and'";
  case Tk::kor: return "'or'";
  case Tk::eq: return "'='";
  case Tk::ne: return "'<>'";
  case Tk::lt: return "'<'";
  case Tk::le: return "'<='";
  case Tk::gt: return "'>'";
  case Tk::ge: return "'>='";
  case Tk::kin: return "'in'";
  default: return "?";
  }
}

}  // namespace

Type* Checker::binop(Expr*& e)
{
  // Both operands are checked before either result is looked at, so one run reports the faults on
  // both sides.
  Type* lt = expr(e->left);
  Type* rt = expr(e->right);
  if (lt == nullptr || rt == nullptr)
    return nullptr;
  auto mismatch = [&]() -> Type* {
    d_.error(e->pos, std::string("operator ") + opname(e->op) + " is not defined for " + tname(lt) + " and " + tname(rt));
    return nullptr;
  };
  Type* result = nullptr;
  switch (e->op) {
  case Tk::plus:
  case Tk::minus:
  case Tk::star:
    if (isinteger(lt) && isinteger(rt)) {
      // Operands of subrange types give a plain integer, so 1..10 plus 1..10 is not held to 10.
      result = t_.integer;
    } else if (numeric(lt) && numeric(rt)) {
      toreal(e->left);
      toreal(e->right);
      result = t_.real;
    } else if (isset(lt) && isset(rt)) {
      if (!compatible(lt, rt))
        return mismatch();
      // A set type with no index is that of a set without a member type and takes on the type of
      // the other operand. Two different sets with member types get a constructed set type based
      // on the left one.
      result = lt == rt ? lt : lt->index == nullptr ? rt : rt->index == nullptr ? lt : t_.consset(lt->index);
    } else if (e->op == Tk::plus && isstringlike(lt) && isstringlike(rt) && (!ischar(lt) || !ischar(rt))) {
      d_.extension(e->pos, "string concatenation with '+'");
      result = t_.string;
    } else {
      return mismatch();
    }
    break;
  case Tk::slash:
    if (!numeric(lt) || !numeric(rt))
      return mismatch();
    // Both sides become real even when both are integers, so 7 / 2 folds to 3.5 and not to 3.
    toreal(e->left);
    toreal(e->right);
    result = t_.real;
    break;
  case Tk::kdiv:
  case Tk::kmod:
    if (!isinteger(lt) || !isinteger(rt))
      return mismatch();
    result = t_.integer;
    break;
  case Tk::kand:
  case Tk::kor:
    if (!isboolean(lt) || !isboolean(rt))
      return mismatch();
    result = t_.boolean;
    break;
  case Tk::kin:
    if (!isordinal(lt) || !isset(rt))
      return mismatch();
    // A set type without an index puts no demand on the left operand beyond being ordinal.
    if (rt->index != nullptr && !compatible(lt, rt->index))
      return mismatch();
    result = t_.boolean;
    break;
  default: {  // relational
    bool ok = false;
    // Ordinals come first so that two integers are compared as integers; the next case converts to
    // real only when at least one side is real, as in 2 < 2.5.
    if (isordinal(lt) && isordinal(rt) && compatible(lt, rt)) {
      ok = true;
    } else if (numeric(lt) && numeric(rt)) {
      toreal(e->left);
      toreal(e->right);
      ok = true;
    } else if (isstringtype(lt) && isstringtype(rt)) {
      ok = compatible(lt, rt);
      if (ok)
        onechar(e->pos, lt);
    } else if ((lt->kind == TypeK::string || rt->kind == TypeK::string) && isstringlike(lt) && isstringlike(rt)) {
      d_.extension(e->pos, "the type string");
      ok = true;
    } else if (isset(lt) && isset(rt) && compatible(lt, rt)) {
      // Sets compare for equality and inclusion only; '<' and '>' end in the mismatch below.
      ok = e->op == Tk::eq || e->op == Tk::ne || e->op == Tk::le || e->op == Tk::ge;
    } else if (ispointer(lt) && ispointer(rt) && (compatible(lt, rt) || lt == rt)) {
      ok = e->op == Tk::eq || e->op == Tk::ne;
    }
    if (!ok)
      return mismatch();
    result = t_.boolean;
    break;
  }
  }
  // The type has to be stored before fold() runs, because fold() chooses its arithmetic by it.
  // fold() changes the kind and the value but not the type.
  e->type = result;
  fold(e);
  return e->type;
}

// Replaces an operator on two constants by its value. Where the value cannot be had, as after a
// division by zero or an overflow, it warns and leaves the binop as it is, so the expression still
// has its type and is computed at run time.
void Checker::fold(Expr* e)
{
  Expr* l = e->left;
  Expr* r = e->right;
  if (l->kind != Ek::constant || r->kind != Ek::constant)
    return;
  Type* lt = l->type;
  Type* rt = r->type;
  // The type of e is part of the test: 2 + 3 is folded here, while 2 < 3 has a boolean result and
  // goes on to the ordinal comparisons further down.
  if (isinteger(lt) && isinteger(rt) && isinteger(e->type)) {
    int64_t a = l->val.i, b = r->val.i, v = 0;
    bool over = false;
    switch (e->op) {
    case Tk::plus: over = __builtin_add_overflow(a, b, &v); break;
    case Tk::minus: over = __builtin_sub_overflow(a, b, &v); break;
    case Tk::star: over = __builtin_mul_overflow(a, b, &v); break;
    case Tk::kdiv:
      if (b == 0) {
        d_.warning(e->pos, "division by zero");
        return;
      }
      // This quotient would be one more than the largest 64-bit integer, and in C++ the division
      // itself is undefined, so it must not be carried out.
      if (a == INT64_MIN && b == -1)
        over = true;
      else
        v = a / b;
      break;
    case Tk::kmod:
      if (b <= 0) {
        d_.warning(e->pos, "'mod' with a divisor of zero or less");
        return;
      }
      // In C++ the remainder takes the sign of the dividend, while the result here has to lie in
      // 0..b-1: for -7 mod 3, the remainder is -1 and adding 3 gives 2.
      v = a % b;
      if (v < 0)
        v += b;
      break;
    default: return;
    }
    if (over) {
      d_.warning(e->pos, "integer overflow in a constant expression");
      return;
    }
    // The operands stay attached to the node, so eachexpr() still visits them below a folded
    // constant.
    e->kind = Ek::constant;
    e->val.i = v;
    return;
  }
  if (isreal(lt) && isreal(rt) && isreal(e->type)) {
    double a = l->val.r, b = r->val.r, v;
    switch (e->op) {
    case Tk::plus: v = a + b; break;
    case Tk::minus: v = a - b; break;
    case Tk::star: v = a * b; break;
    case Tk::slash:
      if (b == 0) {
        d_.warning(e->pos, "division by zero");
        return;
      }
      v = a / b;
      break;
    default: return;
    }
    // Catches overflow to infinity, as in 1e308 * 10.0, before the value can spread into further
    // folding.
    if (!std::isfinite(v)) {
      // left to the run-time check, as an error only when executed
      d_.warning(e->pos, "real result out of range in a constant expression");
      return;
    }
    e->kind = Ek::constant;
    e->val.r = v;
    return;
  }
  // Integers, chars, booleans and enumerations are all compared by ordinal value: 'a' < 'b'
  // compares 97 with 98 and folds to 1, which is true. Constant strings have no case in this
  // function and are left to run time.
  if (isboolean(e->type) && isordinal(lt) && isordinal(rt)) {
    int64_t a = l->val.i, b = r->val.i, v;
    switch (e->op) {
    case Tk::kand: v = a && b; break;
    case Tk::kor: v = a || b; break;
    case Tk::eq: v = a == b; break;
    case Tk::ne: v = a != b; break;
    case Tk::lt: v = a < b; break;
    case Tk::le: v = a <= b; break;
    case Tk::gt: v = a > b; break;
    case Tk::ge: v = a >= b; break;
    default: return;
    }
    e->kind = Ek::constant;
    e->val.i = v;
    return;
  }
  // Mixed comparisons arrive here as well, since binop() has already made both constants real: 2 <
  // 2.5 compares 2.0 with 2.5. The result is a boolean and goes in val.i, not val.r.
  if (isboolean(e->type) && isreal(lt) && isreal(rt)) {
    double a = l->val.r, b = r->val.r;
    int64_t v;
    switch (e->op) {
    case Tk::eq: v = a == b; break;
    case Tk::ne: v = a != b; break;
    case Tk::lt: v = a < b; break;
    case Tk::le: v = a <= b; break;
    case Tk::gt: v = a > b; break;
    case Tk::ge: v = a >= b; break;
    default: return;
    }
    e->kind = Ek::constant;
    e->val.i = v;
  }
}
