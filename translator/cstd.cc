// Checker: calls of the required procedures and functions (and of the
// extensions among them), each with its own rule for the arguments.
#include "check.h"

#include "stdrt.h"

#include <cmath>

// Checks that the routine is used as what it is, a function or a procedure, and hands the call to
// stdfunc or stdproc. Null means either a procedure or a call already reported.
Type* Checker::stdcall(Expr*& e, Sym* s, bool asproc)
{
  const StdRoutine& info = stdinfo(s->stdid);
  if (info.extension != nullptr)
    d_.extension(e->pos, info.extension);
  // A name without parentheses becomes a call with no arguments, so the code after this deals with
  // one form only.
  if (e->kind == Ek::ident) {
    e->kind = Ek::call;
    e->args.clear();
  }
  e->stdid = s->stdid;
  if (info.isfunc && asproc) {
    d_.error(e->pos, std::string("function '") + info.name + "' is called as a procedure");
    return nullptr;
  }
  if (!info.isfunc && !asproc) {
    d_.error(e->pos, std::string("procedure '") + info.name + "' has no value");
    return nullptr;
  }
  if (info.isfunc)
    return stdfunc(e, s->stdid);
  stdproc(e, s->stdid);
  return nullptr;
}

// The file that a file routine without a file works on: the required file
// output or input, the program parameter, never what a block declares by
// that name (ISO 7185 6.9.1 to 6.9.5, 6.10).
Sym* Checker::requiredfile(bool output, Pos at)
{
  Sym* io = output ? stdoutput_ : stdinput_;
  // A module is spared the message, as its heading is not a program's. The file is returned in
  // either case.
  if (!io->progparam && !head.ismodule)
    d_.extension(at, output ? "'output' not named in the program heading" : "'input' not named in the program heading");
  return io;
}

// The file argument of a file routine: the first argument when it is a file,
// else input or output, put before the arguments.
Type* Checker::fileof(Expr*& e, bool textonly, Std id)
{
  bool output = id == s_write || id == s_writeln || id == s_page || id == s_put || id == s_rewrite;
  // A value with a field width, as in write(x:5), cannot be the file, so it goes straight to the
  // default file.
  if (!e->args.empty() && e->args[0]->kind != Ek::fmt) {
    Expr* first = e->args[0];
    // a file is always a variable: check it only when it can be one
    bool maybe = first->kind == Ek::ident || first->kind == Ek::index || first->kind == Ek::field ||
                 first->kind == Ek::deref;
    if (maybe) {
      Type* t = expr(e->args[0]);
      // expr takes the pointer by reference and may put another node in its place, so first is
      // read again.
      first = e->args[0];
      if (t == nullptr)
        return nullptr;
      if (t->kind == TypeK::file) {
        if (textonly && !t->istext) {
          d_.error(first->pos, std::string("'") + stdinfo(id).name + "' works on a text file, not on " + tname(t));
          return nullptr;
        }
        if (!isvariable(first)) {
          d_.error(first->pos, "a file variable expected");
          return nullptr;
        }
        return t;
      }
      // an ordinary first argument, checked already
    }
  }
  // From here the call names no file. The node is built complete, with symbol, type and the used
  // mark, because it does not pass through expr. Afterwards args[0] is the file in every
  // successful case, and callers count their own arguments from 1.
  Sym* io = requiredfile(output, e->pos);
  Expr* f = node(Ek::var, e->pos);
  f->sym = io;
  f->type = t_.text;
  io->used = true;
  e->args.insert(e->args.begin(), f);
  return t_.text;
}

namespace {

// A type of the class of a required function's argument.
bool ofclass(const Type* t, StdArg a)
{
  // toreal admits integers too, since stdfunc converts them afterwards; real does not. Classes
  // without a case pass.
  switch (a) {
  case StdArg::number:
  case StdArg::toreal: return isinteger(t) || isreal(t);
  case StdArg::real: return isreal(t);
  case StdArg::ordinal: return isordinal(t);
  case StdArg::integer: return isinteger(t);
  case StdArg::string: return isstringlike(t);
  default: return true;
  }
}

}  // namespace

