// Parser of the stand-in translator: one routine per rule of the grammar;
// names are resolved and types checked as the tree is built.
#include "pars.h"

#include "intf.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// A syntax error: the parse stops here (it is already in the messages).
struct Stop {};

// One predefined name and the symbol made from it. The field bi matters for the builtin entries
// and ival for the constants, so true carries 1 and false carries 0; the other entries hold
// fillers there.
struct Predef {
  const char* name;
  Sym::Kind kind;
  Ty type;
  Bi bi;
  int64_t ival;
};

// These become ordinary symbols in the outermost scope, so a program may declare its own "pos" or
// "copy" and lookup finds that one first. A new built-in function needs more than a row here:
// builtinexpr must also get a row in its table sigs and a case in its switch.
const Predef predefs[] = {
  {"integer", Sym::typ, Ty::integer, Bi::none, 0},
  {"real", Sym::typ, Ty::real, Bi::none, 0},
  {"boolean", Sym::typ, Ty::boolean, Bi::none, 0},
  {"char", Sym::typ, Ty::chr, Bi::none, 0},
  {"string", Sym::typ, Ty::str, Bi::none, 0},
  {"true", Sym::konst, Ty::boolean, Bi::none, 1},
  {"false", Sym::konst, Ty::boolean, Bi::none, 0},
  {"maxint", Sym::konst, Ty::integer, Bi::none, INT64_MAX},
  {"write", Sym::builtin, Ty::none, Bi::write, 0},
  {"writeln", Sym::builtin, Ty::none, Bi::writeln, 0},
  {"read", Sym::builtin, Ty::none, Bi::read, 0},
  {"readln", Sym::builtin, Ty::none, Bi::readln, 0},
  {"abs", Sym::builtin, Ty::none, Bi::abs, 0},
  {"sqr", Sym::builtin, Ty::none, Bi::sqr, 0},
  {"odd", Sym::builtin, Ty::none, Bi::odd, 0},
  {"ord", Sym::builtin, Ty::none, Bi::ord, 0},
  {"chr", Sym::builtin, Ty::none, Bi::chr, 0},
  {"succ", Sym::builtin, Ty::none, Bi::succ, 0},
  {"pred", Sym::builtin, Ty::none, Bi::pred, 0},
  {"trunc", Sym::builtin, Ty::none, Bi::trunc, 0},
  {"round", Sym::builtin, Ty::none, Bi::round, 0},
  {"length", Sym::builtin, Ty::none, Bi::length, 0},
  {"eof", Sym::builtin, Ty::none, Bi::eof, 0},
  {"eoln", Sym::builtin, Ty::none, Bi::eoln, 0},
  {"copy", Sym::builtin, Ty::none, Bi::copy, 0},
  {"pos", Sym::builtin, Ty::none, Bi::pos, 0},
};

// Words of full Pascal outside this translator's subset, with the message
// that names what is left out.
struct Unsupported {
  Tk kind;
  const char* msg;
};

// An entry takes effect when checkunsupported runs while its token is the current one, for
// instance from expected, typeref or the default branches of declarations and statement.
const Unsupported unsupported[] = {
  {Tk::karray, "arrays are not supported by this translator"},
  {Tk::kfile, "files are not supported by this translator"},
  {Tk::kgoto, "goto is not supported by this translator"},
  {Tk::kin, "sets are not supported by this translator"},
  {Tk::klabel, "labels are not supported by this translator"},
  {Tk::knil, "pointers are not supported by this translator"},
  {Tk::kpacked, "packed types are not supported by this translator"},
  {Tk::krecord, "records are not supported by this translator"},
  {Tk::kset, "sets are not supported by this translator"},
  {Tk::ktype, "type declarations are not supported by this translator"},
  {Tk::kwith, "with statements are not supported by this translator"},
};

std::string quoted(const std::string& name)
{
  return "'" + name + "'";
}

// A recursive-descent parser with one token of lookahead: tok is the current token, not yet used,
// and the routine for a rule returns with tok on the first token after its own text. Syntax faults
// throw Stop and end the parse; faults of names and types go through error, after which parsing
// goes on so that one run can report several.
class Parser {
public:
  Parser(const std::string& src, Diag& d) : lx(src), diag(d) {}
  void unit(Unit& u, const std::string& stem);
  void intf(ModInfo& m);
  // Stays null while an interface file is read, and newsym chooses the owner of its symbols by
  // that. imports, declarations and routine use it without a test, so they may be reached from
  // unit but not from intf.
  Unit* u = nullptr;

private:
  Lexer lx;
  Diag& diag;
  Token tok;
  // Counts the open calls of statement, expr and factor together, which bounds the recursion of
  // the parser. A name inside two pairs of parentheses costs six levels: one expr and one factor
  // for the outer pair, for the inner pair and for the name itself.
  int depth = 0;
  // Innermost scope last. For a unit they are, in order: predefined names, imported routines, the
  // unit's own names and, inside a routine, its parameters and locals. A name may therefore hide
  // one from a scope further out, while two equal names in the same scope are a fault.
  std::vector<std::map<std::string, Sym*>> scopes;
  std::vector<std::unique_ptr<Sym>> ownsyms;  // for interface parsing
  // Null outside routine bodies, so also in the statement part of the program; forstmt uses this
  // to decide whether a control variable must be local or global.
  Routine* cur = nullptr;          // routine whose body is being parsed
  // Used as a stack: forstmt pushes the variable before it parses the loop body and pops it
  // afterwards. Null is never pushed, so an expression without a symbol matches nothing in
  // notcontrol.
  std::vector<Sym*> active;        // control variables of the enclosing for loops
  // A function enters this set at the first assignment to its name inside its own body. The check
  // in block asks for one such assignment somewhere, not for one on every path.
  std::set<Routine*> resultset;    // functions whose result is assigned

  // tokens
  void advance();
  [[noreturn]] void syntax(const std::string& msg);
  [[noreturn]] void expected(const std::string& what);
  bool accept(Tk k);
  void expect(Tk k);
  std::string ident();
  void checkunsupported();
  // For faults after which parsing can go on. It returns to the caller unless the Diag is full, so
  // the code after a call must leave a usable symbol or tree node behind.
  void error(Pos p, const std::string& msg) { diag.add(p, msg); if (diag.full()) throw Stop(); }

  // names
  Sym* newsym(Sym::Kind k, const std::string& name, Pos p);
  void declare(Sym* s);
  Sym* lookup(const std::string& name);
  void predefine();

  // declarations
  void imports();
  void declarations(bool toplevel);
  void consts();
  void vars(Sym::Store store, std::vector<Sym*>& into);
  Ty typeref();
  void routine(bool isfunc);
  void heading(Routine& r, bool isfunc);
  void params(Routine& r);
  bool sameheading(const Routine& a, const Routine& b);
  void block(Routine& r);

  // statements
  void stmtseq(std::vector<StmtP>& into, Tk end);
  StmtP statement();
  StmtP identstmt();
  StmtP assignment(ExprP target, Pos p);
  StmtP ifstmt();
  StmtP whilestmt();
  StmtP repeatstmt();
  StmtP forstmt();
  StmtP casestmt();
  StmtP writestmt(Bi bi, Pos p);
  StmtP readstmt(Bi bi, Pos p);
  template <class Each>
  void ioargs(bool needed, const char* what, Each each);
  void caselabel(Ty t, int64_t& v);

