// C code generator of the stand-in translator: the C file and the header
// of a unit, calling the run-time library for every check Pascal asks for.
#include "cgen.h"

#include "intf.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char* ctype(Ty t)
{
  switch (t) {
  case Ty::integer: return "pqrv_int";
  case Ty::real: return "double";
  case Ty::boolean: return "pqrv_bool";
  case Ty::chr: return "pqrv_char";
  case Ty::str: return "pqrv_str";
  default: return "void";
  }
}

const char* zero(Ty t)
{
  return t == Ty::str ? "{0}" : "0";
}

// A C string literal holding exactly the bytes of s: everything but letters,
// digits and blanks as an octal escape, so no byte can end or change it.
std::string cstring(const std::string& s)
{
  std::string out = "\"";
  for (unsigned char c : s) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    }
  }
  return out + "\"";
}

std::string creal(double v)
{
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  std::string s = buf;
  if (s.find_first_of(".en") == std::string::npos)
    s += ".0";
  return "(" + s + ")";
}

std::string cint(int64_t v)
{
  return "(" + std::to_string(v) + "LL)";
}

std::string prototype(const Routine& r, bool names)
{
  std::string s = std::string(ctype(r.isfunc ? r.result : Ty::none)) + " " + r.cname + "(";
  if (r.params.empty())
    s += "void";
  for (std::size_t i = 0; i < r.params.size(); ++i) {
    const Param& p = r.params[i];
    s += (i > 0 ? ", " : "") + std::string(ctype(p.type)) + (p.byref ? " *" : " ");
    if (names)
      s += "u_" + p.name;
  }
  return s + ")";
}

class Gen {
public:
  explicit Gen(const Unit& u) : u(u) {}
  std::string cfile(const std::string& srcname);

private:
  const Unit& u;
  std::string out;
  int temps = 0;

  using Make = std::function<std::string(const std::vector<std::string>&)>;

  void line(int indent, const std::string& text);
  void at(int indent, int srcline);
  std::string ordered(const std::vector<const Expr*>& ops, const Make& make);
  std::string ex(const Expr& e);
  std::string addr(const Expr& e);
  std::string bi(const Expr& e);
  std::string relation(const Expr& e);
  void stmt(const Stmt& s, int in);
  void write(const Stmt& s, int in);
  void read(const Stmt& s, int in);
  void forloop(const Stmt& s, int in);
  void caseof(const Stmt& s, int in);
  void routine(const Routine& r);
};

void Gen::line(int indent, const std::string& text)
{
  out.append(static_cast<std::size_t>(indent) * 2, ' ');
  out += text;
  out += '\n';
}

// The source line that a run-time error reports from here on.
void Gen::at(int indent, int srcline)
{
  line(indent, "PQRV_AT(" + std::to_string(srcline) + ");");
}

bool hascall(const Expr& e)
{
  if (e.kind == Ek::call)
    return true;
  for (const ExprP& a : e.args)
    if (hascall(*a))
      return true;
  return false;
}

bool isconst(const Expr& e)
{
  return e.kind == Ek::intlit || e.kind == Ek::reallit || e.kind == Ek::strlit;
}

// The C text that combines the operands ops (a null operand stands for a
// variable passed by address) with make. C leaves the order of evaluating
// operands open; when a later operand calls a function, which may change
// what an earlier one reads, the operands are evaluated into temporaries
// from left to right first (a GNU C statement expression).
std::string Gen::ordered(const std::vector<const Expr*>& ops, const Make& make)
{
  bool later = false;
  for (std::size_t i = 1; i < ops.size(); ++i)
    if (ops[i] != nullptr && hascall(*ops[i]))
      later = true;
  std::vector<std::string> texts;
  if (!later) {
    for (const Expr* o : ops)
      texts.push_back(o != nullptr ? ex(*o) : "");
    return make(texts);
  }
  std::string s = "({ ";
  for (const Expr* o : ops) {
    if (o == nullptr || isconst(*o)) {
      texts.push_back(o != nullptr ? ex(*o) : "");
      continue;
    }
    std::string name = "pqrv_e" + std::to_string(++temps);
    s += std::string(ctype(o->type)) + " " + name + " = " + ex(*o) + "; ";
    texts.push_back(name);
  }
  return s + make(texts) + "; })";
}

// The address of a variable, for var parameters and reading.
std::string Gen::addr(const Expr& e)
{
  if (e.sym->store == Sym::varparam)
    return e.sym->cname;
  return "&" + e.sym->cname;
}

