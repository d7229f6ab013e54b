// The translator's nesting limits: every construct that nests, generated
// just at its limit, is translated (its C compiled without a warning, at
// the default options and at the others), and one level deeper is refused
// with the message of its limit and no other error. The sanitizer build
// runs the same table: its frames are larger, and the limits must hold
// there too.
#include "parse.h"
#include "translfixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

std::string rep(const std::string& s, int n)
{
  std::string r;
  for (int i = 0; i < n; ++i)
    r += s;
  return r;
}

std::string prog(const std::string& decls, const std::string& body)
{
  return "program p(output);\n" + decls + "begin\n" + body + "\nend.\n";
}

std::string numbered(const char* format, int from, int n, const char* sep = "")
{
  std::string r;
  for (int i = from; i < from + n; ++i) {
    char text[200];
    std::snprintf(text, sizeof text, format, i, i, i);
    r += (i != from ? sep : "") + std::string(text);
  }
  return r;
}

const std::string statements = "statements nested too deeply (more than 1000 levels)";
const std::string expressions =
    "expression nested too deeply (more than 1000 levels of parentheses, calls, indexes and set constructors)";
const std::string chain = "expression too long (more than 1000 operators in a chain)";
const std::string selectors = "variable access too long (more than 1000 selectors in a chain)";
const std::string types = "types nested too deeply (more than 100 levels)";
const std::string routines = "routines nested too deeply (more than 100 levels, procedural parameters included)";
const std::string withs = "with statements nested too deeply (more than 100 records open at once)";
const std::string imports = "modules import one another too deeply (more than 100 interface files in a chain)";

// A source with n levels of one kind, as the translator counts them: every
// statement (the innermost simple one too), every expression of an
// expression (the outermost too) or the height of its tree, every type
// denoter (the innermost type identifier too), every routine and
// procedural parameter, every record open in with statements.
struct Case {
  const char* name;
  int limit;
  std::string message;
  std::function<std::string(int)> source;
  Intfs (*modules)(int) = nullptr;
  // far over the limit, when another limit is passed first (a nesting as
  // it is read, before the height of what it holds is known)
  std::string far = "";
};

// Module mK imports mK+1, up to mN.
Intfs chainof(int n)
{
  Intfs mods;
  for (int k = 1; k <= n; ++k)
    mods["m" + std::to_string(k)] = "module m" + std::to_string(k) + ";\n" +
                                    (k < n ? "import m" + std::to_string(k + 1) + ";\n" : "") + "procedure q" +
                                    std::to_string(k) + ";\nend.\n";
  return mods;
}

const std::string pointers = "type p = ^r; r = record f: p end;\nvar v: p; w: r;\n";