  // expressions
  ExprP expr();
  ExprP simple();
  ExprP term();
  ExprP factor();
  ExprP identfactor();
  ExprP callexpr(Routine* r, Pos p);
  ExprP builtinexpr(Bi bi, Pos p);
  std::vector<ExprP> arglist();
  void checkargs(Routine* r, std::vector<ExprP>& args, Pos p);
  ExprP binop(Tk op, ExprP l, ExprP r, Pos p);
  ExprP coerce(ExprP e, Ty to, const std::string& what);
  void seal(Expr& e);
  bool variable(const Expr& e) const;
  void notcontrol(const Expr& e, Pos p);
  bool constvalue(Sym& s);
};

// Raises the counter for the lifetime of one call. The destructor brings it down again on every
// way out, including the many early returns and the unwinding by Stop.
struct Depth {
  explicit Depth(int& d) : d_(d) { ++d_; }
  ~Depth() { --d_; }
  int& d_;
};

ExprP mkexpr(Ek k, Ty t, Pos p)
{
  auto e = std::make_unique<Expr>();
  e->kind = k;
  e->type = t;
  e->pos = p;
  return e;
}

StmtP mkstmt(Sk k, Pos p)
{
  auto s = std::make_unique<Stmt>();
  s->kind = k;
  s->pos = p;
  return s;
}

void Parser::advance()
{
  LexError err;
  // After a lexical fault there is no valid token to go on with, so the parse ends here instead of
  // trying to resynchronise.
  if (!lx.next(tok, err)) {
    diag.add(err.pos, err.msg);
    throw Stop();
  }
}

void Parser::syntax(const std::string& msg)
{
  diag.add(tok.pos, msg);
  throw Stop();
}

void Parser::expected(const std::string& what)
{
  // Comes first, so that a word such as "array" gets the message about the missing feature and not
  // a general "... expected". When the token is in the table, this call does not return.
  checkunsupported();
  std::string found = tkname(tok.kind);
  // Identifiers are shown with their spelling, as in "':=' expected, found identifier 'x'"; for
  // other tokens the text from tkname has to do.
  if (tok.kind == Tk::ident)
    found += " " + quoted(tok.text);
  syntax(what + " expected, found " + found);
}

// A word of full Pascal outside the subset gets its own message.
void Parser::checkunsupported()
{
  for (const Unsupported& w : unsupported)
    if (tok.kind == w.kind)
      syntax(w.msg);
}

bool Parser::accept(Tk k)
{
  if (tok.kind != k)
    return false;
  advance();
  return true;
}

void Parser::expect(Tk k)
{
  if (!accept(k))
    expected(tkname(k));
}

std::string Parser::ident()
{
  if (tok.kind != Tk::ident)
    expected("identifier");
  std::string name = tok.text;
  advance();
  return name;
}

// Makes a symbol without entering it in a scope; declare does that, or the caller directly. The
// symbol is owned through a unique_ptr, so the raw pointer returned stays valid while the owning
// vector grows.
Sym* Parser::newsym(Sym::Kind k, const std::string& name, Pos p)
{
  auto s = std::make_unique<Sym>();
  s->kind = k;
  s->name = name;
  s->pos = p;
  Sym* raw = s.get();
  // Symbols of a unit belong to the Unit because its tree points to them after the Parser is gone.
  // Symbols made for an interface file die with the Parser, which is possible because heading
  // stores no symbol in a Routine or Param.
  if (u != nullptr)
    u->syms.push_back(std::move(s));
  else
    ownsyms.push_back(std::move(s));
  return raw;
}

void Parser::declare(Sym* s)
{
  auto& scope = scopes.back();
  // The first declaration stays in force after a duplicate. The second symbol still exists and has
  // its owner, but lookup does not lead to it.
  if (scope.count(s->name) != 0) {
    error(s->pos, "duplicate declaration of " + quoted(s->name));
    return;
  }
  scope[s->name] = s;
}

Sym* Parser::lookup(const std::string& name)
{
  // Searches from the innermost scope outwards, which is what makes hiding work. Null means
  // undeclared, and the callers report that themselves in their own words.
  for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
    auto f = it->find(name);
    if (f != it->end())
      return f->second;
  }
  return nullptr;
}

void Parser::predefine()
{
  scopes.emplace_back();
  for (const Predef& p : predefs) {
    Sym* s = newsym(p.kind, p.name, Pos());
    s->type = p.type;
    s->bi = p.bi;
    s->ival = p.ival;
    declare(s);
  }
}

// ---- units ----------------------------------------------------------------

void Parser::unit(Unit& un, const std::string& stem)
{
  u = &un;
  predefine();
  // Loads the first token. The parsing routines rely on tok being valid, so this must come before
  // the first accept or expect.
  advance();
  un.pos = tok.pos;
  if (accept(Tk::kmodule)) {
    un.ismodule = true;
    Pos p = tok.pos;
    un.name = ident();
    // A wrong module name is reported but does not stop the parse, so the rest of the module is
    // still checked.
    if (un.name != stem)
      error(p, "module " + quoted(un.name) + " must be in a source file of its name (" +
                   un.name + ".p), not " + stem + ".p");
    expect(Tk::semi);
  } else if (accept(Tk::kprogram)) {
    un.name = ident();
    // The names of the program parameters are read and dropped: they are neither declared nor
    // looked up.
    if (accept(Tk::lparen)) {  // program parameters such as (input, output)
      do
        ident();
      while (accept(Tk::comma));
      expect(Tk::rparen);
    }
    expect(Tk::semi);
  } else {
    expected("'program' or 'module'");
  }
  // Imported routines get a scope between the predefined names and the unit's own, so a unit can
  // declare a routine with the name of an imported one without a duplicate fault.
  scopes.emplace_back();  // imported routines
  imports();
  scopes.emplace_back();  // the unit's own names
  declarations(true);
  if (un.ismodule) {
    if (tok.kind == Tk::kbegin)
      syntax("a module has no statement part; it ends with 'end.'");
    expect(Tk::kend);
  } else {
    Pos p = tok.pos;
    expect(Tk::kbegin);
    un.main = mkstmt(Sk::block, p);
    stmtseq(un.main->body, Tk::kend);
    expect(Tk::kend);
  }
  // Compares the token instead of calling expect, because expect would read one more token, and a
  // lexical fault in the text after the final dot would then end the translation.
  if (tok.kind != Tk::dot)
    expected("'.' after the final 'end'");
  // text after the final '.' is not read
  for (auto& r : un.routines)
    if (r->forward && !r->body)
      error(r->pos, std::string(r->isfunc ? "function " : "procedure ") + quoted(r->name) +
                        " is declared forward but never defined");
  // Done last, when imports has completed the list of directly imported modules.
  un.linked = intforder(un.direct);
}

