// Parser: the syntax trees of expressions, statements and declarations, the
// pieces of a unit, syntax errors with the recovery after them, and the
// limits of nesting.
#include "parse.h"
#include "translfixture.h"

#include <string>

namespace {

// Declared ahead because list and ex call each other: an expression can hold a list of arguments,
// and each argument is again an expression.
std::string ex(const Expr* e);

// Joins the texts with ", " in the order of the vector. An empty vector gives an empty string, so
// a set constructor without members prints as "[]".
std::string list(const std::vector<Expr*>& args)
{
  std::string s;
  for (std::size_t i = 0; i < args.size(); ++i)
    s += (i != 0 ? ", " : "") + ex(args[i]);
  return s;
}

// An expression as text with every operation in parentheses.
std::string ex(const Expr* e)
{
  // A missing operand prints as "?", so an incomplete tree fails the comparison of texts instead
  // of crashing the test.
  if (e == nullptr)
    return "?";
  switch (e->kind) {
  case Ek::intlit: return std::to_string(e->val.i);
  // std::to_string writes six decimals and only the first four characters are kept: 1.5e2 becomes
  // "150.000000" and then "r150.". Digits past the fourth character are not compared, so pick test
  // values that differ within that range.
  case Ek::reallit: return "r" + std::to_string(e->val.r).substr(0, 4);
  case Ek::strlit: return "'" + e->val.s + "'";
  case Ek::nil: return "nil";
  case Ek::ident: return e->name;
  // A call carries its name itself, while index, field and deref reach what they apply to through
  // base. A bare name without parentheses comes out of the parser as ident, so "f" prints as "f"
  // and not as "f()".
  case Ek::call: return e->name + "(" + list(e->args) + ")";
  case Ek::index: return ex(e->base) + "[" + list(e->args) + "]";
  case Ek::field: return ex(e->base) + "." + e->name;
  case Ek::deref: return ex(e->base) + "^";
  case Ek::setcons: return "[" + list(e->args) + "]";
  case Ek::range: return ex(e->left) + ".." + ex(e->right);
  // The substr drops the first and the last character of the token's name, which leaves the bare
  // operator, as in "(- a)".
  case Ek::unop: return "(" + tkname(e->op).substr(1, tkname(e->op).size() - 2) + " " + ex(e->left) + ")";
  // The parentheses follow the shape of the tree, so they show how operators associate: "a - b -
  // c" must give "((a - b) - c)", where a tree leaning right would give "(a - (b - c))".
  case Ek::binop:
    return "(" + ex(e->left) + " " + tkname(e->op).substr(1, tkname(e->op).size() - 2) + " " + ex(e->right) + ")";
  // The value stands in left and the widths in args. As list puts commas between them, the source
  // "y:4:2" prints as "y:4, 2".
  case Ek::fmt: return ex(e->left) + ":" + list(e->args);
  // Kinds without a case of their own print a marker that none of the expected texts contains, so
  // such a node in a parsed tree makes a test fail.
  default: return "<checked>";
  }
}

// Declared ahead for the same reason as ex: seq prints statements through st, and st prints the
// bodies of compound, repeat and case statements through seq.
std::string st(const Stmt* s);

// Empty statements are part of the vector and print as "empty", so the text shows how many
// statements the semicolons made.
std::string seq(const std::vector<Stmt*>& body)
{
  std::string r;
  for (std::size_t i = 0; i < body.size(); ++i)
    r += (i != 0 ? "; " : "") + st(body[i]);
  return r;
}

// A statement as text: the statement's kind and its parts.
std::string st(const Stmt* s)
{
  if (s == nullptr)
    return "?";
  // A negative label means that the statement has none, since 0 is a valid label. Labels are
  // numbers here, so "0013:" in the source prints as "13: ".
  std::string label = s->label >= 0 ? std::to_string(s->label) + ": " : "";
  switch (s->kind) {
  case Sk::empty: return label + "empty";
  case Sk::assign: return label + ex(s->lhs) + " := " + ex(s->rhs);
  case Sk::call: return label + "call " + ex(s->lhs);
  case Sk::gotos: return label + "goto " + std::to_string(s->target);
  case Sk::compound: return label + "{" + seq(s->body) + "}";
  case Sk::ifs: return label + "if " + ex(s->cond) + " then " + st(s->then) + (s->els ? " else " + st(s->els) : "");
  case Sk::whiles: return label + "while " + ex(s->cond) + " do " + st(s->then);
  case Sk::repeats: return label + "repeat " + seq(s->body) + " until " + ex(s->cond);
  // A for statement shares its fields with other kinds: lhs is the control variable, rhs the
  // initial value and cond the final value, with down choosing the direction.
  case Sk::fors:
    return label + "for " + ex(s->lhs) + " := " + ex(s->rhs) + (s->down ? " downto " : " to ") + ex(s->cond) + " do " +
           st(s->then);
  case Sk::with: return label + "with " + list(s->withs) + " do " + st(s->then);
  // Each arm is closed with "; " whether or not the source had a semicolon before "end", so both
  // spellings give the same text.
  case Sk::cases: {
    std::string r = label + "case " + ex(s->cond) + " of ";
    for (const CaseArm& a : s->arms)
      r += list(a.labels) + ": " + st(a.body) + "; ";
    // The flag decides, not the contents of body. The parser sets it for "else" as well as for
    // "otherwise", and both print as "otherwise".
    if (s->hasother)
      r += "otherwise " + seq(s->body) + "; ";
    return r + "end";
  }
  }
  return "?";
}

// The pieces of a unit as the parser hands them over.
struct Parsed {
  // The syntax trees come from the arena and are held here by plain pointers, so a Parsed has to
  // live as long as anything that looks at its blocks or body.
  Diag d;
  Arena a;
  UnitHeading head;
  // Runs in step with blocks: blocks[i] holds what was read for pieces[i].
  std::vector<Piece> pieces;
  std::vector<Block*> blocks;
  // Stays null when no statement part was read, as for a module.
  Stmt* body = nullptr;
};

// Appends to p, so each source needs a fresh Parsed. The parser itself lives only during this
// call; the results and the errors stay behind in p. The heading has to be read before the first
// piece.
void parse(const std::string& src, Parsed& p)
{
  Parser parser(src, p.d, p.a);
  p.head = parser.heading();
  // The bound ends the loop even if the parser should never hand over a final piece, so a fault in
  // recovery gives a failing test and not a hanging one.
  for (int n = 0; n < 1000; ++n) {
    // A new block for each piece keeps the declarations apart, which lets the tests pick a part by
    // its index.
    Block* b = p.a.block();
    Piece piece = parser.piece(b);
    p.pieces.push_back(piece);
    p.blocks.push_back(b);
    if (piece == Piece::body)
      p.body = b->body;
    // A program finishes with its body and a module with the end piece; nothing may be asked of
    // the parser after either.
    if (piece == Piece::body || piece == Piece::end)
      break;
  }
}

// The statement part of "program p; begin <stmts> end." as text, and the
// syntax errors.
std::string body(const std::string& stmts, std::string* errors = nullptr)
{
  // Local on purpose: the result is turned into a string before the arena goes away, so callers
  // hold no pointers into the tree.
  Parsed p;
  parse("program p;\nbegin " + stmts + " end.\n", p);
  // Without a string to write to, the errors are dropped. Otherwise they are appended with " | "
  // between them, so the caller should pass an empty string for each source.
  if (errors != nullptr)
    for (const Err& e : p.d.errs)
      *errors += (errors->empty() ? "" : " | ") + msgtext(e);
  // "no body" tells a missing statement part from an empty one, which prints as "empty".
  return p.body == nullptr ? "no body" : seq(p.body->body);
}

// Parses the expression as the right side of an assignment, because the parser is driven through
// whole units here. Any syntax error fails the test at once, but the text is still returned for
// comparison.
std::string expr(const std::string& e)
{
  std::string errors;
  std::string s = body("x := " + e, &errors);
  EXPECT_EQ(errors, "") << e;
  // Cuts off the five characters of "x := ", so "x := (a + b)" leaves "(a + b)".
  return s.substr(5);
}

struct Case {
  const char* src;
  const char* want;
};

TEST(Parse, OperatorPrecedenceAndAssociation)
{
  // The table fixes three levels below "not": multiplying operators bind tightest, then adding
  // operators, then relations, so "a = b or c" is "(a = (b or c))". A leading sign covers the
  // whole first term but no more: "-a * b" is "(- (a * b))", while "- a - b" is "((- a) - b)".
  // Parentheses in the source leave no node of their own, as "2 * ((3))" shows.
  const Case cases[] = {
    {"a + b * c", "(a + (b * c))"},
    {"a * b + c", "((a * b) + c)"},
    {"a - b - c", "((a - b) - c)"},
    {"a / b * c div d mod e", "((((a / b) * c) div d) mod e)"},
    {"-a * b", "(- (a * b))"},
    {"-a mod b", "(- (a mod b))"},
    {"(-a) mod b", "((- a) mod b)"},
    {"- a - b", "((- a) - b)"},
    {"+a", "(+ a)"},
    {"not a and b", "((not a) and b)"},
    {"not not a", "(not (not a))"},
    {"a or b and c", "(a or (b and c))"},
    {"a < b + c", "(a < (b + c))"},
    {"a = b or c", "(a = (b or c))"},
    {"(a = b) or (c <> d)", "((a = b) or (c <> d))"},
    {"a in [1, 2..3, b]", "(a in [1, 2..3, b])"},
    {"[]", "[]"},
    {"a <= b", "(a <= b)"},
    {"a >= b", "(a >= b)"},
    {"1.5e2 * 'c'", "(r150. * 'c')"},
    {"nil", "nil"},
    {"f(a, b + 1)(* not a call of the result *)", "f(a, (b + 1))"},
    {"f", "f"},
    {"a[i, j][k].f^.g^", "a[i, j][k].f^.g^"},
    {"a[b[c]]", "a[b[c]]"},
    {"p^^", "p^^"},
    {"a + -b", "(a + (- b))"},
    {"a * - b", "(a * (- b))"},
    {"2 * ((3))", "(2 * 3)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(expr(c.src), c.want) << c.src;
}

TEST(Parse, Statements)
{
  // Semicolons separate statements and do not end them, so ";;" makes three empty statements. For
  // the same reason "for i := n downto 1 do ;" gives a loop with an empty body and then one more
  // empty statement after it.
  const Case cases[] = {
    {"", "empty"},
    {";;", "empty; empty; empty"},
    {"x := 1; y := 2", "x := 1; y := 2"},
    {"p; p(1, 'a'); writeln(x:3, y:4:2, z)", "call p; call p(1, 'a'); call writeln(x:3, y:4, 2, z)"},
    {"a[1].f := b^", "a[1].f := b^"},
    {"if a then b := 1", "if a then b := 1"},
    // the else belongs to the nearest if
    {"if a then if b then c := 1 else c := 2", "if a then if b then c := 1 else c := 2"},
    {"if a then begin if b then c := 1 end else c := 2", "if a then {if b then c := 1} else c := 2"},
    {"while a do begin x := 1; y := 2 end", "while a do {x := 1; y := 2}"},
    {"repeat x := 1; y := 2 until a", "repeat x := 1; y := 2 until a"},
    {"repeat until a", "repeat empty until a"},
    {"for i := 1 to n do x := i", "for i := 1 to n do x := i"},
    {"for i := n downto 1 do ;", "for i := n downto 1 do empty; empty"},
    {"with a, b.c do x := 1", "with a, b.c do x := 1"},
    {"goto 12; 12: x := 1; 0013: ;", "goto 12; 12: x := 1; 13: empty; empty"},
    {"case i of 1, 2: x := 1; 3..4: ; end", "case i of 1, 2: x := 1; 3..4: empty; end"},
    {"case i of 1: x := 1; end", "case i of 1: x := 1; end"},
    {"case c of 'a': x := 1 else x := 2; y := 3 end", "case c of 'a': x := 1; otherwise x := 2; y := 3; end"},
    {"case c of 'a': x := 1; otherwise x := 2 end", "case c of 'a': x := 1; otherwise x := 2; end"},
    {"case c of -1, +2: end", "case c of (- 1), (+ 2): empty; end"},
    // otherwise is an identifier where a case label or a statement stands
    {"case c of otherwise: otherwise := 1 end", "case c of otherwise: otherwise := 1; end"},
    {"case c of 1: otherwise(1) end", "case c of 1: call otherwise(1); end"},
    {"begin begin end end", "{{empty}}"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop because body appends to it; one shared string would carry the
    // errors of one case into the next.
    std::string errors;
    EXPECT_EQ(body(c.src, &errors), c.want) << c.src;
    // Checked apart from the text, since recovery could build the expected tree and still have
    // reported an error.
    EXPECT_EQ(errors, "") << c.src;
  }
}

TEST(Parse, HeadingAndImports)
{
  Parsed p;
  parse("program prog(input, output, f);\nimport alpha, beta;\nimport gamma;\nbegin end.\n", p);
  EXPECT_EQ(p.d.errs.size(), 0u);
  EXPECT_FALSE(p.head.ismodule);
  EXPECT_EQ(p.head.name.name, "prog");
  // An assertion that stops the test, because the next lines index the vector.
  ASSERT_EQ(p.head.params.size(), 3u);
  EXPECT_EQ(p.head.params[2].name, "f");
  // Columns count from 1: "program prog(" takes 13, "input, " and "output, " take 15 more, so f
  // stands at 29.
  EXPECT_EQ(p.head.params[2].pos.col, 29);
  ASSERT_EQ(p.head.imports.size(), 3u);
  EXPECT_EQ(p.head.imports[0].name + p.head.imports[1].name + p.head.imports[2].name, "alphabetagamma");
  // Both import clauses fill one list in source order. The line proves that gamma kept its own
  // position from the second clause.
  EXPECT_EQ(p.head.imports[2].pos.line, 3);

  Parsed m;
  parse("module m;\nimport x;\nprocedure q;\nbegin end;\nend.\n", m);
  EXPECT_EQ(m.d.errs.size(), 0u);
  EXPECT_TRUE(m.head.ismodule);
  EXPECT_EQ(m.head.name.name, "m");
  // A module yields no body piece: after its last routine comes end.
  EXPECT_EQ(m.pieces, (std::vector<Piece>{Piece::routine, Piece::end}));

  // import and module are identifiers where a heading or a clause cannot be
  Parsed v;
  parse("program p;\nvar import: integer;\nbegin import := 1 end.\n", v);
  EXPECT_EQ(v.d.errs.size(), 0u);
  EXPECT_EQ(v.head.imports.size(), 0u);
  EXPECT_EQ(seq(v.body->body), "import := 1");
}

TEST(Parse, DeclarationsArePiecesInOrder)
{
  Parsed p;
  parse("program p;\nlabel 1, 2;\nconst c = -5; d = 'x';\ntype t = 1..c; u = ^t;\nvar a, b: t; e: u;\n"
        "procedure q(var x: integer; function f(y: real): real); forward;\n"
        "function g: integer; begin g := 1 end;\nprocedure q; begin end;\nbegin end.\n",
        p);
  EXPECT_EQ(p.d.errs.size(), 0u);
  // A whole label, const, type or var part is one piece however many declarations it has, but each
  // routine is a piece of its own. That is why the two types share blocks[2] while the three
  // routine declarations take blocks 4 to 6.
  EXPECT_EQ(p.pieces, (std::vector<Piece>{Piece::labels, Piece::consts, Piece::types, Piece::vars, Piece::routine,
                                          Piece::routine, Piece::routine, Piece::body}));
  EXPECT_EQ(p.blocks[0]->labels.size(), 2u);
  ASSERT_EQ(p.blocks[1]->consts.size(), 2u);
  // The parser keeps the constant as an expression with its sign as an operator; it does not work
  // out the value -5.
  EXPECT_EQ(ex(p.blocks[1]->consts[0].value), "(- 5)");
  EXPECT_EQ(p.blocks[2]->types.size(), 2u);
  ASSERT_EQ(p.blocks[3]->vars.size(), 2u);
  // Names declared together stay one entry: "a, b: t" is a single group with two names, and "e: u"
  // is the second group.
  EXPECT_EQ(p.blocks[3]->vars[0].names.size(), 2u);
  RoutineDecl* q = p.blocks[4]->routines.at(0);
  EXPECT_TRUE(q->forward);
  // A forward declaration has a heading but no block, so code that walks routines must test the
  // pointer first.
  EXPECT_EQ(q->block, nullptr);
  ASSERT_EQ(q->params.size(), 2u);
  EXPECT_EQ(q->params[0].kind, ParamGroup::var);
  EXPECT_EQ(q->params[1].kind, ParamGroup::func);
  // A function passed as a parameter carries a complete heading of its own, with the result type
  // in it.
  EXPECT_EQ(q->params[1].heading->result.name, "real");
  RoutineDecl* g = p.blocks[5]->routines.at(0);
  EXPECT_TRUE(g->isfunc);
  EXPECT_EQ(g->result.name, "integer");
  ASSERT_NE(g->block, nullptr);
  EXPECT_EQ(seq(g->block->body->body), "g := 1");
}

// Types as the parser reads them: schemas of conformant arrays, variant
// parts with and without a tag field, packed everywhere it may stand.
TEST(Parse, TypeDenoters)
{
  Parsed p;
  parse("program p;\ntype r = packed record a, b: integer; case t: boolean of true: (c: char); false: () end;\n"
        "  s = record case boolean of true: (); false: (case k: char of 'a': ()) end;\n"
        "  m = packed array [1..2, boolean] of set of 0..9; f = packed file of r; e = (x, y, z);\n"
        "procedure q(var v: packed array [lo..hi: integer] of char; w: array [a..b: t; c..d: u] of e);\n"
        "begin end;\nbegin end.\n",
        p);
  // The message is evaluated only when the assertion fails, and then there is at least one error,
  // so the index is valid.
  ASSERT_EQ(p.d.errs.size(), 0u) << msgtext(p.d.errs[0]);
  const std::vector<TypeDecl>& ts = p.blocks[0]->types;
  ASSERT_EQ(ts.size(), 5u);
  TypeNode* r = ts[0].type;
  EXPECT_EQ(r->kind, Tn::record);
  EXPECT_TRUE(r->packed);
  // Counts groups and not names: "a, b: integer" is one entry with two names.
  EXPECT_EQ(r->fields->fixed.size(), 1u);
  EXPECT_EQ(r->fields->fixed[0].names.size(), 2u);
  EXPECT_TRUE(r->fields->hasvariant);
  EXPECT_EQ(r->fields->tagname.name, "t");
  EXPECT_EQ(r->fields->variants.size(), 2u);
  FieldList* s = ts[1].type->fields;
  EXPECT_EQ(s->tagname.name, "");
  // In "case boolean of" no colon follows the identifier, so it is the tag's type and there is no
  // tag field.
  EXPECT_EQ(s->tagtype.name, "boolean");
  EXPECT_TRUE(s->variants[1].fields->hasvariant);
  TypeNode* m = ts[2].type;
  EXPECT_EQ(m->kind, Tn::array);
  // An ordinary array keeps all its index types in one node, unlike the conformant schema further
  // down, which nests.
  EXPECT_EQ(m->indexes.size(), 2u);
  EXPECT_EQ(m->elem->kind, Tn::set);
  EXPECT_EQ(ts[3].type->kind, Tn::file);
  EXPECT_TRUE(ts[3].type->packed);
  EXPECT_EQ(ts[4].type->ids.size(), 3u);
  RoutineDecl* q = p.blocks[1]->routines.at(0);
  TypeNode* v = q->params[0].type;
  EXPECT_EQ(v->kind, Tn::conformant);
  EXPECT_TRUE(v->packed);
  EXPECT_EQ(v->lobound.name + v->hibound.name + v->boundtype.name, "lohiinteger");
  // two pairs of bounds make two nested schemas
  TypeNode* w = q->params[1].type;
  EXPECT_EQ(w->kind, Tn::conformant);
  // The outer schema holds a..b, its element is the schema for c..d, and only that one's element
  // is the type e.
  ASSERT_EQ(w->elem->kind, Tn::conformant);
  EXPECT_EQ(w->elem->lobound.name, "c");
  EXPECT_EQ(w->elem->elem->kind, Tn::ident);
  EXPECT_EQ(w->elem->elem->name.name, "e");
}

// Syntax errors: the first message, and how many the recovery lets through
// for one fault (one).
struct Fault {
  const char* src;
  // The message as msgtext gives it, with line and column in front. An empty text means that the
  // source has no error.
  const char* first;
};

// Returns the messages in the order in which they were recorded, so the first entry is the first
// fault the parser met.
std::vector<std::string> syntaxerrors(const std::string& src)
{
  Parsed p;
  parse(src, p);
  std::vector<std::string> all;
  for (const Err& e : p.d.errs)
    all.push_back(msgtext(e));
  return all;
}

TEST(Parse, SyntaxErrors)
{
  // A message points at the token found where another was expected: in "program p begin end." the
  // missing semicolon is reported at "begin", column 11. At the end of the file it points one
  // column past the last character, so a source of 27 characters reports 1:28. The entry with text
  // after "end." shows that reading stops at the final period, even before an open comment.
  const Fault faults[] = {
    {"prgram p; begin end.", "1:1: 'program' expected"},
    {"program; begin end.", "1:8: identifier expected"},
    {"program p(input output); begin end.", "1:17: ')' expected"},
    {"program p begin end.", "1:11: ';' expected"},
    {"program p; begin x := 1 end", "1:28: '.' expected at the end of the program, found the end of the file"},
    {"program p; begin x := 1", "1:24: 'end' expected, found the end of the file"},
    {"program p;", "1:11: 'begin' expected, found the end of the file"},
    {"program p; var x integer; begin end.", "1:18: ':' expected"},
    {"program p; var x: ; begin end.", "1:19: type expected"},
    {"program p; const c; begin end.", "1:19: '=' expected"},
    {"program p; const c = ; begin end.", "1:22: constant expected"},
    {"program p; type t = array [1..2] integer; begin end.", "1:34: 'of' expected"},
    {"program p; type t = packed 1..2; begin end.", "1:21: 'packed' stands only before array, record, set and file types"},
    {"program p; label x; begin end.", "1:18: label expected"},
    {"program p; label 10000; begin end.", "1:18: a label is a number from 0 to 9999"},
    {"program p; var x: integer; const c = 1; begin end.", "1:28: the const part is out of order (label, const, type, var, routines)"},
    {"program p; procedure q; begin end; var x: integer; begin end.",
     "1:36: the var part is out of order (label, const, type, var, routines)"},
    {"program p; procedure q: integer; begin end; begin end.", "1:25: a procedure has no result type"},
    {"program p; function f(x: integer); begin end; begin end.", "1:34: ':' and the result type expected"},
    {"program p; procedure q(function f); begin end; begin end.",
     "1:34: ':' and the result type of the function parameter expected"},
    {"program p; procedure q(x: array [1..2] of integer); begin end; begin end.",
     "1:27: the type of a parameter is a type identifier or a conformant array schema (array [lo..hi: T] of E), "
     "not a type written out"},
    {"program p; procedure q(x: packed array [a..b: integer; c..d: integer] of char); begin end; begin end.",
     "1:54: a packed conformant array schema has only one pair of bounds"},
    {"program p; begin if x y := 1 end.", "1:23: 'then' expected"},
    {"program p; begin while x y := 1 end.", "1:26: 'do' expected"},
    {"program p; begin for 1 := 1 to 2 do end.", "1:22: control variable expected after 'for'"},
    {"program p; begin for i := 1 do x := 1 end.", "1:29: 'to' or 'downto' expected"},
    {"program p; begin for a[1] := 1 to 2 do end.", "1:23: the control variable of a for statement is a variable identifier"},
    {"program p; begin goto x end.", "1:23: label expected after 'goto'"},
    {"program p; begin x = 1 end.", "1:20: ':=' expected"},
    {"program p; begin x := 1 y := 2 end.", "1:25: ';' expected"},
    {"program p; begin x := 1 q end.", "1:25: ';' expected"},
    {"program p; begin x := 1 q(2) end.", "1:25: ';' expected"},
    {"program p; begin x := 1 3: end.", "1:25: ';' expected"},
    {"program p; begin x := ) end.", "1:23: expression expected"},
    {"program p; begin p(1) := 2 end.", "1:23: a procedure or function call cannot be assigned to"},
    {"program p; begin repeat x := 1 end.", "1:32: 'until' expected"},
    {"program p; begin case i 1: end end.", "1:25: 'of' expected"},
    {"program p; begin with do end.", "1:23: record variable expected"},
    {"program p; begin x := [1, 2 end.", "1:29: ']' expected"},
    {"program p; begin x := (1 + 2 end.", "1:30: ')' expected"},
    {"program p; begin x := a[1 end.", "1:27: ']' expected"},
    {"program p; begin x := a. end.", "1:26: identifier expected"},
    {"program p; begin ) end.", "1:18: statement expected"},
    {"program p; begin end. whatever follows { is not read", ""},
    {"module m; begin end.", "1:11: a module has no statement part"},
    {"module m; var x: integer;", "1:26: 'end' expected, found the end of the file"},
    // one message after each of these, where the recovery once let more through
    {"program p; begin x := x:2 end.", "1:24: ';' or 'end' expected"},
    {"program p; begin x := 2 ** 3 end.", "1:26: expression expected"},
    {"program p; begin x := 1 shl 2; y := 3 end.", "1:25: ';' or 'end' expected"},
    {"program p; begin x := a b c end.", "1:25: ';' or 'end' expected"},
    {"program p; var a: array [lo..hi: integer] of integer; begin end.",
     "1:19: a conformant array schema is allowed only for a parameter"},
    {"program p; type r = record case t: (x, y) of x: (); y: () end; begin end.",
     "1:36: the tag type of a variant part is a type identifier"},
    {"program p; type r = record case t: boolean of true: a: integer; false: () end; begin end.",
     "1:53: '(' expected: a variant's fields stand in parentheses"},
    {"program p; begin case i of end end.", "1:28: a case statement has at least one case label and its statement"},
    {"program p; function f: 1..2; begin end; begin end.", "1:24: the result type of a function is a type identifier"},
    {"program p; procedure q(function f: array [1..2] of char); begin end; begin end.",
     "1:36: the result type of a function is a type identifier"},
  };
  for (const Fault& f : faults) {
    std::vector<std::string> all = syntaxerrors(f.src);
    EXPECT_EQ(all.empty() ? "" : all[0], f.first) << f.src;
    // This is the check on recovery: a second message for the same fault fails the case, and its
    // text is printed.
    EXPECT_LE(all.size(), 1u) << f.src << "\n" << (all.size() > 1 ? all[1] : "");
    EXPECT_EQ(all.empty(), std::string(f.first).empty()) << f.src;
  }
}

// After an error the parser goes on: independent faults in one source are
// each reported once.
TEST(Parse, RecoveryReportsEachFaultOnce)
{
  std::vector<std::string> all = syntaxerrors(
      "program p;\nvar x integer;\n  y: ;\nprocedure q(a: integer;\nbegin end;\n"
      "begin\n  x := (1 + ;\n  if x y := 2;\n  while do ;\n  z := 3\nend.\n");
  // The whole list is compared, so a missing, an extra or a misplaced message fails the test.
  EXPECT_EQ(all, (std::vector<std::string>{
                     "2:7: ':' expected",
                     "3:6: type expected",
                     "5:1: identifier expected",
                     "7:13: expression expected",
                     "8:8: 'then' expected",
                     "9:9: expression expected",
                 }));
}

// The nesting limits: 999 structured statements one in another are read,
// 1000 are refused with the message about statements; the same for
// parentheses around expressions.
std::string nested(const std::string& open, const std::string& inner, int depth)
{
  // Puts the openers on one line, the third of the source. Any closing words have to be part of
  // inner, as nothing but the final "end." is added here.
  std::string s = "program p;\nbegin\n";
  for (int i = 0; i < depth; ++i)
    s += open;
  s += inner + "\nend.\n";
  return s;
}

TEST(Parse, NestingOfStatementsIsLimited)
{
  // (with statements meet the limit of records open at once first)
  for (const char* open : {"if a then ", "while a do ", "for i := 1 to 2 do ", "repeat ", "begin "}) {
    // Only repeat and begin need a closing word; the other three end with the statement inside
    // them.
    std::string close = std::string(open) == "repeat " ? " until a" : std::string(open) == "begin " ? " end" : "";
    std::string inner = "x := 1";
    std::string tail999, tail1000;
    // One closer for each opener. The refused source below gets one more of both, so depth is the
    // only thing wrong with it.
    for (int i = 0; i < stmtdepthlimit - 1; ++i)
      tail999 += close;
    EXPECT_EQ(syntaxerrors(nested(open, inner + tail999, stmtdepthlimit - 1)), std::vector<std::string>{}) << open;
    std::vector<std::string> all = syntaxerrors(nested(open, inner + tail999 + close, stmtdepthlimit));
    ASSERT_GE(all.size(), 1u) << open;
    // Cuts the position off at the first space, because the column depends on the length of the
    // opener.
    EXPECT_EQ(all[0].substr(all[0].find(' ') + 1), "statements nested too deeply (more than 1000 levels)") << open;
  }
}

// The rest of the source is not read after the limit message, and its end
// gives no second message.
TEST(Parse, NestingLimitIsTheOnlyMessage)
{
  EXPECT_EQ(syntaxerrors(nested("if a then ", "x := 1", stmtdepthlimit)).size(), 1u);
  EXPECT_EQ(syntaxerrors("program p;\nbegin\nx := " + std::string(1000, '(') + "1" + std::string(1000, ')') +
                         "\nend.\n").size(),
            1u);
}

TEST(Parse, NestingOfExpressionsIsLimited)
{
  // Opening and closing parentheses always match in number, so an error can come only from the
  // depth.
  auto parens = [](int n) {
    return "program p;\nbegin\nx := " + std::string(static_cast<std::size_t>(n), '(') + "1" +
           std::string(static_cast<std::size_t>(n), ')') + "\nend.\n";
  };
  EXPECT_EQ(syntaxerrors(parens(exprdepthlimit - 1)), std::vector<std::string>{});
  std::vector<std::string> all = syntaxerrors(parens(exprdepthlimit));
  ASSERT_GE(all.size(), 1u);
  EXPECT_EQ(all[0], "3:1006: expression nested too deeply (more than 1000 levels of parentheses, calls, indexes and "
                    "set constructors)");
  // the same through calls and set constructors
  std::string calls = "program p;\nbegin\nx := ";
  // Even levels open a call and odd levels a set. Each kind alone makes up only half of the depth,
  // so the error shows that both count toward the same limit.
  for (int i = 0; i < exprdepthlimit; ++i)
    calls += i % 2 == 0 ? "f(" : "[";
  calls += "1";
  // Closes from the innermost level outward. The test sees i before it is decremented, so the body
  // runs from exprdepthlimit - 1 down to 0.
  for (int i = exprdepthlimit; i-- > 0;)
    calls += i % 2 == 0 ? ")" : "]";
  all = syntaxerrors(calls + "\nend.\n");
  ASSERT_GE(all.size(), 1u);
  EXPECT_NE(all[0].find("expression nested too deeply"), std::string::npos) << all[0];
}

// A chain of operators is read in a loop, but makes a tree that later
// passes walk recursively: the tree's height is limited.
TEST(Parse, OperatorChainsAreLimited)
{
  // Builds n operators and n + 1 operands: chain("+", 2) assigns "1 + 1 + 1".
  auto chain = [](const char* op, int n) {
    std::string s = "program p;\nbegin\nx := 1";
    for (int i = 0; i < n; ++i)
      s += std::string(" ") + op + " 1";
    return s + "\nend.\n";
  };
  // Takes operators from both the adding and the multiplying level, so the limit is checked at
  // each.
  for (const char* op : {"+", "*", "or", "and"}) {
    EXPECT_EQ(syntaxerrors(chain(op, exprheightlimit - 1)), std::vector<std::string>{}) << op;
    std::vector<std::string> all = syntaxerrors(chain(op, exprheightlimit));
    ASSERT_EQ(all.size(), 1u) << op;
    EXPECT_EQ(all[0].substr(all[0].find(' ') + 1), "expression too long (more than " + std::to_string(exprheightlimit) + " operators in a chain)") << op;
  }
  // Selectors chain through base in the same way as operators chain through left, so they need a
  // limit too, with a message of their own.
  std::string deref = "program p;\nbegin\nx := p" + std::string(exprheightlimit + 1, '^') + "\nend.\n";
  std::vector<std::string> all = syntaxerrors(deref);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].substr(all[0].find(' ') + 1), "variable access too long (more than 1000 selectors in a chain)");
}

}  // namespace
