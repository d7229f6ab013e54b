// C generator: expressions, variable accesses with their checks, calls and
// their arguments, sets and strings.
#include "cgen.h"

#include "stdrt.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {

std::string paren(const std::string& s)
{
  return "(" + s + ")";
}

// A null type answers false, and so does a subrange type if its kind is its own. intval then adds
// a cast, which costs nothing where the value already has the right C type.
bool isintexact(const Type* t)
{
  return t != nullptr && t->kind == TypeK::integer;
}

// Operators without a C counterpart, such as div, mod and in, would give "?", which is no valid C
// here. binop and relop therefore branch off to divide, setval or pq_in for them before they ask
// for a C operator.
const char* cop(Tk op)
{
  switch (op) {
  case Tk::plus: return "+";
  case Tk::minus: return "-";
  case Tk::star: return "*";
  case Tk::slash: return "/";
  case Tk::eq: return "==";
  case Tk::ne: return "!=";
  case Tk::lt: return "<";
  case Tk::le: return "<=";
  case Tk::gt: return ">";
  case Tk::ge: return ">=";
  case Tk::kand: return "&&";
  case Tk::kor: return "||";
  default: return "?";
  }
}

// An expression without side effects or calls: it may be evaluated twice.
bool simple(const Expr* e)
{
  // A missing expression counts as simple. An index or field is as simple as what it is built
  // from, so a[i].f passes, but a[f(x)] fails at the call.
  if (e == nullptr)
    return true;
  switch (e->kind) {
  case Ek::constant:
  case Ek::var:
  case Ek::withfield:
    return true;
  case Ek::elem:
    return simple(e->base) && simple(e->args[0]);
  case Ek::sel:
    return simple(e->base);
  case Ek::toreal:
    return simple(e->left);
  // Calls, dereferenced pointers, file buffers and operators end here. relop then takes the
  // general path for "in", which writes the left operand once.
  default:
    return false;
  }
}

}  // namespace

std::string Cgen::charlit(int64_t c) const
{
  // The quote and the backslash would need an escape inside a C character constant, so they are
  // written as numbers, as are "?" and codes outside 32 to 126. Character constants have type int
  // in C, so both forms mean the same: 65 gives 'A', 39 gives 39.
  if (c >= 32 && c < 127 && c != '\'' && c != '\\' && c != '?')
    return std::string("'") + static_cast<char>(c) + "'";
  return std::to_string(c);
}

// The longest string literal a C compiler must take (C11 5.2.4.1); gcc
// warns of longer ones with -Wpedantic, so those are written as arrays.
constexpr std::size_t maxcliteral = 4095;

std::string Cgen::strlit(const std::string& s) const
{
  if (s.size() <= maxcliteral)
    return cstring(s);
  // The array is one element longer than the text, for the closing 0: 5000 characters make an
  // array of 5001. The loop variable is unsigned so that bytes above 127 come out as positive
  // numbers. The outer parentheses keep the commas together if the text becomes a macro argument.
  std::string r = "((const unsigned char[" + std::to_string(s.size() + 1) + "]){";
  for (unsigned char c : s)
    r += std::to_string(c) + ",";
  return r + "0})";
}

std::string Cgen::constant(Expr* e)
{
  Type* t = e->type;
  if (t == nullptr)
    return "0";
  if (isreal(t)) {
    char buf[40];
    // Seventeen significant digits are enough to read a double back exactly.
    std::snprintf(buf, sizeof buf, "%.17g", e->val.r);
    std::string s = buf;
    // "%.17g" prints 1.0 as "1", which C would take for an integer constant, so ".0" is added.
    // Text with a point or an exponent, such as "1e+20", is already real, and the "n" keeps ".0"
    // off "inf" and "nan".
    if (s.find_first_of(".en") == std::string::npos)
      s += ".0";
    // The parentheses keep the sign apart from a minus written before it: "-" followed by "-5"
    // would read as the decrement operator.
    return e->val.r < 0 ? paren(s) : s;
  }
  if (t->kind == TypeK::nil)
    return "(void *)0";
  if (ischar(t))
    return charlit(e->val.i);
  if (isordinal(t)) {
    // C has no negative literals, only a minus applied to a positive one, and 9223372036854775808
    // does not fit a signed 64-bit type. The smallest value is therefore written as a subtraction.
    if (e->val.i == INT64_MIN)
      return "(-9223372036854775807 - 1)";
    std::string s = std::to_string(e->val.i);
    return e->val.i < 0 ? paren(s) : s;
  }
  if (isstringtype(t))
    return strlit(e->val.s);
  return "0";
}

std::string Cgen::intval(Expr* e)
{
  std::string v = rval(e);
  if (isintexact(e->type) || isreal(e->type))
    return v;
  // The cast is put directly before the text and binds tighter than any binary operator. This
  // relies on rval returning text that holds together as one operand, which is why binop and relop
  // put their results in parentheses: the cast on a bare "a + b" would reach only a.
  return "(pq_int)" + v;
}

// ---- Variables -------------------------------------------------------------

