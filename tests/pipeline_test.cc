// Whole builds through the built compile manager mqrv with the build tree's
// translator, error lister and run-time library: programs translated,
// compiled, linked, run with _x and their output checked; failed builds.
#include "testutil.h"
#include "tmuxpane.h"

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

const std::string banner = "Manager for the PASCAL-QRV to C Compiler\n";
const std::string built = banner + "Pascal Compiler successful\nC-compiler successful\n\nLinkage complete. \n";
const std::string failed = "\nPascal Compilation unsuccessful. \n\n";

class Pipeline : public InTempDir {
protected:
  // A member, not a constant, so that a test can point later runs at a system directory of its
  // own; mqrv() reads it at each call.
  std::string sys = buildsysdir();

  // mqrv with the built programs first on PATH, no settings file anywhere
  // (HOME is the test's directory) and an editor named, so that the output
  // holds only what the build itself prints. The first line, the notice that
  // no settings file was found, is checked and dropped.
  RunResult mqrv(const std::vector<std::string>& args, const std::string& cwd = "")
  {
    RunSpec s;
    s.argv = {ownprog("mqrv")};
    s.argv.insert(s.argv.end(), args.begin(), args.end());
    s.env["PATH"] = ownpath();
    s.env["HOME"] = dir.path();
    s.env["PQRV_SYS"] = sys;
    s.env["PQRV_EDIT"] = "true";
    s.cwd = cwd;
    RunResult r = runprog(s);
    // An output without any line end becomes empty: npos + 1 wraps to 0, and substr(0) would hand
    // back the unwanted text whole. The check below is an EXPECT since ASSERT cannot stand in a
    // function that returns a value.
    std::size_t nl = r.out.find('\n');
    EXPECT_EQ(r.out.rfind(" environment file ", 0), 0u) << r.out;
    r.out = nl == std::string::npos ? "" : r.out.substr(nl + 1);
    return r;
  }
};

struct Program {
  const char* name;
  const char* src;
  const char* out;
};