void Parser::imports()
{
  while (tok.kind == Tk::kimport) {
    advance();
    // A continue inside this do loop jumps to its condition, which accepts the comma. A refused
    // module is therefore skipped and the next name in the list is still handled.
    do {
      Pos p = tok.pos;
      std::string name = ident();
      if (name == u->name) {
        error(p, "a unit cannot import itself or a module of its own name");
        continue;
      }
      // Looks at the list for the whole unit, so a repeated module is also found when it stands in
      // a second import clause.
      if (std::any_of(u->direct.begin(), u->direct.end(),
                      [&](const ModInfo* m) { return m->name == name; })) {
        error(p, "module " + quoted(name) + " is imported twice");
        continue;
      }
      std::string err;
      const ModInfo* m = intfload(name, err);
      if (m == nullptr) {
        error(p, err);
        continue;
      }
      u->direct.push_back(m);
      for (const auto& r : m->routines) {
        auto& scope = scopes.back();
        auto f = scope.find(r->name);
        if (f != scope.end()) {
          // This scope holds imported routines and nothing else, so rt is set in the symbol that
          // was found. The routine of the module imported first is kept.
          error(p, quoted(r->name) + " of module " + quoted(name) + " is also exported by module " +
                       quoted(f->second->rt->module));
          continue;
        }
        Sym* s = newsym(Sym::routine, r->name, p);
        // The symbol points to the Routine inside the ModInfo and does not own it, so the ModInfo
        // must live at least as long as the unit's tree.
        s->rt = r.get();
        s->type = r->result;
        scope[r->name] = s;
      }
    } while (accept(Tk::comma));
    expect(Tk::semi);
  }
}

// Reads a module's interface: its name, its imports and a list of headings without bodies.
// Imported modules are merely recorded by name here and not loaded. The type names in the headings
// are found in the scope that predefine fills.
void Parser::intf(ModInfo& m)
{
  predefine();
  advance();
  expect(Tk::kmodule);
  m.name = ident();
  expect(Tk::semi);
  while (accept(Tk::kimport)) {
    do
      m.imports.push_back(ident());
    while (accept(Tk::comma));
    expect(Tk::semi);
  }
  scopes.emplace_back();
  for (;;) {
    bool isfunc = tok.kind == Tk::kfunction;
    if (!isfunc && tok.kind != Tk::kprocedure)
      break;
    advance();
    auto r = std::make_unique<Routine>();
    r->module = m.name;
    r->imported = true;
    heading(*r, isfunc);
    // Must follow heading, since exportname is given the routine and heading is what fills in its
    // name, parameters and result.
    r->cname = exportname(m.name, *r);
    m.routines.push_back(std::move(r));
  }
  expect(Tk::kend);
  expect(Tk::dot);
}

// ---- declarations ---------------------------------------------------------

void Parser::declarations(bool toplevel)
{
  // Constant, variable and routine sections may come in any order and more than once. The loop
  // ends at the first token that starts none of them, and the caller then checks that it is the
  // expected 'begin' or 'end'.
  for (;;) {
    switch (tok.kind) {
    case Tk::kconst:
      advance();
      consts();
      break;
    case Tk::kvar:
      advance();
      if (toplevel)
        vars(Sym::global, u->globals);
      else
        vars(Sym::local, cur->locals);
      break;
    case Tk::kprocedure:
    case Tk::kfunction:
      // cur is a single pointer without a stack, and block sets it to null at its end, so the code
      // depends on routines not being nested.
      if (!toplevel)
        syntax("nested procedures and functions are not supported by this translator");
      {
        bool isfunc = tok.kind == Tk::kfunction;
        advance();
        routine(isfunc);
      }
      break;
    default:
      checkunsupported();
      return;
    }
  }
}

// The value of a constant: a literal, or a constant name, either with a
// sign when it is a number.
bool Parser::constvalue(Sym& s)
{
  // 0 means that no sign was written, which differs from a plus sign: a sign before a string
  // literal, or before a constant that is not a number, is a fault, even a plus.
  int sign = 0;
  Pos signpos = tok.pos;
  if (accept(Tk::minus))
    sign = -1;
  else if (accept(Tk::plus))
    sign = 1;
  if (tok.kind == Tk::intlit) {
    s.type = Ty::integer;
    s.ival = sign < 0 ? -tok.ival : tok.ival;
  } else if (tok.kind == Tk::reallit) {
    s.type = Ty::real;
    s.rval = sign < 0 ? -tok.rval : tok.rval;
  } else if (tok.kind == Tk::strlit && sign == 0) {
    // A string of one character is a char constant: 'A' gets type chr and ival 65. The cast to
    // unsigned char keeps character codes above 127 positive. An empty string stays a string, and
    // the test for it avoids reading its first character.
    s.type = tok.text.size() == 1 ? Ty::chr : Ty::str;
    s.ival = static_cast<unsigned char>(tok.text.empty() ? 0 : tok.text[0]);
    s.sval = tok.text;
  } else if (tok.kind == Tk::ident) {
    Sym* c = lookup(tok.text);
    if (c == nullptr || c->kind != Sym::konst) {
      error(tok.pos, c == nullptr ? "undeclared name " + quoted(tok.text)
                                  : quoted(tok.text) + " is not a constant");
      // This path leaves before the common advance at the end, so it must step over the name
      // itself for the caller to go on at the next token.
      advance();
      s.type = Ty::err;
      return false;
    }
    // The value is copied, so a constant defined by another one, as in "b = -a", keeps no link to
    // it.
    s.type = c->type;
    s.ival = c->ival;
    s.rval = c->rval;
    s.sval = c->sval;
    if (sign != 0 && c->type != Ty::integer && c->type != Ty::real) {
      error(signpos, "a sign needs a number");
      s.type = Ty::err;
    } else if (sign < 0) {
      if (c->type == Ty::integer)
        s.ival = -c->ival;  // cannot overflow: integer constants are at least -maxint
      else
        s.rval = -c->rval;
    }
  } else {
    expected("constant");
  }
  advance();
  return true;
}

void Parser::consts()
{
  do {
    Pos p = tok.pos;
    std::string name = ident();
    expect(Tk::eq);
    Sym* s = newsym(Sym::konst, name, p);
    constvalue(*s);
    expect(Tk::semi);
    // Declared after its value has been read, so in "n = n" the name on the right refers to an
    // outer constant and not to the one being defined. A constant with a faulty value is declared
    // too, with type err, which prevents "undeclared name" messages later.
    declare(s);
  } while (tok.kind == Tk::ident);
}

Ty Parser::typeref()
{
  checkunsupported();
  Pos p = tok.pos;
  std::string name = ident();
  Sym* s = lookup(name);
  if (s == nullptr) {
    error(p, "unknown type " + quoted(name));
    return Ty::err;
  }
  if (s->kind != Sym::typ) {
    error(p, quoted(name) + " is not a type");
    return Ty::err;
  }
  // Without this test the bracket would be reported as a missing semicolon or parenthesis by
  // whoever called typeref.
  if (s->type == Ty::str && tok.kind == Tk::lbrack)
    syntax("strings with a declared length are not supported by this translator");
  return s->type;
}

void Parser::vars(Sym::Store store, std::vector<Sym*>& into)
{
  do {
    // The names come before their type, so they are collected first and get the type together.
    // They are declared after typeref has run, so the type is looked up before the new names can
    // hide it.
    std::vector<Sym*> group;
    do {
      Pos p = tok.pos;
      // p is taken before this line because ident moves on to the next token.
      Sym* s = newsym(Sym::var, ident(), p);
      s->store = store;
      // The prefix shows the storage in the C name: a global "count" becomes "g_count" and a local
      // one "u_count". Parameters get "u_" as well, in block.
      s->cname = (store == Sym::global ? "g_" : "u_") + s->name;
      group.push_back(s);
    } while (accept(Tk::comma));
    expect(Tk::colon);
    Ty t = typeref();
    expect(Tk::semi);
    for (Sym* s : group) {
      s->type = t;
      declare(s);
      into.push_back(s);
    }
  } while (tok.kind == Tk::ident);
}