std::string Cgen::lval(Expr* e)
{
  switch (e->kind) {
  case Ek::var:
    return var(e->sym, nullptr);
  // The result of the routine being generated is a plain local, unless a nested routine uses it
  // too; then it lives in the frame pq_fr. A nested routine that assigns the result of an
  // enclosing function reaches it through that function's frame.
  case Ek::result: {
    Routine* r = e->rt;
    if (r == rt_)
      return r->resultsym != nullptr && r->resultsym->captured ? "pq_fr.pq_res" : "pq_res";
    return upto(r) + "->pq_res";
  }
  case Ek::withfield: {
    // the record of with p^: p is checked again at each use of a field, as
    // a dispose in the with statement leaves it dangling
    auto d = withdeltas_.find(e->sym);
    return vfield(nullptr, e->fld, withrecord(e->sym, e->pos), e->pos, d != withdeltas_.end() ? d->second : "0");
  }
  case Ek::sel:
    return vfield(e->base, e->fld, "");
  case Ek::elem:
    return elemindex(e, e->base->type);
  case Ek::ptrvar:
    return deref(e, nullptr);
  // This is the form for use as a variable, with pq_tbufw and pq_fbufw; rval has its own case with
  // pq_tbufr and pq_fbufr for reading. The file functions return an untyped pointer, so the
  // component type is given in the cast and its size as an argument.
  case Ek::bufvar: {
    std::string f = fileptr(e->base);
    if (e->base->type != nullptr && e->base->type->istext)
      return "(*pq_tbufw(" + f + ", " + line(e->pos) + "))";
    return "(*(" + ctyperef(e->type) + " *)pq_fbufw(" + f + ", sizeof(" + ctyperef(e->type) + "), " + line(e->pos) + "))";
  }
  // Whatever is not a variable falls back to its value, so that vfield, for instance, can select a
  // field of it. rval hands only variable kinds back to lval, so the two do not call each other
  // without end.
  default:
    return rval(e);
  }
}

// The variable s. When it is reached through a pointer (a variable
// parameter, a variable held in memory of its own), ptr, if not null, is
// set to that pointer.
std::string Cgen::var(Sym* s, std::string* ptr)
{
  // ptr stays untouched here, so addr takes the address of the name with "&".
  if (s->stdfile)
    return s->cname;
  placeglobal(s);
  std::string loc;
  // There are three places to look: a name of its own for an outermost variable, a local or a
  // member of pq_fr for one of the current routine, and the frame of an enclosing routine, reached
  // through upto, for the rest.
  if (s->owner == nullptr || s->owner->level == 0)
    loc = name(s);
  else if (s->owner == rt_)
    loc = inframe(s) ? "pq_fr." + localname(s) : localname(s);
  else
    loc = upto(s->owner) + "->" + localname(s);
  // A held variable takes its pointer from heldlocal instead of loc and then goes on to the last
  // lines, where it is dereferenced just as a variable parameter is.
  if (held(s)) {
    loc = heldlocal(s);
  } else if (wrapped(s)) {
    // the first of the two: the variable, its shadow after it
    if (ptr != nullptr)
      *ptr = loc;
    // loc names the pair as a whole, which C turns into a pointer to its first element. That is
    // why ptr can be loc itself while the variable is written with "[0]".
    return loc + "[0]";
  } else if (s->store != Store::varparam) {
    // A plain variable leaves ptr unset, which tells addr to write "&" before the name.
    return loc;
  }
  if (ptr != nullptr)
    *ptr = loc;
  return "(*" + loc + ")";
}

// The address of the variable e: the pointer it is reached through, if
// there is one, else its address taken.
std::string Cgen::addr(Expr* e)
{
  // An empty ptr after the call means that there was no pointer to reuse. Otherwise the pointer is
  // returned as it is, which avoids writing "&(*p)".
  std::string ptr;
  std::string l = e->kind == Ek::var ? var(e->sym, &ptr) : e->kind == Ek::ptrvar ? deref(e, &ptr) : lval(e);
  return ptr.empty() ? "&" + l : ptr;
}

std::string Cgen::fileptr(Expr* e)
{
  return addr(e);
}

std::string Cgen::vfield(Expr* base, Field* f, const std::string& withptr, Pos at, const std::string& withdelta)
{
  // No base means a field named inside a with statement, whose record is reached through withptr.
  // variantcheck returns an empty text when no check is wanted; otherwise its text ends where the
  // field name can follow directly.
  if (base == nullptr) {
    std::string c = variantcheck(f, withptr, withdelta, at);
    if (!c.empty())
      return c + f->cname;
    return withptr + "->" + f->cname;
  }
  // the base once: its C holds that of every selector before it
  if (variantaccessor(f) != nullptr)
    return variantcheck(f, addr(base), opt_.complete ? delta(base) : "", base->pos) + f->cname;
  return lval(base) + "." + f->cname;
}

std::string Cgen::elemindex(Expr* e, Type* at)
{
  // An elem node carries one index, so a[i][j] is an elem whose base is another elem.
  Expr* ix = e->args[0];
  if (at->kind == TypeK::string)
    return strindex(lval(e->base), ix);
  if (at->kind == TypeK::conformant) {
    // confval yields a pointer to the first element of the base, even if the base is itself a row.
    // For a[i][j] it has already moved to the start of row i, so one subscript with the bounds of
    // the remaining dimension is left to write.
    Conf c = confval(e->base, nullptr);
    return c.ptr + "[" + confindex(ix, c.lo[0], c.hi[0]) + "]";
  }
  // a string constant indexed: a character of the C string
  bool constant = e->base->kind == Ek::constant;
  std::string b = constant ? "((const pq_char *)" + rval(e->base) + ")" : lval(e->base);
  return b + (constant ? "[" : ".a[") + arrayindex(ix, at->index->lo, at->index->hi) + "]";
}

