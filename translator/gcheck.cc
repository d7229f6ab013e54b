// C generator: the run-time checks, each decided and written here alone:
// indexes, ranges, pointers, variants and their accessors, real results,
// integer overflow, set members, for limits, case selectors, function
// results, dispose and the stack. Each gives its checked C when the check
// is made and its unchecked C otherwise. Then the complete checks: the
// shadows of variables, the values that must be defined where they are
// used, the references in use.
#include "cgen.h"

#include "stdrt.h"

#include <algorithm>
#include <functional>

namespace {

std::string paren(const std::string& s)
{
  return "(" + s + ")";
}

// The shadow bytes of the run-time library (pqrvrts.h): PQ_SHSUBRANGE,
// PQ_SHPLAIN(0) (one more for an integer, and so for a variant's), and the
// number of variants it tells apart.
constexpr unsigned shsubrange = 1;
constexpr unsigned shplain = 2;
constexpr int shvariants = 125;

}  // namespace

// ---- What is checked -------------------------------------------------------

// The checks of option x are made. A value the translator warned of (a
// constant outside the range it goes to, constants whose operation
// overflows) is checked even without them (forced), so that the error the
// warning foretells is found when it happens.
bool Cgen::checked(bool forced) const
{
  return opt_.index || forced;
}

// The values of e lie in lo..hi, as far as the translator can tell (span).
// A check that this proves needless is not made.
bool Cgen::within(const Expr* e, int64_t lo, int64_t hi) const
{
  if (e->kind != Ek::constant && !isordinal(e->type))
    return false;
  Span v = span(e);
  return v.lo >= lo && v.hi <= hi;
}

// ---- The values of integers ------------------------------------------------
//
// With the checks, every integer a program computes is either checked or
// proved to lie in the integers, every value stored in a variable of a
// subrange is checked or proved to lie in it, and a variable is changed
// only by statements. So the values an expression can have follow from
// those of its operands, and those of a variable from what the statements
// before have proved: an assignment gives it the values of its expression,
// a condition that holds narrows them, and where ways meet they are those
// of either way. This holds for the variables of the routine that no
// other routine can reach (not used by a routine nested in it, never
// passed as a variable parameter) and for the control variable of a for
// statement in its loop (which nothing may change there). A loop forgets
// what it proved of the variables its statements change, a label all of
// it. Without the checks nothing is proved but by the types.

namespace {

using Wide = __int128;

constexpr int64_t intmin = INT64_MIN, intmax = INT64_MAX;

bool inint(Wide v)
{
  return v >= intmin && v <= intmax;
}

int64_t clamp(Wide v)
{
  return v < intmin ? intmin : v > intmax ? intmax : static_cast<int64_t>(v);
}

// The relation that holds when op does not.
Tk negation(Tk op)
{
  switch (op) {
  case Tk::lt: return Tk::ge;
  case Tk::le: return Tk::gt;
  case Tk::gt: return Tk::le;
  case Tk::ge: return Tk::lt;
  case Tk::eq: return Tk::ne;
  case Tk::ne: return Tk::eq;
  default: return Tk::eof;
  }
}

// a op b as b op' a.
Tk mirrored(Tk op)
{
  switch (op) {
  case Tk::lt: return Tk::gt;
  case Tk::le: return Tk::ge;
  case Tk::gt: return Tk::lt;
  case Tk::ge: return Tk::le;
  default: return op;
  }
}

}  // namespace

Cgen::Span Cgen::typespan(const Type* t) const
{
  if (t != nullptr && isordinal(t))
    return {t->lo, t->hi};
  return {intmin, intmax};
}

// The exact values of the integer operation e (an operator, abs, sqr, succ
// or pred of an integer) from those of its operands; lo > hi when its
// operands have none.
namespace {

struct Exact {
  Wide lo, hi;
};

Exact hull4(Wide a, Wide b, Wide c, Wide d)
{
  return {std::min(std::min(a, b), std::min(c, d)), std::max(std::max(a, b), std::max(c, d))};
}

}  // namespace

Cgen::Span Cgen::span(const Expr* e) const
{
  Span all = typespan(e->type);
  if (e->kind == Ek::constant)
    return isordinal(e->type) ? Span{e->val.i, e->val.i} : all;
  if (!opt_.index)
    return all;
  auto meet = [&all](Span v) { return Span{std::max(v.lo, all.lo), std::min(v.hi, all.hi)}; };
  auto fromexact = [&](Wide lo, Wide hi) { return meet({clamp(lo), clamp(hi)}); };
  switch (e->kind) {
  case Ek::var: {
    auto it = facts_.find(e->sym);
    return it != facts_.end() ? meet(it->second) : all;
  }
  case Ek::unop:
    if (e->op == Tk::minus && isordinal(e->type)) {
      Span v = span(e->left);
      return fromexact(-static_cast<Wide>(v.hi), -static_cast<Wide>(v.lo));
    }
    if (e->op == Tk::plus)
      return meet(span(e->left));
    return all;
  case Ek::binop: {
    if (!isordinal(e->type) || isboolean(e->type))
      return all;
    Span l = span(e->left), r = span(e->right);
    Wide a = l.lo, b = l.hi, c = r.lo, d = r.hi;
    switch (e->op) {
    case Tk::plus: return fromexact(a + c, b + d);
    case Tk::minus: return fromexact(a - d, b - c);
    case Tk::star: {
      Exact x = hull4(a * c, a * d, b * c, b * d);
      return fromexact(x.lo, x.hi);
    }
    case Tk::kdiv: {
      if (c > 0 || d < 0) {
        Exact x = hull4(a / c, a / d, b / c, b / d);
        return fromexact(x.lo, x.hi);
      }
      // |i div j| <= |i|
      Wide m = std::max(a < 0 ? -a : a, b < 0 ? -b : b);
      return fromexact(-m, m);
    }
    case Tk::kmod: {
      // an error unless j > 0; then 0 .. j - 1, and at most i when i >= 0
      Wide top = std::max<Wide>(d - 1, 0);
      if (a >= 0)
        top = std::min(top, b);
      return fromexact(0, top);
    }
    default: return all;
    }
  }
  case Ek::scall: {
    if (e->args.empty() || !isordinal(e->args[0]->type))
      return all;
    // succ and pred are checked against the host type of their argument
    if (e->stdid == s_succ || e->stdid == s_pred)
      all = typespan(hostof(e->type));
    Span v = span(e->args[0]);
    Wide a = v.lo, b = v.hi;
    switch (e->stdid) {
    case s_ord: return meet(v);
    case s_chr: return meet(v);
    case s_succ: return fromexact(a + 1, b + 1);
    case s_pred: return fromexact(a - 1, b - 1);
    case s_abs:
      if (a >= 0)
        return fromexact(a, b);
      if (b <= 0)
        return fromexact(-b, -a);
      return fromexact(0, std::max(-a, b));
    case s_sqr: {
      Wide m = std::max(a < 0 ? -a : a, b < 0 ? -b : b);
      Wide least = a > 0 ? a : b < 0 ? -b : 0;
      return fromexact(least * least, m > intmax ? m : m * m);
    }
    default: return all;
    }
  }
  default:
    return all;
  }
}

// The exact value of the integer operation e lies in the integers: it
// cannot overflow.
bool Cgen::fits(const Expr* e) const
{
  if (!opt_.index)
    return false;
  auto both = [](Wide lo, Wide hi) { return inint(lo) && inint(hi); };
  if (e->kind == Ek::unop) {
    Span v = span(e->left);
    return v.lo != intmin;
  }
  if (e->kind == Ek::scall) {
    Span v = span(e->args[0]);
    Wide a = v.lo, b = v.hi;
    switch (e->stdid) {
    case s_succ: return b < intmax;
    case s_pred: return a > intmin;
    case s_abs: return a > intmin;
    case s_sqr: {
      Wide m = std::max(a < 0 ? -a : a, b < 0 ? -b : b);
      return m <= intmax && m * m <= intmax;
    }
    default: return false;
    }
  }
  if (e->kind != Ek::binop)
    return false;
  Span l = span(e->left), r = span(e->right);
  Wide a = l.lo, b = l.hi, c = r.lo, d = r.hi;
  switch (e->op) {
  case Tk::plus: return both(a + c, b + d);
  case Tk::minus: return both(a - d, b - c);
  case Tk::star: {
    Exact x = hull4(a * c, a * d, b * c, b * d);
    return both(x.lo, x.hi);
  }
  default: return false;
  }
}