// With a = 7 and b = 3, -a mod b is -(7 mod 3) = -1 but (-a) mod b is 2: mod binds tighter than
// the sign, and its own result is not negative. 20! fits a signed 64-bit integer, 21! would not.
// In the loops n grows to 243, then falls by 50 at a time to -7. In the case statement 6 takes the
// else part. The goto at depth 3 leaves six active calls at once, so 'not here' is not written and
// n is 3.
const Program programs[] = {
  {"arithmetic with precedence",
   "program prog;\nvar a, b: integer;\nbegin\n  a := 7; b := 3;\n"
   "  writeln(a + b * 2, ' ', (a + b) * 2, ' ', a - b - 1, ' ', a div b, ' ', a mod b, ' ', -a * b + 1);\n"
   "  writeln(a / 2:4:2, ' ', a < b, ' ', (a > b) and not (b = 0), ' ', a * b mod 4, ' ', -a mod b, ' ', (-a) mod b, ' ', -a div b)\n"
   "end.\n",
   "13 20 3 2 1 -20\n3.50 false true 1 -1 2 -2\n"},
  {"recursion",
   "program prog;\nfunction fact(n: integer): integer;\nbegin\n  if n = 0 then fact := 1 else fact := n * fact(n - 1)\nend;\n"
   "procedure hanoi(n: integer; a, b, c: char);\nbegin\n  if n > 0 then\n  begin\n    hanoi(n - 1, a, c, b);\n"
   "    write(a, b, ' ');\n    hanoi(n - 1, c, b, a)\n  end\nend;\n"
   "begin\n  writeln(fact(20));\n  hanoi(3, 'a', 'b', 'c');\n  writeln\nend.\n",
   "2432902008176640000\nab ac bc ab ca cb ab \n"},
  {"var parameters",
   "program prog;\nvar x, y: integer; s: string;\n"
   "procedure swap(var a, b: integer);\nvar t: integer;\nbegin t := a; a := b; b := t end;\n"
   "procedure order(var a, b: integer);\nbegin if a > b then swap(a, b) end;\n"
   "procedure shout(var s: string);\nbegin s := s + '!' end;\n"
   "begin\n  x := 9; y := 4; order(x, y); s := 'hey'; shout(s); shout(s);\n  writeln(x, ' ', y, ' ', s)\nend.\n",
   "4 9 hey!!\n"},
  {"loops",
   "program prog;\nvar i, j, n: integer;\nbegin\n  for i := 1 to 4 do\n  begin\n    for j := i downto 1 do write(j);\n    write(' ')\n  end;\n"
   "  n := 1;\n  while n < 100 do n := n * 3;\n  repeat n := n - 50 until n < 0;\n  writeln(n)\nend.\n",
   "1 21 321 4321 -7\n"},
  {"case",
   "program prog;\nvar i: integer; c: char;\nbegin\n  for i := 1 to 6 do\n    case i of\n      1: write('one ');\n"
   "      2, 3: write('few ');\n      4..5: write('some ')\n    else write('many ')\n    end;\n"
   "  c := 'q';\n  case c of 'a'..'m': writeln('first half'); 'n'..'z': writeln('second half') end\nend.\n",
   "one few few some some many second half\n"},
  {"strings and reals in write",
   "program prog;\nconst pi = 3.14159265;\nvar s: string; r: real;\nbegin\n  s := 'PASCAL' + '-' + 'QRV';\n"
   "  writeln('[', s, '] [', s:12, '] [', s[1], '] ', length(s));\n  r := pi * 2;\n"
   "  writeln(r:8:3, ' ', r:1:1, ' ', r, ' ', -r:10, ' ', 100:6, ' ', 'x':3, ' ', true, ' ', 'ab':1)\nend.\n",
   "[PASCAL-QRV] [  PASCAL-QRV] [P] 10\n   6.283 6.3  6.28318530000000E+000 -6.28E+000    100   x true a\n"},
  {"arrays, records, sets and pointers",
   "program prog(output);\ntype colour = (red, green, blue);\n  point = record x, y: integer end;\n  list = ^node;\n"
   "  node = record v: integer; next: list end;\n"
   "var a: array [colour] of point; c: colour; s: set of colour; p, q: list; i: integer;\nbegin\n"
   "  for c := red to blue do\n    with a[c] do begin x := ord(c); y := x * x end;\n"
   "  s := [red, blue] + [green] - [red];\n  p := nil;\n"
   "  for i := 1 to 3 do begin new(q); q^.v := i; q^.next := p; p := q end;\n"
   "  while p <> nil do begin write(p^.v:2); q := p; p := p^.next; dispose(q) end;\n"
   "  writeln(' ', a[blue].y, ' ', green in s, ' ', red in s, ' ', s = [green, blue])\nend.\n",
   " 3 2 1 4 true false true\n"},
  {"nested routines, a goto out of them and a function parameter",
   "program prog(output);\nlabel 9;\nvar n: integer;\nprocedure search(depth: integer);\n"
   "  procedure deeper;\n  begin\n    n := n + 1;\n    if depth = 3 then goto 9;\n    search(depth + 1)\n  end;\n"
   "begin\n  deeper\nend;\n"
   "function apply(function f(x: integer): integer; x: integer): integer;\nbegin apply := f(f(x)) end;\n"
   "function twice(x: integer): integer;\nbegin twice := 2 * x end;\n"
   "begin\n  n := 0;\n  search(1);\n  writeln('not here');\n9:\n  writeln(n, ' ', apply(twice, 5))\nend.\n",
   "3 20\n"},
};

TEST_F(Pipeline, ProgramsAreBuiltAndRun)
{
  for (const Program& p : programs) {
    // The programs share one name, so every build after the first starts with the files of the one
    // before and has to replace them.
    writefile("prog.p", p.src);
    RunResult r = mqrv({"_x", "prog"});
    EXPECT_EQ(r.out, built + p.out) << p.name;
    EXPECT_EQ(r.err, "") << p.name;
    EXPECT_EQ(r.status, 0) << p.name;
  }
}