Cgen::Conf Cgen::confval(Expr* e, Type* schema)
{
  // The result holds a pointer to the first element and the bounds as C text, outermost dimension
  // first. There are three sources: a conformant parameter, a row of one, and a fixed array.
  Conf c;
  c.type = e->type;
  if (e->kind == Ek::var && e->sym->type != nullptr && e->sym->type->kind == TypeK::conformant) {
    Sym* s = e->sym;
    // The temporary nodes let lval find the array and its bounds wherever they live, including the
    // frame of an enclosing routine. They may be local because only the text made from them is
    // kept.
    Expr tmp;
    tmp.kind = Ek::var;
    tmp.sym = s;
    c.ptr = lval(&tmp);
    for (Type* t = s->type; t != nullptr && t->kind == TypeK::conformant; t = t->elem) {
      for (int k = 0; k < 2; ++k) {
        Sym* b = k == 0 ? t->lobound : t->hibound;
        Expr be;
        be.kind = Ek::var;
        be.sym = b;
        (k == 0 ? c.lo : c.hi).push_back(lval(&be));
      }
    }
    return c;
  }
  // a row of a conformant array of more dimensions (a component of its
  // fixed component type is a fixed array, below)
  if (e->kind == Ek::elem && e->base->type != nullptr && e->base->type->kind == TypeK::conformant && e->type != nullptr &&
      e->type->kind == TypeK::conformant) {
    // The elements lie flat in memory, so a step of the first index skips a whole row, the product
    // of the lengths of the later dimensions. With bounds 1..3, 0..4 and 1..2 the stride is (4 - 0
    // + 1) * (2 - 1 + 1) = 10 elements. The product is written straight after the index text,
    // which must therefore hold together as one operand.
    Conf b = confval(e->base, nullptr);
    std::string off = confindex(e->args[0], b.lo[0], b.hi[0]);
    std::string stride;
    for (std::size_t k = 1; k < b.lo.size(); ++k)
      stride += " * (" + b.hi[k] + " - " + b.lo[k] + " + 1)";
    c.ptr = "(" + b.ptr + " + " + off + stride + ")";
    // The first dimension is used up by the index; the others become the bounds of the row.
    c.lo.assign(b.lo.begin() + 1, b.lo.end());
    c.hi.assign(b.hi.begin() + 1, b.hi.end());
    return c;
  }
  // a fixed array: its elements from the first, its bounds as constants,
  // for as many dimensions as the schema has
  Type* inner = e->type;
  bool packed = false;
  // The array type and the schema are walked in step, and the shorter one ends the walk. An array
  // 1..3 of array 1..4 given to a schema of two dimensions yields the bounds 1..3 and 1..4; given
  // to one of a single dimension it yields 1..3, and the inner array is the element. Without a
  // schema no dimension is taken.
  for (Type* sc = schema; inner != nullptr && inner->kind == TypeK::array && sc != nullptr && sc->kind == TypeK::conformant;
       sc = sc->elem) {
    c.lo.push_back(constantint(inner->index->lo));
    c.hi.push_back(constantint(inner->index->hi));
    packed = inner->packed;
    inner = inner->elem;
  }
  // The element's C type depends on whether the innermost dimension taken is packed, so the flag
  // is carried out of the loop.
  std::string elem = storagetype(inner, packed);
  if (e->kind == Ek::constant)
    c.ptr = "(" + elem + " *)" + constant(e);
  else
    c.ptr = "(" + elem + " *)" + addr(e);
  return c;
}

// ---- Values ----------------------------------------------------------------

std::string Cgen::rval(Expr* e)
{
  switch (e->kind) {
  case Ek::constant:
    return constant(e);
  case Ek::nil:
    return "(void *)0";
  case Ek::var:
  case Ek::elem:
  case Ek::sel:
  case Ek::withfield:
  case Ek::ptrvar:
  case Ek::result:
    // Assignments go through lval and need no defined value, whereas a read may. The check for
    // undefined values is therefore added here and not in lval.
    if (readchecked(e))
      return definedread(e, "PQ_EUNDEFVAL");
    return lval(e);
  case Ek::bufvar: {
    std::string f = fileptr(e->base);
    if (e->base->type != nullptr && e->base->type->istext)
      return "pq_tbufr(" + f + ", " + line(e->pos) + ")";
    return "(*(" + ctyperef(e->type) + " *)pq_fbufr(" + f + ", sizeof(" + ctyperef(e->type) + "), " + line(e->pos) + "))";
  }
  case Ek::fcall:
    return fcall(e);
  case Ek::scall:
    return scall(e);
  case Ek::toreal:
    return "(pq_real)" + rval(e->left);
  case Ek::unop: {
    if (e->op == Tk::knot)
      return "(!" + rval(e->left) + ")";
    if (e->op == Tk::plus)
      return rval(e->left);
    if (isreal(e->type))
      return "(-" + rval(e->left) + ")";
    std::string v = intval(e->left);
    // overflow is given both forms, the checking function with its arguments and the plain C
    // operation, along with whether the operand is a constant. binop and scall use it in the same
    // way.
    return overflow(e, e->left->kind == Ek::constant, "pq_neg", v, "(-" + v + ")");
  }
  case Ek::binop:
    return binop(e);
  case Ek::setcons:
  case Ek::setconv: {
    // setval puts the calls that build temporaries into pre, each ending in a comma. Placed before
    // the value they form one C comma expression, which needs the parentheses to serve as an
    // operand or argument.
    std::string pre;
    std::string v = setval(e, setwords(e), pre);
    return pre.empty() ? v : "(" + pre + v + ")";
  }
  default:
    return "0";
  }
}