// The variables of the routine rt that only its own statements change:
// of a simple type, locals and value parameters, used by no nested routine,
// and those of the program that are main's own (mine), passed as a
// variable parameter nowhere in body.
void Cgen::trackvars(Routine* rt, Stmt* body, const std::vector<Sym*>& mine)
{
  tracked_.clear();
  controls_.clear();
  facts_.clear();
  changes_.clear();
  if (!opt_.index || rt == nullptr)
    return;
  auto candidate = [rt](const Sym* s) {
    return s != nullptr && s->kind == SymK::var && s->owner == rt && rt->level >= 1 && !s->captured &&
           (s->store == Store::local || s->store == Store::value) && s->type != nullptr && isordinal(s->type);
  };
  for (Sym* v : rt->vars)
    if (candidate(v))
      tracked_.insert(v);
  for (Param& p : rt->params)
    if (p.kind == ParamGroup::value && candidate(p.sym))
      tracked_.insert(p.sym);
  // the variables of the program that are main's own
  for (Sym* v : mine)
    if (isordinal(v->type))
      tracked_.insert(v);
  // a variable passed as a variable parameter may change through it
  eachnode(body, [](const Stmt*) {}, [&](const Expr* e) {
    if ((e->kind == Ek::fcall || e->kind == Ek::call) && e->rt != nullptr)
      for (std::size_t i = 0; i < e->args.size() && i < e->rt->params.size(); ++i)
        if (e->rt->params[i].kind == ParamGroup::var && e->args[i]->kind == Ek::var)
          tracked_.erase(e->args[i]->sym);
  });
}

// The variables of tracked_ and controls_ that statement s may change: the
// targets of its assignments, for statements, read and readln.
const std::vector<const Sym*>& Cgen::changedby(const Stmt* s)
{
  auto it = changes_.find(s);
  if (it != changes_.end())
    return it->second;
  std::vector<const Sym*> v;
  auto add = [&](const Expr* e) {
    if (e != nullptr && e->kind == Ek::var && (tracked_.count(e->sym) != 0 || controls_.count(e->sym) != 0) &&
        std::find(v.begin(), v.end(), e->sym) == v.end())
      v.push_back(e->sym);
  };
  std::function<void(const Stmt*)> walk = [&](const Stmt* x) {
    if (x == nullptr)
      return;
    if (x->kind == Sk::assign || x->kind == Sk::fors)
      add(x->lhs);
    if (x->kind == Sk::call && x->lhs != nullptr && x->lhs->kind == Ek::scall &&
        (x->lhs->stdid == s_read || x->lhs->stdid == s_readln))
      for (const Expr* a : x->lhs->args)
        add(a);
    walk(x->then);
    walk(x->els);
    for (const Stmt* y : x->body)
      walk(y);
    for (const CaseArm& a : x->arms)
      walk(a.body);
  };
  walk(s);
  return changes_[s] = v;
}

// What was proved of the variables s may change no longer holds.
void Cgen::unprove(const Stmt* s)
{
  if (facts_.empty())
    return;
  for (const Sym* v : changedby(s))
    facts_.erase(v);
}

// The variable x (tracked, or a control variable in its loop) stands in
// the relation op to a value of v: its values narrow.
void Cgen::narrow(const Expr* x, Tk op, Span v)
{
  if (x->kind != Ek::var || (tracked_.count(x->sym) == 0 && controls_.count(x->sym) == 0))
    return;
  Span have = span(x);
  Wide lo = have.lo, hi = have.hi;
  switch (op) {
  case Tk::lt: hi = std::min<Wide>(hi, static_cast<Wide>(v.hi) - 1); break;
  case Tk::le: hi = std::min<Wide>(hi, v.hi); break;
  case Tk::gt: lo = std::max<Wide>(lo, static_cast<Wide>(v.lo) + 1); break;
  case Tk::ge: lo = std::max<Wide>(lo, v.lo); break;
  case Tk::eq:
    lo = std::max<Wide>(lo, v.lo);
    hi = std::min<Wide>(hi, v.hi);
    break;
  case Tk::ne:
    if (v.lo == v.hi && v.lo == have.lo)
      ++lo;
    else if (v.lo == v.hi && v.lo == have.hi)
      --hi;
    break;
  default: return;
  }
  // lo > hi: the condition cannot hold, this way is never taken
  facts_[x->sym] = {clamp(lo), clamp(hi)};
}

// The condition c is known to be truth here.
void Cgen::assume(const Expr* c, bool truth)
{
  if (!opt_.index || c == nullptr)
    return;
  if (c->kind == Ek::unop && c->op == Tk::knot) {
    assume(c->left, !truth);
    return;
  }
  if (c->kind != Ek::binop)
    return;
  if ((c->op == Tk::kand && truth) || (c->op == Tk::kor && !truth)) {
    assume(c->left, truth);
    assume(c->right, truth);
    return;
  }
  if (c->op == Tk::kin && truth && c->right->kind == Ek::setcons && c->right->args.size() == 1) {
    const Expr* m = c->right->args[0];
    const Expr* lo = m->kind == Ek::range ? m->left : m;
    const Expr* hi = m->kind == Ek::range ? m->right : m;
    if (isordinal(lo->type) && isordinal(hi->type)) {
      narrow(c->left, Tk::ge, span(lo));
      narrow(c->left, Tk::le, span(hi));
    }
    return;
  }
  Tk op = truth ? c->op : negation(c->op);
  if (op == Tk::eof || !isordinal(c->left->type) || !isordinal(c->right->type))
    return;
  Span l = span(c->left), r = span(c->right);
  narrow(c->left, op, r);
  narrow(c->right, mirrored(op), l);
}

// The index checks that evaluating e makes whatever the values (none in
// the right operand of and, or, which C may leave out): a variable that
// passed one lies in the array's bounds after it, until it changes.
void Cgen::passedindexes(const Expr* e)
{
  if (!opt_.index || e == nullptr)
    return;
  if (e->kind == Ek::binop && (e->op == Tk::kand || e->op == Tk::kor)) {
    passedindexes(e->left);
    return;
  }
  const Type* at = e->kind == Ek::elem && e->base != nullptr ? e->base->type : nullptr;
  if (at != nullptr && at->kind == TypeK::array && at->index != nullptr && !e->args.empty()) {
    narrow(e->args[0], Tk::ge, {at->index->lo, at->index->lo});
    narrow(e->args[0], Tk::le, {at->index->hi, at->index->hi});
  }
  passedindexes(e->left);
  passedindexes(e->right);
  passedindexes(e->base);
  for (const Expr* a : e->args)
    passedindexes(a);
}

// Where two ways meet: what holds on both, each variable's values those of
// either way.
Cgen::Facts Cgen::join(const Facts& a, const Facts& b)
{
  Facts j;
  for (const auto& f : a) {
    auto it = b.find(f.first);
    if (it == b.end())
      continue;
    const Span& x = f.second;
    const Span& y = it->second;
    // a way that cannot be taken adds nothing
    if (x.lo > x.hi)
      j[f.first] = y;
    else if (y.lo > y.hi)
      j[f.first] = x;
    else
      j[f.first] = {std::min(x.lo, y.lo), std::max(x.hi, y.hi)};
  }
  return j;
}