Type* Checker::stdresult(StdResult r)
{
  switch (r) {
  case StdResult::integer: return t_.integer;
  case StdResult::real: return t_.real;
  case StdResult::boolean: return t_.boolean;
  case StdResult::chr: return t_.chr;
  case StdResult::none: break;
  }
  return nullptr;
}

// Checks the arguments against the table entry and returns the type of the result, or null after a
// message. Where the value is known now, e itself is turned into a constant; otherwise it stays a
// standard call.
Type* Checker::stdfunc(Expr*& e, Std id)
{
  const StdRoutine& info = stdinfo(id);
  std::string name = std::string("'") + info.name + "'";
  e->kind = Ek::scall;
  std::size_t nargs = e->args.size();
  if (nargs < static_cast<std::size_t>(info.minargs) || nargs > static_cast<std::size_t>(info.maxargs)) {
    d_.error(e->pos, name + " takes " + std::to_string(info.maxargs) + " argument" + (info.maxargs == 1 ? "" : "s") +
                         ", not " + std::to_string(nargs));
    // The arguments are still checked, so that faults inside them are reported along with the
    // wrong count.
    for (Expr*& a : e->args)
      if (a->kind != Ek::fmt)
        expr(a);
    return nullptr;
  }
  if (info.arg == StdArg::file || info.arg == StdArg::textfile) {
    Type* f = fileof(e, info.arg == StdArg::textfile, id);
    if (f == nullptr)
      return nullptr;
    // With no argument fileof has put in the required file and the size is 1. With a single x that
    // is not a file, it has put the file before x, so the size is 2 and args[1] is the x to
    // complain of.
    if (e->args.size() != 1) {
      d_.error(e->args[1]->pos, name + " takes a file");
      return nullptr;
    }
    return stdresult(info.result);
  }
  // Indexing up to args[2] relies on the count check above, so the table must ask for three
  // arguments. The result type is returned even after a message, so the expression around the call
  // can still be checked.
  if (id == s_copy) {
    Type* s = expr(e->args[0]);
    Type* i = expr(e->args[1]);
    Type* n = expr(e->args[2]);
    if (s != nullptr && !isstringlike(s))
      d_.error(e->args[0]->pos, "'copy' takes a string, not " + tname(s));
    if ((i != nullptr && !isinteger(i)) || (n != nullptr && !isinteger(n)))
      d_.error(e->args[1]->pos, "the position and count of 'copy' are integers");
    return t_.string;
  }
  if (id == s_pos) {
    for (Expr*& a : e->args) {
      Type* t = expr(a);
      if (t != nullptr && !isstringlike(t))
        d_.error(a->pos, "'pos' takes strings, not " + tname(t));
    }
    return t_.integer;
  }
  Expr*& a = e->args[0];
  if (!nofmt(a))
    return nullptr;
  Type* t = expr(a);
  if (t == nullptr)
    return nullptr;
  if (!ofclass(t, info.arg)) {
    d_.error(a->pos, name + " takes " + stdargtext(info.arg) + ", not " + tname(t));
    return nullptr;
  }
  // Noted before toreal, which may replace the node that a refers to.
  bool cons = a->kind == Ek::constant;
  if (info.arg == StdArg::toreal)
    toreal(a);
  if (info.checked != nullptr) {
    Type* result = stdresult(info.result);
    // A constant outside the domain gives only a warning; the call is left unfolded and keeps its
    // result type. A %v in the fault text is replaced by the integer value of the argument.
    if (cons && info.domain != nullptr && !info.domain(isreal(a->type) ? a->val.r : static_cast<double>(a->val.i))) {
      std::string fault = info.fault;
      std::size_t v = fault.find("%v");
      if (v != std::string::npos)
        fault.replace(v, 2, std::to_string(a->val.i));
      d_.warning(a->pos, name + " of " + fault);
      return result;
    }
    if (cons && info.fold != nullptr) {
      e->val.i = info.fold(a->val.i);
      e->kind = Ek::constant;
      e->type = result;
    }
    return result;
  }
  // Turns the call into a constant in place; the caller must have stored the value in e->val
  // first.
  auto constant = [&](Type* type) {
    e->kind = Ek::constant;
    e->type = type;
    return type;
  };
  switch (id) {
  case s_abs:
  case s_sqr:
    if (isinteger(t)) {
      if (cons) {
        int64_t v = a->val.i, r = 0;
        // abs overflows only for INT64_MIN, whose negation does not fit. For sqr the builtin
        // stores the product in r and tells whether it overflowed: 3037000499 squared fits in 64
        // bits, 3037000500 squared does not. An overflow warns and leaves the call unfolded.
        bool over = id == s_abs ? v == INT64_MIN : __builtin_mul_overflow(v, v, &r);
        if (over) {
          d_.warning(e->pos, "integer overflow in a constant expression");
          return t_.integer;
        }
        e->val.i = id == s_abs ? (v < 0 ? -v : v) : r;
        return constant(t_.integer);
      }
      return t_.integer;
    }
    if (cons) {
      double v = id == s_abs ? std::fabs(a->val.r) : a->val.r * a->val.r;
      if (!std::isfinite(v)) {
        d_.warning(e->pos, "real result out of range in a constant expression");
        return t_.real;
      }
      e->val.r = v;
      return constant(t_.real);
    }
    return t_.real;
  case s_succ:
  case s_pred: {
    // The limits and the result type are those of hostof(t), not of t: for a subrange 1..5 of
    // integer, succ(5) is 6. Comparing before the step also keeps v + 1 and v - 1 from overflowing
    // at the ends.
    Type* h = hostof(t);
    if (cons) {
      int64_t v = a->val.i;
      bool over = id == s_succ ? v >= h->hi : v <= h->lo;
      if (over) {
        d_.warning(e->pos, name + " of " + valuetext(h, v) + " does not exist in " + tname(h));
        return h;
      }
      e->val.i = id == s_succ ? v + 1 : v - 1;
      return constant(h);
    }
    return h;
  }
  // The length of a string type is fixed by the type, so the call folds even when the argument is
  // a variable: a packed array [1..10] of char gives 10. The other strings are measured when the
  // program runs.
  case s_length:
    if (isstringtype(t)) {
      e->val.i = countof(t);
      return constant(t_.integer);
    }
    if (ischar(t)) {
      e->val.i = 1;
      return constant(t_.integer);
    }
    return t_.integer;
  default:
    return nullptr;
  }
}