std::string Cgen::constantint(int64_t v) const
{
  if (v == INT64_MIN)
    return "(-9223372036854775807 - 1)";
  return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v);
}

std::string Cgen::binop(Expr* e)
{
  Type* t = e->type;
  Tk op = e->op;
  std::string ln = line(e->pos);
  // A boolean result from anything but and/or is a comparison or "in", whose operands may be of
  // quite another type, so relop chooses by the operands' types.
  if (isboolean(t) && op != Tk::kand && op != Tk::kor)
    return relop(e);
  // C's && and || skip the right operand once the left one settles the result, so checks and calls
  // in the right operand are skipped with it.
  if (op == Tk::kand || op == Tk::kor)
    return "(" + rval(e->left) + " " + cop(op) + " " + rval(e->right) + ")";
  if (t != nullptr && t->kind == TypeK::set) {
    std::string pre;
    std::string v = setval(e, setwords(e), pre);
    return "(" + pre + v + ")";
  }
  if (isreal(t)) {
    // the operands of a division are checked: a divisor beyond the largest
    // real makes a quotient that hides it, and the division's own error
    // comes after theirs
    if (op == Tk::slash)
      return "pq_rdiv(" + realval(e->left) + ", " + realval(e->right) + ", " + ln + ")";
    return "(" + rval(e->left) + " " + cop(op) + " " + rval(e->right) + ")";
  }
  // Both operands are brought to pq_int first, so that narrower ordinals are not computed in a
  // smaller or unsigned C type.
  std::string l = intval(e->left), r = intval(e->right);
  // two constants the checker left alone overflow
  bool constants = e->left->kind == Ek::constant && e->right->kind == Ek::constant;
  std::string args = l + ", " + r;
  switch (op) {
  case Tk::kdiv:
  case Tk::kmod: return divide(e, l, r);
  case Tk::plus: return overflow(e, constants, "pq_add", args, "(" + l + " + " + r + ")");
  case Tk::minus: return overflow(e, constants, "pq_sub", args, "(" + l + " - " + r + ")");
  case Tk::star: return overflow(e, constants, "pq_mul", args, "(" + l + " * " + r + ")");
  default: return "0";
  }
}

std::string Cgen::relop(Expr* e)
{
  Type* lt = e->left->type;
  Type* rt = e->right->type;
  Tk op = e->op;
  if (op == Tk::kin) {
    Expr* s = e->right;
    // x in [a, b..c] with constant members: comparisons, when x may be read twice
    if (s->kind == Ek::setcons && simple(e->left)) {
      // For x in [1, 3..5] the text is x == 1 || (x >= 3 && x <= 5), with x converted by intval.
      // An empty constructor gives "0", and a range whose ends are reversed gives a comparison
      // that cannot hold, as its set is empty. Above 16 members the set is built instead, to keep
      // the text short.
      bool allconst = true;
      for (Expr* a : s->args) {
        Expr* lo = a->kind == Ek::range ? a->left : a;
        Expr* hi = a->kind == Ek::range ? a->right : a;
        allconst = allconst && lo->kind == Ek::constant && hi->kind == Ek::constant;
      }
      if (allconst && s->args.size() <= 16) {
        std::string x = intval(e->left);
        std::string r;
        for (Expr* a : s->args) {
          Expr* lo = a->kind == Ek::range ? a->left : a;
          Expr* hi = a->kind == Ek::range ? a->right : a;
          std::string c = lo->val.i == hi->val.i ? x + " == " + constantint(lo->val.i)
                                                 : "(" + x + " >= " + constantint(lo->val.i) + " && " + x + " <= " +
                                                       constantint(hi->val.i) + ")";
          r += (r.empty() ? "" : " || ") + c;
        }
        return r.empty() ? "0" : "(" + r + ")";
      }
    }
    // The set is made in its own width, and pq_in gets the number of words along with x, since x
    // need not lie within the set.
    int w = setwords(s);
    std::string pre;
    std::string v = setval(s, w, pre);
    std::string x = intval(e->left);
    return "(" + pre + "pq_in(" + x + ", " + v + ".w, " + std::to_string(w) + "))";
  }
  if (lt != nullptr && lt->kind == TypeK::set) {
    // Both sets are built in the wider of the two widths, because the comparing functions take a
    // single word count for both.
    int w = std::max(setwords(e->left), setwords(e->right));
    std::string pre;
    std::string a = setval(e->left, w, pre);
    std::string b = setval(e->right, w, pre);
    std::string ws = std::to_string(w);
    std::string c;
    if (op == Tk::eq)
      c = "pq_seq(" + a + ".w, " + b + ".w, " + ws + ")";
    else if (op == Tk::ne)
      c = "!pq_seq(" + a + ".w, " + b + ".w, " + ws + ")";
    else if (op == Tk::le)
      c = "pq_sle(" + a + ".w, " + b + ".w, " + ws + ")";
    else
      c = "pq_sle(" + b + ".w, " + a + ".w, " + ws + ")";
    return "(" + pre + c + ")";
  }
  // One operand of type string is enough: strval turns a character or a fixed string on the other
  // side into a string too. The sign of pq_scmp's result is then compared with 0, as is done with
  // memcmp below.
  if ((lt != nullptr && lt->kind == TypeK::string) || (rt != nullptr && rt->kind == TypeK::string)) {
    std::string a = strval(e->left), b = strval(e->right);
    return "(pq_scmp(" + a + ", " + b + ") " + cop(op) + " 0)";
  }
  if (isstringtype(lt)) {
    return "(memcmp(" + usedchars(e->left) + ", " + usedchars(e->right) + ", " + std::to_string(countof(lt)) + ") " + cop(op) +
           " 0)";
  }
  if (isreal(lt) || isreal(rt))
    return "(" + realval(e->left) + " " + cop(op) + " " + realval(e->right) + ")";
  // Pointers are compared as they are; the last line would cast them to pq_int.
  if (ispointer(lt) || ispointer(rt))
    return "(" + rval(e->left) + " " + cop(op) + " " + rval(e->right) + ")";
  return "(" + intval(e->left) + " " + cop(op) + " " + intval(e->right) + ")";
}

