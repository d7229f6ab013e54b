// Parser: the grammar of the language in recursive descent, one function per
// construct, building the syntax tree; stop sets for the recovery.
#include "parse.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <initializer_list>

namespace {

// Reads a program, a module or, with intf_ set, the headings of an interface text through one
// current token, tok_, and at most one token looked ahead. heading() sets ismodule_, on which
// piece() depends as it reads the unit part by part. The reading functions get in stop the symbols
// their callers wait for, add their own, and after a fault skip no further than the first of
// these; a null pointer or an empty name marks what could not be read. Level objects bound the
// nesting, node heights bound long chains.
TkSet S(std::initializer_list<Tk> ks)
{
  TkSet s;
  for (Tk k : ks)
    s.set(static_cast<std::size_t>(k));
  return s;
}

bool in(const TkSet& s, Tk k)
{
  return s.test(static_cast<std::size_t>(k));
}

// 'begin' belongs here because the statement part ends the declarations; a recovery that stops at
// this set cannot run past it into the statements.
const TkSet declstart = S({Tk::klabel, Tk::kconst, Tk::ktype, Tk::kvar, Tk::kprocedure, Tk::kfunction, Tk::kbegin});
// A number is here for a statement label, as in "10: x := 1". startsstatement() looks one token
// further before it takes a name or a number for a new statement.
const TkSet stmtstart = S({Tk::ident, Tk::kbegin, Tk::kif, Tk::kcase, Tk::kwhile, Tk::krepeat, Tk::kfor,
                           Tk::kwith, Tk::kgoto, Tk::intlit});
const TkSet stmtfollow = S({Tk::semi, Tk::kend, Tk::kelse, Tk::kuntil});
// where the reading goes on after a fault: the word symbols that begin a
// statement (a name or a number there may well belong to the faulty one)
const TkSet stmtresume = S({Tk::kbegin, Tk::kif, Tk::kcase, Tk::kwhile, Tk::krepeat, Tk::kfor, Tk::kwith, Tk::kgoto});
const TkSet relops = S({Tk::eq, Tk::ne, Tk::lt, Tk::le, Tk::gt, Tk::ge, Tk::kin});
const TkSet addops = S({Tk::plus, Tk::minus, Tk::kor});
const TkSet mulops = S({Tk::star, Tk::slash, Tk::kdiv, Tk::kmod, Tk::kand});
const TkSet factorstart = S({Tk::ident, Tk::intlit, Tk::reallit, Tk::strlit, Tk::knil, Tk::lparen,
                             Tk::knot, Tk::lbrack});
const char chainmsg[] = "expression too long (more than %d operators in a chain)";
const TkSet typestart = S({Tk::ident, Tk::lparen, Tk::intlit, Tk::strlit, Tk::plus, Tk::minus, Tk::karray,
                           Tk::krecord, Tk::kset, Tk::kfile, Tk::arrow, Tk::kpacked});

}  // namespace

Parser::Parser(const std::string& src, Diag& d, Arena& a, bool intf)
  : lex_(src, d, intf), d_(d), a_(a), intf_(intf)
{
  // The first token is loaded here, so that tok_ holds the first symbol not yet consumed whenever
  // a reading function begins.
  advance();
}

void Parser::advance()
{
  // A token that peek() has already taken from the lexer comes first; asking the lexer again would
  // lose it.
  if (hasahead_) {
    tok_ = std::move(ahead_);
    hasahead_ = false;
  } else {
    tok_ = lex_.next();
  }
}

// Calling it again before advance() gives the same token. The reference is to ahead_ itself, whose
// contents advance() moves out, so what is needed of it must be used before then.
const Token& Parser::peek()
{
  if (!hasahead_) {
    ahead_ = lex_.next();
    hasahead_ = true;
  }
  return ahead_;
}

// Reports at the current token, so it must be called before anything is skipped.
void Parser::syntax(const std::string& what)
{
  if (fatal_)
    return;  // the rest of the text was passed over after a limit
  if (is(Tk::eof))
    d_.error(tok_.pos, what + ", found the end of the file");
  else
    d_.error(tok_.pos, what);
}

namespace {

// Each kind of Nest: its limit and the message that says it was passed.
const struct {
  // The table is indexed by the value of a Nest, so its rows must stand in the order of that
  // enumeration.
  int limit;
  const char* format;
} nests[] = {
  {stmtdepthlimit, "statements nested too deeply (more than %d levels)"},
  {exprdepthlimit, "expression nested too deeply (more than %d levels of parentheses, calls, indexes and set "
                   "constructors)"},
  {typedepthlimit, "types nested too deeply (more than %d levels)"},
  {routinedepthlimit, "routines nested too deeply (more than %d levels, procedural parameters included)"},
  {withdepthlimit, "with statements nested too deeply (more than %d records open at once)"},
};

// f must hold exactly one %d, for n. A message longer than 199 characters is cut, since snprintf
// keeps the last byte of text for the terminator.
std::string format(const char* f, int n)
{
  char text[200];
  std::snprintf(text, sizeof text, f, n);
  return text;
}

}  // namespace

// Counts one more level of kind k, or refuses it at the limit: with a limit of 3, three levels may
// be open and the fourth is refused. A refusal is final: fatal_ stays set, the rest of the text is
// skipped and later calls return false at once, so the callers unwind at the end of the text.
bool Parser::deeper(Nest k)
{
  const auto& n = nests[static_cast<int>(k)];
  int& d = depth_[static_cast<int>(k)];
  if (fatal_)
    return false;
  if (d >= n.limit) {
    d_.fatal(tok_.pos, format(n.format, n.limit));
    fatal_ = true;
    skipto(S({Tk::eof}));
    return false;
  }
  ++d;
  return true;
}

// Holds one level for as long as the object lives. ok() must be tested before going deeper.
Parser::Level::Level(Parser& p, Nest k) : p_(p), k_(k), ok_(p.deeper(k)) {}

Parser::Level::~Level()
{
  // A refused level was not counted by deeper(); lowering the count for it would leave room for
  // one level too many.
  if (ok_)
    --p_.depth_[static_cast<int>(k_)];
}

// An ordinary error, not a fatal one: the callers drop the expression and the reading goes on.
// what needs one %d, for the limit.
void Parser::toohigh(Pos p, const char* what)
{
  d_.error(p, format(what, exprheightlimit));
}

// Stops in front of the symbol without consuming it, and does nothing when the current one is in
// stop already. The end of the text ends it whether or not stop names it.
void Parser::skipto(const TkSet& stop)
{
  while (!is(Tk::eof) && !in(stop, tok_.kind))
    advance();
}

// Consumes k, or reports it missing and looks for it up to the nearest symbol of stop. In "x:
// integer 5;" the 5 is reported and passed over and the ';' then consumed, giving true. When a
// symbol of stop comes first, it is left in place and the result is false; a caller may ignore
// that and read on as if k had been there.
bool Parser::expect(Tk k, const TkSet& stop)
{
  if (is(k)) {
    advance();
    return true;
  }
  syntax(tkname(k) + " expected");
  TkSet s = stop;
  s.set(static_cast<std::size_t>(k));
  skipto(s);
  if (is(k)) {
    advance();
    return true;
  }
  return false;
}