void Parser::params(Routine& r)
{
  if (!accept(Tk::lparen))
    return;
  do {
    // The word var counts for one group up to its type: in "(var a, b: integer; c: real)" a and b
    // are passed by reference and c by value.
    bool byref = accept(Tk::kvar);
    std::vector<std::pair<std::string, Pos>> names;
    do {
      Pos p = tok.pos;
      names.emplace_back(ident(), p);
    } while (accept(Tk::comma));
    expect(Tk::colon);
    Ty t = typeref();
    for (auto& [name, p] : names) {
      Param pm;
      pm.name = name;
      pm.type = t;
      pm.byref = byref;
      for (const Param& q : r.params)
        if (q.name == name)
          error(p, "duplicate parameter " + quoted(name));
      r.params.push_back(pm);
    }
  } while (accept(Tk::semi));
  expect(Tk::rparen);
}

// Shared by routine declarations and interface files. It fills the Routine but declares no
// symbols; the parameters get theirs in block, when there is a body.
void Parser::heading(Routine& r, bool isfunc)
{
  r.pos = tok.pos;
  r.name = ident();
  r.isfunc = isfunc;
  params(r);
  if (isfunc) {
    expect(Tk::colon);
    r.result = typeref();
  }
  expect(Tk::semi);
}

bool Parser::sameheading(const Routine& a, const Routine& b)
{
  if (a.isfunc != b.isfunc || a.result != b.result || a.params.size() != b.params.size())
    return false;
  // The names of the parameters must agree as well as their types and var marks, because the body
  // is parsed with the parameters of the forward heading.
  for (std::size_t i = 0; i < a.params.size(); ++i)
    if (a.params[i].name != b.params[i].name || a.params[i].type != b.params[i].type ||
        a.params[i].byref != b.params[i].byref)
      return false;
  return true;
}

void Parser::routine(bool isfunc)
{
  Pos p = tok.pos;
  std::string name = tok.text;
  // the body of a routine declared forward: its heading may be repeated or left out
  Routine* fwd = nullptr;
  if (tok.kind == Tk::ident) {
    // Searches the unit's own scope alone, so an imported routine of the same name is not taken
    // for a forward declaration. A procedure cannot complete a forward function or the reverse;
    // that case runs into the duplicate check of declare.
    auto f = scopes.back().find(name);
    Sym* prior = f == scopes.back().end() ? nullptr : f->second;
    if (prior != nullptr && prior->kind == Sym::routine && prior->rt->forward &&
        !prior->rt->body && prior->rt->isfunc == isfunc)
      fwd = prior->rt;
  }
  Routine* r = nullptr;
  if (fwd != nullptr) {
    advance();
    if (tok.kind == Tk::lparen || (isfunc && tok.kind == Tk::colon)) {
      // A repeated heading is parsed into a temporary that is compared and then dropped; the
      // Routine made at the forward declaration keeps its position, C name and parameters.
      Routine again;
      again.name = name;
      again.isfunc = isfunc;
      params(again);
      // Filled in beforehand so that a heading that repeats the parameters but leaves out the
      // result type still compares as equal.
      again.result = fwd->result;
      if (isfunc && accept(Tk::colon))
        again.result = typeref();
      if (!sameheading(*fwd, again))
        error(p, "heading of " + quoted(name) + " differs from its forward declaration");
    }
    expect(Tk::semi);
    r = fwd;
  } else {
    u->routines.push_back(std::make_unique<Routine>());
    r = u->routines.back().get();
    heading(*r, isfunc);
    r->module = u->ismodule ? u->name : "";
    r->cname = u->ismodule ? exportname(u->name, *r) : "p_" + r->name;
    Sym* s = newsym(Sym::routine, r->name, r->pos);
    s->rt = r;
    s->type = r->result;
    // Declared before block runs, so that the body can call the routine itself.
    declare(s);
    if (accept(Tk::kforward)) {
      // The routine stays without a body for now. Either a later declaration finds it through the
      // search above, or unit reports it at the end as never defined.
      r->forward = true;
      expect(Tk::semi);
      return;
    }
  }
  block(*r);
  expect(Tk::semi);
}

void Parser::block(Routine& r)
{
  cur = &r;
  scopes.emplace_back();
  // Parameters and locals share this one scope, so a local variable with the name of a parameter
  // is reported as a duplicate.
  for (Param& pm : r.params) {
    Sym* s = newsym(Sym::var, pm.name, r.pos);
    s->type = pm.type;
    s->store = pm.byref ? Sym::varparam : Sym::valparam;
    s->cname = "u_" + pm.name;
    // Ties the parameter to the symbol that the body's expressions refer to, so both can be
    // matched in the finished tree.
    pm.sym = s;
    declare(s);
  }
  declarations(false);
  Pos p = tok.pos;
  if (tok.kind != Tk::kbegin)
    expected("'begin'");
  advance();
  r.body = mkstmt(Sk::block, p);
  stmtseq(r.body->body, Tk::kend);
  expect(Tk::kend);
  if (r.isfunc && resultset.count(&r) == 0)
    error(r.pos, "the result of function " + quoted(r.name) + " is never assigned");
  scopes.pop_back();
  cur = nullptr;
}

// ---- statements -----------------------------------------------------------

// Statements separated by ';' up to the token end (not consumed).
void Parser::stmtseq(std::vector<StmtP>& into, Tk end)
{
  for (;;) {
    // statement may return an empty statement without using a token, which allows "a; ; b" and a
    // semicolon before 'end'. The loop still ends: after each statement there is a semicolon to
    // consume, the end token, or a syntax fault.
    into.push_back(statement());
    if (accept(Tk::semi))
      continue;
    if (tok.kind == end)
      return;
    expected("';' or " + tkname(end));
  }
}

StmtP Parser::statement()
{
  Depth guard(depth);
  if (depth > depthlimit)
    syntax("statements nested too deeply");
  Pos p = tok.pos;
  switch (tok.kind) {
  case Tk::ident:
    return identstmt();
  case Tk::kbegin: {
    advance();
    StmtP s = mkstmt(Sk::block, p);
    stmtseq(s->body, Tk::kend);
    expect(Tk::kend);
    return s;
  }
  case Tk::kif:
    return ifstmt();
  case Tk::kwhile:
    return whilestmt();
  case Tk::krepeat:
    return repeatstmt();
  case Tk::kfor:
    return forstmt();
  case Tk::kcase:
    return casestmt();
  default:
    checkunsupported();
    if (tok.kind == Tk::intlit)
      syntax("labels are not supported by this translator");
    return mkstmt(Sk::empty, p);  // the empty statement
  }
}