// A statement with a label: a goto may lead to it from anywhere.
void Cgen::provelabel(Stmt* s)
{
  if (s->label >= 0)
    facts_.clear();
}

// The target of an assignment is a variable whose values are followed.
bool Cgen::provable(const Expr* lhs) const
{
  return lhs != nullptr && lhs->kind == Ek::var && tracked_.count(lhs->sym) != 0;
}

// After the assignment s of a value among v to a variable.
void Cgen::proveassign(Stmt* s, const Span& v)
{
  if (provable(s->lhs))
    facts_[s->lhs->sym] = v;
}

// ---- Indexes ---------------------------------------------------------------

// The offset of the component of index ix in a fixed array of the bounds
// lo..hi.
std::string Cgen::arrayindex(Expr* ix, int64_t lo, int64_t hi)
{
  if (ix->kind == Ek::constant && ix->val.i >= lo && ix->val.i <= hi)
    return std::to_string(ix->val.i - lo);
  std::string i = intval(ix);
  if (checked(ix->kind == Ek::constant) && !within(ix, lo, hi))
    return "pq_ix(" + i + ", " + constantint(lo) + ", " + constantint(hi) + ", " + line(ix->pos) + ")";
  return lo == 0 ? i : paren(i + " - " + constantint(lo));
}

// The offset of the component of index ix in a conformant array of the
// bounds lo..hi (the C of the bound identifiers).
std::string Cgen::confindex(Expr* ix, const std::string& lo, const std::string& hi)
{
  std::string i = intval(ix);
  if (checked(false))
    return "pq_ix(" + i + ", " + lo + ", " + hi + ", " + line(ix->pos) + ")";
  return paren(i + " - " + lo);
}

// The character of index ix of the string whose C is s: within its length.
std::string Cgen::strindex(const std::string& s, Expr* ix)
{
  std::string i = intval(ix);
  if (checked(ix->kind == Ek::constant && (ix->val.i < 1 || ix->val.i > strmax)))
    return s + ".c[pq_six(&" + s + ", " + i + ", " + line(ix->pos) + ")]";
  return s + ".c[" + i + " - 1]";
}

// ---- Ranges ----------------------------------------------------------------

// A constant outside the range of to is the error the translator warned
// of, found when it is executed even without the checks; never a constant
// that the C type of to cannot hold.
std::string Cgen::convto(Expr* e, Type* to)
{
  if (to != nullptr && isreal(to))
    return realval(e);
  if (to != nullptr && isordinal(to) && e->type != nullptr && isordinal(e->type) &&
      checked(e->kind == Ek::constant) && !within(e, to->lo, to->hi))
    return rangecheck(intval(e), to, e->pos);
  return rval(e);
}

// A value of type from goes to a variable of type to, of a range it may
// leave.
bool Cgen::checkrange(const Type* from, const Type* to) const
{
  return checked(false) && (from->lo < to->lo || from->hi > to->hi);
}

// The value v, checked to lie in the range of the ordinal type to.
std::string Cgen::rangecheck(const std::string& v, const Type* to, Pos p)
{
  return "pq_rng(" + v + ", " + constantint(to->lo) + ", " + constantint(to->hi) + ", " + line(p) + ")";
}

// The bounds of a conformant array passed on to a schema whose bound type
// they may leave: checked to lie within it.
void Cgen::confbounds(Conf& c, Type* actual, Type* schema, Pos p)
{
  Type* at = actual;
  Type* sc = schema;
  for (std::size_t k = 0; checked(false) && k < c.lo.size() && at != nullptr && at->kind == TypeK::conformant &&
                          sc != nullptr && sc->kind == TypeK::conformant;
       ++k, at = at->elem, sc = sc->elem)
    if (at->index->lo < sc->index->lo || at->index->hi > sc->index->hi)
      for (std::string* b : {&c.lo[k], &c.hi[k]})
        *b = rangecheck(*b, sc->index, p);
}

// The conversion of the set whose words are in from (fw of them) into the
// set to (tw words) of the base range lo..hi: a member outside it is an error.
std::string Cgen::setrange(const std::string& to, int tw, const std::string& from, int fw, int64_t lo, int64_t hi,
                           Pos p)
{
  return "pq_sconv(" + to + ".w, " + std::to_string(tw) + ", " + from + ".w, " + std::to_string(fw) + ", " +
         constantint(lo) + ", " + constantint(hi) + ", " + (checked(false) ? "1" : "0") + ", " + line(p) + ")";
}

// ---- Integers and reals ----------------------------------------------------

// An integer operation e that may overflow: the run-time library's checked
// function fn of args, or the plain C.
std::string Cgen::overflow(const Expr* e, bool forced, const char* fn, const std::string& args,
                           const std::string& plain)
{
  if (checked(forced) && !fits(e))
    return std::string(fn) + "(" + args + ", " + line(e->pos) + ")";
  return plain;
}

// A real operation that goes beyond the largest real gives an infinity,
// and one of infinities may give a value that is not a number; either
// carries on through the operations that follow it (+, -, *, the dividend
// of /, abs, sqr, exp), so that the real result is checked where its
// value is used instead of after each operation: where it is stored or
// passed, compared, written, divided by, or given to a function. A value
// that no operation made (a constant, a variable, a conversion of an
// integer) is a number in range. rawreal(e): e may carry such a result.
bool Cgen::rawreal(const Expr* e) const
{
  if (e == nullptr || !isreal(e->type))
    return false;
  switch (e->kind) {
  case Ek::binop: return true;
  case Ek::unop: return rawreal(e->left);
  case Ek::scall:
    if (e->stdid == s_abs)
      return rawreal(e->args[0]);
    return e->stdid == s_sqr || stdinfo(e->stdid).realresult;
  default: return false;
  }
}

// The real e where its value is used: checked to be a number in range when
// an operation made it.
std::string Cgen::realval(Expr* e)
{
  std::string v = rval(e);
  return checked(false) && rawreal(e) ? "pq_rres(" + v + ", " + line(e->pos) + ")" : v;
}

// i div j and i mod j (e), of the operands whose C are l and r: a divisor
// of zero, the quotient that overflows and a modulus not above zero are
// errors, with the checks or without them, unless they cannot happen.
std::string Cgen::divide(const Expr* e, const std::string& l, const std::string& r)
{
  // without the other checks, only by constants: a variable may then hold
  // a value outside its type
  auto known = [this](const Expr* x) {
    return opt_.index || x->kind == Ek::constant ? span(x) : Span{INT64_MIN, INT64_MAX};
  };
  Span i = known(e->left), j = known(e->right);
  // by a constant that is not a power of two the C operator is a call,
  // which the C compiler without optimisation makes less code of than of
  // the multiplication it puts in the division's place
  uint64_t d = static_cast<uint64_t>(e->right->val.i);
  bool expanded = e->right->kind == Ek::constant && (d & (d - 1)) != 0;
  if (e->op == Tk::kmod) {
    if (j.lo <= 0)
      return "pq_mod(" + l + ", " + r + ", " + line(e->pos) + ")";
    if (i.lo < 0)
      return "pq_modp(" + l + ", " + r + ")";
    return expanded ? "pq_rem(" + l + ", " + r + ")" : paren(l + " % " + r);
  }
  if ((j.lo <= 0 && j.hi >= 0) || (j.lo <= -1 && j.hi >= -1 && i.lo == INT64_MIN))
    return "pq_div(" + l + ", " + r + ", " + line(e->pos) + ")";
  return expanded ? "pq_quo(" + l + ", " + r + ")" : paren(l + " / " + r);
}