// The name is empty when no identifier comes before a symbol of stop; callers test for that where
// such a name must not be stored. The position is that of the identifier found, else the place
// where one was expected.
Ident Parser::ident(const TkSet& stop)
{
  Ident id;
  id.pos = tok_.pos;
  if (is(Tk::ident)) {
    id.name = tok_.text;
    advance();
    return id;
  }
  syntax("identifier expected");
  TkSet s = stop;
  s.set(static_cast<std::size_t>(Tk::ident));
  skipto(s);
  if (is(Tk::ident)) {
    id.name = tok_.text;
    id.pos = tok_.pos;
    advance();
  }
  return id;
}

std::string Parser::cnamemark()
{
  if (!intf_ || !is(Tk::cname))
    return "";
  std::string s = tok_.text;
  advance();
  return s;
}

// Nodes come from the arena, so a function that gives up on one drops the pointer and frees
// nothing.
Expr* Parser::node(Ek kind, Pos p)
{
  Expr* e = a_.expr();
  e->kind = kind;
  e->pos = p;
  return e;
}

int Parser::height(const Expr* e) const
{
  return e == nullptr ? 0 : e->height;
}

// ---- Unit ----------------------------------------------------------------

UnitHeading Parser::heading()
{
  // After a faulty heading the reading goes on with the declarations: stop holds the symbols that
  // begin one, and the ';' that closes the heading.
  UnitHeading h;
  h.pos = tok_.pos;
  TkSet stop = declstart | S({Tk::semi});
  if (is(Tk::kprogram)) {
    advance();
    h.name = ident(stop | S({Tk::lparen}));
    if (is(Tk::lparen)) {
      h.hasparams = true;
      advance();
      for (;;) {
        h.params.push_back(ident(stop | S({Tk::comma, Tk::rparen})));
        if (!is(Tk::comma))
          break;
        advance();
      }
      expect(Tk::rparen, stop);
    } else {
      d_.extension(tok_.pos, "program heading without program parameters");
    }
    expect(Tk::semi, declstart);
  } else if (isword("module") && peek().kind == Tk::ident) {
    // Neither "module" nor "import" is tested by a token kind; each is recognised by its spelling
    // together with the identifier that follows it.
    d_.extension(tok_.pos, "module");
    h.ismodule = true;
    advance();
    h.name = ident(stop);
    expect(Tk::semi, declstart);
  } else {
    syntax("'program' expected");
    skipto(declstart | S({Tk::semi}));
    if (is(Tk::semi))
      advance();
  }
  // piece() needs this to know whether an 'end' or a statement part closes the unit, so heading()
  // must run before it.
  ismodule_ = h.ismodule;
  while (isword("import") && peek().kind == Tk::ident) {
    d_.extension(tok_.pos, "import");
    advance();
    for (;;) {
      h.imports.push_back(ident(declstart | S({Tk::comma, Tk::semi})));
      if (!is(Tk::comma))
        break;
      advance();
    }
    expect(Tk::semi, declstart);
  }
  return h;
}

// order_ is the number of the latest part accepted. After var (4), a const part (2) is refused
// since 2 <= 4, and so is a second var part since 4 <= 4; order_ then stays 4. The callers read a
// refused part all the same, so its declarations still reach the block.
bool Parser::checkorder(int part, const char* name)
{
  // label, const, type and var parts in this order, each at most once, then
  // the routines
  if (part <= order_ && !(part == 5 && order_ == 5)) {
    d_.error(tok_.pos, std::string("the ") + name + " part is out of order (label, const, type, var, routines)");
    return false;
  }
  order_ = part;
  return true;
}

// Reads one part, one routine or the statement part into b and says which it was. It loops only
// after a fault, when there is nothing yet to return. order_ carries over from one call to the
// next, so the order of the parts is checked across calls.
Piece Parser::piece(Block* b)
{
  for (;;) {
    switch (tok_.kind) {
    case Tk::klabel:
      checkorder(1, "label");
      labelpart(b);
      return Piece::labels;
    case Tk::kconst:
      checkorder(2, "const");
      constpart(b);
      return Piece::consts;
    case Tk::ktype:
      checkorder(3, "type");
      typepart(b);
      return Piece::types;
    case Tk::kvar:
      checkorder(4, "var");
      varpart(b);
      return Piece::vars;
    case Tk::kprocedure:
    case Tk::kfunction:
      // Set before the routine is read, so that a label, const, type or var part after it is out
      // of order.
      order_ = 5;
      b->routines.push_back(routine());
      return Piece::routine;
    case Tk::kbegin: {
      // Only the 'begin' is reported; the statements are still read and the result is Piece::body.
      if (ismodule_)
        d_.error(tok_.pos, "a module has no statement part");
      b->beginpos = tok_.pos;
      b->body = compound(S({Tk::dot}));
      // tok_ is past the closing 'end' by now, so this is the position of the '.' when it is
      // there.
      b->endpos = tok_.pos;
      if (!is(Tk::dot))
        syntax("'.' expected at the end of the program");
      return Piece::body;
    }
    case Tk::kend:
      if (ismodule_) {
        advance();
        if (!is(Tk::dot))
          syntax("'.' expected at the end of the module");
        return Piece::end;
      }
      syntax("'begin' expected");
      // Without this step the same 'end' would be met again in the next round and reported for
      // ever.
      advance();
      break;
    case Tk::eof:
      syntax(ismodule_ ? "'end' expected" : "'begin' expected");
      return Piece::end;
    default:
      syntax("declaration or 'begin' expected");
      advance();
      skipto(declstart | S({Tk::kend}));
      break;
    }
  }
}

// ---- Declarations ------------------------------------------------------

void Parser::labelpart(Block* b)
{
  advance();
  for (;;) {
    LabelDecl l;
    l.pos = tok_.pos;
    if (is(Tk::intlit)) {
      if (tok_.ival > 9999)
        d_.error(tok_.pos, "a label is a number from 0 to 9999");
      // The value is cut down to badlabel while it is still 64 bits wide; narrowing 4294967297 to
      // int first could leave 1, a legal label.
      l.value = static_cast<int>(std::min<int64_t>(tok_.ival, badlabel));
      advance();
      b->labels.push_back(l);
    } else {
      syntax("label expected");
      // Stopping at a ',' lets the labels after a faulty one be read.
      skipto(declstart | S({Tk::comma, Tk::semi}));
    }
    if (!is(Tk::comma))
      break;
    advance();
  }
  expect(Tk::semi, declstart);
}

void Parser::constpart(Block* b)
{
  advance();
  TkSet stop = declstart | S({Tk::semi});
  do {
    ConstDecl c;
    c.name = ident(stop | S({Tk::eq}));
    expect(Tk::eq, stop | typestart);
    c.value = constant(stop);
    // A constant with a name is kept even when its value could not be read and is null; typepart()
    // and varpart() drop a declaration whose type is null.
    if (!c.name.name.empty())
      b->consts.push_back(c);
    // An identifier in the stop set allows for a missing ';': in "a = 1 b = 2;" the fault is
    // reported at b, and the loop goes on with b as the next definition.
    expect(Tk::semi, declstart | S({Tk::ident}));
  } while (is(Tk::ident));
}