StmtP Parser::identstmt()
{
  Pos p = tok.pos;
  std::string name = tok.text;
  Sym* s = lookup(name);
  advance();
  if (s == nullptr) {
    error(p, "undeclared name " + quoted(name));
    s = newsym(Sym::var, name, p);  // reported once: later uses find it
    s->type = Ty::err;
    s->cname = "?";
    scopes.back()[name] = s;
    if (tok.kind == Tk::lparen) {  // a call of an unknown procedure
      arglist();
      return mkstmt(Sk::empty, p);
    }
  }
  switch (s->kind) {
  case Sym::var: {
    ExprP target = mkexpr(Ek::var, s->type, p);
    target->sym = s;
    // Assignment to one character of a string, as in "s[3] := 'x'", has a statement kind of its
    // own with target, index and value, because an index expression is not a variable for the
    // other checks.
    if (tok.kind == Tk::lbrack) {
      Pos bp = tok.pos;
      advance();
      ExprP index = coerce(expr(), Ty::integer, "string index");
      expect(Tk::rbrack);
      if (s->type != Ty::str && s->type != Ty::err)
        error(bp, "only strings can be indexed (arrays are not supported by this translator)");
      notcontrol(*target, p);
      StmtP st = mkstmt(Sk::setchar, p);
      expect(Tk::assign);
      st->value = coerce(expr(), Ty::chr, "assignment to a string character");
      st->target = std::move(target);
      st->index = std::move(index);
      return st;
    }
    return assignment(std::move(target), p);
  }
  case Sym::routine:
    // A function name before ':=' means its result; without ':=' the same name is a call, which is
    // how a function calls itself.
    if (tok.kind == Tk::assign && s->rt->isfunc) {
      if (s->rt != cur) {
        error(p, "the result of function " + quoted(name) + " can only be assigned inside it");
      } else {
        resultset.insert(cur);
      }
      ExprP target = mkexpr(Ek::result, s->rt->result, p);
      target->rt = s->rt;
      return assignment(std::move(target), p);
    }
    {
      ExprP call = callexpr(s->rt, p);
      // The call has been parsed completely before it is refused, so the parser stands after the
      // arguments and can go on.
      if (s->rt->isfunc)
        error(p, "the result of function " + quoted(name) + " is not used");
      StmtP st = mkstmt(Sk::call, p);
      st->call = std::move(call);
      return st;
    }
  case Sym::builtin:
    if (s->bi == Bi::write || s->bi == Bi::writeln)
      return writestmt(s->bi, p);
    if (s->bi == Bi::read || s->bi == Bi::readln)
      return readstmt(s->bi, p);
    error(p, "the result of function " + quoted(name) + " is not used");
    builtinexpr(s->bi, p);
    return mkstmt(Sk::empty, p);
  case Sym::konst:
  case Sym::typ:
    break;
  }
  error(p, quoted(name) + (s->kind == Sym::konst ? " is a constant" : " is a type") +
               ", not a variable or procedure");
  // Steps over the rest of a wrong assignment such as "maxint := 3", so that it does not cause a
  // second, misleading message.
  if (accept(Tk::assign))
    expr();
  return mkstmt(Sk::empty, p);
}

StmtP Parser::assignment(ExprP target, Pos p)
{
  if (tok.kind != Tk::assign)
    expected("':='");
  advance();
  // A function result is no loop variable, so the check applies to plain variables alone.
  if (target->kind == Ek::var)
    notcontrol(*target, p);
  StmtP s = mkstmt(Sk::assign, p);
  // Reads target->type, so it must come before the move of target below.
  s->value = coerce(expr(), target->type, "assignment");
  s->target = std::move(target);
  return s;
}

StmtP Parser::ifstmt()
{
  StmtP s = mkstmt(Sk::ifs, tok.pos);
  advance();
  s->value = coerce(expr(), Ty::boolean, "condition");
  expect(Tk::kthen);
  s->then = statement();
  // In "if a then if b then x else y" the inner call of statement sees the 'else' first, so it
  // belongs to the nearest 'if'.
  if (accept(Tk::kelse))
    s->other = statement();
  return s;
}

StmtP Parser::whilestmt()
{
  StmtP s = mkstmt(Sk::whiles, tok.pos);
  advance();
  s->value = coerce(expr(), Ty::boolean, "condition");
  expect(Tk::kdo);
  s->body.push_back(statement());
  return s;
}

StmtP Parser::repeatstmt()
{
  StmtP s = mkstmt(Sk::repeats, tok.pos);
  advance();
  stmtseq(s->body, Tk::kuntil);
  expect(Tk::kuntil);
  s->value = coerce(expr(), Ty::boolean, "condition");
  return s;
}

StmtP Parser::forstmt()
{
  StmtP s = mkstmt(Sk::fors, tok.pos);
  advance();
  Pos p = tok.pos;
  std::string name = ident();
  Sym* v = lookup(name);
  // Stays err when the control variable is refused. coerce accepts whatever meets type err, so the
  // bounds are still parsed but cause no further type messages.
  Ty t = Ty::err;
  if (v == nullptr) {
    error(p, "undeclared name " + quoted(name));
  } else if (v->kind != Sym::var) {
    error(p, "the control variable " + quoted(name) + " must be a variable");
  } else if (v->store != (cur != nullptr ? Sym::local : Sym::global)) {
    error(p, "the control variable " + quoted(name) +
                 " must be a variable declared in this block, not a parameter or outer variable");
  } else if (!isordinal(v->type) && v->type != Ty::err) {
    error(p, "the control variable " + quoted(name) + " must be of type integer, char or boolean");
  } else {
    ExprP e = mkexpr(Ek::var, v->type, p);
    e->sym = v;
    // Catches an inner loop that uses the control variable of a loop around it, which is still in
    // active at this point.
    notcontrol(*e, p);
    t = v->type;
    s->ctl = v;
  }
  expect(Tk::assign);
  s->from = coerce(expr(), t, "for loop bound");
  if (accept(Tk::kdownto))
    s->down = true;
  else
    expect(Tk::kto);
  s->to = coerce(expr(), t, "for loop bound");
  expect(Tk::kdo);
  // Pushed after both bounds have been parsed and just for the body. ctl is null after a fault, so
  // the push and the pop must depend on the same test.
  if (s->ctl != nullptr)
    active.push_back(s->ctl);
  s->body.push_back(statement());
  if (s->ctl != nullptr)
    active.pop_back();
  return s;
}

// Stores the label's value in v. When the label is not a usable ordinal constant it reports that
// and leaves v as the caller set it.
void Parser::caselabel(Ty t, int64_t& v)
{
  Sym c;
  Pos p = tok.pos;
  if (!constvalue(c))
    return;
  if (c.type == Ty::str || c.type == Ty::real) {
    error(p, "a case label must be of type integer, char or boolean");
    return;
  }
  if (c.type != t && t != Ty::err && c.type != Ty::err)
    error(p, std::string("case label of type ") + tyname(c.type) + " for a selector of type " +
                 tyname(t));
  v = c.ival;
}