// A required function of the table, e, of the argument whose C is arg.
std::string Cgen::stdfunction(const StdRoutine& info, const Expr* e, const std::string& arg)
{
  Pos p = e->pos;
  std::string ln = line(p);
  // chr of a value proved to be a character code; of a constant outside
  // the codes, which the translator warned of, checked all the same
  bool needless = e->stdid == s_chr && within(e->args[0], 0, 255);
  bool forced = info.fault != nullptr && e->args.size() == 1 && e->args[0]->kind == Ek::constant;
  const char* form = checked(forced) && !needless ? info.checked : info.unchecked;
  std::string s;
  for (const char* c = form; *c != '\0'; ++c) {
    if (c[0] == '%' && c[1] == 'a')
      s += arg, ++c;
    else if (c[0] == '%' && c[1] == 'l')
      s += ln, ++c;
    else
      s += *c;
  }
  return s;
}

// The successor or predecessor e, v + 1 or v - 1 (op), of a value of an
// enumeration or of a subrange of char or boolean, of the host type h; of a
// constant at the end of h, which the translator warned of, checked even
// without the checks.
std::string Cgen::ordstep(const Expr* e, const std::string& v, const char* op, const Type* h)
{
  Span a = span(e->args[0]);
  bool up = e->stdid == s_succ;
  if (!checked(e->args[0]->kind == Ek::constant) || (up ? a.lo >= h->lo && a.hi < h->hi : a.lo > h->lo && a.hi <= h->hi))
    return "(" + v + op + ")";
  return rangecheck(v + op, h, e->pos);
}

// ---- Pointers, variants and files ------------------------------------------

// p^: the pointer checked to point to a variable that exists. Where the C
// is the pointer's own, ptr, if not null, is set to it.
std::string Cgen::deref(Expr* e, std::string* ptr)
{
  std::string p = readchecked(e->base) ? definedread(e->base, "PQ_EUNDEFPTR") : rval(e->base);
  ensure(e->type);
  std::string t = ctyperef(e->type);
  if (checked(false))
    return "(*(" + t + " *)pq_ptr(" + p + ", " + line(e->pos) + "))";
  if (cyclic(e->base->type))
    return "(*(" + t + " *)" + p + ")";
  if (ptr != nullptr)
    *ptr = p;
  return "(*" + p + ")";
}

// The record of a with statement is p^: its pointer is checked again at
// each use of a field, as a dispose in the statement leaves it dangling.
bool Cgen::withheap(const Expr* record) const
{
  return checked(false) && record->kind == Ek::ptrvar;
}

// The pointer to the record of the with statement w.
std::string Cgen::withrecord(Sym* w, Pos p)
{
  if (!w->withheap)
    return w->cname;
  return "((" + ctyperef(w->type) + " *)pq_ptr(" + w->cname + ", " + line(p) + "))";
}

// The accessor that checks the tag values of the variant of the field f and
// of those around it, or null when the field is not checked.
const std::string* Cgen::variantaccessor(const Field* f) const
{
  if (!checked(false) || f->vpart == nullptr)
    return nullptr;
  // the check of the innermost variant holds those around it
  auto it = variantchecks_.find({f->vpart, f->variant});
  return it != variantchecks_.end() ? &it->second : nullptr;
}

// The field f of the record at recptr, reached through its accessor; empty
// when the field is not checked.
std::string Cgen::variantcheck(Field* f, const std::string& recptr, const std::string& delta, Pos p)
{
  const std::string* acc = variantaccessor(f);
  return acc != nullptr ? *acc + "(" + recptr + variantdelta(delta) + ", " + line(p) + ")->" : "";
}

// A record with variants made by new with tag values cannot be used as a
// whole: assigned, assigned from, given as an actual parameter or written
// to a file. Such a record of type lt is checked.
bool Cgen::taggedrecord(const Type* lt) const
{
  return checked(false) && lt != nullptr && lt->kind == TypeK::record && lt->variant != nullptr;
}

// p^ as a whole record, checked not to be one made with tag values.
std::string Cgen::wholerecord(Expr* e)
{
  return "(*(" + ctyperef(e->type) + " *)pq_ptrw(" + rval(e->base) + ", " + line(e->pos) + "))";
}

// For each variant whose selection a tag field shows, a function that checks
// the tag values of the variant and of those around it.
void Cgen::emitvariantchecks(Type* t)
{
  if (!checked(false))
    return;
  std::function<void(VariantPart*, std::string)> walk = [&](VariantPart* vp, std::string outer) {
    if (vp == nullptr)
      return;
    for (std::size_t i = 0; i < vp->variants.size(); ++i) {
      std::string cond = outer;
      if (vp->tag != nullptr) {
        std::string one;
        for (auto& l : vp->variants[i].labels) {
          std::string tag = "pq_r->" + vp->tag->cname;
          std::string c = l.first == l.second ? tag + " == " + std::to_string(l.first)
                                              : "(" + tag + " >= " + std::to_string(l.first) + " && " + tag + " <= " +
                                                    std::to_string(l.second) + ")";
          one += (one.empty() ? "" : " || ") + c;
        }
        if (one.empty())
          one = "0";
        // with the complete checks no variant is active while the tag is undefined
        if (opt_.complete)
          one = "pqi_shset((const unsigned char *)&pq_r->" + vp->tag->cname + " + pq_d, sizeof pq_r->" +
                vp->tag->cname + ") && (" + one + ")";
        cond += (cond.empty() ? "" : " && ") + std::string("(") + one + ")";
      }
      if (!cond.empty()) {
        std::string fn = names_.internal("pq_V");
        variantchecks_[{vp, static_cast<int>(i)}] = fn;
        pre_ += "static inline " + t->cname + " *" + fn + "(" + t->cname + " *pq_r" +
                (opt_.complete ? ", size_t pq_d" : "") + ", int line) { return (" + t->cname + " *)pq_var(pq_r, " +
                cond + ", line); }\n";
      }
      walk(vp->variants[i].sub, cond);
    }
  };
  walk(t->variant, "");
}

// The tag field of a record reached through a pointer (p^.t, or t in with
// p^) is set only after the check that new, given that part's variant,
// did not fix it otherwise: true when this is such an assignment.
bool Cgen::tagassign(Stmt* s)
{
  Expr* lhs = s->lhs;
  if (!checked(false) || lhs->fld == nullptr || !lhs->fld->istag)
    return false;
  std::string ptr;
  Type* rec = nullptr;
  if (lhs->kind == Ek::sel && lhs->base->kind == Ek::ptrvar) {
    rec = lhs->base->type;
    ptr = rval(lhs->base->base);
  } else if (lhs->kind == Ek::withfield && lhs->sym->withheap) {
    rec = lhs->sym->type;
    ptr = lhs->sym->cname;
  } else {
    return false;
  }
  // the variant part that the field tags, and its depth
  VariantPart* vp = nullptr;
  std::function<void(VariantPart*)> find = [&](VariantPart* v) {
    if (v == nullptr || vp != nullptr)
      return;
    if (v->tag == lhs->fld)
      vp = v;
    for (Variant& x : v->variants)
      find(x.sub);
  };
  find(rec->variant);
  if (vp == nullptr)
    return false;
  int depth = 0;
  for (VariantPart* v = vp->parent; v != nullptr; v = v->parent)
    ++depth;
  auto selected = [&](const std::string& x) {
    std::string sel = "-1";
    for (std::size_t i = vp->variants.size(); i-- > 0;) {
      std::string one;
      for (auto& l : vp->variants[i].labels)
        one += (one.empty() ? "" : " || ") +
               (l.first == l.second ? x + " == " + std::to_string(l.first)
                                    : "(" + x + " >= " + std::to_string(l.first) + " && " + x + " <= " +
                                          std::to_string(l.second) + ")");
      if (!one.empty())
        sel = "(" + one + " ? " + std::to_string(i) + " : " + sel + ")";
    }
    return sel;
  };
  ensure(rec);
  std::string t = ctyperef(rec);
  std::string ln = line(lhs->pos);
  std::string field = vfield(nullptr, lhs->fld, "pq_b", lhs->pos);
  emit("{ " + t + " *pq_b = (" + t + " *)pq_ptr(" + ptr + ", " + ln + "); " + ctype(lhs->type) + " pq_t = " +
       convto(s->rhs, lhs->type) + "; pq_tagset(pq_b, " + std::to_string(depth) + ", " + selected(field) +
       " != " + selected("pq_t") + ", " + ln + "); " + field + " = pq_t; }");
  return true;
}