// ---- Sets ------------------------------------------------------------------

bool Cgen::unionsonly(const Expr* e) const
{
  // Difference and intersection can drop a member before it reaches the target, so a tree with
  // either in it answers false, and setval then computes it in its own width.
  if (e->kind == Ek::binop)
    return e->op == Tk::plus && unionsonly(e->left) && unionsonly(e->right);
  return e->kind == Ek::setcons || e->kind == Ek::var || e->kind == Ek::sel || e->kind == Ek::elem ||
         e->kind == Ek::withfield || e->kind == Ek::ptrvar;
}

int Cgen::setwords(Expr* e)
{
  switch (e->kind) {
  case Ek::setcons: {
    // A set takes 64 members to a word, and the highest possible member decides the width: [3, 70]
    // needs 70 / 64 + 1 = 2 words. The empty set still takes one, so that its C array has an
    // element.
    int w = 1;
    for (Expr* a : e->args) {
      for (Expr* x : {a->kind == Ek::range ? a->left : a, a->kind == Ek::range ? a->right : a}) {
        // A member not known until run time is taken at the upper bound of its type. A bound
        // outside 0 to 4095, such as that of the full integers, is cut to 4095, which gives 64
        // words.
        int64_t hi = x->kind == Ek::constant ? x->val.i : (x->type != nullptr ? x->type->hi : 4095);
        if (hi > 4095 || hi < 0)
          hi = 4095;
        w = std::max(w, static_cast<int>(hi / 64 + 1));
      }
    }
    return w;
  }
  case Ek::binop:
    return std::max(setwords(e->left), setwords(e->right));
  case Ek::setconv:
    return e->type->setwords > 0 ? e->type->setwords : setwords(e->left);
  default:
    if (e->type != nullptr && e->type->setwords > 0)
      return e->type->setwords;
    if (e->type != nullptr && e->type->index != nullptr && e->type->index->hi <= 4095 && e->type->index->hi >= 0)
      return static_cast<int>(e->type->index->hi / 64 + 1);
    // Without a declared width or a usable index range the largest set is assumed: 4095 / 64 + 1 =
    // 64 words.
    return 64;
  }
}

std::string Cgen::setval(Expr* e, int w, std::string& pre)
{
  // The text returned names a set w words wide, and whatever must run first is appended to pre. A
  // caller has to place pre before the value, and calls that share one pre run in the order in
  // which they were made.
  std::string ws = std::to_string(w);
  std::string st = settype(w);
  switch (e->kind) {
  case Ek::setcons: {
    bool allconst = true;
    for (Expr* a : e->args) {
      Expr* lo = a->kind == Ek::range ? a->left : a;
      Expr* hi = a->kind == Ek::range ? a->right : a;
      // The members must also fit the w words, or the loop below would write outside the vector.
      // Constants that do not fit go to the run-time calls, which are given the line.
      allconst = allconst && lo->kind == Ek::constant && hi->kind == Ek::constant && lo->val.i >= 0 &&
                 hi->val.i < static_cast<int64_t>(w) * 64;
    }
    if (allconst) {
      std::vector<uint64_t> words(static_cast<std::size_t>(w), 0);
      for (Expr* a : e->args) {
        Expr* lo = a->kind == Ek::range ? a->left : a;
        Expr* hi = a->kind == Ek::range ? a->right : a;
        // Member 70 sets bit 6 of word 1. The shift is made on an unsigned 64-bit one so that bit
        // 63 can be set too.
        for (int64_t v = lo->val.i; v <= hi->val.i; ++v)
          words[static_cast<std::size_t>(v / 64)] |= uint64_t{1} << (v % 64);
      }
      // a constant set is a constant of the file
      std::string init = "{{";
      for (int k = 0; k < w; ++k) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "0x%" PRIx64 "u", words[static_cast<std::size_t>(k)]);
        init += (k != 0 ? ", " : "") + std::string(words[static_cast<std::size_t>(k)] == 0 ? "0" : buf);
        if (words[static_cast<std::size_t>(k)] != 0)
          init += "ll";
      }
      init += "}}";
      // The key includes the C type, so equal bits in different widths stay separate, while the
      // same constant used again shares one definition. The definition goes to the member pre_,
      // not to the parameter pre, as it is no part of the expression.
      auto known = setconsts_.find(st + init);
      if (known != setconsts_.end())
        return known->second;
      std::string n = names_.internal("pq_K");
      pre_ += "static const " + st + " " + n + " = " + init + ";\n";
      setconsts_[st + init] = n;
      return n;
    }
    // The temporary is cleared within the expression itself, since the statement may run many
    // times and the calls after it only add members.
    std::string t = temp(st);
    pre += "memset(&" + t + ", 0, sizeof " + t + "), ";
    for (Expr* a : e->args) {
      std::string ln = line(a->pos);
      if (a->kind == Ek::range)
        pre += "pq_sadd(" + t + ".w, " + ws + ", " + intval(a->left) + ", " + intval(a->right) + ", " + ln + "), ";
      else
        pre += "pq_sadd1(" + t + ".w, " + ws + ", " + intval(a) + ", " + ln + "), ";
    }
    return t;
  }
  case Ek::binop: {
    std::string a = setval(e->left, w, pre);
    std::string b = setval(e->right, w, pre);
    std::string t = temp(st);
    // Any operator other than plus and minus is taken as intersection. The operands and the result
    // share the width w, so one word count serves all three.
    const char* fn = e->op == Tk::plus ? "pq_sunion" : e->op == Tk::minus ? "pq_sdiff" : "pq_sinter";
    pre += std::string(fn) + "(" + t + ".w, " + a + ".w, " + b + ".w, " + ws + "), ";
    return t;
  }
  case Ek::setconv: {
    Type* to = e->type;
    int tw = to->setwords > 0 ? to->setwords : w;
    // a union of constructors and sets keeps every member it is given, so a
    // member outside the target is an error whatever the rest: the value is
    // made in the target's width at once
    int iw = unionsonly(e->left) ? std::max(tw, 1) : setwords(e->left);
    std::string inner = setval(e->left, iw, pre);
    std::string t = temp(settype(tw));
    // A target without an index type accepts whatever its words can hold: two words give the range
    // 0 to 127.
    int64_t lo = to->index != nullptr ? to->index->lo : 0;
    int64_t hi = to->index != nullptr ? to->index->hi : tw * 64 - 1;
    pre += setrange(t, tw, inner, iw, lo, hi, e->pos) + ", ";
    if (tw == w)
      return t;
    // The value now has the target's width, but the caller asked for w words, so it is copied once
    // more. The range given here spans all w words.
    std::string u = temp(st);
    pre += "pq_sconv(" + u + ".w, " + ws + ", " + t + ".w, " + std::to_string(tw) + ", 0, " + std::to_string(w * 64 - 1) +
           ", 0, 0), ";
    return u;
  }
  default: {
    // lval also covers function calls through its default case. A set already w words wide is used
    // where it stands; another width needs a converted copy in a temporary.
    std::string v = readchecked(e) ? definedread(e, "PQ_EUNDEFVAL") : lval(e);
    int vw = setwords(e);
    if (vw == w)
      return v;
    std::string t = temp(st);
    pre += "pq_sconv(" + t + ".w, " + ws + ", " + v + ".w, " + std::to_string(vw) + ", 0, " + std::to_string(w * 64 - 1) +
           ", 0, 0), ";
    return t;
  }
  }
}