TEST_F(Pipeline, ProgramImportingTwoModulesOneFromALibrary)
{
  // the module beta is installed as a library in a system directory of its own
  makedirs("sys");
  // beta is built away from the test's directory: with beta.mod and beta.o beside prog.p, the
  // build of prog could take those instead of the installed library.
  makedirs("lib");
  // PQRV_SYS will name the new directory, so it needs its own copy of the header and the library
  // that built programs use.
  writefile("sys/pqrvrts.h", readfile(buildsysdir() + "pqrvrts.h"));
  writefile("sys/rts.a", readfile(buildsysdir() + "rts.a"));
  writefile("lib/beta.p", "module beta;\nfunction greet(who: string): string;\nbegin greet := 'hello, ' + who end;\nend.\n");
  writefile("alpha.p", "module alpha;\nfunction cube(n: integer): integer;\nbegin cube := n * n * n end;\n"
                       "procedure twice(var n: integer);\nbegin n := 2 * n end;\nend.\n");
  writefile("prog.p", "program prog;\nimport alpha, beta;\nvar k: integer;\n"
                      "begin\n  k := cube(3);\n  twice(k);\n  writeln(greet('modules'), ' ', k)\nend.\n");
  sys = dir / "sys/";
  RunResult r = mqrv({"beta"}, dir / "lib");
  EXPECT_EQ(r.out, banner + "Pascal Compiler successful\nC-compiler successful\n\nbeta is module : no linker call\n");
  ASSERT_EQ(r.status, 0);
  RunSpec ar;
  ar.argv = {"ar", "rcs", dir / "sys/beta.a", dir / "lib/beta.o"};
  ASSERT_EQ(runprog(ar).status, 0);
  // The interface goes into the system directory but beta.o does not, which leaves the archive as
  // the form in which prog links beta.
  writefile("sys/beta.mod", readfile(dir / "lib/beta.mod"));
  // alpha has to be built before prog, whose translation reads the interface of alpha.
  EXPECT_EQ(mqrv({"alpha"}).status, 0);
  r = mqrv({"_x", "prog"});
  EXPECT_EQ(r.out, built + "hello, modules 54\n");
  EXPECT_EQ(r.status, 0);
  // The order matters to the linker, which searches an archive for the names still open at that
  // point: beta.a follows the objects that call it, and rts.a comes last, as everything before it
  // may use it.
  EXPECT_EQ(readfile("lqrv.opt"), "prog.o\nalpha.o\n" + dir / "sys/beta.a\n" + dir / "sys/rts.a\n");
}

// An object file older than its interface does not link: it would call the
// routine with parameters it does not take.
TEST_F(Pipeline, ObjectFileOlderThanItsInterfaceDoesNotLink)
{
  writefile("m.p", "module m;\nfunction f(n: integer): integer;\nbegin f := n end;\nend.\n");
  ASSERT_EQ(mqrv({"m"}).status, 0);
  std::string old = readfile("m.o");
  writefile("m.p", "module m;\nfunction f(n: real): integer;\nbegin f := trunc(n) end;\nend.\n");
  ASSERT_EQ(mqrv({"m"}).status, 0);
  // Now m.mod describes a real parameter while m.o still holds the routine that takes an integer.
  // Both sources call the routine f, so a C name made of the module and routine names alone would
  // link without complaint.
  writefile("m.o", old);
  writefile("prog.p", "program prog;\nimport m;\nbegin writeln(f(2.5)) end.\n");
  RunResult r = mqrv({"_v", "prog"});
  // The status differs from the 2 of a failed translation, so the program itself was accepted and
  // a later step refused it.
  EXPECT_EQ(r.status, 4) << r.out;
  EXPECT_FALSE(fileexists("prog.exe"));
}

// Module a_b's routine c and module a's routine b_c keep apart in C.
TEST_F(Pipeline, ModuleAndRoutineNamesWithUnderscoresKeepApart)
{
  // Joining module and routine with a single underscore would give a_b_c for both routines. prog
  // imports both modules, so the link or the output would show the clash.
  writefile("a_b.p", "module a_b;\nprocedure c;\nbegin writeln('a_b.c') end;\nend.\n");
  writefile("a.p", "module a;\nprocedure b_c;\nbegin writeln('a.b_c') end;\nend.\n");
  writefile("prog.p", "program prog(output);\nimport a_b, a;\nbegin c; b_c end.\n");
  ASSERT_EQ(mqrv({"a_b"}).status, 0);
  ASSERT_EQ(mqrv({"a"}).status, 0);
  RunResult r = mqrv({"_x", "prog"});
  EXPECT_EQ(r.out, built + "a_b.c\na.b_c\n");
  EXPECT_EQ(r.status, 0);
}