// dispose of the pointer p to a variable of the C size size, made by new
// with the tag values tags.
std::string Cgen::disposal(const std::string& p, const std::string& size, int64_t tags, Pos at)
{
  if (checked(false))
    return "pq_dispose(" + p + ", " + size + ", " + std::to_string(tags) + "ul, " + line(at) + ");";
  return "pq_disposenc(" + p + ", " + size + ");";
}

// ---- Routines --------------------------------------------------------------

// Locals beyond a few pages: the frame itself may not fit, and the check
// inside it would come too late, so a routine of the same parameters
// checks the stack for them (big, their sizes) and then calls the one with
// the locals.
bool Cgen::stackwrapped(Routine* rt, const std::string& big) const
{
  return checked(false) && framebytes(rt) > framewrap && !big.empty();
}

// The most bytes of stack that the routine rt and the routines it calls
// can take below its start, when that is bounded: its locals and value
// parameters, with chainextra for what C adds to a frame, and the most
// that one of the routines it calls takes. A routine that calls itself,
// one not generated yet (a recursion may lead through it) or a routine
// parameter is unbounded, and so is the copy of a value conformant array
// (its size is the actual array's). The required procedures take what the
// run-time library takes, which the margin holds. Kept for each routine as
// it is generated, as its statements are gone later.
double Cgen::stackbytes(const Routine* rt)
{
  constexpr double unbounded = 1e300;
  if (rt->block == nullptr)
    return unbounded;
  double own = framebytes(rt) + chainextra;
  for (const Param& p : rt->params)
    if (p.type != nullptr && p.kind == ParamGroup::value) {
      if (p.type->kind == TypeK::conformant)
        return stackbytes_[rt] = unbounded;
      // with the complete checks, beside its shadow
      own += p.type->size * (opt_.complete ? 2 : 1);
    }
  double deepest = 0;
  eachnode(rt->block->body, [](const Stmt*) {}, [&](const Expr* e) {
    if (deepest >= unbounded)
      return;
    if (e->kind == Ek::procarg) {
      deepest = unbounded;
      return;
    }
    if (e->kind == Ek::fcall || (e->kind == Ek::call && e->stdid == s_none)) {
      auto it = e->rt != nullptr ? stackbytes_.find(e->rt) : stackbytes_.end();
      deepest = std::max(deepest, it == stackbytes_.end() ? unbounded : it->second);
    }
  });
  return stackbytes_[rt] = std::min(unbounded, own + deepest);
}

// A routine whose calls take at most framewrap bytes of stack in all
// (stackbytes) needs no check of its own: however deep the calls that lead
// to it, the stack's margin below the last check (at least a quarter of
// the stack, at most 256 KiB) holds them; a recursion goes through a
// routine that checks.
bool Cgen::stackbounded(const Routine* rt)
{
  return stackbytes(rt) <= framewrap;
}

// The check at a routine's start that the stack holds its frame and the
// large locals of the sizes big, or nothing.
std::string Cgen::stackcheck(Routine* rt, const std::string& big, Pos p)
{
  if (!checked(false) || stackbounded(rt))
    return "";
  return big.empty() ? "  pq_stack(" + line(p) + ");\n" : "  pq_stackn(" + big + ", " + line(p) + ");\n";
}

// A function's mark that its result was assigned, or nothing.
std::string Cgen::resultflag()
{
  return checked(false) && !resultsure_ ? "  int pq_rs = 0;\n" : "";
}

// At a function's end (endpos): the error of a result never assigned, by the
// mark rs.
std::string Cgen::resultcheck(const std::string& rs, Pos endpos)
{
  if (!checked(false) || resultsure_)
    return "";
  return "  if (!" + rs + ")\n    pq_fail(PQ_ENORESULT, PQ_SRCNAME, " + line(endpos) + ");\n";
}

// ---- Statements ------------------------------------------------------------

// The statement part of the function rt assigns its result on every way
// to its end, so that the check of the end is needless: a compound
// statement when one of its statements does, after the last that holds a
// label (a goto may lead there past the ones before); if, case and with
// statements when each of their ways does; a repeat statement when its
// statements do; a goto, which leaves them. Loops that may run no pass do
// not.
bool Cgen::resultalways(const Routine* rt) const
{
  std::function<bool(const Stmt*)> labelled = [&](const Stmt* s) -> bool {
    if (s == nullptr)
      return false;
    if (s->label >= 0 || labelled(s->then) || labelled(s->els))
      return true;
    for (const Stmt* x : s->body)
      if (labelled(x))
        return true;
    for (const CaseArm& a : s->arms)
      if (labelled(a.body))
        return true;
    return false;
  };
  std::function<bool(const Stmt*)> sure = [&](const Stmt* s) -> bool {
    if (s == nullptr)
      return false;
    switch (s->kind) {
    case Sk::assign: return s->lhs != nullptr && s->lhs->kind == Ek::result && s->lhs->rt == rt;
    case Sk::gotos: return true;
    case Sk::compound:
    case Sk::repeats: {
      bool done = false;
      for (const Stmt* x : s->body)
        done = (done && !labelled(x)) || sure(x);
      return done;
    }
    case Sk::ifs: return sure(s->then) && sure(s->els);
    case Sk::with: return sure(s->then);
    case Sk::cases: {
      // without an otherwise part, a selector no label names is an error
      for (const CaseArm& a : s->arms)
        if (!sure(a.body))
          return false;
      if (!s->hasother)
        return !s->arms.empty();
      bool done = false;
      for (const Stmt* x : s->body)
        done = (done && !labelled(x)) || sure(x);
      return done;
    }
    default: return false;
    }
  };
  return rt->block != nullptr && sure(rt->block->body);
}

// After an assignment to the result of the function r: the mark that it was
// assigned, or nothing.
std::string Cgen::resultset(Routine* r)
{
  if (!checked(false) || (r == rt_ && resultsure_))
    return "";
  std::string rs = r == rt_ ? (r->resultsym != nullptr && r->resultsym->captured ? "pq_fr.pq_rs" : "pq_rs")
                            : upto(r) + "->pq_rs";
  return " " + rs + " = 1;";
}

// The check that the bounds a and b (C temporaries) of the for statement s
// lie in the range of its control variable, or nothing.
std::string Cgen::forlimits(Stmt* s, const std::string& a, const std::string& b)
{
  Type* vt = s->lhs->type;
  if (!checked(false) || (within(s->rhs, vt->lo, vt->hi) && within(s->cond, vt->lo, vt->hi)))
    return "";
  return "if (" + a + " < " + constantint(vt->lo) + " || " + a + " > " + constantint(vt->hi) + " || " + b + " < " +
         constantint(vt->lo) + " || " + b + " > " + constantint(vt->hi) + ") { pq_fail(PQ_EFORLIMIT, PQ_SRCNAME, " +
         line(s->pos) + "); } ";
}

// A case selector that no label of the case statement s names: the error,
// or nothing, also when the labels name every value the selector can have.
std::string Cgen::casefault(const Stmt* s)
{
  if (!checked(false))
    return "";
  std::vector<std::pair<int64_t, int64_t>> labels;
  for (const CaseArm& a : s->arms)
    labels.insert(labels.end(), a.values.begin(), a.values.end());
  std::sort(labels.begin(), labels.end());
  Span v = span(s->cond);
  // the first value not yet named, from the least the selector can have
  Wide next = v.lo;
  for (const auto& l : labels)
    if (l.first <= next && static_cast<Wide>(l.second) >= next)
      next = static_cast<Wide>(l.second) + 1;
  if (next > v.hi)
    return "";
  return "pq_fail(PQ_ECASE, PQ_SRCNAME, " + line(s->pos) + ");";
}