// Checks a procedure call in place. For read, write and page, fileof first makes args[0] the file,
// so their loops start at 1. A fault in one argument does not keep the others from being checked.
void Checker::stdproc(Expr*& e, Std id)
{
  const StdRoutine& info = stdinfo(id);
  std::string name = std::string("'") + info.name + "'";
  e->kind = Ek::scall;
  e->type = nullptr;
  switch (id) {
  case s_read:
  case s_readln: {
    // Only readln insists on a text file; read also takes files of other component types.
    Type* f = fileof(e, id == s_readln, id);
    // fileof has already looked at args[0] and reported the fault; the rest are checked for their
    // own.
    if (f == nullptr) {
      for (std::size_t i = 1; i < e->args.size(); ++i)
        if (e->args[i]->kind != Ek::fmt)
          expr(e->args[i]);
      return;
    }
    if (id == s_read && e->args.size() < 2)
      d_.error(e->pos, "'read' takes at least one variable");
    for (std::size_t i = 1; i < e->args.size(); ++i) {
      Expr*& a = e->args[i];
      if (!nofmt(a))
        continue;
      Type* t = expr(a);
      if (t == nullptr)
        continue;
      if (!isvariable(a)) {
        d_.error(start(a), name + " reads into variables, not into an expression");
        continue;
      }
      // A text file is converted to the variable's type, so that type decides. From any other file
      // a whole component is assigned, so the component type must suit the variable.
      if (f->istext) {
        if (t->kind == TypeK::string)
          d_.extension(a->pos, "reading a string");
        else if (!isinteger(t) && !isreal(t) && !ischar(t))
          d_.error(a->pos, name + " from a text file reads integers, reals and characters, not " + tname(t));
      } else if (assigncompat(t, f->elem) == Assign::no) {
        d_.error(a->pos, name + ": a component of " + tname(f) + " cannot be assigned to a variable of type " + tname(t));
      }
      threat(a, a->pos, "read into");
    }
    return;
  }
  case s_write:
  case s_writeln: {
    Type* f = fileof(e, id == s_writeln, id);
    if (f == nullptr) {
      for (std::size_t i = 1; i < e->args.size(); ++i) {
        Expr*& a = e->args[i];
        expr(a->kind == Ek::fmt ? a->left : a);
      }
      return;
    }
    if (id == s_write && e->args.size() < 2)
      d_.error(e->pos, "'write' takes at least one value");
    for (std::size_t i = 1; i < e->args.size(); ++i) {
      Expr*& a = e->args[i];
      // A reference to the slot that holds the value, so that a node replaced by expr or convert
      // lands in the tree. In x:8:2 the value is in left, and args holds 8 and 2.
      Expr*& v = a->kind == Ek::fmt ? a->left : a;
      Type* t = expr(v);
      if (a->kind == Ek::fmt) {
        if (!f->istext)
          d_.error(a->pos, "field widths are allowed only when writing to a text file");
        for (Expr*& w : a->args) {
          Type* wt = expr(w);
          if (wt != nullptr && !isinteger(wt))
            d_.error(w->pos, "a field width is an integer, not " + tname(wt));
        }
        // A second entry in args is the number of decimals, which only a real value has.
        if (a->args.size() > 1 && t != nullptr && !isreal(t))
          d_.error(a->args[1]->pos, "decimals are given only for a real value, not for " + tname(t));
        a->type = t;
      }
      if (t == nullptr)
        continue;
      if (f->istext) {
        if (t->kind == TypeK::string)
          d_.extension(v->pos, "the type string");
        else if (!isinteger(t) && !isreal(t) && !ischar(t) && !isboolean(t) && !isstringtype(t))
          d_.error(v->pos, name + " to a text file writes integers, reals, characters, booleans and strings, not " +
                               tname(t));
        else
          onechar(v->pos, t);
      } else {
        convert(v, f->elem, name + " to " + tname(f));
      }
    }
    return;
  }
  case s_page: {
    // With no argument fileof supplies output. An argument that is not a file ends up as args[1]
    // and makes the size 2.
    if (fileof(e, true, id) != nullptr && e->args.size() != 1)
      d_.error(e->pos, "'page' takes one text file");
    return;
  }
  case s_get:
  case s_put:
  case s_reset:
  case s_rewrite: {
    // These four have no default file: the call must name one.
    if (e->args.size() != 1) {
      d_.error(e->pos, name + " takes one file");
      for (Expr*& a : e->args)
        if (a->kind != Ek::fmt)
          expr(a);
      return;
    }
    Type* t = expr(e->args[0]);
    if (t == nullptr)
      return;
    if (t->kind != TypeK::file || !isvariable(e->args[0])) {
      d_.error(e->args[0]->pos, name + " takes a file variable, not " + tname(t));
      return;
    }
    // Counts as an assignment to the file when the argument is a variable as a whole; for a
    // component entirevar gives null and nothing is marked.
    Sym* v = entirevar(e->args[0]);
    if (v != nullptr)
      v->assigned = true;
    return;
  }
  case s_new:
  case s_dispose:
    newdispose(e, id);
    return;
  case s_pack:
  case s_unpack:
    packunpack(e, id);
    return;
  case s_halt:
    if (e->args.size() > 1) {
      d_.error(e->pos, "'halt' takes at most one argument");
      return;
    }
    if (!e->args.empty()) {
      Type* t = expr(e->args[0]);
      if (t != nullptr && !isinteger(t))
        d_.error(e->args[0]->pos, "the argument of 'halt' is an integer, not " + tname(t));
    }
    return;
  default:
    return;
  }
}