std::string Gen::relation(const Expr& e)
{
  static const struct {
    Tk op;
    const char* c;
  } ops[] = {{Tk::eq, "=="}, {Tk::ne, "!="}, {Tk::lt, "<"}, {Tk::le, "<="}, {Tk::gt, ">"}, {Tk::ge, ">="}};
  std::string c = "==";
  for (const auto& o : ops)
    if (o.op == e.op)
      c = o.c;
  bool str = e.args[0]->type == Ty::str;
  return ordered({e.args[0].get(), e.args[1].get()}, [&](const std::vector<std::string>& a) {
    if (str)
      return "(pqrv_cmp(" + a[0] + ", " + a[1] + ") " + c + " 0)";
    return "(" + a[0] + " " + c + " " + a[1] + ")";
  });
}

// fn applied to the operands of e, evaluated from left to right.
static std::string joinargs(const std::string& fn, const std::vector<std::string>& a)
{
  std::string s = fn + "(";
  for (std::size_t i = 0; i < a.size(); ++i)
    s += (i > 0 ? ", " : "") + a[i];
  return s + ")";
}

std::string Gen::bi(const Expr& e)
{
  auto arg = [&](std::size_t i) { return ex(*e.args[i]); };
  Ty t = e.args.empty() ? Ty::none : e.args[0]->type;
  switch (e.bi) {
  case Bi::abs: return (t == Ty::integer ? "pqrv_abs(" : "pqrv_fabs(") + arg(0) + ")";
  case Bi::sqr: return (t == Ty::integer ? "pqrv_sqr(" : "pqrv_sqrr(") + arg(0) + ")";
  case Bi::odd: return "pqrv_odd(" + arg(0) + ")";
  case Bi::ord: return "((pqrv_int)" + arg(0) + ")";
  case Bi::chr: return "pqrv_chr(" + arg(0) + ")";
  case Bi::succ:
    return "((" + std::string(ctype(t)) + ")pqrv_succ(" + arg(0) + ", " +
           (t == Ty::integer ? "LLONG_MAX" : t == Ty::chr ? "255" : "1") + "))";
  case Bi::pred:
    return "((" + std::string(ctype(t)) + ")pqrv_pred(" + arg(0) + ", " +
           (t == Ty::integer ? "LLONG_MIN" : "0") + "))";
  case Bi::trunc: return "pqrv_trunc(" + arg(0) + ")";
  case Bi::round: return "pqrv_round(" + arg(0) + ")";
  case Bi::length: return "pqrv_len(" + arg(0) + ")";
  case Bi::eof: return "pqrv_eof()";
  case Bi::eoln: return "pqrv_eoln()";
  case Bi::copy:
  case Bi::pos: {
    std::vector<const Expr*> ops;
    for (const ExprP& a : e.args)
      ops.push_back(a.get());
    std::string fn = e.bi == Bi::copy ? "pqrv_copy" : "pqrv_pos";
    return ordered(ops, [&](const std::vector<std::string>& a) { return joinargs(fn, a); });
  }
  default: return "?";
  }
}

std::string Gen::ex(const Expr& e)
{
  switch (e.kind) {
  case Ek::intlit:
    return e.type == Ty::integer ? cint(e.ival) : std::to_string(e.ival);
  case Ek::reallit:
    return creal(e.rval);
  case Ek::strlit:
    return "pqrv_lit(" + std::to_string(e.sval.size()) + ", " + cstring(e.sval) + ")";
  case Ek::var:
    return e.sym->store == Sym::varparam ? "(*" + e.sym->cname + ")" : e.sym->cname;
  case Ek::result:
    return "pqrv_result";
  case Ek::call: {
    std::vector<const Expr*> ops;
    for (std::size_t i = 0; i < e.args.size(); ++i)
      ops.push_back(e.rt->params[i].byref ? nullptr : e.args[i].get());
    return ordered(ops, [&](const std::vector<std::string>& a) {
      std::vector<std::string> args = a;
      for (std::size_t i = 0; i < args.size(); ++i)
        if (e.rt->params[i].byref)
          args[i] = addr(*e.args[i]);
      return joinargs(e.rt->cname, args);
    });
  }
  case Ek::builtin:
    return bi(e);
  case Ek::unop:
    if (e.op == Tk::knot)
      return "(!" + ex(*e.args[0]) + ")";
    return e.type == Ty::integer ? "pqrv_neg(" + ex(*e.args[0]) + ")" : "(-" + ex(*e.args[0]) + ")";
  case Ek::binop: {
    if (e.op == Tk::kand || e.op == Tk::kor)  // C evaluates these from left to right
      return "(" + ex(*e.args[0]) + (e.op == Tk::kand ? " && " : " || ") + ex(*e.args[1]) + ")";
    if (e.op != Tk::plus && e.op != Tk::minus && e.op != Tk::star && e.op != Tk::slash &&
        e.op != Tk::kdiv && e.op != Tk::kmod)
      return relation(e);
    bool integer = e.type == Ty::integer;
    std::string fn, infix;
    switch (e.op) {
    case Tk::plus: fn = e.type == Ty::str ? "pqrv_cat" : integer ? "pqrv_add" : ""; infix = " + "; break;
    case Tk::minus: fn = integer ? "pqrv_sub" : ""; infix = " - "; break;
    case Tk::star: fn = integer ? "pqrv_mul" : ""; infix = " * "; break;
    case Tk::slash: fn = "pqrv_rdiv"; break;
    case Tk::kdiv: fn = "pqrv_div"; break;
    default: fn = "pqrv_mod"; break;
    }
    return ordered({e.args[0].get(), e.args[1].get()}, [&](const std::vector<std::string>& a) {
      return fn.empty() ? "(" + a[0] + infix + a[1] + ")" : joinargs(fn, a);
    });
  }
  case Ek::index:
    return "pqrv_at(" + ex(*e.args[0]) + ", " + ex(*e.args[1]) + ")";
  case Ek::toreal:
    return "((double)" + ex(*e.args[0]) + ")";
  case Ek::tostr:
    return "pqrv_chs(" + ex(*e.args[0]) + ")";
  }
  return "?";
}