// ---- Strings ---------------------------------------------------------------

std::string Cgen::charsval(Expr* e)
{
  if (e->kind == Ek::constant)
    return "(const unsigned char *)" + constant(e);
  return lval(e) + ".a";
}

// The characters of a value of a string type that a comparison or a write
// uses every one of: with the complete checks, each checked to be defined
// (an assignment copies them as they are, undefined ones included).
std::string Cgen::usedchars(Expr* e)
{
  switch (e->kind) {
  case Ek::var:
  case Ek::elem:
  case Ek::sel:
  case Ek::withfield:
  case Ek::ptrvar:
    if (opt_.complete)
      return "((const unsigned char *)pq_defs(" + addr(e) + ", " + delta(e) + ", sizeof(" + ctype(e->type) + "), " +
             line(e->pos) + "))";
    return charsval(e);
  default:
    return charsval(e);
  }
}

std::string Cgen::strval(Expr* e)
{
  // The result is a pointer to a pq_str, either a variable's own or that of a temporary. Callers
  // that need the string itself write "*" before it, as actual does.
  Type* t = e->type;
  std::string ln = line(e->pos);
  if (t != nullptr && t->kind == TypeK::string) {
    switch (e->kind) {
    case Ek::constant:
      return "pq_sfroma(&" + temp("pq_str") + ", (const unsigned char *)\"\", 0, " + ln + ")";
    case Ek::binop: {
      // Each concatenation has its own temporary, so in a + b + c the inner result stays intact
      // while the outer one is made.
      std::string a = strval(e->left), b = strval(e->right);
      return "pq_scat(&" + temp("pq_str") + ", " + a + ", " + b + ", " + ln + ")";
    }
    case Ek::scall:
      if (e->stdid == s_copy) {
        std::string s = strval(e->args[0]);
        return "pq_scopy(&" + temp("pq_str") + ", " + s + ", " + intval(e->args[1]) + ", " + intval(e->args[2]) + ", " + ln +
               ")";
      }
      return "0";
    case Ek::fcall: {
      // A C function returns the string as a value, whose address cannot be taken, so it is first
      // stored in a temporary and the comma expression yields the address of that.
      std::string tmp = temp("pq_str");
      return "(" + tmp + " = " + fcall(e) + ", &" + tmp + ")";
    }
    default:
      // a string's shadow tells whether its length is defined
      if (readchecked(e))
        return "((const pq_str *)pq_defd(" + addr(e) + ", " + delta(e) + ", 1, " + shadowbyte(e) +
               ", PQ_EUNDEFVAL, " + ln + "))";
      return addr(e);
    }
  }
  if (ischar(t))
    return "pq_sfromc(&" + temp("pq_str") + ", " + rval(e) + ")";
  if (isstringtype(t))
    return "pq_sfroma(&" + temp("pq_str") + ", " + charsval(e) + ", " + std::to_string(countof(t)) + ", " + ln + ")";
  return "0";
}