const Case cases[] = {
  // statements: the innermost assignment is a level of its own
  {"if statements", 1000, statements,
   [](int n) { return prog("var b: boolean;\n", rep("if b then ", n - 1) + "b := false"); }},
  {"else if", 1000, statements,
   [](int n) { return prog("var b: boolean;\n", rep("if b then b := false else ", n - 1) + "b := true"); }},
  {"while statements", 1000, statements,
   [](int n) { return prog("var b: boolean;\n", rep("while b do ", n - 1) + "b := false"); }},
  {"repeat statements", 1000, statements,
   [](int n) { return prog("var b: boolean;\n", rep("repeat ", n - 1) + "b := false" + rep(" until b", n - 1)); }},
  {"for statements", 1000, statements,
   [](int n) {
     return prog("var j: integer; " + numbered("i%d", 1, n - 1, ", ") + ": integer;\n",
                 numbered("for i%d := 1 to 2 do ", 1, n - 1) + "j := i1");
   }},
  {"case statements", 1000, statements,
   [](int n) { return prog("var i: integer;\n", rep("case i of 1: ", n - 1) + "i := 2" + rep(" end", n - 1)); }},
  {"compound statements", 1000, statements,
   [](int n) { return prog("var b: boolean;\n", rep("begin ", n - 1) + "b := false" + rep(" end", n - 1)); }},
  // expressions: the right side is the first level
  {"parentheses", 1000, expressions,
   [](int n) { return prog("var i: integer;\n", "i := " + rep("(", n - 1) + "i" + rep(")", n - 1)); }},
  {"function calls", 1000, expressions,
   [](int n) {
     return prog("var i: integer;\nfunction f(a: integer): integer; begin f := a end;\n",
                 "i := " + rep("f(", n - 1) + "i" + rep(")", n - 1));
   }},
  {"required function calls", 1000, expressions,
   [](int n) { return prog("var i: integer;\n", "i := " + rep("abs(", n - 1) + "i" + rep(")", n - 1)); }},
  {"index lists", 1000, expressions,
   [](int n) {
     return prog("var a: array [1..1] of integer;\n", "a[1] := " + rep("a[", n - 1) + "1" + rep("]", n - 1));
   }},
  // a set constructor in a call adds three to the height, two to the nesting
  {"set constructors", 1000, chain,
   [](int n) {
     int k = (n - 1) / 3;
     std::string inner = rep("(", n - 1 - 3 * k) + "1" + rep(")", n - 1 - 3 * k);
     return prog("var i: integer;\n", "i := " + rep("ord(1 in [", k) + inner + rep("])", k));
   },
   nullptr, expressions},
  {"not", 1000, chain, [](int n) { return prog("var b: boolean;\n", "b := " + rep("not ", n - 1) + "b"); }},
  {"signs", 1000, chain, [](int n) { return prog("var i: integer;\n", "i := " + rep("- ", n - 1) + "i"); }},
  {"operators", 1000, chain, [](int n) { return prog("var i: integer;\n", "i := i" + rep(" + i", n - 1)); }},
  {"operators in parentheses", 1000, chain,
   [](int n) {
     int k = (n - 1) / 2;
     return prog("var i: integer;\n", "i := " + rep("(", k) + "i" + rep(" * i)", k) + rep(" + i", n - 1 - 2 * k));
   },
   nullptr, expressions},
  {"selectors", 1000, selectors,
   [](int n) { return prog(pointers, (n % 2 == 1 ? "v := v" : "w := v") + rep("^.f", (n - 1) / 2) + (n % 2 == 1 ? "" : "^")); }},
  // types: the innermost type identifier is a level
  {"records", 100, types,
   [](int n) {
     return prog("type r = " + rep("record a: ", n - 1) + "integer" + rep(" end", n - 1) + ";\nvar v: r;\n",
                 "v" + rep(".a", n - 1) + " := 1");
   }},
  {"arrays", 100, types,
   [](int n) {
     return prog("type r = " + rep("array [1..1] of ", n - 1) + "integer;\nvar v: r;\n", "v" + rep("[1]", n - 1) + " := 1");
   }},
  {"indexes of one array", 100, types,
   [](int n) {
     return prog("type r = array [1..1" + rep(", 1..1", n - 2) + "] of integer;\nvar v: r;\n",
                 "v[1" + rep(", 1", n - 2) + "] := 1");
   }},
  {"variant parts", 100, types,
   [](int n) {
     return prog("type r = record " + numbered("case b%d: boolean of true: (", 1, n - 2) + "x: integer" + rep(")", n - 2) +
                     " end;\nvar v: r;\n",
                 "v.x := 1");
   }},
  {"files", 100, types,
   [](int n) {
     return prog("var f: file of " + rep("record a: ", n - 2) + "integer" + rep(" end", n - 2) + ";\n", "rewrite(f)");
   }},
  {"conformant array schemas", 100, types,
   [](int n) {
     // the parameter's schemas and the actual's array types nest alike
     return prog("type m = " + rep("array [1..1] of ", n - 1) + "integer;\nvar v: m;\nprocedure q(var a: " +
                     numbered("array [l%d..h%d: integer] of ", 1, n - 1) + "integer);\nbegin a" + rep("[1]", n - 1) +
                     " := 1 end;\n",
                 "q(v)");
   }},
  {"bounds of one conformant array schema", 100, types,
   [](int n) {
     return prog("procedure q(var a: array [" + numbered("l%d..h%d: integer", 1, n - 1, "; ") +
                     "] of integer);\nbegin a[1" + rep(", 1", n - 2) + "] := 1 end;\n",
                 "");
   }},
  // routines
  {"routines", 100, routines,
   [](int n) {
     // p1 holds p2, ..., pN; the innermost assigns a variable of the
     // program's, each other one calls the routine it holds
     std::string src = "var i: integer;\n" + numbered("procedure p%d;\n", 1, n) + "begin i := 1 end;\n";
     for (int k = n - 1; k >= 1; --k)
       src += "begin p" + std::to_string(k + 1) + " end;\n";
     return prog(src, "p1");
   }},
  {"routines with frames", 100, routines,
   [](int n) {
     // each has a variable that the innermost assigns, reached through every frame between
     std::string src;
     for (int k = 1; k <= n; ++k)
       src += "procedure p" + std::to_string(k) + ";\nvar i" + std::to_string(k) + ": integer;\n";
     src += "begin " + numbered("i%d := 1; ", 1, n) + "end;\n";
     for (int k = n - 1; k >= 1; --k)
       src += "begin p" + std::to_string(k + 1) + "; writeln(i" + std::to_string(k) + ") end;\n";
     return prog(src, "p1");
   }},
  {"procedural parameters", 100, routines,
   [](int n) {
     return prog("procedure q(" + numbered("procedure a%d(", 1, n - 2) + "procedure z" + rep(")", n - 2) +
                     ");\nbegin end;\n",
                 "");
   }},
  // with statements
  {"with statements", 100, withs,
   [](int n) { return prog("type r = record f: integer end;\nvar v: r;\n", rep("with v do ", n) + "f := 1"); }},
  {"records of one with statement", 100, withs,
   [](int n) {
     return prog("type r = record f: integer end;\nvar v: r;\n", "with v" + rep(", v", n - 1) + " do f := 1");
   }},
  // modules: m1 imports m2, ...
  {"modules", 100, imports, [](int) { return prog("import m1;\n", "q1"); }, chainof},
};