void Parser::typepart(Block* b)
{
  advance();
  TkSet stop = declstart | S({Tk::semi});
  do {
    TypeDecl t;
    t.name = ident(stop | S({Tk::eq}));
    t.cname = cnamemark();
    expect(Tk::eq, stop | typestart);
    t.type = typenode(stop);
    if (!t.name.name.empty() && t.type != nullptr)
      b->types.push_back(t);
    expect(Tk::semi, declstart | S({Tk::ident}));
  } while (is(Tk::ident));
}

void Parser::varpart(Block* b)
{
  advance();
  TkSet stop = declstart | S({Tk::semi});
  do {
    VarDecl v;
    for (;;) {
      Ident id = ident(stop | S({Tk::comma, Tk::colon}));
      // names and cnames grow together, so cnames[i] belongs to names[i] and is empty when no C
      // name was given; a name that could not be read adds to neither.
      if (!id.name.empty()) {
        v.names.push_back(id);
        v.cnames.push_back(cnamemark());
      }
      if (!is(Tk::comma))
        break;
      advance();
    }
    expect(Tk::colon, stop | typestart);
    v.type = typenode(stop);
    if (!v.names.empty() && v.type != nullptr)
      b->vars.push_back(v);
    expect(Tk::semi, declstart | S({Tk::ident}));
  } while (is(Tk::ident));
}

// Reads a heading up to, but not including, the ';' or ')' after it, for a declared routine and
// for a procedural parameter alike. '(' and ':' are in stop so that a missing name does not lose
// the parameters or the result type. It and params() call each other for parameters that are
// routines with parameters of their own.
void Parser::heading(RoutineDecl* r, bool isparam)
{
  TkSet stop = declstart | S({Tk::semi, Tk::lparen, Tk::colon});
  if (isparam)
    stop |= S({Tk::rparen});
  r->isfunc = is(Tk::kfunction);
  r->pos = tok_.pos;
  advance();
  r->name = ident(stop);
  r->cname = cnamemark();
  if (is(Tk::lparen))
    params(r);
  if (is(Tk::colon)) {
    advance();
    // The type after the ':' is still read, so that it is not reported a second time where the ';'
    // is expected.
    if (!r->isfunc)
      d_.error(tok_.pos, "a procedure has no result type");
    if (r->isfunc && !is(Tk::ident) && !is(Tk::semi)) {
      syntax("the result type of a function is a type identifier");
      // The result name stays empty here; this mark tells params() that the fault has been
      // reported.
      r->badresult = true;
      skipto(stop | S({Tk::semi}));
    } else {
      r->result = ident(stop);
    }
  } else if (r->isfunc && !isparam && r->hasparams) {
    // A function without parameters may leave the type out at this point, since the heading that
    // completes a forward declaration gives only the name. For a parameter that is a function,
    // params() makes the check.
    syntax("':' and the result type expected");
  }
}

void Parser::params(RoutineDecl* r)
{
  r->hasparams = true;
  advance();
  TkSet stop = declstart | S({Tk::semi, Tk::rparen});
  for (;;) {
    ParamGroup g;
    g.pos = tok_.pos;
    if (is(Tk::kprocedure) || is(Tk::kfunction)) {
      g.kind = is(Tk::kfunction) ? ParamGroup::func : ParamGroup::proc;
      g.heading = a_.routine();
      // Held while the parameter's own heading is read, so that parameters nested in parameters
      // count against the same limit as nested routines.
      Level level(*this, Nest::routines);
      if (!level.ok())
        return;
      heading(g.heading, true);
      if (g.kind == ParamGroup::func && g.heading->result.name.empty() && !g.heading->badresult)
        d_.error(tok_.pos, "':' and the result type of the function parameter expected");
      // A procedural parameter is a group of its own with a single name, the one in its heading.
      g.names.push_back(g.heading->name);
    } else {
      if (is(Tk::kvar)) {
        g.kind = ParamGroup::var;
        advance();
      }
      for (;;) {
        g.names.push_back(ident(stop | S({Tk::comma, Tk::colon})));
        if (!is(Tk::comma))
          break;
        advance();
      }
      expect(Tk::colon, stop | typestart);
      g.type = paramtype(stop);
    }
    r->params.push_back(g);
    if (!is(Tk::semi))
      break;
    advance();
  }
  expect(Tk::rparen, stop);
}

// Reads a heading and what follows it: a block, a directive, or nothing more in an interface text.
// The node is returned even past the nesting limit, so callers store it without a test.
RoutineDecl* Parser::routine()
{
  RoutineDecl* r = a_.routine();
  Level level(*this, Nest::routines);
  if (!level.ok())
    return r;
  heading(r, false);
  // The identifier in the stop set keeps "forward" in place when the ';' before it is missing.
  expect(Tk::semi, declstart | S({Tk::ident}));
  if (intf_)
    return r;
  if (isword("forward")) {
    r->forward = true;
    advance();
    expect(Tk::semi, declstart);
    return r;
  }
  // A name followed by ';' is taken for a directive and both are consumed; otherwise block() would
  // report the name again as a faulty declaration.
  if (is(Tk::ident) && peek().kind == Tk::semi) {
    // another directive: the routine is left without a block, and the checker says nothing more of it
    d_.error(tok_.pos, "'forward' is the only directive, not '" + tok_.text + "'");
    advance();
    advance();
    return r;
  }
  r->block = block();
  expect(Tk::semi, declstart | S({Tk::kbegin}));
  return r;
}

void Parser::declarations(Block* b, const TkSet& stop)
{
  // order_ serves one block at a time: the parts of this one start again from 0, and the enclosing
  // block gets its value back at the end. Without that, a var part inside a procedure would be out
  // of order, since order_ was set to 5 for the procedure itself.
  int saved = order_;
  order_ = 0;
  for (;;) {
    if (is(Tk::klabel)) {
      checkorder(1, "label");
      labelpart(b);
    } else if (is(Tk::kconst)) {
      checkorder(2, "const");
      constpart(b);
    } else if (is(Tk::ktype)) {
      checkorder(3, "type");
      typepart(b);
    } else if (is(Tk::kvar)) {
      checkorder(4, "var");
      varpart(b);
    } else if (is(Tk::kprocedure) || is(Tk::kfunction)) {
      order_ = 5;
      b->routines.push_back(routine());
    } else if (is(Tk::kbegin) || in(stop, tok_.kind) || is(Tk::eof)) {
      break;
    } else {
      syntax("declaration or 'begin' expected");
      advance();
      skipto(declstart | stop);
    }
  }
  order_ = saved;
}

Block* Parser::block()
{
  Block* b = a_.block();
  // A ';' ends the declarations too, so a routine with no 'begin' is reported once, by compound(),
  // and the ';' is left for routine(). The outermost block is read by piece() instead.
  declarations(b, S({Tk::semi}));
  b->beginpos = tok_.pos;
  b->body = compound(S({Tk::semi}) | declstart);
  b->endpos = tok_.pos;
  return b;
}

// ---- Types ---------------------------------------------------------------