// Exported C names keep apart across modules whose names agree in their
// first seven characters (names are unique within eight characters).
TEST_F(Pipeline, ModulesWhoseNamesAgreeInSevenCharacters)
{
  // The two module names differ in their last letter alone, the seventh. The four routines have
  // different names, so that prog can call them without naming a module, and each prints its
  // module and its own name to show which one was reached.
  writefile("numbers.p", "module numbers;\nprocedure p;\nbegin writeln('numbers.p') end;\n"
                         "procedure q;\nbegin writeln('numbers.q') end;\nend.\n");
  writefile("numberz.p", "module numberz;\nprocedure r;\nbegin writeln('numberz.r') end;\n"
                         "procedure s;\nbegin writeln('numberz.s') end;\nend.\n");
  writefile("prog.p", "program prog(output);\nimport numbers, numberz;\nbegin p; q; r; s end.\n");
  ASSERT_EQ(mqrv({"numbers"}).status, 0);
  ASSERT_EQ(mqrv({"numberz"}).status, 0);
  RunResult r = mqrv({"_x", "prog"});
  EXPECT_EQ(r.out, built + "numbers.p\nnumbers.q\nnumberz.r\nnumberz.s\n");
  EXPECT_EQ(r.status, 0);
}

TEST_F(Pipeline, TheExampleProgram)
{
  // Copied into the test's directory, so that the files of the build do not land beside the
  // examples.
  for (const char* f : {"numbers.p", "demo.p"})
    writefile(f, readfile(testsdir() + "/../examples/" + f));
  ASSERT_EQ(mqrv({"numbers"}).status, 0);
  RunResult r = mqrv({"_x", "demo"});
  EXPECT_EQ(r.out, built +
                       "PASCAL-QRV demo\nprimes below 30: 2 3 5 7 11 13 17 19 23 29\n"
                       " 1! =        1\n 2! =        2\n 3! =        6\n 4! =       24\n 5! =      120\n"
                       " 6! =      720\n 7! =     5040\n 8! =    40320\n 9! =   362880\n10! =  3628800\n"
                       "gcd(84, 36) = 12\nafter swap: x = 36, y = 84\n22/7 = 3.14286 ( 3.14285714285714E+000)\n"
                       "long: stand-in has 8 characters\n");
  EXPECT_EQ(r.status, 0);
}