void Gen::write(const Stmt& s, int in)
{
  for (const WArg& a : s.wargs) {
    Ty t = a.e->type;
    std::string fn = t == Ty::integer ? "pqrv_wint"
                     : t == Ty::real  ? (a.decimals ? "pqrv_wfix" : "pqrv_wexp")
                     : t == Ty::boolean ? "pqrv_wbool"
                     : t == Ty::chr   ? "pqrv_wchr"
                                      : "pqrv_wstr";
    std::vector<const Expr*> ops = {a.e.get()};
    if (a.width)
      ops.push_back(a.width.get());
    if (a.decimals)
      ops.push_back(a.decimals.get());
    line(in, ordered(ops, [&](const std::vector<std::string>& x) {
               std::vector<std::string> args = x;
               if (!a.width)  // the default widths: the exponent form in 17 places, else the value's own
                 args.push_back(t == Ty::real ? "17" : "0");
               return joinargs(fn, args);
             }) + ";");
  }
  if (s.bi == Bi::writeln)
    line(in, "pqrv_wln();");
}

void Gen::read(const Stmt& s, int in)
{
  for (const ExprP& v : s.rargs) {
    const char* f = v->type == Ty::integer ? "pqrv_rint"
                    : v->type == Ty::real  ? "pqrv_rreal"
                    : v->type == Ty::chr   ? "pqrv_rchr"
                                           : "pqrv_rstr";
    line(in, std::string(f) + "(" + addr(*v) + ");");
  }
  if (s.bi == Bi::readln)
    line(in, "pqrv_rln();");
}

// Bounds are evaluated once; a hidden counter runs the loop, so the loop
// ends after the last value without stepping past it (no overflow at maxint)
// and whatever the body does to the control variable.
void Gen::forloop(const Stmt& s, int in)
{
  std::string n = std::to_string(++temps);
  std::string lo = "pqrv_from" + n, hi = "pqrv_to" + n, k = "pqrv_k" + n;
  line(in, "{");
  line(in + 1, "pqrv_int " + lo + " = " + ex(*s.from) + ";");
  line(in + 1, "pqrv_int " + hi + " = " + ex(*s.to) + ";");
  line(in + 1, "if (" + lo + (s.down ? " >= " : " <= ") + hi + ") {");
  line(in + 2, "pqrv_int " + k + " = " + lo + ";");
  line(in + 2, "for (;;) {");
  line(in + 3, s.ctl->cname + " = (" + ctype(s.ctl->type) + ")" + k + ";");
  stmt(*s.body[0], in + 3);
  line(in + 3, "if (" + k + " == " + hi + ")");
  line(in + 4, "break;");
  line(in + 3, std::string(s.down ? "--" : "++") + k + ";");
  line(in + 2, "}");
  line(in + 1, "}");
  line(in, "}");
}

void Gen::caseof(const Stmt& s, int in)
{
  std::string sel = "pqrv_sel" + std::to_string(++temps);
  line(in, "{");
  line(in + 1, "pqrv_int " + sel + " = " + ex(*s.selector) + ";");
  std::string kw = "if";
  for (const Arm& a : s.arms) {
    std::string cond;
    for (const auto& [lo, hi] : a.labels) {
      if (!cond.empty())
        cond += " || ";
      if (lo == hi)
        cond += sel + " == " + cint(lo);
      else
        cond += "(" + sel + " >= " + cint(lo) + " && " + sel + " <= " + cint(hi) + ")";
    }
    line(in + 1, kw + " (" + cond + ") {");
    stmt(*a.body, in + 2);
    line(in + 1, "}");
    kw = "else if";
  }
  if (s.arms.empty()) {
    line(in + 1, "{");
  } else {
    line(in + 1, "else {");
  }
  if (s.hasother)
    stmt(*s.other, in + 2);
  else
    line(in + 2, "pqrv_nocase(" + sel + ");");
  line(in + 1, "}");
  line(in, "}");
}