Expr* Parser::constant(const TkSet& stop)
{
  Pos p = tok_.pos;
  // Tk::eof stands for "no sign", as it can never be one.
  Tk sign = Tk::eof;
  if (is(Tk::plus) || is(Tk::minus)) {
    sign = tok_.kind;
    advance();
  }
  Expr* e = nullptr;
  if (is(Tk::intlit) || is(Tk::reallit)) {
    e = node(is(Tk::intlit) ? Ek::intlit : Ek::reallit, tok_.pos);
    e->val.i = tok_.ival;
    e->val.r = tok_.rval;
    e->bad = tok_.bad;
    advance();
  } else if (is(Tk::ident)) {
    e = node(Ek::ident, tok_.pos);
    e->name = tok_.text;
    advance();
  } else if (is(Tk::strlit) && sign == Tk::eof) {
    // Reached only without a sign; a string after '+' or '-' falls to the fault below.
    e = node(Ek::strlit, tok_.pos);
    e->val.s = tok_.text;
    e->bad = tok_.bad;
    advance();
  } else {
    syntax("constant expected");
    skipto(stop);
    return nullptr;
  }
  if (sign != Tk::eof) {
    // The sign becomes the parent of the constant: -5 is a unop over 5, not a negative number.
    Expr* u = node(Ek::unop, p);
    u->op = sign;
    u->left = e;
    u->height = 2;
    e = u;
  }
  return e;
}

// Null is returned only for a subrange that lacks a bound; constant() has then reported it and
// skipped to a stop symbol.
TypeNode* Parser::simpletype(const TkSet& stop)
{
  TypeNode* t = a_.type();
  t->pos = tok_.pos;
  if (is(Tk::lparen)) {
    t->kind = Tn::enumer;
    advance();
    for (;;) {
      Ident id = ident(stop | S({Tk::comma, Tk::rparen}));
      if (!id.name.empty())
        t->ids.push_back(id);
      if (!is(Tk::comma))
        break;
      advance();
    }
    expect(Tk::rparen, stop);
    return t;
  }
  // A type name and a subrange may both begin with an identifier; only the '..' behind it tells
  // red..blue from color.
  if (is(Tk::ident) && peek().kind != Tk::dotdot) {
    t->kind = Tn::ident;
    t->name = ident(stop);
    return t;
  }
  t->kind = Tn::subrange;
  t->lo = constant(stop | S({Tk::dotdot}));
  if (t->lo == nullptr)
    return nullptr;
  expect(Tk::dotdot, stop | typestart);
  t->hi = constant(stop);
  return t->hi == nullptr ? nullptr : t;
}

TypeNode* Parser::typenode(const TkSet& stop)
{
  Level level(*this, Nest::types);
  if (!level.ok())
    return nullptr;
  Pos p = tok_.pos;
  bool packed = false;
  if (is(Tk::kpacked)) {
    packed = true;
    advance();
  }
  TypeNode* t = nullptr;
  switch (tok_.kind) {
  case Tk::karray: {
    t = a_.type();
    t->kind = Tn::array;
    advance();
    expect(Tk::lbrack, stop | typestart);
    bool schema = false;
    std::deque<Level> dims;  // array [A, B] of E is array [A] of array [B] of E: a level each
    for (;;) {
      // The first index uses the level typenode() holds already. Each further one takes another
      // and keeps it while the element type is read, so array [1..2, 1..3, 1..4] of T stands for
      // three levels. A deque grows without copying its Levels, whose destructors each lower the
      // count.
      if (!t->indexes.empty() && !dims.emplace_back(*this, Nest::types).ok())
        return nullptr;
      TypeNode* ix = simpletype(stop | S({Tk::comma, Tk::rbrack, Tk::kof, Tk::colon}));
      if (is(Tk::colon)) {
        // "array [lo..hi: T]": a conformant array schema, which only a
        // parameter may have; said once, the rest of the schema passed over
        d_.error(p, "a conformant array schema is allowed only for a parameter");
        schema = true;
        skipto(stop | S({Tk::rbrack}));
        break;
      }
      if (ix != nullptr)
        t->indexes.push_back(ix);
      if (!is(Tk::comma))
        break;
      advance();
    }
    expect(Tk::rbrack, stop | S({Tk::kof}) | typestart);
    expect(Tk::kof, stop | typestart);
    t->elem = typenode(stop);
    // Tested only now, so that 'of' and the element type are consumed even when an index was
    // faulty.
    if (schema || t->indexes.empty() || t->elem == nullptr)
      return nullptr;
    break;
  }
  case Tk::krecord:
    t = a_.type();
    t->kind = Tn::record;
    advance();
    t->fields = fieldlist(stop | S({Tk::kend}));
    expect(Tk::kend, stop);
    break;
  case Tk::kset:
    t = a_.type();
    t->kind = Tn::set;
    advance();
    expect(Tk::kof, stop | typestart);
    t->elem = simpletype(stop);
    if (t->elem == nullptr)
      return nullptr;
    break;
  case Tk::kfile:
    t = a_.type();
    t->kind = Tn::file;
    advance();
    expect(Tk::kof, stop | typestart);
    t->elem = typenode(stop);
    if (t->elem == nullptr)
      return nullptr;
    break;
  case Tk::arrow:
    t = a_.type();
    t->kind = Tn::pointer;
    advance();
    // Only the name is kept, since a pointer type may be declared before the type it points to.
    t->name = ident(stop);
    if (t->name.name.empty())
      return nullptr;
    break;
  default:
    // simpletype() would try to read a constant from a symbol it does not know, so one that begins
    // no type is reported here as a missing type.
    if (!in(typestart, tok_.kind)) {
      syntax("type expected");
      skipto(stop);
      return nullptr;
    }
    t = simpletype(stop);
    if (t == nullptr)
      return nullptr;
    if (packed) {
      d_.error(p, "'packed' stands only before array, record, set and file types");
      packed = false;
    }
    break;
  }
  // The whole type begins at 'packed' when it is there; this replaces the position that
  // simpletype() set.
  t->pos = p;
  t->packed = packed;
  return t;
}