// Checks the pointer, then follows the tag values down the nested variant parts of its record and
// leaves the chosen path, as one number, in e->val.i. Without tag values that number is 0.
void Checker::newdispose(Expr*& e, Std id)
{
  std::string name = id == s_new ? "'new'" : "'dispose'";
  if (e->args.empty()) {
    d_.error(e->pos, name + " takes a pointer");
    return;
  }
  Type* t = expr(e->args[0]);
  if (t == nullptr)
    return;
  if (t->kind != TypeK::pointer) {
    d_.error(e->args[0]->pos, name + " takes a pointer, not " + tname(t));
    return;
  }
  // new stores into its argument, so it needs a variable; dispose accepts any expression of a
  // pointer type.
  if (id == s_new) {
    if (!isvariable(e->args[0])) {
      d_.error(start(e->args[0]), "'new' takes a pointer variable");
      return;
    }
    threat(e->args[0], e->args[0]->pos, "changed by new");
  }
  // May be null or no record; vp is then null and the first tag value is refused.
  Type* rec = t->elem;
  // tag values select a variant at each level of the record's variant parts
  VariantPart* vp = rec != nullptr && rec->kind == TypeK::record ? rec->variant : nullptr;
  unsigned long tag = 0;
  for (std::size_t i = 1; i < e->args.size(); ++i) {
    Expr*& a = e->args[i];
    if (!nofmt(a))
      return;
    Type* at = expr(a);
    if (at == nullptr)
      return;
    if (vp == nullptr) {
      d_.error(a->pos, name + ": no variant part is left to select with this tag value");
      return;
    }
    if (a->kind != Ek::constant) {
      d_.error(a->pos, name + ": a tag value is a constant");
      return;
    }
    if (vp->tagtype != nullptr && !compatible(at, vp->tagtype)) {
      d_.error(a->pos, name + ": a tag value of type " + tname(vp->tagtype) + " expected, not " + tname(at));
      return;
    }
    // The index of the variant that has this label, negative when there is none.
    int v = vp->select(a->val.i);
    if (v < 0) {
      d_.error(a->pos, name + ": no variant has the label " + valuetext(at, a->val.i));
      return;
    }
    // One base-64 digit for each level, the outermost first. The 1 added tells variant 0 from no
    // selection: variant 2 and then variant 0 within it give 3, then 3 * 64 + 1 = 193.
    tag = tag * 64 + static_cast<unsigned long>(v) + 1;
    // Null when the chosen variant has no variant part of its own, so a further tag value is
    // refused.
    vp = vp->variants[static_cast<std::size_t>(v)].sub;
  }
  e->val.i = static_cast<int64_t>(tag);
}