void Gen::stmt(const Stmt& s, int in)
{
  if (s.kind != Sk::empty && s.kind != Sk::block)
    at(in, s.pos.line);
  switch (s.kind) {
  case Sk::empty:
    break;
  case Sk::assign:
    line(in, ex(*s.target) + " = " + ex(*s.value) + ";");
    break;
  case Sk::setchar:
    line(in, ordered({nullptr, s.index.get(), s.value.get()}, [&](const std::vector<std::string>& a) {
               return "pqrv_setat(" + addr(*s.target) + ", " + a[1] + ", " + a[2] + ")";
             }) + ";");
    break;
  case Sk::call:
    line(in, ex(*s.call) + ";");
    break;
  case Sk::write:
    write(s, in);
    break;
  case Sk::read:
    read(s, in);
    break;
  case Sk::ifs:
    line(in, "if (" + ex(*s.value) + ") {");
    stmt(*s.then, in + 1);
    if (s.other) {
      line(in, "} else {");
      stmt(*s.other, in + 1);
    }
    line(in, "}");
    break;
  case Sk::whiles:
    line(in, "while (" + ex(*s.value) + ") {");
    stmt(*s.body[0], in + 1);
    at(in + 1, s.pos.line);
    line(in, "}");
    break;
  case Sk::repeats:
    line(in, "do {");
    for (const StmtP& b : s.body)
      stmt(*b, in + 1);
    at(in + 1, s.value->pos.line);
    line(in, "} while (!" + ex(*s.value) + ");");
    break;
  case Sk::fors:
    forloop(s, in);
    break;
  case Sk::cases:
    caseof(s, in);
    break;
  case Sk::block:
    for (const StmtP& b : s.body)
      stmt(*b, in);
    break;
  }
}

void Gen::routine(const Routine& r)
{
  line(0, std::string(r.imported || u.ismodule ? "" : "static ") + prototype(r, true));
  line(0, "{");
  // the caller's position comes back on return, for its run-time errors
  line(1, "const char *pqrv_callerfile = pqrv_srcfile;");
  line(1, "long pqrv_callerline = pqrv_line;");
  if (r.isfunc)
    line(1, std::string(ctype(r.result)) + " pqrv_result = " + zero(r.result) + ";");
  for (const Sym* v : r.locals)
    line(1, std::string(ctype(v->type)) + " " + v->cname + " = " + zero(v->type) + ";");
  stmt(*r.body, 1);
  line(1, "pqrv_srcfile = pqrv_callerfile;");
  line(1, "pqrv_line = pqrv_callerline;");
  if (r.isfunc)
    line(1, "return pqrv_result;");
  line(0, "}");
  line(0, "");
}

std::string Gen::cfile(const std::string& srcname)
{
  // the source name may hold any byte, so it goes only into a C string literal
  line(0, "/* " + std::string(u.ismodule ? "Module " : "Program ") + u.name +
              ", translated by the PASCAL-QRV stand-in translator. */");
  line(0, "#include \"pqrvrts.h\"");
  line(0, "");
  line(0, "static const char pqrv_file[] = " + cstring(srcname) + ";");
  line(0, "");
  for (const ModInfo* m : u.direct)
    for (const auto& r : m->routines)
      line(0, prototype(*r, false) + ";  /* module " + m->name + " */");
  for (const Sym* v : u.globals)
    line(0, "static " + std::string(ctype(v->type)) + " " + v->cname + " = " + zero(v->type) + ";");
  for (const auto& r : u.routines)
    line(0, std::string(u.ismodule ? "" : "static ") + prototype(*r, false) + ";");
  line(0, "");
  for (const auto& r : u.routines)
    routine(*r);
  if (!u.ismodule) {
    line(0, "int main(void)");
    line(0, "{");
    line(1, "pqrv_start();");
    stmt(*u.main, 1);
    line(1, "return pqrv_stop();");
    line(0, "}");
  }
  return out;
}

}  // namespace

std::string cfile(const Unit& u, const std::string& srcname)
{
  return Gen(u).cfile(srcname);
}

std::string hfile(const Unit& u)
{
  std::string guard = "PQRV_" + std::string(u.ismodule ? "MODULE_" : "PROGRAM_");
  for (char c : u.name)
    guard += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  guard += "_H";
  std::string s = "/* Declarations of " + std::string(u.ismodule ? "module " : "program ") + u.name +
                  ", written by the PASCAL-QRV stand-in translator. */\n";
  s += "#ifndef " + guard + "\n#define " + guard + "\n\n#include \"pqrvrts.h\"\n\n";
  if (u.ismodule)
    for (const auto& r : u.routines)
      s += prototype(*r, true) + ";\n";
  return s + "\n#endif\n";
}