// Reads a type name or a conformant array schema, whose bounds are names that get their values
// from the actual array. The element type may be a schema again, read by recursion with a level of
// its own.
TypeNode* Parser::paramtype(const TkSet& stop)
{
  Level level(*this, Nest::types);
  if (!level.ok())
    return nullptr;
  Pos p = tok_.pos;
  bool packed = false;
  if (is(Tk::kpacked) && peek().kind == Tk::karray) {
    packed = true;
    advance();
  }
  if (!is(Tk::karray)) {
    if (packed || !is(Tk::ident)) {
      syntax("type identifier or conformant array schema expected");
      skipto(stop);
      return nullptr;
    }
    TypeNode* t = a_.type();
    t->kind = Tn::ident;
    t->pos = p;
    t->name = ident(stop);
    return t;
  }
  // peek() sees one token only, so 'array' and '[' must be consumed before a name and the '..'
  // behind it can be tested.
  if (peek().kind == Tk::lbrack) {
    // a schema names its bounds: "array [lo..hi: T] of E"; an array type
    // written out ("array [1..3] of E") is not a parameter's type
    advance();
    advance();
    if (!is(Tk::ident) || peek().kind != Tk::dotdot) {
      d_.error(p, "the type of a parameter is a type identifier or a conformant array schema "
                  "(array [lo..hi: T] of E), not a type written out");
      skipto(stop);
      return nullptr;
    }
  } else {
    advance();
    expect(Tk::lbrack, stop);
  }
  // "array [a..b: T; c..d: U] of E" is "array [a..b: T] of array [c..d: U] of E",
  // each schema a level of its own
  std::vector<TypeNode*> schemas;
  std::deque<Level> inner;
  for (;;) {
    if (!schemas.empty() && !inner.emplace_back(*this, Nest::types).ok())
      return nullptr;
    TypeNode* t = a_.type();
    t->kind = Tn::conformant;
    t->pos = tok_.pos;
    t->packed = packed;
    t->lobound = ident(stop | S({Tk::dotdot, Tk::colon, Tk::semi, Tk::rbrack}));
    expect(Tk::dotdot, stop | S({Tk::ident, Tk::colon}));
    t->hibound = ident(stop | S({Tk::colon, Tk::semi, Tk::rbrack}));
    expect(Tk::colon, stop | S({Tk::ident}));
    t->boundtype = ident(stop | S({Tk::semi, Tk::rbrack}));
    schemas.push_back(t);
    if (!is(Tk::semi))
      break;
    if (packed)
      d_.error(tok_.pos, "a packed conformant array schema has only one pair of bounds");
    advance();
  }
  expect(Tk::rbrack, stop | S({Tk::kof}));
  expect(Tk::kof, stop | S({Tk::ident, Tk::karray, Tk::kpacked}));
  TypeNode* elem = nullptr;
  if (packed) {
    // Tested before the call, since paramtype() itself would accept another schema here.
    if (!is(Tk::ident)) {
      syntax("type identifier expected: the component type of a packed conformant array schema");
      skipto(stop);
      return nullptr;
    }
    elem = paramtype(stop);
  } else {
    elem = paramtype(stop);
  }
  if (elem == nullptr)
    return nullptr;
  // Links from the inside out. For "a..b: T; c..d: U" with element type E, the schema of c..d gets
  // E, then the schema of a..b gets that of c..d and is the one returned.
  for (std::size_t i = schemas.size(); i-- > 0;) {
    schemas[i]->elem = elem;
    elem = schemas[i];
  }
  return elem;
}

// Reads the fields of a record or, called by itself, those in a variant's parentheses: the fixed
// part, then at most one variant part. The list is returned even after faults, without the
// declarations that lack a name or a type.
FieldList* Parser::fieldlist(const TkSet& stop)
{
  FieldList* fl = a_.fields();
  TkSet fstop = stop | S({Tk::semi, Tk::kcase, Tk::rparen});
  while (is(Tk::ident)) {
    FieldDecl f;
    for (;;) {
      Ident id = ident(fstop | S({Tk::comma, Tk::colon}));
      if (!id.name.empty())
        f.names.push_back(id);
      if (!is(Tk::comma))
        break;
      advance();
    }
    expect(Tk::colon, fstop | typestart);
    f.type = typenode(fstop);
    if (!f.names.empty() && f.type != nullptr)
      fl->fixed.push_back(f);
    // A ';' before 'end', ')' or 'case' is accepted: the loop then finds no identifier and ends.
    if (!is(Tk::semi))
      break;
    advance();
  }
  if (!is(Tk::kcase))
    return fl;
  fl->hasvariant = true;
  fl->casepos = tok_.pos;
  advance();
  // Whether this names the tag field or its type shows only in the next symbol: "case b: boolean
  // of" has a field b, "case boolean of" has none.
  Ident first = ident(fstop | S({Tk::colon, Tk::kof}));
  if (is(Tk::colon)) {
    advance();
    fl->tagname = first;
    if (!is(Tk::ident)) {
      // "case t: (a, b) of": the tag type is named by a type identifier
      d_.error(tok_.pos, "the tag type of a variant part is a type identifier");
      if (is(Tk::lparen)) {
        skipto(stop | S({Tk::rparen, Tk::kof}));
        if (is(Tk::rparen))
          advance();
      }
      skipto(stop | S({Tk::kof}));
    } else {
      fl->tagtype = ident(fstop | S({Tk::kof}));
    }
  } else {
    fl->tagtype = first;
  }
  expect(Tk::kof, fstop);
  TkSet vstop = stop | S({Tk::semi, Tk::rparen});
  for (;;) {
    if (is(Tk::kend) || is(Tk::rparen) || is(Tk::eof))
      break;
    VariantNode v;
    v.pos = tok_.pos;
    for (;;) {
      Expr* lo = constant(vstop | S({Tk::comma, Tk::colon, Tk::dotdot}));
      if (lo != nullptr && is(Tk::dotdot)) {
        Expr* r = node(Ek::range, tok_.pos);
        advance();
        r->left = lo;
        r->right = constant(vstop | S({Tk::comma, Tk::colon}));
        // A range without an upper bound is dropped whole, so a stored range has both its ends.
        lo = r->right != nullptr ? r : nullptr;
      }
      if (lo != nullptr)
        v.labels.push_back(lo);
      if (!is(Tk::comma))
        break;
      advance();
    }
    expect(Tk::colon, vstop | S({Tk::lparen}));
    if (is(Tk::lparen)) {
      advance();
      // Variants within variants recurse without passing through typenode(), so they must take a
      // level here.
      Level level(*this, Nest::types);
      if (!level.ok())
        return fl;
      v.fields = fieldlist(vstop | S({Tk::rparen}));
      expect(Tk::rparen, vstop);
    } else {
      // said once; what stands up to the next ';' is passed over
      syntax("'(' expected: a variant's fields stand in parentheses");
      skipto(vstop);
    }
    fl->variants.push_back(v);
    if (!is(Tk::semi))
      break;
    advance();
  }
  return fl;
}

// ---- Statements ----------------------------------------------------------

Stmt* Parser::compound(const TkSet& stop)
{
  // Makes the node for the statement part of a block. statement() has a node already, perhaps with
  // a label, and has the other compound() fill that one.
  Stmt* s = a_.stmt();
  s->pos = tok_.pos;
  compound(s, stop);
  return s;
}

// Whether the token, one that may begin a statement, seems to begin one
// after a statement that did not end with ';': a name is followed by what
// may follow it in a statement, a number by the ':' of a label. Else (as
// in "x := a shl 2") it is a fault within the statement, passed over.
bool Parser::startsstatement()
{
  if (is(Tk::intlit))
    return peek().kind == Tk::colon;
  if (!is(Tk::ident))
    return true;
  return in(S({Tk::assign, Tk::lparen, Tk::lbrack, Tk::dot, Tk::arrow, Tk::semi, Tk::kend, Tk::kelse, Tk::kuntil}),
            peek().kind);
}

void Parser::compound(Stmt* s, const TkSet& stop)
{
  s->kind = Sk::compound;
  // After a missing 'begin' the statements are read as if it were there, provided the recovery
  // stopped at one; otherwise the body stays empty.
  if (!expect(Tk::kbegin, stop | stmtstart) && !in(stmtstart, tok_.kind))
    return;
  sequence(s->body, stop | S({Tk::kend}));
  expect(Tk::kend, stop);
}