// With PQRV_CC the C compiles go through ccache: a second build from a clean
// directory is served from its cache, and the program is the same.
TEST_F(Pipeline, SecondCleanBuildThroughCcacheIsServedFromTheCache)
{
  RunSpec version;
  version.argv = {"ccache", "--version"};
  ASSERT_EQ(runprog(version).status, 0) << "ccache is needed (scripts/deps installs it)";
  const std::string cache = dir / "cache";
  auto build = [&](const std::vector<std::string>& args) {
    RunSpec s;
    s.argv = {ownprog("mqrv")};
    s.argv.insert(s.argv.end(), args.begin(), args.end());
    s.env = {{"PATH", ownpath()}, {"HOME", dir.path()}, {"PQRV_SYS", sys}, {"PQRV_EDIT", "true"},
             {"PQRV_CC", "ccache gcc"}, {"CCACHE_DIR", cache}, {"CCACHE_CONFIGPATH", dir / "ccache.conf"}};
    s.cwd = dir / "work";
    return runprog(s);
  };
  auto stats = [&] {
    RunSpec s;
    s.argv = {"ccache", "--print-stats"};
    s.env = {{"CCACHE_DIR", cache}, {"CCACHE_CONFIGPATH", dir / "ccache.conf"}};
    std::map<std::string, long> counts;
    std::istringstream in(runprog(s).out);
    std::string name;
    long count;
    while (in >> name >> count)
      counts[name] = count;
    return counts;
  };
  writefile(dir / "ccache.conf", "");
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    std::filesystem::remove_all(dir / "work");
    makedirs(dir / "work");
    for (const char* f : {"numbers.p", "demo.p"})
      writefile(dir / "work/" + f, readfile(testsdir() + "/../examples/" + f));
    RunResult r = build({"_v", "numbers"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    r = build({"_v", "_x", "demo"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("\nPASCAL-QRV demo\n"), std::string::npos) << r.out;
  }
  std::map<std::string, long> counts = stats();
  EXPECT_EQ(counts["cache_miss"], 2) << "the first build compiled both";
  EXPECT_EQ(counts["direct_cache_hit"] + counts["preprocessed_cache_hit"], 2) << "the second none";
}

// ---- The incremental build of _b ----

// A program of four units: c, imported by a and b, which prog imports.
class Build : public Pipeline {
protected:
  void SetUp() override
  {
    Pipeline::SetUp();
    writefile("c.p", "module c;\nfunction three: integer;\nbegin three := 3 end;\nend.\n");
    writefile("a.p", "module a;\nimport c;\nprocedure pa;\nbegin writeln('a', three) end;\nend.\n");
    writefile("b.p", "module b;\nimport c;\nprocedure pb;\nbegin writeln('b', 2 * three) end;\nend.\n");
    writefile("prog.p", "program prog(output);\nimport a, b;\nbegin pa; pb end.\n");
    aged();
  }
  // Every file of the directory dated to one moment long past, so that the
  // run's own outputs are newer and a file set later is newer than all.
  void aged(long long offset = 0)
  {
    for (const std::string& name : listdir(dir.path()))
      settime(name, offset);
  }
  static void settime(const std::string& name, long long offset)
  {
    timespec times[2] = {{1000000000 + offset, 0}, {1000000000 + offset, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), times, 0), 0) << name;
  }
  // The units the run built ("m" for a module, "prog"), in order, from the
  // commands that _t shows.
  static std::vector<std::string> built(const std::string& out)
  {
    std::vector<std::string> units;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("build= ", 0) == 0)
        units.push_back(line.substr(line.rfind(' ') + 1));
      else if (line.rfind("pas= pqrv     prog", 0) == 0)
        units.push_back("prog");
    }
    return units;
  }
  RunResult build(const std::vector<std::string>& more = {})
  {
    std::vector<std::string> args = {"_b", "_t", "_v"};
    args.insert(args.end(), more.begin(), more.end());
    args.push_back("prog");
    return mqrv(args);
  }
};