void Checker::packunpack(Expr*& e, Std id)
{
  std::string name = id == s_pack ? "'pack'" : "'unpack'";
  if (e->args.size() != 3) {
    d_.error(e->pos, name + " takes three arguments");
    for (Expr*& a : e->args)
      if (a->kind != Ek::fmt)
        expr(a);
    return;
  }
  for (Expr*& a : e->args)
    if (!nofmt(a))
      return;
  // pack(a, i, z) and unpack(z, a, i): a unpacked, z packed, same components
  Expr*& ua = id == s_pack ? e->args[0] : e->args[1];
  Expr*& ix = id == s_pack ? e->args[1] : e->args[2];
  Expr*& pz = id == s_pack ? e->args[2] : e->args[0];
  // All three are checked before any null is acted on, so each can report its own faults.
  Type* at = expr(ua);
  Type* it = expr(ix);
  Type* zt = expr(pz);
  if (at == nullptr || it == nullptr || zt == nullptr)
    return;
  if (at->kind != TypeK::array || at->packed || !isvariable(ua)) {
    d_.error(ua->pos, name + ": an unpacked array variable expected, not " + tname(at));
    return;
  }
  if (zt->kind != TypeK::array || !zt->packed || !isvariable(pz)) {
    d_.error(pz->pos, name + ": a packed array variable expected, not " + tname(zt));
    return;
  }
  // Compares the type objects themselves: two component types that merely look alike are
  // different.
  if (at->elem != zt->elem) {
    d_.error(pz->pos, name + ": the two arrays have different component types");
    return;
  }
  if (!compatible(it, at->index)) {
    d_.error(ix->pos, name + ": the index is of type " + tname(at->index) + ", not " + tname(it));
    return;
  }
  // The packed array is always moved whole, so it may not be the larger: 4 components against 10
  // pass, and so do equal counts.
  if (countof(zt) > countof(at)) {
    d_.error(pz->pos, name + ": the packed array has more components than the unpacked one");
    return;
  }
  // The array written to is the packed one for pack and the unpacked one for unpack.
  threat(id == s_pack ? pz : ua, e->pos, "changed by pack or unpack");
}