// ---- The complete checks ----------------------------------------------------

// A variable held with its shadow right after it, in C an array of two
// whose first the program uses: those the program declares and its own
// copies of value parameters. Not a file, whose state the run-time library
// keeps, nor a variable held off the static data, whose memory is made
// with room for its shadow.
bool Cgen::wrapped(const Sym* s) const
{
  return opt_.complete && s->kind == SymK::var && !s->withrec && s->type != nullptr && s->type->kind != TypeK::file &&
         s->type->kind != TypeK::conformant &&
         (s->store == Store::global || s->store == Store::local || s->store == Store::value) && !held(s);
}

// A value whose use is checked to be defined: what is not an array, a
// record or a file, whose components are checked one by one.
bool Cgen::shadowedvalue(const Type* t) const
{
  return t != nullptr && t->kind != TypeK::array && t->kind != TypeK::record && t->kind != TypeK::file &&
         t->kind != TypeK::conformant;
}

// The C parameters that a routine has besides those of the language: the
// distance of the shadow of a variable or conformant array parameter, and
// the value of a value parameter, which the routine copies beside its shadow.
std::string Cgen::deltaname(Sym* s) const
{
  return "pq_d_" + s->cname;
}

std::string Cgen::valuename(Sym* s) const
{
  return "pq_v_" + s->cname;
}

// A variable parameter of a value's type is also given the shadow byte that
// a value stored in it is to have (that of the variant of the field it
// stands for), so that the routine reads and writes it as the caller does.
std::string Cgen::shadowname(Sym* s) const
{
  return "pq_s_" + s->cname;
}

bool Cgen::bytedparam(const Param& p) const
{
  return opt_.complete && p.kind == ParamGroup::var && p.type != nullptr && p.type->kind != TypeK::conformant &&
         shadowedvalue(p.type);
}

// How far after the variable e its shadow lies, as C without side effects:
// the size of the variable that holds e, or what a parameter or with
// statement was given.
std::string Cgen::delta(Expr* e)
{
  switch (e->kind) {
  case Ek::elem:
  case Ek::sel:
    return delta(e->base);
  case Ek::withfield: {
    auto it = withdeltas_.find(e->sym);
    return it != withdeltas_.end() ? it->second : "0";
  }
  case Ek::ptrvar:
    ensure(e->type);
    return "sizeof(" + ctyperef(e->type) + ")";
  case Ek::bufvar:
    if (e->base->type != nullptr && e->base->type->istext)
      return "1";  // the shadow byte beside the character
    return "sizeof(" + ctyperef(e->type) + ")";
  case Ek::var: {
    Sym* s = e->sym;
    if (s->store == Store::varparam || s->store == Store::confvar || s->store == Store::confvalue) {
      if (s->owner == rt_)
        return inframe(s) ? "pq_fr." + deltaname(s) : deltaname(s);
      return upto(s->owner) + "->" + deltaname(s);
    }
    return "sizeof(" + ctype(s->type) + ")";
  }
  default:
    return "0";
  }
}

namespace {

// The component e lies in a packed structure.
bool packedpart(const Expr* e)
{
  switch (e->kind) {
  case Ek::elem:
    return e->base->type != nullptr && e->base->type->packed;
  case Ek::sel:
    return e->base->type != nullptr && e->base->type->packed;
  case Ek::withfield:
    return e->sym->type != nullptr && e->sym->type->packed;
  default:
    return false;
  }
}

}  // namespace

// The C type that holds the variable e.
std::string Cgen::storageof(Expr* e)
{
  switch (e->kind) {
  case Ek::elem: {
    Type* at = e->base->type;
    if (at->kind == TypeK::string)
      return "pq_char";
    if (at->kind == TypeK::conformant)
      return ctype(at);
    return storagetype(at->elem, at->packed);
  }
  case Ek::sel:
  case Ek::withfield:
    return storagetype(e->type, packedpart(e));
  case Ek::bufvar:
    if (e->base->type != nullptr && e->base->type->istext)
      return "pq_char";
    return ctyperef(e->type);
  case Ek::ptrvar:
    return ctyperef(e->type);
  default:
    return ctype(e->type);
  }
}

// The shadow byte of the variable e when a value is stored in it, as C:
// that of the variant of its field, odd for an integer; one for every
// subrange held as an integer, whose values show through integer fields,
// variants or not; one for anything else; through a variable parameter,
// what its caller gave.
std::string Cgen::shadowbyte(Expr* e)
{
  if (e->kind == Ek::var && e->sym->store == Store::varparam) {
    Sym* s = e->sym;
    if (s->owner == rt_)
      return inframe(s) ? "pq_fr." + shadowname(s) : shadowname(s);
    return upto(s->owner) + "->" + shadowname(s);
  }
  return std::to_string(shadowof(e->type, packedpart(e), e->kind == Ek::sel || e->kind == Ek::withfield ? e->fld : nullptr));
}

// The same for a value of type t, in a packed structure or not, that is the
// field f (or null: no field).
unsigned Cgen::shadowof(const Type* t, bool packed, Field* f)
{
  bool integer = isinteger(t) && (t->kind == TypeK::integer || !packed || narrowbytes(t) == 8);
  if (integer && t->kind != TypeK::integer)
    return shsubrange;
  unsigned odd = integer ? 1 : 0;
  if (f != nullptr && f->vpart != nullptr)
    return shplain + 2 * static_cast<unsigned>(variantid(f->vpart, f->variant)) + odd;
  return shplain + odd;
}

// The number of the variant v of the variant part vp in the shadow bytes,
// 1..shvariants. Every unit that uses the record type must give a variant
// the same number, whatever it meets first: the variants of a part follow
// each other from a number taken from what the part declares (its place in
// the record, the names of its fields), so that those of one part differ.
int Cgen::variantid(const VariantPart* vp, int v)
{
  auto it = variantbases_.find(vp);
  if (it == variantbases_.end()) {
    std::string key = vp->cpath;
    for (const Variant& x : vp->variants) {
      key += '|';
      for (const Field* f : x.fields)
        key += f->name + ",";
    }
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : key)
      h = (h ^ c) * 16777619u;
    it = variantbases_.emplace(vp, static_cast<int>(h % shvariants)).first;
  }
  return 1 + (it->second + v) % shvariants;
}

// A use of the value of e checks that it is defined: a variable of a
// value's type that may be undefined. A value parameter never is, nor the
// control variable of a for statement in its loop; the buffer variable is
// the run-time library's to check.
bool Cgen::readchecked(const Expr* e) const
{
  if (!opt_.complete || !shadowedvalue(e->type))
    return false;
  switch (e->kind) {
  case Ek::var: {
    const Sym* s = e->sym;
    if (s->kind != SymK::var || s->store == Store::value || ctls_.count(s) != 0 || known_.set.count(s) != 0)
      return false;
    return wrapped(s) || held(s) || s->store == Store::varparam;
  }
  case Ek::elem:
    return e->base->kind != Ek::constant && !wholly(e);
  case Ek::sel:
  case Ek::withfield:
  case Ek::ptrvar:
    return true;
  default:
    return false;
  }
}

// The value of the variable e, checked to be defined (code: the error when
// it is not).
std::string Cgen::definedread(Expr* e, const char* code)
{
  std::string t = storageof(e);
  std::string head = "(*(" + t + " const *)";
  std::string args = addr(e) + ", " + delta(e) + ", sizeof(" + t + "), ";
  return head + "pq_defd(" + args + shadowbyte(e) + ", " + code + ", " + line(e->pos) + "))";
}