// ---- Calls ------------------------------------------------------------------

std::string Cgen::closure(Expr* a)
{
  Routine* r = a->rt;
  // A procedural parameter passed on is already a closure. It is handed over unchanged, so that it
  // keeps the environment it was created with.
  if (r->isparam) {
    Expr v;
    v.kind = Ek::var;
    v.sym = r->sym;
    return lval(&v);
  }
  // The environment is the frame of the routine that directly encloses r: the current frame if r
  // is declared here, an outer one otherwise. A routine at the outermost level needs none and gets
  // 0.
  std::string env = "0";
  if (r->level >= 2)
    env = r->parent == rt_ ? "&pq_fr" : upto(r->parent);
  return "pq_closure((void (*)(void))" + thunkname(r) + ", " + env + ")";
}

std::string Cgen::actual(const Param& p, Expr* a, Type* group, std::string& bounds)
{
  bounds.clear();
  if (p.kind == ParamGroup::proc || p.kind == ParamGroup::func)
    return closure(a);
  Type* pt = p.type;
  if (pt == nullptr)
    return "0";
  // p^ given as a whole, checked not to be made by new with tag values
  std::string whole = a->kind == Ek::ptrvar && taggedrecord(a->type) ? wholerecord(a) : "";
  if (pt->kind == TypeK::conformant) {
    Conf c = confval(a, pt);
    // a conformant array passed on whose bound type reaches beyond the
    // schema's: its bounds must lie within the schema's bound type
    confbounds(c, a->type, pt, a->pos);
    // Parameters that share a schema share one set of bounds, so plaincall passes group for the
    // first of them alone. For bounds 1..3 and 1..4 the text added is ", 1, 3, 1, 4", which
    // follows the pointer and, with the complete checks, its shadow distance.
    if (group != nullptr)
      for (std::size_t k = 0; k < c.lo.size(); ++k)
        bounds += ", " + c.lo[k] + ", " + c.hi[k];
    // with the complete checks the distance of its shadow follows
    if (!opt_.complete)
      return c.ptr;
    if (p.kind == ParamGroup::var && tracked(a))
      c.ptr = reference(c.ptr, ctype(pt));
    return c.ptr + ", " + (a->kind == Ek::constant ? "0" : delta(a));
  }
  if (p.kind == ParamGroup::var) {
    if (!opt_.complete)
      return whole.empty() ? addr(a) : "&" + whole;
    // the buffer variable of a text file: its character beside a shadow byte
    bool text = a->kind == Ek::bufvar && a->base->type != nullptr && a->base->type->istext;
    // A variable parameter is up to three C arguments: the pointer, the distance of its shadow and
    // the shadow byte. cparamtypes must list them in the same order and under the same conditions,
    // or calls through closures pass the wrong arguments.
    std::string v = text ? "pq_tbufref(" + fileptr(a->base) + ", " + line(a->pos) + ")"
                    : !whole.empty() ? "&" + whole
                                     : addr(a);
    if (tracked(a))
      v = reference(v, ctype(pt));
    v += ", " + delta(a);
    if (bytedparam(p))
      v += ", " + (text ? "2" : shadowbyte(a));  // a text's character: as pq_tbufref defines it
    return v;
  }
  if (opt_.complete && structuredvalue(p)) {
    // the address of the value and the distance of its shadow; a string
    // constant through a variable of the parameter's type, without one
    if (isstringtype(pt) && (a->kind == Ek::constant || a->type != pt)) {
      std::string t = temp(ctype(pt));
      // The text returned holds two arguments, the address in parentheses and the distance 0 after
      // it, to match the pair returned below for values that have a shadow.
      return "(memcpy(" + t + ".a, " + charsval(a) + ", " + std::to_string(countof(pt)) + "), &" + t + "), 0";
    }
    return (a->kind == Ek::bufvar ? "&" + rval(a) : !whole.empty() ? "&" + whole : addr(a)) + ", " + delta(a);
  }
  if (!whole.empty())
    return whole;
  if (pt->kind == TypeK::set) {
    std::string pre;
    // The set is built in the parameter's width, as C passes it by value as a struct of just that
    // size.
    std::string v = setval(a, pt->setwords, pre);
    return pre.empty() ? v : "(" + pre + v + ")";
  }
  if (pt->kind == TypeK::string) {
    return "*" + strval(a);
  }
  if (isstringtype(pt) && a->type != pt) {
    // The characters are copied into a variable of the parameter's own type, because C does not
    // convert between struct types even when their contents agree.
    std::string t = temp(ctype(pt));
    return "(memcpy(" + t + ".a, " + charsval(a) + ", " + std::to_string(countof(pt)) + "), " + t + ")";
  }
  return convto(a, pt);
}

std::string Cgen::cparamtypes(Routine* sig)
{
  // The list begins with the environment, which a call through a closure passes first. The rest
  // must mirror what actual and plaincall write: for two parameters of one schema with one
  // dimension, without the complete checks, it is the environment, a pointer, two pq_int and a
  // second pointer.
  std::string s = "void *";
  std::vector<Type*> confs;
  for (Param& p : sig->params) {
    if (p.kind == ParamGroup::proc || p.kind == ParamGroup::func)
      s += ", pq_clo";
    else if (p.type == nullptr)
      s += ", int";
    else if (p.type->kind == TypeK::conformant) {
      s += ", " + ctype(p.type) + " *" + (opt_.complete ? ", size_t" : "");
      if (std::find(confs.begin(), confs.end(), p.type) == confs.end()) {
        confs.push_back(p.type);
        for (Type* c = p.type; c->kind == TypeK::conformant; c = c->elem)
          s += ", pq_int, pq_int";
      }
    } else if (p.kind == ParamGroup::var)
      s += ", " + ctype(p.type) + " *" + (opt_.complete ? ", size_t" : "") + (bytedparam(p) ? ", unsigned" : "");
    else if (opt_.complete && structuredvalue(p))
      s += ", const " + ctype(p.type) + " *, size_t";
    else
      s += ", " + ctype(p.type);
  }
  return s;
}