StmtP Parser::casestmt()
{
  StmtP s = mkstmt(Sk::cases, tok.pos);
  advance();
  Pos sp = tok.pos;
  s->selector = expr();
  Ty t = s->selector->type;
  if (!isordinal(t) && t != Ty::err) {
    error(sp, "the case selector must be of type integer, char or boolean");
    t = Ty::err;
  }
  expect(Tk::kof);
  // The label ranges of all arms so far with their positions, needed to find a value that occurs
  // in two arms or twice in one.
  std::vector<std::pair<std::pair<int64_t, int64_t>, Pos>> seen;
  for (;;) {
    if (tok.kind == Tk::kelse || tok.kind == Tk::kotherwise) {
      advance();
      s->hasother = true;
      s->other = mkstmt(Sk::block, tok.pos);
      stmtseq(s->other->body, Tk::kend);
      break;
    }
    if (tok.kind == Tk::kend)
      break;
    Arm arm;
    do {
      Pos lp = tok.pos;
      int64_t lo = 0, hi = 0;
      caselabel(t, lo);
      // A single label is a range of one value. This also gives hi a sensible value when the upper
      // bound of a range is refused.
      hi = lo;
      if (accept(Tk::dotdot)) {
        caselabel(t, hi);
        if (hi < lo)
          error(lp, "empty case label range");
      }
      for (auto& [r, at] : seen)
        if (lo <= r.second && r.first <= hi) {
          error(lp, "case label occurs twice (first in line " + std::to_string(at.line) + ")");
          break;
        }
      seen.push_back({{lo, hi}, lp});
      arm.labels.push_back({lo, hi});
    } while (accept(Tk::comma));
    expect(Tk::colon);
    arm.body = statement();
    s->arms.push_back(std::move(arm));
    // The semicolon may be missing before the else part and before 'end'. A break here leads to
    // the expect below, which reports anything other than 'end'.
    if (!accept(Tk::semi) && tok.kind != Tk::kelse && tok.kind != Tk::kotherwise)
      break;
  }
  expect(Tk::kend);
  return s;
}

// The parenthesised items of a write or read statement, each one parsed by
// each(); only the line forms (writeln, readln) may go without them.
template <class Each>
void Parser::ioargs(bool needed, const char* what, Each each)
{
  if (!accept(Tk::lparen)) {
    if (needed)
      expected(what);
    return;
  }
  do
    each();
  while (accept(Tk::comma));
  expect(Tk::rparen);
}

StmtP Parser::writestmt(Bi bi, Pos p)
{
  StmtP s = mkstmt(Sk::write, p);
  s->bi = bi;
  ioargs(bi == Bi::write, "'(' and what to write", [&] {
    WArg a;
    a.e = expr();  // a procedure call has already been refused as a value
    if (accept(Tk::colon)) {
      a.width = coerce(expr(), Ty::integer, "field width");
      if (accept(Tk::colon)) {
        Pos dp = tok.pos;
        a.decimals = coerce(expr(), Ty::integer, "number of decimals");
        // "write(n:6:2)" with an integer n is accepted by converting n to real. Both the width and
        // the decimals may be full integer expressions.
        if (a.e->type == Ty::integer) {
          a.e = coerce(std::move(a.e), Ty::real, "");
        } else if (a.e->type != Ty::real && a.e->type != Ty::err) {
          error(dp, "decimals can only be given for a real number");
        }
      }
    }
    s->wargs.push_back(std::move(a));
  });
  return s;
}

StmtP Parser::readstmt(Bi bi, Pos p)
{
  StmtP s = mkstmt(Sk::read, p);
  s->bi = bi;
  ioargs(bi == Bi::read, "'(' and the variables to read", [&] {
    Pos ep = tok.pos;
    // Parsed as a full expression and judged afterwards. Constants have become literals by then
    // and "s[1]" is an index node, so both fail the test of variable and are refused.
    ExprP e = expr();
    if (!variable(*e)) {
      if (e->type != Ty::err)
        error(ep, "a variable is needed to read into");
    } else if (e->type == Ty::boolean) {
      error(ep, "a boolean cannot be read");
    } else {
      notcontrol(*e, ep);
    }
    s->rargs.push_back(std::move(e));
  });
  return s;
}

// ---- expressions ----------------------------------------------------------

bool Parser::variable(const Expr& e) const
{
  return e.kind == Ek::var && e.sym != nullptr && e.sym->kind == Sym::var;
}

void Parser::notcontrol(const Expr& e, Pos p)
{
  if (std::find(active.begin(), active.end(), e.sym) != active.end())
    error(p, "the control variable " + quoted(e.sym->name) +
                 " cannot be changed inside its for loop");
}

void Parser::seal(Expr& e)
{
  // Operator chains grow the tree without deepening the parser's recursion: in "a + b + c + d" the
  // node of the last plus stands three levels above a. The limit on height protects recursive
  // walks over the tree, the destruction of the nested nodes included. The arguments must be in
  // place before the call.
  for (const ExprP& a : e.args)
    e.height = std::max(e.height, a->height + 1);
  if (e.height > heightlimit) {
    diag.add(e.pos, "expression too long");
    throw Stop();
  }
}

// Converts e to type to where Pascal allows it (integer to real, char to
// string); any other difference is a type fault.
ExprP Parser::coerce(ExprP e, Ty to, const std::string& what)
{
  // Type err fits everything, so a fault that was already reported does not cause another one
  // further up.
  if (e->type == to || e->type == Ty::err || to == Ty::err)
    return e;
  Ek k = Ek::intlit;
  if (e->type == Ty::integer && to == Ty::real)
    k = Ek::toreal;
  else if (e->type == Ty::chr && to == Ty::str)
    k = Ek::tostr;
  else {
    error(e->pos, "type mismatch in " + what + ": " + tyname(to) + " expected, found " +
                      tyname(e->type));
    // The node is kept but marked err, which silences the checks of the expressions around it.
    e->type = Ty::err;
    return e;
  }
  ExprP c = mkexpr(k, to, e->pos);
  c->args.push_back(std::move(e));
  seal(*c);
  return c;
}

ExprP Parser::expr()
{
  Depth guard(depth);
  if (depth > depthlimit)
    syntax("expression nested too deeply");
  ExprP l = simple();
  switch (tok.kind) {
  case Tk::eq: case Tk::ne: case Tk::lt: case Tk::le: case Tk::gt: case Tk::ge: {
    Tk op = tok.kind;
    Pos p = tok.pos;
    advance();
    // One relation per expression: "a < b < c" leaves the second '<' to the caller, which reports
    // it. The operands are simple expressions, so 'and' and 'or' bind tighter than relations and
    // "(a < b) and (c < d)" needs its parentheses.
    return binop(op, std::move(l), simple(), p);
  }
  case Tk::kin:
    checkunsupported();
    break;
  default:
    break;
  }
  return l;
}

ExprP Parser::simple()
{
  ExprP l;
  Pos p = tok.pos;
  if (tok.kind == Tk::minus || tok.kind == Tk::plus) {
    Tk op = tok.kind;
    advance();
    // The sign covers the whole first term: "-7 mod 3" is built as -(7 mod 3), which is -1.
    ExprP t = term();
    if (t->type != Ty::integer && t->type != Ty::real && t->type != Ty::err) {
      error(p, std::string("a sign needs a number, found ") + tyname(t->type));
      t->type = Ty::err;
    }
    if (op == Tk::minus) {
      l = mkexpr(Ek::unop, t->type, p);
      l->op = op;
      l->args.push_back(std::move(t));
      seal(*l);
    } else {
      l = std::move(t);
    }
  } else {
    l = term();
  }
  while (tok.kind == Tk::plus || tok.kind == Tk::minus || tok.kind == Tk::kor) {
    Tk op = tok.kind;
    Pos op_pos = tok.pos;
    advance();
    // Wrapping the tree built so far as the left operand makes operators of one level group from
    // the left: "10 - 3 - 2" becomes (10 - 3) - 2, which is 5.
    l = binop(op, std::move(l), term(), op_pos);
  }
  return l;
}