// The options besides the default ones: every switch turned the other way,
// names of any length.
Options others()
{
  Options o;
  o.index = false;
  o.number = false;
  o.merge = true;
  o.fastfor = true;
  o.dump = true;
  o.list = true;
  o.handling = true;
  o.namelength = 0;
  return o;
}

std::vector<std::string> errors(const Translation& t)
{
  std::vector<std::string> all;
  for (const Err& e : t.diag.errs)
    if (!e.warning)
      all.push_back(e.msg);
  return all;
}

void PrintTo(const Case& c, std::ostream* os)
{
  *os << c.name;
}

class Nesting : public InTempDir, public ::testing::WithParamInterface<Case> {};

TEST_P(Nesting, AtTheLimitTranslated)
{
  const Case& c = GetParam();
  Intfs mods = c.modules != nullptr ? c.modules(c.limit) : Intfs();
  std::string src = c.source(c.limit);
  for (const Options& opt : {Options(), others()}) {
    Translation t = tr(src, opt, mods);
    ASSERT_EQ(errors(t), std::vector<std::string>{}) << c.name;
    writefile("t.c", t.cfile);
    writefile("t.h", t.header);
    RunResult r = ccstrict("t.c", "-fsyntax-only", {});
    EXPECT_EQ(r.status, 0) << c.name << "\n" << r.out << r.err;
  }
}

// One level over the limit, and far over it (where the translator used to
// run out of stack).
TEST_P(Nesting, OverTheLimitRefused)
{
  const Case& c = GetParam();
  for (int n : {c.limit + 1, 100 * c.limit}) {
    Intfs mods = c.modules != nullptr ? c.modules(n) : Intfs();
    Translation t = tr(c.source(n), Options(), mods);
    const std::string& message = n > c.limit + 1 && !c.far.empty() ? c.far : c.message;
    EXPECT_EQ(errors(t), std::vector<std::string>{message}) << c.name << " " << n;
    EXPECT_NE(t.listing.find(message), std::string::npos) << c.name << " " << n;
    EXPECT_TRUE(t.cfile.empty()) << c.name << " " << n;
  }
}

std::string casename(const ::testing::TestParamInfo<Case>& info)
{
  std::string n;
  for (const char* p = info.param.name; *p != '\0'; ++p)
    n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Kinds, Nesting, ::testing::ValuesIn(cases), casename);

// Every limit reached at once, one inside the other: routines nested to the
// limit, the innermost with a type nested to the limit, a with statement
// with records to the limit, statements nested to the limit in it and an
// expression nested to the limit in the innermost one. The translation
// runs on a stack of its own, which must hold every pass over it.
TEST_F(InTempDir, EveryNestingLimitAtOnce)
{
  std::string src = "program p(output);\ntype r = record f: integer end;\nvar a: array [1..1] of integer;\n";
  for (int k = 1; k <= routinedepthlimit; ++k)
    src += "procedure p" + std::to_string(k) + ";\n";
  src += "type t = " + rep("record a: ", typedepthlimit - 1) + "integer" + rep(" end", typedepthlimit - 1) +
         ";\nvar i: integer; d: t; " + numbered("v%d", 1, withdepthlimit, ", ") + ": r;\nbegin\n  i := 1;\n";
  src += "  with " + numbered("v%d", 1, withdepthlimit, ", ") + " do\n" + rep("case i of 1: ", stmtdepthlimit - 2) +
         "a[1] := " + rep("a[", exprdepthlimit - 1) + "1" + rep("]", exprdepthlimit - 1) + rep(" end", stmtdepthlimit - 2) +
         ";\n  d" + rep(".a", typedepthlimit - 1) + " := v1.f\nend;\n";
  for (int k = routinedepthlimit - 1; k >= 1; --k)
    src += "begin p" + std::to_string(k + 1) + " end;\n";
  src += "begin\n  p1\nend.\n";
  for (const Options& opt : {Options(), others()}) {
    Translation t = tr(src, opt);
    ASSERT_EQ(errors(t), std::vector<std::string>{});
    writefile("t.c", t.cfile);
    writefile("t.h", t.header);
    RunResult r = ccstrict("t.c", "-fsyntax-only", {});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
  }
}

}  // namespace