std::string Cgen::fcall(Expr* e)
{
  // the references that the arguments push are taken off when the call returns
  int outer = refpushes_;
  refpushes_ = 0;
  std::string call = plaincall(e);
  int pushed = refpushes_;
  refpushes_ = outer;
  if (pushed == 0)
    return call;
  std::string off = "pq_unref(" + std::to_string(pushed) + ")";
  if (!e->rt->isfunc)
    return "(" + call + ", " + off + ")";
  // The references must stay until the call has returned, yet the expression has to yield the
  // call's value. The result is therefore held in a temporary while pq_unref runs.
  std::string r = temp(ctype(e->rt->result));
  return "(" + r + " = " + call + ", " + off + ", " + r + ")";
}

std::string Cgen::plaincall(Expr* e)
{
  Routine* rt = e->rt;
  std::string args;
  std::vector<Type*> confs;
  for (std::size_t i = 0; i < e->args.size() && i < rt->params.size(); ++i) {
    const Param& p = rt->params[i];
    // The first parameter of a schema gets it as its group and so carries the bounds; later ones
    // find it in confs and pass null.
    Type* group = nullptr;
    if (p.type != nullptr && p.type->kind == TypeK::conformant &&
        std::find(confs.begin(), confs.end(), p.type) == confs.end()) {
      confs.push_back(p.type);
      group = p.type;
    }
    std::string bounds;
    std::string a = actual(p, e->args[i], group, bounds);
    args += (args.empty() ? "" : ", ") + a + bounds;
  }
  if (rt->isparam) {
    Expr v;
    v.kind = Ek::var;
    v.sym = rt->sym;
    // The closure's text is used twice, for its function and for its environment. It names a
    // variable, so reading it twice has no side effect.
    std::string clo = lval(&v);
    std::string rtype = rt->isfunc ? ctype(rt->result) : "void";
    // The closure stores its function under a general type, so it is cast back to its real
    // signature before the call, as C requires.
    return "((" + rtype + " (*)(" + cparamtypes(rt) + "))" + clo + ".fn)(" + clo + ".env" + (args.empty() ? "" : ", ") +
           args + ")";
  }
  std::string call = rname(rt) + "(";
  // A direct call passes an environment to nested routines only, whereas a call through a closure
  // passes one in every case, be it 0.
  if (rt->level >= 2) {
    std::string env = rt->parent == rt_ ? "&pq_fr" : upto(rt->parent);
    call += env + (args.empty() ? "" : ", ");
  }
  return call + args + ")";
}

std::string Cgen::scall(Expr* e)
{
  const StdRoutine& info = stdinfo(e->stdid);
  // Functions with an entry for a checked version share one path, where the kind of argument
  // decides whether a file pointer, an integer or a real is written.
  if (info.checked != nullptr) {
    Expr* a = e->args[0];
    std::string arg = info.arg == StdArg::file || info.arg == StdArg::textfile ? fileptr(a)
                      : info.arg == StdArg::ordinal || info.arg == StdArg::integer ? intval(a)
                                                                                  : realval(a);
    return stdfunction(info, e, arg);
  }
  switch (e->stdid) {
  case s_abs:
  case s_sqr: {
    bool abs = e->stdid == s_abs;
    if (isreal(e->type)) {
      std::string a = rval(e->args[0]);
      return abs ? "pq_rabs(" + a + ")" : "pq_rsqr(" + a + ")";
    }
    // The integer forms can overflow, as the absolute value of the smallest integer and the square
    // of a large one do not fit. The checked and the plain function are both offered to overflow.
    std::string v = intval(e->args[0]);
    return overflow(e, false, abs ? "pq_abs" : "pq_sqr", v, (abs ? "pq_iabs(" : "pq_isqr(") + v + ")");
  }
  case s_succ:
  case s_pred: {
    // The step is judged by the host type rather than by a subrange of it. Integers become an
    // addition or subtraction of 1, with the same overflow check as in binop; other ordinals go to
    // ordstep with their host.
    Type* h = hostof(e->type);
    std::string v = intval(e->args[0]);
    const char* op = e->stdid == s_succ ? " + 1" : " - 1";
    if (h->kind != TypeK::integer)
      return ordstep(e, v, op, h);
    // of a constant, left alone by the checker: beyond the end of its type
    return overflow(e, e->args[0]->kind == Ek::constant, e->stdid == s_succ ? "pq_add" : "pq_sub", v + ", 1",
                    "(" + v + op + ")");
  }
  case s_length: {
    // In C "->" binds tighter than a cast, so the conversion applies to the length and not to the
    // pointer.
    return "(pq_int)(" + strval(e->args[0]) + ")->len";
  }
  case s_pos: {
    std::string a = strval(e->args[0]), b = strval(e->args[1]);
    return "pq_spos(" + a + ", " + b + ")";
  }
  default:
    return "0";
  }
}