// After a value is stored in the variable e at addr: its shadow.
std::string Cgen::written(const std::string& addr, Expr* e)
{
  return setdefined(addr, delta(e), storageof(e), shadowbyte(e));
}

std::string Cgen::setdefined(const std::string& addr, const std::string& delta, const std::string& type, unsigned how)
{
  return setdefined(addr, delta, type, std::to_string(how));
}

std::string Cgen::setdefined(const std::string& addr, const std::string& delta, const std::string& type,
                             const std::string& how)
{
  return "pq_setd(" + addr + ", " + delta + ", sizeof(" + type + "), " + how + ");";
}

// A value of the C type copied from one variable to another: its shadow too
// (fromdelta 0: a value that has none is defined everywhere).
std::string Cgen::shadowcopy(const std::string& to, const std::string& todelta, const std::string& from,
                             const std::string& fromdelta, const std::string& type)
{
  return "pq_shcopy(" + to + ", " + todelta + ", " + from + ", " + fromdelta + ", sizeof(" + type + "));";
}

// The variable e is a component of a variable made by new, of a buffer
// variable or of a variant: a variable parameter or with statement bound
// to it holds a reference that dispose, the file operations and a change
// of variant must not pull away.
bool Cgen::tracked(const Expr* e) const
{
  if (!opt_.complete)
    return false;
  for (; e != nullptr && (e->kind == Ek::elem || e->kind == Ek::sel || e->kind == Ek::withfield); e = e->base) {
    if ((e->kind == Ek::sel || e->kind == Ek::withfield) && e->fld != nullptr && e->fld->vpart != nullptr)
      return true;
    if (e->kind == Ek::withfield)
      return false;
  }
  return e != nullptr && (e->kind == Ek::ptrvar || e->kind == Ek::bufvar);
}

// The address addr of such a variable, of the C type type, as a reference
// in use; the call being generated takes it off when it returns.
std::string Cgen::reference(const std::string& addr, const std::string& type)
{
  ++refpushes_;
  return "(" + type + " *)pq_refp(" + addr + ")";
}

// Before the file f is changed: its buffer variable must not be in use.
std::string Cgen::fileinuse(const std::string& f, Pos p)
{
  return opt_.complete ? "pq_bufinuse(" + f + ", " + line(p) + "); " : "";
}

// At a label that a goto leads to: the references of the with statements
// left are no longer in use.
std::string Cgen::labelcut()
{
  return opt_.complete ? " pq_refcut(pq_rb + " + std::to_string(withrefs_) + ");" : "";
}

// The accessor of a variant of a record is given the distance of its shadow,
// to check that the tag fields are defined.
std::string Cgen::variantdelta(const std::string& delta) const
{
  return opt_.complete ? ", " + delta : "";
}

// A tag field assigned (value: the C of the value, by an assignment or a
// read): when the value selects another variant than the old one, or the
// old one was undefined, the fields of its variant part become undefined;
// a record made by new with tag values is checked not to be given another
// variant.
void Cgen::completetag(Expr* lhs, const std::string& value)
{
  Field* tag = lhs->fld;
  Type* rec = lhs->kind == Ek::sel ? lhs->base->type : lhs->sym->type;
  VariantPart* vp = nullptr;
  std::function<void(VariantPart*)> find = [&](VariantPart* v) {
    if (v == nullptr || vp != nullptr)
      return;
    if (v->tag == tag)
      vp = v;
    for (Variant& x : v->variants)
      find(x.sub);
  };
  find(rec->variant);
  ensure(rec);
  std::string t = ctyperef(rec);
  std::string recaddr, d;
  bool heap;
  if (lhs->kind == Ek::sel) {
    recaddr = addr(lhs->base);
    d = delta(lhs->base);
    heap = lhs->base->kind == Ek::ptrvar;
  } else {
    recaddr = withrecord(lhs->sym, lhs->pos);
    d = withdeltas_.count(lhs->sym) != 0 ? withdeltas_[lhs->sym] : "0";
    heap = lhs->sym->withheap;
  }
  int depth = 0;
  for (VariantPart* v = vp != nullptr ? vp->parent : nullptr; v != nullptr; v = v->parent)
    ++depth;
  auto selected = [&](const std::string& x) {
    std::string sel = "-1";
    for (std::size_t i = vp->variants.size(); i-- > 0;) {
      std::string one;
      for (auto& l : vp->variants[i].labels)
        one += (one.empty() ? "" : " || ") +
               (l.first == l.second ? x + " == " + std::to_string(l.first)
                                    : "(" + x + " >= " + std::to_string(l.first) + " && " + x + " <= " +
                                          std::to_string(l.second) + ")");
      if (!one.empty())
        sel = "(" + one + " ? " + std::to_string(i) + " : " + sel + ")";
    }
    return sel;
  };
  std::string ln = line(lhs->pos);
  std::string ft = storagetype(tag->type, rec->packed);
  std::string field = vfield(nullptr, tag, "pq_b", lhs->pos, "pq_d");
  std::string c = "!pqi_shset((const unsigned char *)&" + field + " + pq_d, sizeof(" + ft + "))";
  if (vp != nullptr)
    c += " || " + selected(field) + " != " + selected("pq_t");
  std::string code = "{ " + t + " *pq_b = " + recaddr + "; size_t pq_d = " + d + "; " + ft + " pq_t = " +
                     value + "; int pq_c = " + c + "; ";
  if (heap && vp != nullptr)
    code += "pq_tagset(pq_b, " + std::to_string(depth) + ", pq_c, " + ln + "); ";
  if (vp != nullptr && !vp->variants.empty())
    code += "if (pq_c) { pq_varinuse(&pq_b->" + vp->cpath + ", sizeof pq_b->" + vp->cpath + ", " + ln + "); pq_undefd(&pq_b->" +
            vp->cpath + ", pq_d, sizeof pq_b->" + vp->cpath + "); } ";
  code += field + " = pq_t; " + setdefined("&" + field, "pq_d", ft, shadowbyte(lhs)) + " }";
  emit(code);
}

// Before a value is stored in the field e of a variant at addr (delta: the
// distance of its shadow): in a variant part without a tag field, the
// variant written becomes the active one, and the fields of the others
// undefined, as where a tag field selects it. The fields of the others are
// known by their shadow bytes (not those of a record or subrange held in
// them, nor read from a file). Only for a part with no variant part
// nested in it, whose variants' numbers follow each other.
std::string Cgen::activation(Expr* e, const std::string& addr, const std::string& delta)
{
  if (!opt_.complete || (e->kind != Ek::sel && e->kind != Ek::withfield) || e->fld == nullptr)
    return "";
  VariantPart* vp = e->fld->vpart;
  if (vp == nullptr || vp->tag != nullptr || vp->variants.size() < 2)
    return "";
  for (const Variant& v : vp->variants)
    if (v.sub != nullptr)
      return "";
  Type* rec = e->kind == Ek::sel ? e->base->type : e->sym->type;
  if (rec == nullptr || rec->kind != TypeK::record)
    return "";
  ensure(rec);
  std::string t = ctyperef(rec);
  std::string part = "(unsigned char *)" + addr + " - offsetof(" + t + ", " + e->fld->cname + ") + offsetof(" + t + ", " +
                     vp->cpath + ")";
  return "pq_vact(" + addr + ", " + delta + ", " + part + ", sizeof ((" + t + " *)0)->" + vp->cpath + ", " +
         std::to_string(variantid(vp, 0) - 1) + ", " + std::to_string(vp->variants.size()) + ", " +
         std::to_string(e->fld->variant) + "); ";
}

// Where two ways meet: what both have assigned.
void Cgen::meet(Known& into, const Known& other) const
{
  if (other.unreached)
    return;
  if (into.unreached) {
    into = other;
    return;
  }
  for (auto it = into.set.begin(); it != into.set.end();)
    it = other.set.count(*it) != 0 ? std::next(it) : into.set.erase(it);
}

