// Parser of the stand-in translator: the tree it builds (precedence, types,
// conversions), every kind of fault with its position, forward declarations,
// interface files and imports.
#include "intf.h"
#include "pars.h"
#include "testutil.h"

#include <string>

namespace {

// The first error of src as "line:col: message", or "ok".
std::string firsterr(const std::string& src, const std::string& stem = "t")
{
  // Interface state lives outside the Unit, so it is cleared here to keep one case from seeing
  // modules that an earlier one loaded. The reset leaves intfdirs alone: the import tests call
  // this function and still get src/ and sys/ searched.
  intfreset();
  Unit u;
  Diag d;
  // The return value is ignored, since the verdict comes from d.errs alone. That lets one function
  // serve both the tables of valid programs, which expect "ok", and the tables of faults.
  parseunit(src, stem, u, d);
  if (d.errs.empty())
    return "ok";
  // Only the error recorded first is compared. Errors that follow from it may come and go without
  // breaking a case.
  const Err& e = d.errs.front();
  return std::to_string(e.pos.line) + ":" + std::to_string(e.pos.col) + ": " + e.msg;
}

std::string prog(const std::string& decls, const std::string& body)
{
  return "program t;\n" + decls + "\nbegin\n" + body + "\nend.\n";
}

// The tree of an expression as nested text: (op a b), literals and names.
std::string shape(const Expr& e)
{
  // Conversions that the parser inserted are printed like calls, real(...) and str(...), so a case
  // fails when one is missing, doubled or put around the wrong operand.
  switch (e.kind) {
  // Character constants arrive here too, as their ordinal: 'x' prints as 120 and 'a' as 97. Only
  // strings of another length reach the quoted form below, as 'ab' does.
  case Ek::intlit: return std::to_string(e.ival);
  // The fraction is cut off, so 2.5 would print as r2. A case that must tell two reals apart by
  // their fractions cannot rely on this text.
  case Ek::reallit: return "r" + std::to_string(static_cast<int>(e.rval));
  case Ek::strlit: return "'" + e.sval + "'";
  case Ek::var: return e.sym->name;
  case Ek::toreal: return "real(" + shape(*e.args[0]) + ")";
  case Ek::tostr: return "str(" + shape(*e.args[0]) + ")";
  // The operator text from tkname already carries its quotes, which is why the expected trees read
  // ('+' 1 2) and not (+ 1 2).
  case Ek::unop: return "(" + tkname(e.op) + " " + shape(*e.args[0]) + ")";
  case Ek::binop: return "(" + tkname(e.op) + " " + shape(*e.args[0]) + " " + shape(*e.args[1]) + ")";
  // Any other kind of node, such as a call, becomes "?". The function does not fail by itself; the
  // mismatch shows up in the caller's comparison.
  default: return "?";
  }
}

// The tree and type of the expression assigned to x in a program with the
// variables i, j (integer), r (real), b, c (boolean), ch (char), s (string).
std::string assigned(const std::string& target, const std::string& value, Ty* type = nullptr)
{
  intfreset();
  static Unit u;  // the tree refers into it
  // Assigning a fresh Unit drops the tree of the previous call, so nothing may keep a pointer into
  // that tree from one call to the next. The results handed out are a string and a copied type,
  // which do not depend on it.
  u = Unit();
  Diag d;
  std::string src = prog("var i, j: integer; r: real; b, c: boolean; ch: char; s: string;",
                         target + " := " + value);
  // On this path *type is not written. A caller that checks the type must therefore set it
  // beforehand to a value that no case expects.
  if (!parseunit(src, "t", u, d))
    return "error: " + d.errs.front().msg;
  // The generated body is one assignment, so its statement is body[0]. The value is read after the
  // parser has added the conversion to the target's type, which is why r := i gives real(i).
  const Stmt& st = *u.main->body[0];
  if (type != nullptr)
    *type = st.value->type;
  return shape(*st.value);
}

// A leading sign takes in the whole first term but not the whole sum: -i * j negates the product,
// while -i + j negates i alone. Relations bind loosest, so i < j = b needs its parentheses, and
// not binds tighter than and.
TEST(ParsTest, PrecedenceFollowsPascal)
{
  // The target is chosen to have the type of the value, i for integers and b for booleans, so that
  // the assignment adds no conversion node around the tree under test.
  struct {
    const char* target;
    const char* value;
    const char* shape;
  } cases[] = {
    {"i", "1 + 2 * 3", "('+' 1 ('*' 2 3))"},
    {"i", "(1 + 2) * 3", "('*' ('+' 1 2) 3)"},
    {"i", "10 - 4 - 3", "('-' ('-' 10 4) 3)"},
    {"i", "-i * j", "('-' ('*' i j))"},
    {"i", "-i + j", "('+' ('-' i) j)"},
    {"i", "i div j mod 2", "('mod' ('div' i j) 2)"},
    {"b", "b or c and b", "('or' b ('and' c b))"},
    {"b", "not b and c", "('and' ('not' b) c)"},
    {"b", "(i < j) = b", "('=' ('<' i j) b)"},
    {"b", "i + 1 < j * 2", "('<' ('+' i 1) ('*' j 2))"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(assigned(c.target, c.value), c.shape) << c.value;
}

// Operands are converted one by one and only where needed: i + r converts i alone, whereas i / j
// converts both, because the result of '/' is real even for integers. A char is widened to a
// string only next to a string or for a string target, so ch = 'a' stays a comparison with 97
// while s = 'a' compares with str(97).
TEST(ParsTest, ConversionsAndTypes)
{
  struct {
    const char* target;
    const char* value;
    const char* shape;
    Ty type;
  } cases[] = {
    {"r", "i", "real(i)", Ty::real},
    {"r", "i + r", "('+' real(i) r)", Ty::real},
    {"r", "i / j", "('/' real(i) real(j))", Ty::real},
    {"b", "i < r", "('<' real(i) r)", Ty::boolean},
    {"s", "ch", "str(ch)", Ty::str},
    {"s", "ch + 'x'", "('+' str(ch) str(120))", Ty::str},
    {"s", "'ab' + ch", "('+' 'ab' str(ch))", Ty::str},
    {"b", "s = 'a'", "('=' s str(97))", Ty::boolean},
    {"b", "ch = 'a'", "('=' ch 97)", Ty::boolean},
    {"i", "maxint", "9223372036854775807", Ty::integer},
  };
  for (const auto& c : cases) {
    // Starting from Ty::err makes a failed parse miss the type check as well, since assigned
    // leaves the variable untouched then.
    Ty t = Ty::err;
    EXPECT_EQ(assigned(c.target, c.value, &t), c.shape) << c.value;
    EXPECT_EQ(t, c.type) << c.value;
  }
}

TEST(ParsTest, ValidProgramsPass)
{
  // These hold the forms that are easy to break: empty statements, a case ending in else or
  // otherwise with several statements, label ranges and negative labels, and a forward routine
  // defined with its heading left out or repeated in full. Predefined names such as integer may be
  // redeclared, and reading stops at the final "end.", whatever follows.
  const char* cases[] = {
    "program t; begin end.",
    "program t(input, output); begin ; ; end.",
    "program t; const a = 5; b = -a; c = 'x'; d = 'xy'; e = -2.5; f = true;"
    " var x: integer; begin x := a + b end.",
    "program t; var i: integer; begin case i of 1, 2: ; 3..5: i := 0; -1: else i := 1; i := 2 end end.",
    "program t; var c: char; begin case c of 'a'..'z': ; 'A': otherwise end end.",
    "program t; var i: integer; begin for i := 10 downto 1 do ; repeat i := i - 1 until i = 0 end.",
    "program t; procedure p(a: integer; var b: real; c, d: string); begin b := a end; "
    "var r: real; begin p(1, r, 'x', 'y') end.",
    "program t; function f(n: integer): integer; forward; "
    "function g(n: integer): integer; begin g := f(n) end; "
    "function f; begin if n = 0 then f := 0 else f := g(n - 1) end; begin end.",
    "program t; procedure p(x: integer); forward; procedure p(x: integer); begin end; begin p(1) end.",
    "program t; var s: string; c: char; begin s := 'ab'; s[1] := c; c := s[2]; "
    "writeln(s:3, c, 1.5:4:1, 2:3, true); write(length(s)); readln(s, c); read(c); readln end.",
    "program t; begin writeln(copy('abc', 1, 2), pos('b', 'abc'), ord('a'), chr(65), succ(1), "
    "pred('b'), odd(3), abs(-2.5), sqr(3), trunc(2.5), round(2.5), eof, eoln) end.",
    "program t; var integer: real; begin integer := 1 end.",
    "program t; begin end. this text after the end is never read ?!",
  };
  for (const char* c : cases)
    EXPECT_EQ(firsterr(c), "ok") << c;
}

TEST(ParsTest, Faults)
{
  // Each "not " is four characters and the first stands in column 6 after "b := ", so the k-th
  // starts in column 6 + 4(k - 1). The expected 4:798 is therefore the 199th, and 300 of them
  // leave room beyond the limit. In the case with parentheses the first stands in column 9, so
  // 4:108 is the 100th.
  std::string nots;
  for (int i = 0; i < 300; ++i)
    nots += "not ";
  // The position names the token at fault and not merely the statement. An operator that cannot
  // combine its operands is reported at the operator, as 4:8 for i := 1 + true, but a value of the
  // wrong type at the start of the value, as 4:6 for i := 5 / 2. src is a std::string because many
  // cases are put together at run time.
  struct {
    std::string src;
    const char* err;
  } cases[] = {
    {"", "1:1: 'program' or 'module' expected, found end of file"},
    {"program t begin end.", "1:11: ';' expected, found 'begin'"},
    {"program t; begin end", "1:21: '.' after the final 'end' expected, found end of file"},
    {prog("", "x := 1"), "4:1: undeclared name 'x'"},
    {prog("", "writeln(y + 1)"), "4:9: undeclared name 'y'"},
    {prog("", "nosuch(1, 2)"), "4:1: undeclared name 'nosuch'"},
    {prog("var i: integer;", "i := 'a'"), "4:6: type mismatch in assignment: integer expected, found char"},
    {prog("var i: integer; r: real;", "i := r"), "4:6: type mismatch in assignment: integer expected, found real"},
    {prog("var b: boolean;", "if 1 then b := true"), "4:4: type mismatch in condition: boolean expected, found integer"},
    {prog("var i: integer;", "i := 1 + true"), "4:8: operator '+' cannot combine integer and boolean"},
    {prog("var i: integer;", "i := 5 / 2"), "4:6: type mismatch in assignment: integer expected, found real"},
    {prog("var r: real;", "r := 5.0 div 2"), "4:10: operator 'div' cannot combine real and integer"},
    {prog("var b: boolean;", "b := 1 and 2"), "4:8: operator 'and' cannot combine integer and integer"},
    {prog("var b: boolean;", "b := 1 = 'a'"), "4:8: operator '=' cannot combine integer and char"},
    {prog("var b: boolean;", "b := not 1"), "4:6: 'not' needs a boolean, found integer"},
    {prog("var s: string;", "s := -s"), "4:6: a sign needs a number, found string"},
    {prog("var i: integer;", "i[1] := 'a'"), "4:2: only strings can be indexed (arrays are not supported by this translator)"},
    {prog("const k = 1;", "k := 2"), "4:1: 'k' is a constant, not a variable or procedure"},
    {prog("var i: integer;", "for i := 1 to 2 do i := 3"), "4:20: the control variable 'i' cannot be changed inside its for loop"},
    {prog("var i: integer;", "for i := 1 to 2 do read(i)"), "4:25: the control variable 'i' cannot be changed inside its for loop"},
    {"program t; procedure p(var x: integer); begin end; var i: integer; "
     "begin for i := 1 to 2 do p(i) end.", "1:95: the control variable 'i' cannot be changed inside its for loop"},
    {prog("var r: real;", "for r := 1 to 2 do"), "4:5: the control variable 'r' must be of type integer, char or boolean"},
    {"program t; procedure p(n: integer); begin for n := 1 to 2 do end; begin end.",
     "1:47: the control variable 'n' must be a variable declared in this block, not a parameter or outer variable"},
    {"program t; var g: integer; procedure p; begin for g := 1 to 2 do end; begin end.",
     "1:51: the control variable 'g' must be a variable declared in this block, not a parameter or outer variable"},
    {prog("var i: integer;", "for i := 'a' to 2 do"), "4:10: type mismatch in for loop bound: integer expected, found char"},
    {prog("var i: integer;", "case i of 1: ; 1: end"), "4:16: case label occurs twice (first in line 4)"},
    {prog("var i: integer;", "case i of 1..5: ; 3: end"), "4:19: case label occurs twice (first in line 4)"},
    {prog("var i: integer;", "case i of 5..1: end"), "4:11: empty case label range"},
    {prog("var i: integer;", "case i of 'a': end"), "4:11: case label of type char for a selector of type integer"},
    {prog("var r: real;", "case r of 1: end"), "4:6: the case selector must be of type integer, char or boolean"},
    {prog("var i: integer;", "case i of 1.5: end"), "4:11: a case label must be of type integer, char or boolean"},
    {prog("var b: boolean;", "read(b)"), "4:6: a boolean cannot be read"},
    {prog("", "read(1)"), "4:6: a variable is needed to read into"},
    {prog("", "write('a':2:3)"), "4:13: decimals can only be given for a real number"},
    {prog("", "write('a':'b')"), "4:11: type mismatch in field width: integer expected, found char"},
    {prog("", "write"), "5:1: '(' and what to write expected, found 'end'"},
    {prog("", "read"), "5:1: '(' and the variables to read expected, found 'end'"},
    {prog("procedure p; begin end;", "write(1, p)"), "4:10: procedure 'p' has no value"},
    {prog("", "abs(1)"), "4:1: the result of function 'abs' is not used"},
    {prog("var i: integer;", "i := abs('x')"), "4:10: type mismatch in argument of 'abs': integer or real expected, found char"},
    {prog("var i: integer;", "i := length(1, 2)"), "4:6: 'length' takes 1 argument, found 2"},
    {prog("var i: integer;", "i := writeln"), "4:6: 'writeln' has no value"},
    {prog("var i: integer;", "i := integer"), "4:6: 'integer' is a type, not a value"},
    {"program t; procedure p(a: integer; var b: integer); begin end; begin p(1) end.",
     "1:70: 'p' takes 2 arguments, found 1"},
    {"program t; procedure p(var b: integer); begin end; begin p(1 + 2) end.",
     "1:60: argument 1 of 'p' must be a variable (var parameter)"},
    {"program t; procedure p(var b: integer); begin end; var r: real; begin p(r) end.",
     "1:73: type mismatch in argument 1 of 'p': a variable of type integer expected, found real"},
    {"program t; procedure p(b: integer); begin end; begin p('x') end.",
     "1:56: type mismatch in argument 1 of 'p': integer expected, found char"},
    {"program t; procedure p; begin end; var i: integer; begin i := p end.",
     "1:63: procedure 'p' has no value"},
    {"program t; function f: integer; begin f := 1 end; begin f end.", "1:57: the result of function 'f' is not used"},
    {"program t; function f: integer; begin end; begin end.", "1:21: the result of function 'f' is never assigned"},
    {"program t; function f: integer; begin f := 1 end; begin f := 2 end.",
     "1:57: the result of function 'f' can only be assigned inside it"},
    {"program t; var a: integer; a: real; begin end.", "1:28: duplicate declaration of 'a'"},
    {"program t; procedure p(a, a: integer); begin end; begin end.", "1:27: duplicate parameter 'a'"},
    {"program t; procedure p(a: integer); var a: real; begin end; begin end.", "1:41: duplicate declaration of 'a'"},
    {"program t; procedure p; forward; begin end.", "1:22: procedure 'p' is declared forward but never defined"},
    {"program t; procedure p(a: integer); forward; procedure p(a: real); begin end; begin end.",
     "1:56: heading of 'p' differs from its forward declaration"},
    {"program t; procedure p; procedure q; begin end; begin end; begin end.",
     "1:25: nested procedures and functions are not supported by this translator"},
    {"program t; var x: foo; begin end.", "1:19: unknown type 'foo'"},
    {"program t; const c = 1; var x: c; begin end.", "1:32: 'c' is not a type"},
    {"program t; var s: string[10]; begin end.", "1:25: strings with a declared length are not supported by this translator"},
    {"program t; const c = -'a'; begin end.", "1:23: constant expected, found string"},
    {"program t; const c = 'a'; d = -c; begin end.", "1:31: a sign needs a number"},
    {"program t; const c = d; begin end.", "1:22: undeclared name 'd'"},
    {"program t; type x = integer; begin end.", "1:12: type declarations are not supported by this translator"},
    {"program t; var a: array [1..2] of integer; begin end.", "1:19: arrays are not supported by this translator"},
    {"program t; var a: record end; begin end.", "1:19: records are not supported by this translator"},
    {"program t; label 1; begin end.", "1:12: labels are not supported by this translator"},
    {prog("", "goto 1"), "4:1: goto is not supported by this translator"},
    {prog("", "with x do"), "4:1: with statements are not supported by this translator"},
    {prog("var b: boolean;", "b := 1 in [1]"), "4:8: sets are not supported by this translator"},
    {prog("", "1: writeln"), "4:1: labels are not supported by this translator"},
    {"module t; begin end.", "1:11: a module has no statement part; it ends with 'end.'"},
    {"module other; end.", "1:8: module 'other' must be in a source file of its name (other.p), not t.p"},
    {"program t; import t; begin end.", "1:19: a unit cannot import itself or a module of its own name"},
    {prog("", "writeln(" + std::string(150, '(') + "1" + std::string(150, ')') + ")"),
     "4:108: expression nested too deeply"},
    // a long chain of "not" is refused, not a stack overflow
    {prog("var b: boolean;", "b := " + nots + "true"), "4:798: expression nested too deeply"},
  };
  // All cases use the default stem "t". Two of them depend on it: "module other" is refused
  // because its source would be t.p, and "import t" because the unit would import itself.
  for (const auto& c : cases) {
    EXPECT_EQ(firsterr(c.src), c.err) << c.src;
  }
}

TEST(ParsTest, StatementNestingHasALimit)
{
  std::string body;
  // The k-th "begin " starts in column 6(k - 1) + 1, so the expected column 1201 is the 201st: 200
  // levels in the body are accepted and the next is refused.
  for (int i = 0; i < 300; ++i)
    body += "begin ";
  // The matching ends keep the source well formed, so depth is its only fault.
  for (int i = 0; i < 300; ++i)
    body += "end ";
  EXPECT_EQ(firsterr(prog("", body)), "4:1201: statements nested too deeply");
}

TEST(ParsTest, ExpressionHeightHasALimit)
{
  std::string sum = "1", call = "1";
  // Each "+1" puts one more node on top of the tree, because the operator groups to the left. The
  // chain gets higher without any nesting in the source, so the nesting limits do not catch it and
  // height needs a limit of its own.
  for (int i = 0; i < 999; ++i)
    sum += "+1";
  // With 999 additions the tree is exactly as high as allowed; the one added below tips it over.
  // The error is placed at the start of the whole expression, column 6.
  EXPECT_EQ(firsterr(prog("var i: integer;", "i := " + sum)), "ok");
  sum += "+1";
  EXPECT_EQ(firsterr(prog("var i: integer;", "i := " + sum)), "4:6: expression too long");
  // a chain on top of a chain inside an argument adds up
  std::string chain;
  for (int i = 0; i < 600; ++i)
    chain += "+1";
  // Two chains side by side do not add up, since height follows the deeper operand: about 600
  // levels plus the calls, well under the limit.
  EXPECT_EQ(firsterr(prog("var i: integer;", "i := abs(1" + chain + ") + abs(abs(1" + chain + "))")), "ok");
  // Here the outer chain stands on a call whose argument is already 600 additions high, some 1200
  // levels in all. Column 10 is the argument of the outer abs, where the limit is passed.
  EXPECT_EQ(firsterr(prog("var i: integer;", "i := abs(abs(1" + chain + ")" + chain + ")")),
            "4:10: expression too long");
}

// The undeclared x occurs in three statements but is reported for the first alone, so the last
// statement adds only y. The mismatch in between shows that checking goes on after an undeclared
// name.
TEST(ParsTest, SemanticFaultsAreAllReportedOnce)
{
  intfreset();
  Unit u;
  Diag d;
  parseunit(prog("var i: integer;", "x := 1; x := 2; i := 'a'; y := x"), "t", u, d);
  // The count is asserted, not just expected, because the lines below index the errors.
  ASSERT_EQ(d.errs.size(), 3u);
  EXPECT_EQ(d.errs[0].msg, "undeclared name 'x'");
  EXPECT_EQ(d.errs[1].msg, "type mismatch in assignment: integer expected, found char");
  EXPECT_EQ(d.errs[2].msg, "undeclared name 'y'");
}

TEST(ParsTest, ErrorCountHasALimit)
{
  std::string body;
  // The text repeats but each fault is on a line of its own, so none counts as a repetition. The
  // number must stay above errlimit, or the limit is never reached.
  for (int i = 0; i < 300; ++i)
    body += "i := 'a';\n";
  intfreset();
  Unit u;
  Diag d;
  parseunit(prog("var i: integer;", body), "t", u, d);
  // The closing message is itself one of the errlimit entries, so one fewer is left for real
  // faults.
  ASSERT_EQ(d.errs.size(), errlimit);
  EXPECT_EQ(d.errs.back().msg, "too many errors; translation stopped");
}

// ---- interface files and imports ------------------------------------------

class ParsImport : public InTempDir {
protected:
  void SetUp() override
  {
    // The base class goes first because everything below uses relative paths, which must land in
    // the temporary directory.
    InTempDir::SetUp();
    intfreset();
    makedirs("src");
    makedirs("sys");
    // Entries are prefixes put straight in front of the file name, so a directory needs its
    // trailing slash and "" stands for the current directory. They are tried in this order.
    intfdirs = {"", "src/", "sys/"};
  }
  void TearDown() override
  {
    intfreset();
    // intfdirs is global and intfreset does not restore it, so without this line later tests in
    // the same process would go on searching src/ and sys/.
    intfdirs = {""};
    InTempDir::TearDown();
  }
  static std::string intfile(const std::string& name, const std::string& body)
  {
    return "module " + name + ";\n" + body + "end.\n";
  }
};

TEST_F(ParsImport, ModuleInterfaceIsWrittenAndReadBack)
{
  Unit u;
  Diag d;
  // The stem has to be "m" to agree with the module's name. Success is asserted because the text
  // written next is only meaningful for a complete unit.
  ASSERT_TRUE(parseunit("module m; procedure p(a: integer; var b, c: real); begin end;\n"
                        "function f(s: string; ch: char; b: boolean): string; begin f := s end;\nend.",
                        "m", u, d));
  std::string text = intftext(u);
  // Only headings are written, one to a line, and the group "var b, c: real" is split so that each
  // parameter carries its own var. The comparison is exact, so any change in the writer's layout
  // has to be made here too.
  EXPECT_EQ(text,
            "{ Interface of module m, written by the PASCAL-QRV stand-in translator }\n"
            "module m;\n"
            "procedure p(a: integer; var b: real; var c: real);\n"
            "function f(s: string; ch: char; b: boolean): string;\n"
            "end.\n");
  ModInfo m;
  Err e;
  ASSERT_TRUE(parseintf(text, m, e)) << e.msg;
  ASSERT_EQ(m.routines.size(), 2u);
  // The object name reflects the parameter list: iRR stands for an integer and two var reals, scb
  // for a string, a char and a boolean. A change of heading therefore changes the name.
  EXPECT_EQ(m.routines[0]->cname, "m1_m_1_p_iRR_p");
  EXPECT_EQ(m.routines[1]->cname, "m1_m_1_f_scb_s");
  EXPECT_TRUE(m.routines[0]->params[1].byref);
  EXPECT_EQ(m.routines[1]->result, Ty::str);
}

TEST_F(ParsImport, SearchOrderAndObjectNames)
{
  // Module a exists in src/ and sys/, and c in the current directory and src/, each with a
  // different procedure. The program calls fromsrc and cee, so picking the wrong file shows as an
  // undeclared name.
  writefile("sys/a.mod", intfile("a", "procedure fromsys;\n"));
  writefile("src/a.mod", intfile("a", "procedure fromsrc;\n"));
  writefile("sys/b.mod", intfile("b", "procedure bee;\n"));
  writefile("c.mod", intfile("c", "procedure cee;\n"));
  writefile("src/c.mod", intfile("c", "procedure wrong;\n"));
  Unit u;
  Diag d;
  ASSERT_TRUE(parseunit("program t; import a, b; import c;\nbegin fromsrc; bee; cee end.", "t", u, d))
      << d.errs.front().msg;
  ASSERT_EQ(u.linked.size(), 3u);
  // The object path is the directory of the interface file that was found plus the module's name.
  // No object file exists in this test, so the path is worked out without looking for one.
  EXPECT_EQ(u.linked[0]->objpath, "src/a.o");
  EXPECT_EQ(u.linked[1]->objpath, "sys/b.o");
  EXPECT_EQ(u.linked[2]->objpath, "c.o");
}

TEST_F(ParsImport, ImportedModulesOfModulesAreLinkedAfterTheirImporters)
{
  // t imports base and top; top imports mid, mid imports base
  writefile("base.mod", intfile("base", "procedure b;\n"));
  // t names base first, but mid needs it as well, so base has to move behind mid. Following top to
  // mid to base gives "top mid base ", with each module listed once.
  writefile("mid.mod", intfile("mid", "import base;\nprocedure m;\n"));
  writefile("top.mod", intfile("top", "import mid;\nprocedure t2;\n"));
  Unit u;
  Diag d;
  ASSERT_TRUE(parseunit("program t; import base, top; begin b; t2 end.", "t", u, d));
  std::string order;
  for (const ModInfo* m : u.linked)
    order += m->name + " ";
  EXPECT_EQ(order, "top mid base ");
  // what a module imports is not visible to its importer
  intfreset();
  // The second parse gets its own Unit and cleared interface state. mid is still loaded for top's
  // sake, yet its procedure m stays unknown to t.
  Unit v;
  Diag e;
  parseunit("program t; import top; begin m end.", "t", v, e);
  ASSERT_FALSE(e.errs.empty());
  EXPECT_EQ(e.errs[0].msg, "undeclared name 'm'");
}

TEST_F(ParsImport, ImportFaults)
{
  // Each file serves a case below: x and y export the same name, other.mod holds a module of
  // another name, loop1 and loop2 import each other, and needs asks for a module without a file.
  writefile("x.mod", intfile("x", "procedure p;\n"));
  writefile("y.mod", intfile("y", "procedure p;\n"));
  writefile("bad.mod", "module bad;\nprocedure p(;\nend.\n");
  writefile("other.mod", intfile("somethingelse", ""));
  writefile("loop1.mod", intfile("loop1", "import loop2;\n"));
  writefile("loop2.mod", intfile("loop2", "import loop1;\n"));
  writefile("needs.mod", intfile("needs", "import gone;\n"));
  struct {
    const char* src;
    const char* err;
  } cases[] = {
    {"program t; import none; begin end.",
     "1:19: module 'none' not found: no interface file none.mod in the current directory, src/, sys/"},
    {"program t; import x, y; begin end.", "1:22: 'p' of module 'y' is also exported by module 'x'"},
    {"program t; import x, x; begin end.", "1:22: module 'x' is imported twice"},
    {"program t; import bad; begin end.",
     "1:19: interface file bad.mod is damaged: line 2, column 13: identifier expected, found ';'"},
    {"program t; import other; begin end.", "1:19: interface file other.mod belongs to module 'somethingelse'"},
    {"program t; import loop1; begin end.",
     "1:19: module 'loop1' imports a module that cannot be used: module 'loop2' imports a module that "
     "cannot be used: modules 'loop1' and the modules it imports import each other"},
    {"program t; import needs; begin end.",
     "1:19: module 'needs' imports a module that cannot be used: module 'gone' not found: no interface "
     "file gone.mod in the current directory, src/, sys/"},
    {"program t; import x; procedure p; begin end; begin p end.", "ok"},  // own names hide imported ones
  };
  for (const auto& c : cases)
    EXPECT_EQ(firsterr(c.src), c.err) << c.src;
}

}  // namespace