ExprP Parser::term()
{
  ExprP l = factor();
  while (tok.kind == Tk::star || tok.kind == Tk::slash || tok.kind == Tk::kdiv ||
         tok.kind == Tk::kmod || tok.kind == Tk::kand) {
    Tk op = tok.kind;
    Pos p = tok.pos;
    advance();
    l = binop(op, std::move(l), factor(), p);
  }
  return l;
}

ExprP Parser::factor()
{
  // factor needs a guard of its own because "not not not b" recurses here without passing through
  // expr.
  Depth guard(depth);
  if (depth > depthlimit)
    syntax("expression nested too deeply");
  Pos p = tok.pos;
  switch (tok.kind) {
  case Tk::intlit: {
    ExprP e = mkexpr(Ek::intlit, Ty::integer, p);
    e->ival = tok.ival;
    advance();
    return e;
  }
  case Tk::reallit: {
    ExprP e = mkexpr(Ek::reallit, Ty::real, p);
    e->rval = tok.rval;
    advance();
    return e;
  }
  case Tk::strlit: {
    ExprP e;
    if (tok.text.size() == 1) {
      // Ek::intlit stands for values of the ordinal types, and the node's type tells them apart:
      // 'A' is an intlit of type chr with ival 65, and true is one of type boolean with ival 1.
      e = mkexpr(Ek::intlit, Ty::chr, p);
      e->ival = static_cast<unsigned char>(tok.text[0]);
    } else {
      e = mkexpr(Ek::strlit, Ty::str, p);
      e->sval = tok.text;
    }
    advance();
    return e;
  }
  case Tk::ident:
    return identfactor();
  case Tk::lparen: {
    advance();
    ExprP e = expr();
    expect(Tk::rparen);
    return e;
  }
  case Tk::knot: {
    advance();
    ExprP a = factor();
    if (a->type != Ty::boolean && a->type != Ty::err) {
      error(p, std::string("'not' needs a boolean, found ") + tyname(a->type));
      a->type = Ty::err;
    }
    ExprP e = mkexpr(Ek::unop, a->type, p);
    e->op = Tk::knot;
    e->args.push_back(std::move(a));
    seal(*e);
    return e;
  }
  default:
    expected("expression");
  }
}

ExprP Parser::identfactor()
{
  Pos p = tok.pos;
  std::string name = tok.text;
  Sym* s = lookup(name);
  advance();
  if (s == nullptr) {
    error(p, "undeclared name " + quoted(name));
    s = newsym(Sym::var, name, p);
    s->type = Ty::err;
    s->cname = "?";
    scopes.back()[name] = s;
    if (tok.kind == Tk::lparen) {  // a call of an unknown function
      arglist();
      return mkexpr(Ek::intlit, Ty::err, p);
    }
  }
  ExprP e;
  switch (s->kind) {
  // Named constants are replaced by literals here, so the tree holds no reference to their
  // symbols.
  case Sym::konst:
    if (s->type == Ty::real) {
      e = mkexpr(Ek::reallit, Ty::real, p);
      e->rval = s->rval;
    } else if (s->type == Ty::str) {
      e = mkexpr(Ek::strlit, Ty::str, p);
      e->sval = s->sval;
    } else {
      e = mkexpr(Ek::intlit, s->type, p);
      e->ival = s->ival;
    }
    break;
  case Sym::var:
    e = mkexpr(Ek::var, s->type, p);
    e->sym = s;
    break;
  case Sym::routine:
    // A routine's name in an expression is a call, also without parentheses. A procedure is parsed
    // the same way and refused afterwards, so its arguments are consumed.
    e = callexpr(s->rt, p);
    if (!s->rt->isfunc) {
      error(p, "procedure " + quoted(name) + " has no value");
      e->type = Ty::err;
    }
    return e;
  case Sym::builtin:
    if (s->bi == Bi::write || s->bi == Bi::writeln || s->bi == Bi::read || s->bi == Bi::readln) {
      error(p, quoted(name) + " has no value");
      if (tok.kind == Tk::lparen)
        arglist();
      return mkexpr(Ek::intlit, Ty::err, p);
    }
    return builtinexpr(s->bi, p);
  case Sym::typ:
    error(p, quoted(name) + " is a type, not a value");
    return mkexpr(Ek::intlit, Ty::err, p);
  }
  // Constants and variables get this far; the other cases have returned, so the result of a call
  // cannot be indexed directly.
  if (tok.kind == Tk::lbrack) {
    Pos bp = tok.pos;
    advance();
    ExprP index = coerce(expr(), Ty::integer, "string index");
    expect(Tk::rbrack);
    if (e->type != Ty::str && e->type != Ty::err)
      error(bp, "only strings can be indexed (arrays are not supported by this translator)");
    ExprP x = mkexpr(Ek::index, e->type == Ty::err ? Ty::err : Ty::chr, bp);
    x->args.push_back(std::move(e));
    x->args.push_back(std::move(index));
    seal(*x);
    return x;
  }
  return e;
}

std::vector<ExprP> Parser::arglist()
{
  std::vector<ExprP> args;
  if (!accept(Tk::lparen))
    return args;
  do
    args.push_back(expr());
  while (accept(Tk::comma));
  expect(Tk::rparen);
  return args;
}

void Parser::checkargs(Routine* r, std::vector<ExprP>& args, Pos p)
{
  if (args.size() != r->params.size()) {
    error(p, quoted(r->name) + " takes " + std::to_string(r->params.size()) +
                 (r->params.size() == 1 ? " argument, " : " arguments, ") + "found " +
                 std::to_string(args.size()));
    // With a wrong number of arguments they cannot be matched to the parameters, so their types
    // are left unchecked.
    return;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Param& pm = r->params[i];
    std::string what = "argument " + std::to_string(i + 1) + " of " + quoted(r->name);
    if (!pm.byref) {
      args[i] = coerce(std::move(args[i]), pm.type, what);
      continue;
    }
    Expr& a = *args[i];
    if (a.type == Ty::err)
      continue;
    // A var parameter needs a variable of exactly its type. No conversion is tried, since that
    // would wrap the variable in a new node: an integer variable is refused for a "var x: real",
    // though a value parameter of type real accepts it.
    if (!variable(a)) {
      error(a.pos, what + " must be a variable (var parameter)");
    } else if (a.type != pm.type) {
      error(a.pos, "type mismatch in " + what + ": a variable of type " + tyname(pm.type) +
                       " expected, found " + tyname(a.type));
    } else {
      notcontrol(a, a.pos);
    }
  }
}

ExprP Parser::callexpr(Routine* r, Pos p)
{
  ExprP e = mkexpr(Ek::call, r->isfunc ? r->result : Ty::none, p);
  e->rt = r;
  e->args = arglist();
  // Comes before seal because the conversions it adds make the arguments higher.
  checkargs(r, e->args, p);
  seal(*e);
  return e;
}