void Parser::sequence(std::vector<Stmt*>& body, const TkSet& stop)
{
  TkSet sstop = stop | S({Tk::semi});
  for (;;) {
    // A ';' separates statements, so "x := 1; end" gives two: the assignment and an empty one
    // before the 'end'.
    body.push_back(statement(sstop));
    if (is(Tk::semi)) {
      advance();
      continue;
    }
    if (in(stmtstart, tok_.kind) && startsstatement()) {
      // a missing ';' between two statements
      syntax("';' expected");
      continue;
    }
    if (!in(stop, tok_.kind) && !is(Tk::eof)) {
      syntax("';' or " + std::string(in(stop, Tk::kuntil) ? "'until'" : "'end'") + " expected");
      skipto(stop | stmtresume | S({Tk::semi}));
      if (is(Tk::semi)) {
        advance();
        continue;
      }
      // The recovery stopped at a symbol that begins a statement, so the sequence goes on; at
      // another stop symbol or the end of the text it is over.
      if (in(stmtstart, tok_.kind))
        continue;
    }
    break;
  }
}

// Reads an optional label and one statement. The node is returned even after a fault or past the
// nesting limit, so callers store it without a test, but parts of it may then be unset.
Stmt* Parser::statement(const TkSet& stop)
{
  Stmt* s = a_.stmt();
  s->pos = tok_.pos;
  Level level(*this, Nest::statements);
  if (!level.ok())
    return s;
  if (is(Tk::intlit)) {
    s->label = static_cast<int>(std::min<int64_t>(tok_.ival, badlabel));  // refused by the checker
    s->labelpos = tok_.pos;
    advance();
    expect(Tk::colon, stop | stmtresume);
    // The position is now that of the statement itself; labelpos keeps the label's.
    s->pos = tok_.pos;
  }
  TkSet estop = stop | stmtfollow;
  switch (tok_.kind) {
  case Tk::ident: {
    Expr* e = node(Ek::ident, tok_.pos);
    e->name = tok_.text;
    advance();
    if (is(Tk::lparen)) {
      e->kind = Ek::call;
      actuals(e, estop | S({Tk::assign}));
      s->kind = Sk::call;
      s->lhs = e;
      if (is(Tk::assign)) {
        syntax("a procedure or function call cannot be assigned to");
        skipto(estop);
      }
      break;
    }
    Expr* v = variable(e, estop | S({Tk::assign, Tk::eq}));
    if (v == nullptr) {
      skipto(estop);  // the fault was reported
      break;
    }
    // A lone name followed by neither ':=' nor '=' is a call without parameters. With selectors,
    // as in a[i], it can only be an assignment, whose ':=' is then reported missing. For "x = 1"
    // the '=' is taken for ':=' after the report and the right side is read.
    if (is(Tk::assign) || is(Tk::eq) || v != e) {
      s->kind = Sk::assign;
      s->lhs = v;
      if (!is(Tk::assign)) {
        syntax("':=' expected");
        if (!is(Tk::eq)) {
          skipto(estop);
          break;
        }
      }
      advance();
      s->rhs = expression(estop);
    } else {
      s->kind = Sk::call;
      s->lhs = e;
    }
    break;
  }
  case Tk::kbegin:
    compound(s, stop);
    break;
  case Tk::kif:
    s->kind = Sk::ifs;
    advance();
    s->cond = expression(estop | S({Tk::kthen}) | stmtresume);
    expect(Tk::kthen, estop | stmtresume);
    // 'else' stops the inner statement, but an if inside it takes the 'else' first: in "if a then
    // if b then s else t" the t belongs to the inner if.
    s->then = statement(stop | S({Tk::kelse}));
    if (is(Tk::kelse)) {
      advance();
      s->els = statement(stop);
    }
    break;
  case Tk::kcase:
    casestmt(s, stop);
    break;
  case Tk::kwhile:
    s->kind = Sk::whiles;
    advance();
    s->cond = expression(estop | S({Tk::kdo}) | stmtresume);
    expect(Tk::kdo, estop | stmtresume);
    s->then = statement(stop);
    break;
  case Tk::krepeat:
    s->kind = Sk::repeats;
    advance();
    sequence(s->body, stop | S({Tk::kuntil}));
    // The recovery may stop at the start of an expression instead of 'until'. It is then read as
    // the condition, so that it is not reported again as a faulty statement.
    if (expect(Tk::kuntil, estop | factorstart))
      s->cond = expression(estop);
    else if (in(factorstart, tok_.kind))
      s->cond = expression(estop);
    break;
  case Tk::kfor:
    forstmt(s, stop);
    break;
  case Tk::kwith:
    withstmt(s, stop);
    break;
  case Tk::kgoto:
    s->kind = Sk::gotos;
    advance();
    if (is(Tk::intlit)) {
      s->target = static_cast<int>(std::min<int64_t>(tok_.ival, badlabel));
      s->rhs = nullptr;
      // A goto that carries a label itself keeps that label's position in labelpos; the position
      // of its target is in otherpos in either case.
      s->labelpos = s->label >= 0 ? s->labelpos : tok_.pos;
      s->otherpos = tok_.pos;
      advance();
    } else {
      syntax("label expected after 'goto'");
      skipto(estop);
    }
    break;
  default:
    // Nothing is consumed or reported when the symbol may follow a statement, since an empty
    // statement is legal there.
    s->kind = Sk::empty;
    if (!in(estop, tok_.kind) && !is(Tk::eof)) {
      syntax("statement expected");
      skipto(estop | stmtresume);
    }
    break;
  }
  return s;
}

void Parser::casestmt(Stmt* s, const TkSet& stop)
{
  // The selector goes to cond, the labelled statements to arms, and those of an 'else' or
  // 'otherwise' part to body, with hasother set.
  s->kind = Sk::cases;
  advance();
  TkSet cstop = stop | S({Tk::semi, Tk::kend, Tk::kelse});
  s->cond = expression(cstop | S({Tk::kof}));
  expect(Tk::kof, cstop | S({Tk::intlit, Tk::strlit, Tk::ident, Tk::plus, Tk::minus}));
  if (is(Tk::kend))
    syntax("a case statement has at least one case label and its statement");
  for (;;) {
    if (is(Tk::kend) || is(Tk::eof))
      break;
    // "otherwise" may also be a constant used as a case label; a ':', ',' or '..' behind it means
    // that.
    Tk after = peek().kind;
    if (is(Tk::kelse) || (isword("otherwise") && after != Tk::colon && after != Tk::comma && after != Tk::dotdot)) {
      d_.extension(tok_.pos, is(Tk::kelse) ? "'else' part of a case statement" : "'otherwise' part of a case statement");
      s->hasother = true;
      s->otherpos = tok_.pos;
      advance();
      if (is(Tk::colon))
        advance();  // "otherwise:" as some dialects write it
      sequence(s->body, stop | S({Tk::kend}));
      break;
    }
    CaseArm arm;
    arm.pos = tok_.pos;
    for (;;) {
      Expr* lo = constant(cstop | S({Tk::comma, Tk::colon, Tk::dotdot}));
      if (lo != nullptr && is(Tk::dotdot)) {
        Expr* r = node(Ek::range, tok_.pos);
        d_.extension(tok_.pos, "case range");
        advance();
        r->left = lo;
        r->right = constant(cstop | S({Tk::comma, Tk::colon}));
        lo = r->right != nullptr ? r : nullptr;
      }
      if (lo != nullptr)
        arm.labels.push_back(lo);
      if (!is(Tk::comma))
        break;
      advance();
    }
    expect(Tk::colon, cstop | stmtresume);
    // An if that ends this statement takes a following 'else' for its own; the case statement gets
    // an 'else' only when the statement leaves it unread, as after a ';'.
    arm.body = statement(stop | S({Tk::semi, Tk::kend, Tk::kelse}));
    // The arm is kept even when faults left it without labels.
    s->arms.push_back(arm);
    if (is(Tk::semi)) {
      advance();
      continue;
    }
    // The ';' before an 'else' or 'otherwise' part may be left out.
    if (is(Tk::kelse) || isword("otherwise"))
      continue;
    break;
  }
  expect(Tk::kend, stop);
}