// The control variables of the for statements in s, which are undefined
// again when a loop around them comes back, and the pointers disposed.
void Cgen::forget(Stmt* s)
{
  if (s == nullptr)
    return;
  if (s->kind == Sk::fors && s->lhs != nullptr && s->lhs->kind == Ek::var)
    known_.set.erase(s->lhs->sym);
  // and the pointers disposed through
  if (s->kind == Sk::call && s->lhs != nullptr && s->lhs->kind == Ek::scall && s->lhs->stdid == s_dispose &&
      !s->lhs->args.empty() && s->lhs->args[0]->kind == Ek::var)
    known_.set.erase(s->lhs->args[0]->sym);
  forget(s->then);
  forget(s->els);
  for (Stmt* x : s->body)
    forget(x);
  for (CaseArm& a : s->arms)
    forget(a.body);
}

// The whole variable e was assigned. A pointer is not known to stay
// defined: a routine that it is passed to or that sees it may dispose it.
void Cgen::assigned(Expr* e)
{
  if (opt_.complete && e->kind == Ek::var && shadowedvalue(e->type) && !ispointer(e->type))
    known_.set.insert(e->sym);
}

bool Cgen::known(const Expr* e) const
{
  return (e->kind == Ek::var && known_.set.count(e->sym) != 0) || wholly(e);
}

// ---- Arrays defined throughout ----------------------------------------------
//
// An array of values (of arrays of them, not records) whose every component
// a nest of for statements assigned, the control variables running over
// its index types and naming its components in turn, is defined throughout
// after it: its components are used and assigned without the shadow. It
// stays so until it may hold undefined components again: when it, or a
// row of it, is assigned as a whole (and takes the shadow of the value),
// is passed as a variable parameter (which may be so assigned), or, unless
// it is the routine's own, when a routine is called, which may do either.
// A label forgets it, as it forgets every variable known to be assigned.

namespace {

// The whole variable whose components the access e (of elements only)
// reaches, or null.
const Expr* arrayroot(const Expr* e)
{
  while (e != nullptr && e->kind == Ek::elem)
    e = e->base;
  return e != nullptr && e->kind == Ek::var && e->sym != nullptr ? e : nullptr;
}

}  // namespace

// e is a component of such an array.
bool Cgen::wholly(const Expr* e) const
{
  if (!opt_.complete || e->kind != Ek::elem || !shadowedvalue(e->type))
    return false;
  const Expr* r = arrayroot(e);
  if (r == nullptr || known_.set.count(r->sym) == 0)
    return false;
  for (const Expr* x = e->base; x != nullptr && x->kind == Ek::elem; x = x->base)
    if (x->type == nullptr || x->type->kind != TypeK::array)
      return false;
  return r->type != nullptr && r->type->kind == TypeK::array;
}

// A local or value parameter of the routine being generated that no
// routine nested in it uses.
bool Cgen::ownvar(const Sym* s) const
{
  return s->owner == rt_ && (s->store == Store::local || s->store == Store::value) && !s->captured;
}

// The arrays that s may leave with undefined components again, and
// whether it calls a routine of the program.
void Cgen::spoils(const Stmt* s, std::unordered_set<const Sym*>& arrays, bool& calls) const
{
  eachnode(
      s,
      [&](const Stmt* x) {
        if (x->kind == Sk::assign && x->lhs != nullptr && !shadowedvalue(x->lhs->type))
          if (const Expr* r = arrayroot(x->lhs))
            arrays.insert(r->sym);
      },
      [&](const Expr* e) {
        if (e->kind == Ek::fcall || e->kind == Ek::call) {
          calls = true;
          for (std::size_t i = 0; e->rt != nullptr && i < e->args.size() && i < e->rt->params.size(); ++i)
            if (e->rt->params[i].kind == ParamGroup::var)
              if (const Expr* r = arrayroot(e->args[i]))
                arrays.insert(r->sym);
        }
      });
}

// Before s: the arrays it may spoil are no longer known to be defined.
void Cgen::unknow(const Stmt* s)
{
  if (!opt_.complete || std::none_of(known_.set.begin(), known_.set.end(), [](const Sym* v) {
        return v->type != nullptr && v->type->kind == TypeK::array;
      }))
    return;
  std::unordered_set<const Sym*> arrays;
  bool calls = false;
  spoils(s, arrays, calls);
  for (auto it = known_.set.begin(); it != known_.set.end();) {
    const Sym* v = *it;
    bool array = v->type != nullptr && v->type->kind == TypeK::array;
    it = array && (arrays.count(v) != 0 || (calls && !ownvar(v))) ? known_.set.erase(it) : std::next(it);
  }
}

// The arrays that the for statement s assigns throughout, and that it does
// not spoil.
std::vector<const Sym*> Cgen::fills(const Stmt* s) const
{
  std::vector<const Sym*> found;
  if (!opt_.complete)
    return found;
  struct Level {
    const Sym* ctl;
    int64_t lo, hi;
  };
  std::vector<Level> levels;
  // no goto leads past the assignment, nor to a statement of the nest
  std::function<bool(const Stmt*)> jumps = [&](const Stmt* x) -> bool {
    if (x == nullptr)
      return false;
    if (x->kind == Sk::gotos || x->label >= 0 || jumps(x->then) || jumps(x->els))
      return true;
    for (const Stmt* y : x->body)
      if (jumps(y))
        return true;
    for (const CaseArm& a : x->arms)
      if (jumps(a.body))
        return true;
    return false;
  };
  // the assignment x names a component by the control variables in turn
  auto fillsall = [&](const Stmt* x) -> const Sym* {
    if (x->kind != Sk::assign || x->lhs == nullptr || x->lhs->kind != Ek::elem || !shadowedvalue(x->lhs->type))
      return nullptr;
    const Expr* e = x->lhs;
    for (std::size_t k = levels.size(); k-- > 0; e = e->base) {
      if (e->kind != Ek::elem || e->args.size() != 1 || e->base->type == nullptr ||
          e->base->type->kind != TypeK::array || e->base->type->index == nullptr)
        return nullptr;
      const Expr* ix = e->args[0];
      const Type* it = e->base->type->index;
      if (ix->kind != Ek::var || ix->sym != levels[k].ctl || it->lo != levels[k].lo || it->hi != levels[k].hi)
        return nullptr;
    }
    return e->kind == Ek::var && e->sym != nullptr && e->sym->kind == SymK::var ? e->sym : nullptr;
  };
  std::function<void(const Stmt*)> nest = [&](const Stmt* f) {
    if (f->kind != Sk::fors || f->lhs == nullptr || f->lhs->kind != Ek::var || f->rhs->kind != Ek::constant ||
        f->cond->kind != Ek::constant || f->then == nullptr)
      return;
    int64_t first = f->rhs->val.i, last = f->cond->val.i;
    levels.push_back({f->lhs->sym, f->down ? last : first, f->down ? first : last});
    const Stmt* b = f->then;
    std::vector<const Stmt*> list;
    if (b->kind == Sk::compound)
      list.assign(b->body.begin(), b->body.end());
    else
      list.push_back(b);
    for (const Stmt* x : list) {
      if (const Sym* a = fillsall(x))
        found.push_back(a);
      else if (x->kind == Sk::fors && x->label < 0)
        nest(x);
    }
    levels.pop_back();
  };
  if (s->label >= 0 || jumps(s->then))
    return found;
  nest(s);
  std::unordered_set<const Sym*> arrays;
  bool calls = false;
  spoils(s, arrays, calls);
  found.erase(std::remove_if(found.begin(), found.end(),
                             [&](const Sym* a) {
                               return a->type == nullptr || a->type->kind != TypeK::array || arrays.count(a) != 0 ||
                                      (calls && !ownvar(a));
                             }),
              found.end());
  return found;
}