// Built-in functions: argument count, argument types and result type.
ExprP Parser::builtinexpr(Bi bi, Pos p)
{
  ExprP e = mkexpr(Ek::builtin, Ty::err, p);
  e->bi = bi;
  e->args = arglist();
  seal(*e);  // the conversions added below make it at most one higher
  struct Sig {
    Bi bi;
    const char* name;
    std::size_t nargs;
  };
  static const Sig sigs[] = {
    {Bi::abs, "abs", 1}, {Bi::sqr, "sqr", 1}, {Bi::odd, "odd", 1}, {Bi::ord, "ord", 1},
    {Bi::chr, "chr", 1}, {Bi::succ, "succ", 1}, {Bi::pred, "pred", 1},
    {Bi::trunc, "trunc", 1}, {Bi::round, "round", 1}, {Bi::length, "length", 1},
    {Bi::eof, "eof", 0}, {Bi::eoln, "eoln", 0}, {Bi::copy, "copy", 3}, {Bi::pos, "pos", 2},
  };
  const Sig* sig = nullptr;
  // The search must succeed, since sig is used without a test. Both callers deal with the read and
  // write procedures before they come here, and the remaining built-in names have a row.
  for (const Sig& s : sigs)
    if (s.bi == bi)
      sig = &s;
  std::string name = sig->name;
  if (e->args.size() != sig->nargs) {
    error(p, quoted(name) + " takes " + std::to_string(sig->nargs) +
                 (sig->nargs == 1 ? " argument, " : " arguments, ") + "found " +
                 std::to_string(e->args.size()));
    return e;
  }
  Ty a = sig->nargs > 0 ? e->args[0]->type : Ty::none;
  // The fault in the argument was already reported; e keeps the type err it was made with.
  if (a == Ty::err)
    return e;
  auto bad = [&](const char* need) {
    error(e->args[0]->pos, "type mismatch in argument of " + quoted(name) + ": " + need +
                               " expected, found " + tyname(a));
  };
  switch (bi) {
  case Bi::abs:
  case Bi::sqr:
    if (a == Ty::integer || a == Ty::real)
      e->type = a;
    else
      bad("integer or real");
    break;
  case Bi::odd:
    if (a == Ty::integer)
      e->type = Ty::boolean;
    else
      bad("integer");
    break;
  case Bi::ord:
    if (isordinal(a))
      e->type = Ty::integer;
    else
      bad("integer, char or boolean");
    break;
  case Bi::chr:
    if (a == Ty::integer)
      e->type = Ty::chr;
    else
      bad("integer");
    break;
  case Bi::succ:
  case Bi::pred:
    if (isordinal(a))
      e->type = a;
    else
      bad("integer, char or boolean");
    break;
  case Bi::trunc:
  case Bi::round:
    // Through coerce an integer is accepted where a real is needed; likewise length, copy and pos
    // accept a char as a string.
    e->args[0] = coerce(std::move(e->args[0]), Ty::real, "argument of " + quoted(name));
    e->type = Ty::integer;
    break;
  case Bi::length:
    e->args[0] = coerce(std::move(e->args[0]), Ty::str, "argument of " + quoted(name));
    e->type = Ty::integer;
    break;
  case Bi::eof:
  case Bi::eoln:
    e->type = Ty::boolean;
    break;
  case Bi::copy:
    e->args[0] = coerce(std::move(e->args[0]), Ty::str, "argument 1 of 'copy'");
    e->args[1] = coerce(std::move(e->args[1]), Ty::integer, "argument 2 of 'copy'");
    e->args[2] = coerce(std::move(e->args[2]), Ty::integer, "argument 3 of 'copy'");
    e->type = Ty::str;
    break;
  case Bi::pos:
    e->args[0] = coerce(std::move(e->args[0]), Ty::str, "argument 1 of 'pos'");
    e->args[1] = coerce(std::move(e->args[1]), Ty::str, "argument 2 of 'pos'");
    e->type = Ty::integer;
    break;
  default:
    break;
  }
  // Covers the arguments after the first and the conversions that failed above, so a call with a
  // faulty argument gets type err as a whole.
  for (const ExprP& x : e->args)
    if (x->type == Ty::err)
      e->type = Ty::err;
  return e;
}

ExprP Parser::binop(Tk op, ExprP l, ExprP r, Pos p)
{
  Ty a = l->type, b = r->type;
  Ty result = Ty::err;
  auto mismatch = [&]() {
    error(p, "operator " + tkname(op) + " cannot combine " + tyname(a) + " and " + tyname(b));
  };
  // Taken from the original operand types, before a conversion changes them; a and b keep those
  // types for the message too.
  bool numeric = (a == Ty::integer || a == Ty::real) && (b == Ty::integer || b == Ty::real);
  bool textual = (a == Ty::str || a == Ty::chr) && (b == Ty::str || b == Ty::chr);
  if (a != Ty::err && b != Ty::err) {
    switch (op) {
    case Tk::plus:
      // Joining text gives a string even for two chars: 'a' + 'b' converts both operands and has
      // type str. This must be tested before the case falls through to the arithmetic operators.
      if (textual) {
        l = coerce(std::move(l), Ty::str, "");
        r = coerce(std::move(r), Ty::str, "");
        result = Ty::str;
        break;
      }
      [[fallthrough]];
    case Tk::minus:
    case Tk::star:
      if (!numeric)
        mismatch();
      else if (a == Ty::integer && b == Ty::integer)
        result = Ty::integer;
      else
        result = Ty::real;
      break;
    case Tk::slash:
      if (!numeric)
        mismatch();
      else
        result = Ty::real;
      break;
    case Tk::kdiv:
    case Tk::kmod:
      if (a == Ty::integer && b == Ty::integer)
        result = Ty::integer;
      else
        mismatch();
      break;
    case Tk::kand:
    case Tk::kor:
      if (a == Ty::boolean && b == Ty::boolean)
        result = Ty::boolean;
      else
        mismatch();
      break;
    default:  // relations
      if (numeric) {
        // Two integers are compared as integers; a mixed pair is compared as reals.
        if (a != b) {
          l = coerce(std::move(l), Ty::real, "");
          r = coerce(std::move(r), Ty::real, "");
        }
        result = Ty::boolean;
      } else if (textual && !(a == Ty::chr && b == Ty::chr)) {
        l = coerce(std::move(l), Ty::str, "");
        r = coerce(std::move(r), Ty::str, "");
        result = Ty::boolean;
      } else if (a == b && (a == Ty::chr || a == Ty::boolean)) {
        result = Ty::boolean;
      } else {
        mismatch();
      }
      break;
    }
  }
  // Gives real operators two real operands: "7 / 2" converts both integers, "n * 1.5" just n.
  // After a fault result is err and the operands stay as they are.
  if (result != Ty::err && (result == Ty::real)) {
    l = coerce(std::move(l), Ty::real, "");
    r = coerce(std::move(r), Ty::real, "");
  }
  // messages about the whole expression point at its start
  ExprP e = mkexpr(Ek::binop, result, l->pos);
  e->op = op;
  e->args.push_back(std::move(l));
  e->args.push_back(std::move(r));
  seal(*e);
  return e;
}

}  // namespace

bool parseunit(const std::string& src, const std::string& stem, Unit& u, Diag& d)
{
  Parser ps(src, d);
  // Stop carries nothing, since its message is already in the Diag. After a fault u may be partly
  // filled, so the caller should use it only when the result is true.
  try {
    ps.unit(u, stem);
  } catch (const Stop&) {
  }
  return d.errs.empty();
}

bool parseintf(const std::string& text, ModInfo& m, Err& err)
{
  // A Diag of its own keeps the faults of an interface file apart from those of the unit that
  // imports it. Just the first one is handed back, through err, and err is left alone on success.
  Diag d;
  Parser ps(text, d);
  try {
    ps.intf(m);
  } catch (const Stop&) {
  }
  if (d.errs.empty())
    return true;
  err = d.errs.front();
  return false;
}