void Parser::forstmt(Stmt* s, const TkSet& stop)
{
  // lhs is the control variable, rhs the first value, cond the last one and then the body; down is
  // set for 'downto'. Either value may be null after a fault.
  s->kind = Sk::fors;
  advance();
  TkSet fstop = stop | stmtfollow;
  if (!is(Tk::ident)) {
    syntax("control variable expected after 'for'");
    skipto(fstop);
    return;
  }
  Expr* v = node(Ek::ident, tok_.pos);
  v->name = tok_.text;
  advance();
  s->lhs = v;
  if (!is(Tk::assign) && (is(Tk::lbrack) || is(Tk::dot) || is(Tk::arrow))) {
    d_.error(tok_.pos, "the control variable of a for statement is a variable identifier");
    skipto(fstop | S({Tk::assign}));
    s->lhs = nullptr;  // said once: the checker passes it over
  }
  expect(Tk::assign, fstop | factorstart);
  s->rhs = expression(fstop | S({Tk::kto, Tk::kdownto, Tk::kdo}));
  if (is(Tk::kto) || is(Tk::kdownto)) {
    s->down = is(Tk::kdownto);
    advance();
  } else {
    syntax("'to' or 'downto' expected");
    skipto(fstop | S({Tk::kdo}));
  }
  s->cond = expression(fstop | S({Tk::kdo}));
  expect(Tk::kdo, fstop | stmtresume);
  s->then = statement(stop);
}

void Parser::withstmt(Stmt* s, const TkSet& stop)
{
  s->kind = Sk::with;
  advance();
  TkSet wstop = stop | stmtfollow | S({Tk::kdo, Tk::comma});
  std::deque<Level> records;  // each record is open in the statement
  for (;;) {
    // The levels are held until the body has been read, so "with a, b do with c do" has three
    // records open at once.
    if (!records.emplace_back(*this, Nest::withs).ok())
      return;
    if (is(Tk::ident) && peek().kind != Tk::lparen) {
      Expr* e = node(Ek::ident, tok_.pos);
      e->name = tok_.text;
      advance();
      if (Expr* v = variable(e, wstop))
        s->withs.push_back(v);
    } else if (is(Tk::lparen) || is(Tk::ident) || is(Tk::knil)) {
      // "(r)", "f(x)", nil: expressions, which the checker refuses as record variables
      Expr* e = factor(wstop);
      if (e != nullptr)
        s->withs.push_back(e);
    } else {
      syntax("record variable expected");
      skipto(wstop);
    }
    if (!is(Tk::comma))
      break;
    advance();
  }
  expect(Tk::kdo, stop | stmtfollow | stmtresume);
  s->then = statement(stop);
}

// ---- Expressions -----------------------------------------------------

Expr* Parser::expression(const TkSet& stop)
{
  // Counts the nesting that comes back here, through parentheses, arguments, indexes and set
  // elements. A chain such as 1+1+1 is read in a loop without further levels and is bounded by its
  // height.
  Level level(*this, Nest::expressions);
  if (!level.ok())
    return nullptr;
  Expr* e = simple(stop | relops);
  if (in(relops, tok_.kind)) {
    Expr* b = node(Ek::binop, tok_.pos);
    b->op = tok_.kind;
    advance();
    b->left = e;
    // The right operand is read without relops as stops, so one comparison is the most: in "a = b
    // = c" the second '=' is left to the caller.
    b->right = simple(stop);
    // Both operands are read before either is tested, so a fault in the left one does not leave
    // the right one unread.
    if (e == nullptr || b->right == nullptr)
      return nullptr;
    b->height = 1 + std::max(height(e), height(b->right));
    e = b;
  }
  // parentheses, calls and the like around a chain make it higher still
  if (e != nullptr && e->height > exprheightlimit) {
    toohigh(e->pos, chainmsg);
    skipto(stop);
    return nullptr;
  }
  return e;
}

Expr* Parser::simple(const TkSet& stop)
{
  Expr* e = nullptr;
  // A leading sign covers the first term and no more: -a*b + c is read as (-(a*b)) + c.
  if (is(Tk::plus) || is(Tk::minus)) {
    Expr* u = node(Ek::unop, tok_.pos);
    u->op = tok_.kind;
    advance();
    u->left = term(stop | addops);
    if (u->left == nullptr)
      return nullptr;
    u->height = 1 + height(u->left);
    e = u;
  } else {
    e = term(stop | addops);
  }
  return chain(e, addops, &Parser::term, stop);
}

Expr* Parser::term(const TkSet& stop)
{
  // The operators of mulops bind tighter because simple() takes a whole term as its operand.
  return chain(factor(stop | mulops), mulops, &Parser::factor, stop);
}

// first, then operators of ops each followed by an operand that next reads:
// a chain read in a loop, left to right, into a left-deep tree
Expr* Parser::chain(Expr* first, const TkSet& ops, Expr* (Parser::*next)(const TkSet&), const TkSet& stop)
{
  // Each operator takes the tree so far as its left side: 8-3-2 becomes (8-3)-2, which is 3, where
  // 8-(3-2) would be 7. With plain operands the height grows by one for each operator.
  Expr* e = first;
  while (in(ops, tok_.kind)) {
    Expr* b = node(Ek::binop, tok_.pos);
    b->op = tok_.kind;
    advance();
    b->left = e;
    b->right = (this->*next)(stop | ops);
    if (e == nullptr || b->right == nullptr)
      return nullptr;
    b->height = 1 + std::max(height(e), height(b->right));
    e = b;
    // Tested at each operator, so the tree stops growing at the limit however long the chain in
    // the text is.
    if (e->height > exprheightlimit) {
      toohigh(e->pos, chainmsg);
      skipto(stop);
      return nullptr;
    }
  }
  return e;
}