// One command builds the program and every module it imports, imported ones
// first, each module as mqrv alone builds it; a second run does nothing.
TEST_F(Build, EveryModuleInTheOrderOfItsImportsThenNothing)
{
  RunResult r = build({"_x"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(built(r.out), (std::vector<std::string>{"c", "a", "b", "prog"})) << r.out;
  EXPECT_NE(r.out.find("build= " + ownprog("mqrv") + " _t _v +deps c\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\na3\nb6\n"), std::string::npos) << r.out;
  for (const char* f : {"a.mod", "a.o", "b.mod", "b.o", "c.mod", "c.o", "prog.exe", "prog.d"})
    EXPECT_TRUE(fileexists(f)) << f;

  r = build({"_x"});
  EXPECT_EQ(r.out, "Configuration file not found\nprog is up to date\nrun= ./prog.exe\na3\nb6\n");
  EXPECT_EQ(r.status, 0);
}

// A source newer than its outputs is built again, and so is every unit that
// reads its interface, and only those.
TEST_F(Build, ATouchedModuleAndItsImporters)
{
  ASSERT_EQ(build().status, 0);
  struct Case {
    const char* what;
    const char* touched;
    std::vector<std::string> rebuilt;
  } cases[] = {
      {"the module all import", "c.p", {"c", "a", "b", "prog"}},
      {"a module the program imports", "a.p", {"a", "prog"}},
      {"the program", "prog.p", {"prog"}},
      {"an interface newer than its importers' objects", "c.mod", {"a", "b", "prog"}},
      {"an object newer than the program", "b.o", {"prog"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    aged();
    settime(c.touched, 10);
    RunResult r = build();
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(built(r.out), c.rebuilt) << r.out;
  }
  aged();
  std::remove("b.o");
  EXPECT_EQ(built(build().out), (std::vector<std::string>{"b", "prog"})) << "a missing object";
}

// A module from outside the build, in a system directory whose name holds
// blanks, which the dependency files escape: its interface newer than the
// program builds the program again, an older one does not.
TEST_F(Build, AnInterfaceOutsideInADirectoryWithBlanks)
{
  makedirs("s y s");
  for (const char* f : {"rts.a", "r47rts.i", "pqrvrts.h"})
    writefile(std::string("s y s/") + f, readfile(buildsysdir() + f));
  makedirs("lib");
  writefile("lib/four.p", "module four;\nfunction four: integer;\nbegin four := 4 end;\nend.\n");
  ASSERT_EQ(mqrv({"four"}, dir / "lib").status, 0);
  RunSpec ar;
  ar.argv = {"ar", "rcs", dir / "s y s/four.a", dir / "lib/four.o"};
  ASSERT_EQ(runprog(ar).status, 0);
  writefile("s y s/four.mod", readfile(dir / "lib/four.mod"));
  sys = dir / "s y s/";
  writefile("prog.p", "program prog(output);\nimport a, b, four;\nbegin pa; pb; writeln(four) end.\n");
  aged();
  RunResult r = build({"_x"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("\na3\nb6\n4\n"), std::string::npos) << r.out;
  for (long long offset : {-10, 10}) {
    SCOPED_TRACE(offset);
    aged();
    settime("s y s/four.mod", offset);
    EXPECT_EQ(built(build().out), offset > 0 ? std::vector<std::string>{"prog"} : std::vector<std::string>{});
  }
}

// A module that fails ends the build with its status; nothing after it is
// built. The options of the run go to every unit; -c would leave the
// modules without interfaces.
TEST_F(Build, FailedModuleEndsTheBuild)
{
  writefile("b.p", "module b;\nimport c;\nprocedure pb;\nbegin writeln(thre) end;\nend.\n");
  RunResult r = build({"-w"});
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_EQ(built(r.out), (std::vector<std::string>{"c", "a", "b"})) << r.out;
  EXPECT_NE(r.out.find("build= " + ownprog("mqrv") + " _t _v -w +deps b\n"), std::string::npos) << r.out;
  EXPECT_FALSE(fileexists("prog.exe"));

  r = mqrv({"_b", "-c", "prog"});
  EXPECT_EQ(r.out, "_b builds the modules, which -c would leave without interface files.\n");
  EXPECT_EQ(r.status, 255);
}

struct Failure {
  const char* name;
  const char* src;
  const char* lister;   // what eqrv shows
  const char* listing;  // the listing, shown and kept
};

const Failure failures[] = {
  {"syntax error", "program prog;\nbegin\n  writeln('a')\n  writeln('b')\nend.\n",
   "prog.p:4:3: ';' expected\n  writeln('b')\n  ^\n",
   "PASCAL-QRV translator, listing of prog.p\n\n    4    writeln('b')\n*** line 4, column 3: ';' expected\n\n1 error\n"},
  {"undeclared name", "program prog;\nvar total: integer;\nbegin\n  totl := 1\nend.\n",
   "prog.p:4:3: 'totl' is not declared\n  totl := 1\n  ^\n",
   "PASCAL-QRV translator, listing of prog.p\n\n    4    totl := 1\n*** line 4, column 3: 'totl' is not declared\n"
   "\n1 error\n"},
  {"type mismatch after a tab", "program prog;\nvar b: boolean;\nbegin\n\tb := 1\nend.\n",
   "prog.p:4:7: assignment: boolean expected, not integer\n\tb := 1\n\t     ^\n",
   "PASCAL-QRV translator, listing of prog.p\n\n    4  \tb := 1\n*** line 4, column 7: assignment: boolean expected, not integer\n"
   "\n1 error\n"},
};

TEST_F(Pipeline, FailedTranslation)
{
  for (const Failure& f : failures) {
    writefile("prog.p", f.src);
    RunResult r = mqrv({"prog"});
    // The parts come in this order: the translator's message, the manager's failure notice, the
    // lister's messages, then the listing copied out whole.
    EXPECT_EQ(r.out, banner + "pqrv: 1 error in prog.p, see the listing prog.lst\n" + failed + f.lister + f.listing +
                         "\nThis Listing is placed in file prog.lst\n")
        << f.name;
    EXPECT_EQ(r.status, 2) << f.name;
    EXPECT_EQ(readfile("prog.lst"), f.listing) << f.name;
    // The full list of the directory shows that neither a C file nor link information is left, and
    // that the next case starts from the same state.
    EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"prog.lst", "prog.p"})) << f.name;
  }
}

// An option the translator refuses: it says so and writes no listing, and
// the manager says that, without the error lister or the display.
TEST_F(Pipeline, TranslatorThatRefusesItsOptions)
{
  writefile("prog.p", "program prog;\nbegin\nend.\n");
  RunResult r = mqrv({"-Q", "prog"});
  // What the translator says of its options comes before.
  const std::string end = failed + "pqrv ended with status 2 and wrote no listing\n";
  ASSERT_GE(r.out.size(), end.size()) << r.out;
  EXPECT_EQ(r.out.substr(r.out.size() - end.size()), end) << r.out;
  EXPECT_EQ(r.out.find("eqrv"), std::string::npos) << r.out;
  EXPECT_EQ(r.err.find("prog.lst"), std::string::npos) << "no display: " << r.err;
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(listdir(dir.path()), std::vector<std::string>{"prog.p"});
}

// One message for a module without an interface file, none for the names
// the program uses from it: the module, the places looked in, and the
// command that makes the interface.
TEST_F(Pipeline, MissingModule)
{
  writefile("prog.p", "program prog;\nimport absent;\nvar s: sample;\nbegin\n  clear(s);\n  writeln(mean(s), count)\nend.\n");
  RunResult r = mqrv({"_v", "prog"});
  // the places of the manager's search: the interface path (built in: the
  // system directory), the user's directory, $PQRV_SYS
  const std::string msg = "no interface file absent.mod of module absent in the current directory, " +
                          ownsysdir() + ", " + dir / "pqrv/, " + sys + "; mqrv absent makes it";
  EXPECT_EQ(r.out, "pqrv: 1 error in prog.p, see the listing prog.lst\n"
                   "prog.p:2:8: " + msg + "\nimport absent;\n       ^\n"
                   "PASCAL-QRV translator, listing of prog.p\n\n    2  import absent;\n"
                   "*** line 2, column 8: " + msg + "\n\n1 error\n");
  EXPECT_EQ(r.status, 2);
}

TEST_F(Pipeline, RunTimeErrorOfTheBuiltProgram)
{
  writefile("prog.p", "program prog;\nvar n: integer;\nbegin\n  n := 0;\n  writeln('before');\n  writeln(10 div n)\nend.\n");
  RunResult r = mqrv({"_v", "_x", "prog"});
  // The line written before the error must still reach the output although the program ends
  // abnormally.
  EXPECT_EQ(r.out, "before\n");
  EXPECT_EQ(r.err, "prog.p:6: run-time error: division by zero\n");
  EXPECT_EQ(r.status, 0);  // the built program's status is not the manager's
}

// A source in directories whose names are C, built with the source lines
// merged into the C: the program runs as written and nothing of the names.
TEST_F(Pipeline, HostileDirectoryNames)
{
  const std::string dirs[] = {
      "a*/__attribute__((constructor))void(f)(void){system(\"id\");}/*",
      "x?\?/\n#error\x01injected\n",
      "e\x01" "9\x02*\x01" "9\x02/int(pq_injected);/*",
  };
  for (const std::string& d : dirs) {
    makedirs(d);
    writefile(d + "/prog.p", "program prog;\nbegin\n  writeln('ok')\nend.\n");
    RunResult r = mqrv({"_v", "_x", "+m", "+h", d + "/prog"});
    EXPECT_EQ(r.out, "ok\n") << d;
    EXPECT_EQ(r.err, "") << d;
    EXPECT_EQ(r.status, 0) << d;
  }
}

// A named pipe as the run-time header, in the system directory or beside
// the C file, where the C compiler finds it first, would hold the compiler
// for ever: the run names it, and the compilation fails.
TEST_F(Pipeline, NamedPipeAsTheRunTimeHeaderIsRefused)
{
  makedirs("sys");
  for (const char* f : {"rts.a", "r47rts.i"})
    writefile(std::string("sys/") + f, readfile(buildsysdir() + f));
  ASSERT_EQ(mkfifo("sys/pqrvrts.h", 0644), 0);
  sys = dir / "sys/";
  writefile("prog.p", "program prog;\nbegin\n  writeln('ok')\nend.\n");
  RunResult r = mqrv({"_v", "prog"});
  EXPECT_EQ(r.out, "File " + sys + "pqrvrts.h is not a regular file.\n");
  EXPECT_EQ(r.status, 3);

  std::remove("sys/pqrvrts.h");
  writefile("sys/pqrvrts.h", readfile(buildsysdir() + "pqrvrts.h"));
  ASSERT_EQ(mkfifo("pqrvrts.h", 0644), 0);
  r = mqrv({"_v", "prog"});
  EXPECT_EQ(r.out, "File pqrvrts.h is not a regular file.\n");
  EXPECT_EQ(r.status, 3);
  std::remove("pqrvrts.h");
  r = mqrv({"_v", "_x", "prog"});
  EXPECT_EQ(r.out, "ok\n");
  EXPECT_EQ(r.status, 0);
}

// With real programs: a system directory and a source directory with
// blanks and a leading '-', each one argument.
TEST_F(Pipeline, DirectoriesWithBlanksAndDashes)
{
  makedirs("-s y s/");
  for (const char* f : {"rts.a", "r47rts.i", "pqrvrts.h"})
    writefile(std::string("-s y s/") + f, readfile(buildsysdir() + f));
  sys = "-s y s/";
  makedirs("src/-my dir");
  writefile("src/-my dir/prog.p", "program prog;\nbegin\n  writeln('ok')\nend.\n");
  RunResult r = mqrv({"_v", "_x", "+s", "src/-my dir/prog"});
  EXPECT_EQ(r.out, "ok\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(fileexists("src/-my dir/prog.exe"));
}

}  // namespace

// ---- In a real terminal ----

// A program that writes a prompt before its first read shows the prompt
// before it waits, and reads what is typed line by line.
TEST_F(Pipeline, PromptIsShownBeforeTheProgramWaitsInATerminal)
{
  ASSERT_TRUE(havetmux()) << "tmux is needed (scripts/deps installs it)";
  // read(n) leaves the line end after 20 unread; readln(m) skips it, takes 22 and discards the
  // rest of that line. So the last readln finds nothing waiting and needs a line of its own.
  writefile("ask.p", "program ask(input, output);\nvar n, m: integer;\nbegin\n"
                     "  write('First number? ');\n  read(n);\n"
                     "  write('Second number? ');\n  readln(m);\n"
                     "  writeln('sum: ', n + m:1);\n  write('Press RETURN ');\n  readln;\n  writeln('done')\nend.\n");
  ASSERT_EQ(mqrv({"ask"}).status, 0);
  Tmux tmux(dir / "tmux.sock", "program");
  // The shell prints the program's exit status, and sleep keeps the terminal open afterwards so
  // that the last lines can still be read.
  ASSERT_TRUE(tmux.start("cd '" + dir.path() + "' && ./ask.exe; echo \"exit status $?\"; sleep 60", 80, 25));
  // Nothing is typed until the prompt is on the screen. The prompt has no line end, so this fails
  // if it stays in the output buffer while the program waits.
  ASSERT_TRUE(tmux.waitfor({"First number?"})) << tmux.shown();
  ASSERT_TRUE(tmux.type("20"));
  ASSERT_TRUE(tmux.waitfor({"First number? 20", "Second number?"})) << tmux.shown();
  ASSERT_TRUE(tmux.type("22"));
  ASSERT_TRUE(tmux.waitfor({"Second number? 22", "sum: 42", "Press RETURN"})) << tmux.shown();
  ASSERT_TRUE(tmux.type(""));
  EXPECT_TRUE(tmux.waitfor({"Press RETURN", "done", "exit status 0"})) << tmux.shown();
}