Expr* Parser::factor(const TkSet& stop)
{
  Expr* e = nullptr;
  switch (tok_.kind) {
  case Tk::intlit:
  case Tk::reallit:
    e = node(is(Tk::intlit) ? Ek::intlit : Ek::reallit, tok_.pos);
    e->val.i = tok_.ival;
    e->val.r = tok_.rval;
    e->bad = tok_.bad;
    advance();
    return e;
  case Tk::strlit:
    e = node(Ek::strlit, tok_.pos);
    e->val.s = tok_.text;
    e->bad = tok_.bad;
    advance();
    return e;
  case Tk::knil:
    e = node(Ek::nil, tok_.pos);
    advance();
    return novariable(e, "nil", stop);
  case Tk::ident:
    e = node(Ek::ident, tok_.pos);
    e->name = tok_.text;
    advance();
    // A name without '(' stays an ident even if it is a function called without parameters, since
    // names are not looked up here.
    if (is(Tk::lparen)) {
      e->kind = Ek::call;
      actuals(e, stop);
      return novariable(e, "a function call", stop);
    }
    return variable(e, stop);
  case Tk::lparen: {
    Pos open = tok_.pos;
    advance();
    e = expression(stop | S({Tk::rparen}));
    expect(Tk::rparen, stop);
    if (e != nullptr) {
      // Parentheses get no node, only this mark and one more in height. The expression may be
      // marked already: for ((x)) parenpos stays at the inner '('.
      if (!e->paren)
        e->parenpos = open;
      e->paren = true;
      ++e->height;
    }
    return novariable(e, "an expression in parentheses", stop);
  }
  case Tk::knot:
  case Tk::plus:
  case Tk::minus: {
    // "not not x", "- - x": read in a loop, each operator the parent of
    // what follows it
    std::vector<Expr*> ops;
    while (is(Tk::knot) || is(Tk::plus) || is(Tk::minus)) {
      // The leading sign of an expression is taken by simple(), so a sign met here follows an
      // operator.
      if (!is(Tk::knot))
        d_.extension(tok_.pos, "sign after an operator");
      Expr* u = node(Ek::unop, tok_.pos);
      u->op = tok_.kind;
      advance();
      ops.push_back(u);
    }
    // The loop has taken the whole run of operators, so this call does not recurse for them. They
    // are then linked from the last to the first: in "not - x" the minus gets x, and 'not' gets
    // the minus.
    e = factor(stop);
    for (std::size_t i = ops.size(); e != nullptr && i-- > 0;) {
      ops[i]->left = e;
      ops[i]->height = 1 + height(e);
      e = ops[i];
      if (e->height > exprheightlimit) {
        toohigh(e->pos, chainmsg);
        skipto(stop);
        return nullptr;
      }
    }
    return e;
  }
  case Tk::lbrack:
    return setcons(stop);
  default:
    syntax("expression expected");
    skipto(stop);
    return nullptr;
  }
}

Expr* Parser::variable(Expr* e, const TkSet& stop)
{
  // past the limit of height, the selectors are still read, so that
  // nothing after them is reported, but the access is dropped
  bool toolong = false;
  // Each selector becomes the parent of the access so far: p^.a[i] is an index over a field over a
  // dereference of p.
  for (;;) {
    Expr* next = nullptr;
    if (is(Tk::lbrack)) {
      Expr* x = node(Ek::index, tok_.pos);
      advance();
      x->base = e;
      int h = height(e);
      for (;;) {
        Expr* i = expression(stop | S({Tk::comma, Tk::rbrack}));
        if (i != nullptr) {
          x->args.push_back(i);
          h = std::max(h, height(i));
        }
        if (!is(Tk::comma))
          break;
        advance();
      }
      expect(Tk::rbrack, stop | S({Tk::lbrack, Tk::dot, Tk::arrow}));
      // All the indexes were faulty and are reported. Giving back the access without them, not
      // null, lets statement() still read an assignment to it.
      if (x->args.empty())
        return toolong ? nullptr : e;
      x->height = static_cast<int>(x->args.size()) + h;  // the checker makes an index of each
      next = x;
    } else if (is(Tk::dot)) {
      Expr* f = node(Ek::field, tok_.pos);
      advance();
      f->base = e;
      Ident id = ident(stop | S({Tk::lbrack, Tk::dot, Tk::arrow}));
      if (id.name.empty())
        return toolong ? nullptr : e;
      f->name = id.name;
      // The node was made at the '.'; its position becomes that of the field's name.
      f->pos = id.pos;
      f->height = 1 + height(e);
      next = f;
    } else if (is(Tk::arrow)) {
      Expr* d = node(Ek::deref, tok_.pos);
      advance();
      d->base = e;
      d->height = 1 + height(e);
      next = d;
    } else {
      break;
    }
    // e stays the access that passed the limit; the selector just read is not linked to it.
    if (toolong)
      continue;
    e = next;
    if (e->height > exprheightlimit) {
      toohigh(e->pos, "variable access too long (more than %d selectors in a chain)");
      toolong = true;
    }
  }
  return toolong ? nullptr : e;
}

// e, which is not a variable, followed by '^', '[' or '.' and a name: the
// selectors are refused at the first and read, so that nothing after them
// is reported; null then.
Expr* Parser::novariable(Expr* e, const char* what, const TkSet& stop)
{
  // A '.' with no name behind it, such as the one that ends the program, is no selector and is
  // left to the caller.
  if (!is(Tk::arrow) && !is(Tk::lbrack) && !(is(Tk::dot) && peek().kind == Tk::ident))
    return e;
  const char* sel = is(Tk::arrow) ? "'^'" : is(Tk::lbrack) ? "'['" : "'.'";
  d_.error(tok_.pos, std::string(sel) + " follows a variable, not " + what);
  variable(e, stop);
  return nullptr;
}

// The items of a list separated by commas, each read by item (null after
// its fault), up to the symbol close: they become the arguments of list,
// whose height is one more than theirs.
template <class Item>
void Parser::items(Expr* list, Tk close, const TkSet& stop, Item item)
{
  int h = 0;
  for (;;) {
    Expr* a = item();
    if (a != nullptr) {
      list->args.push_back(a);
      h = std::max(h, height(a));
    } else {
      // A faulty item is left out of args, so those after it move down one place; bad tells that
      // their number and positions do not match the text.
      list->bad = true;
    }
    if (!is(Tk::comma))
      break;
    advance();
  }
  expect(close, stop);
  list->height = 1 + h;
}

void Parser::actuals(Expr* call, const TkSet& stop)
{
  // Widths are read with an argument: x:8:2 becomes a fmt node with x on the left and 8 and 2 as
  // its args. They are accepted here in any call.
  advance();  // (
  TkSet astop = stop | S({Tk::comma, Tk::rparen, Tk::colon});
  items(call, Tk::rparen, stop, [&]() -> Expr* {
    Pos p = tok_.pos;
    Expr* a = expression(astop);
    if (!is(Tk::colon))
      return a;
    Expr* f = node(Ek::fmt, p);
    f->left = a;
    advance();
    f->args.push_back(expression(astop));
    if (is(Tk::colon)) {
      advance();
      f->args.push_back(expression(astop));
    }
    // A fault in the value or in a width drops the whole item, but only after all of them have
    // been read.
    for (Expr* x : f->args)
      if (x == nullptr)
        a = nullptr;
    if (a == nullptr)
      return nullptr;
    f->height = 1 + std::max({height(a), height(f->args[0]), f->args.size() > 1 ? height(f->args[1]) : 0});
    return f;
  });
}

Expr* Parser::setcons(const TkSet& stop)
{
  Expr* s = node(Ek::setcons, tok_.pos);
  advance();
  // items() reads at least one item, so the empty set [] must be taken here.
  if (is(Tk::rbrack)) {
    advance();
    return s;
  }
  TkSet sstop = stop | S({Tk::comma, Tk::rbrack, Tk::dotdot});
  items(s, Tk::rbrack, stop, [&]() -> Expr* {
    Expr* lo = expression(sstop);
    if (lo == nullptr || !is(Tk::dotdot))
      return lo;
    Expr* r = node(Ek::range, tok_.pos);
    advance();
    r->left = lo;
    r->right = expression(sstop);
    // Null makes items() leave the range out and mark the whole set bad.
    if (r->right == nullptr)
      return nullptr;
    r->height = 1 + std::max(height(lo), height(r->right));
    return r;
  });
  return s;
}
