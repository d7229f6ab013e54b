// C generator: a corpus of programs (tests/cgen/) whose C is compiled with
// every warning an error under each setting of the options that change the
// C, and run where the corpus holds the expected output; the large programs
// of the Pascal corpus the same way, and in the standard mode; what the
// options put into the C; run-time errors of built programs; the C of
// sources at the limits of nesting.
#include "translfixture.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The option settings that change the C.
struct Setting {
  const char* name;
  void (*apply)(Options&);
};

const Setting settings[] = {
  {"default", [](Options&) {}},
  {"nochecks", [](Options& o) { o.index = false; }},
  {"nolinemarks", [](Options& o) { o.number = false; }},
  {"merged", [](Options& o) { o.merge = o.fastfor = o.handling = true; }},
  {"complete", [](Options& o) { o.complete = true; }},
};

// The large programs of the Pascal corpus (tests/pascal/programs), written
// in the standard language: each setting, and these besides.
const char* const largeprograms[] = {"format", "interp", "stackc", "numeric", "banksim", "lisp", "ledger"};
const Setting largesettings[] = {
  {"standard", [](Options& o) { o.standard = true; }},
  {"norename", [](Options& o) { o.rename = false; }},
  {"shortnames", [](Options& o) { o.namelength = 6; }},
  {"longnames", [](Options& o) { o.namelength = 0; }},
};

// Faults of the generator that a corpus program shows, so that its test is
// disabled: the program, the setting (null: every setting) and the fault.
struct Known {
  const char* program;
  const char* setting;
  const char* fault;
};

const Known known[] = {
  {nullptr, nullptr, nullptr},  // none known
};

struct CorpusCase {
  std::string dir;      // the folder of the program
  std::string program;  // <dir>/<program>.p
  const Setting* setting;
  bool disabled;        // a fault of the table known shows
};

// The corpus programs under each setting: those with a known fault (disabled)
// or those without.
std::vector<CorpusCase> corpuscases(bool faulty)
{
  std::vector<CorpusCase> all;
  auto add = [&](const std::string& dir, const std::string& prog, const Setting& s) {
    bool disabled = std::any_of(std::begin(known), std::end(known), [&](const Known& k) {
      return k.program != nullptr && prog == k.program && (k.setting == nullptr || std::string(k.setting) == s.name);
    });
    if (disabled == faulty)
      all.push_back({dir, prog, &s, disabled});
  };
  for (const std::string& f : listdir(CGEN_CORPUS)) {
    if (f.size() < 3 || f.compare(f.size() - 2, 2, ".p") != 0)
      continue;
    for (const Setting& s : settings)
      add(CGEN_CORPUS, f.substr(0, f.size() - 2), s);
  }
  for (const char* prog : largeprograms) {
    for (const Setting& s : settings)
      add(LARGE_PROGRAMS, prog, s);
    for (const Setting& s : largesettings)
      add(LARGE_PROGRAMS, prog, s);
  }
  return all;
}

void PrintTo(const CorpusCase& c, std::ostream* os)
{
  *os << c.program << ".p, " << c.setting->name;
}

// The C compiles cleanly at -O0 and at -O2 (some warnings come only with
// the optimiser); with an expected output beside it the program is linked
// and run, with NAME.in as its input.
void compileandrun(const CorpusCase& c)
{
  std::string base = c.dir + "/" + c.program;
  Options opt;
  c.setting->apply(opt);
  Translation t = tr(readfile(base + ".p"), opt, {}, c.program);
  ASSERT_TRUE(t.diag.ok()) << t.listing;
  TempDir dir;
  std::string cfile = dir / (c.program + ".c");
  writefile(cfile, t.cfile);
  RunResult r = ccstrict(cfile, "-O2", {"-c", "-o", dir / "o2.o"});
  EXPECT_EQ(r.status, 0) << r.err;
  r = ccstrict(cfile, "-O0", {"-c", "-o", dir / "o0.o"});
  ASSERT_EQ(r.status, 0) << r.err;
  if (!fileexists(base + ".out"))
    return;
  r = cclink({dir / "o0.o"}, dir / "prog");
  ASSERT_EQ(r.status, 0) << r.err;
  RunSpec run;
  run.argv = {dir / "prog"};
  run.cwd = dir.path();
  run.env["TMPDIR"] = dir.path();
  if (fileexists(base + ".in"))
    run.input = readfile(base + ".in");
  r = runprog(run);
  EXPECT_EQ(r.out, readfile(base + ".out"));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

std::string casename(const ::testing::TestParamInfo<CorpusCase>& p)
{
  return p.param.program + "_" + p.param.setting->name;
}

class CgenCorpus : public ::testing::TestWithParam<CorpusCase> {};
TEST_P(CgenCorpus, CompilesCleanlyAndRuns) { compileandrun(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Corpus, CgenCorpus, ::testing::ValuesIn(corpuscases(false)), casename);

// Fault: the cases of the table known.
class CgenCorpusFaults : public ::testing::TestWithParam<CorpusCase> {};
TEST_P(CgenCorpusFaults, DISABLED_CompilesCleanlyAndRuns) { compileandrun(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Corpus, CgenCorpusFaults, ::testing::ValuesIn(corpuscases(true)), casename);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CgenCorpusFaults);  // when no fault is known

// With the option r off, names the C file cannot hold (keywords, what the
// included headers declare) are renamed all the same, with a warning at each.
TEST(Cgen, RenameOff)
{
  Options opt;
  opt.rename = false;
  TempDir dir;
  Translation t = tr(readfile(std::string(CGEN_CORPUS) + "/cnames.p"), opt, {}, "cnames");
  ASSERT_TRUE(t.diag.ok()) << t.listing;
  writefile(dir / "t.c", t.cfile);
  RunResult r = ccstrict(dir / "t.c", "-O0", {"-c", "-o", dir / "t.o"});
  EXPECT_EQ(r.status, 0) << r.err;
  t = tr(readfile(std::string(CGEN_CORPUS) + "/pointers.p"), opt, {}, "pointers");
  EXPECT_EQ(messages(t), std::vector<std::string>{"38:11: warning: 'free' is a name that C or its library keeps: "
                                                  "its C name is free_1, even with option -r"});
}

std::string cof(const std::string& src, void (*apply)(Options&) = [](Options&) {})
{
  Options opt;
  apply(opt);
  Translation t = tr(src, opt);
  EXPECT_TRUE(t.diag.ok()) << t.listing;
  return t.cfile;
}

// i is read before it is incremented, so that what it holds is not known
// and the increment is checked.
const char small[] = "program t(input, output);\nvar i: integer;\nbegin\n  i := 1;\n  read(i); i := i + 1; writeln(i)\nend.\n";

bool has(const std::string& text, const std::string& part)
{
  return text.find(part) != std::string::npos;
}

// What each option puts into the C file.
TEST(Cgen, OptionsInTheC)
{
  std::string c = cof(small);
  EXPECT_TRUE(has(c, "#define PQ_SRCNAME \"t.p\"\n")) << c;
  EXPECT_TRUE(has(c, "#line 4 \"t.p\"\n  i = 1;\n")) << c;
  EXPECT_TRUE(has(c, "pq_add(i, 1, 5)")) << c;
  EXPECT_TRUE(has(c, "pq_init(pq_argc, pq_argv, PQ_OPT_STACK);")) << c;
  EXPECT_FALSE(has(c, "/* 4:")) << c;
  // x off: no checks
  c = cof(small, [](Options& o) { o.index = false; });
  EXPECT_TRUE(has(c, "i = (i + 1);")) << c;
  EXPECT_TRUE(has(c, "pq_init(pq_argc, pq_argv, 0);")) << c;
  // n off: no line marks, and no lines in run-time errors
  c = cof(small, [](Options& o) { o.number = false; });
  EXPECT_FALSE(has(c, "#line")) << c;
  EXPECT_TRUE(has(c, "pq_add(i, 1, 0)")) << c;
  // m on: each source line as a comment before its C
  c = cof(small, [](Options& o) { o.merge = true; });
  EXPECT_TRUE(has(c, "  /* 4: i := 1; */\n#line 4 \"t.p\"\n  i = 1;\n")) << c;
  EXPECT_TRUE(has(c, "  /* 5: read(i); i := i + 1; writeln(i) */\n")) << c;
  // h on: signals reported as run-time errors, at the line last reached
  c = cof(small, [](Options& o) { o.handling = true; });
  EXPECT_TRUE(has(c, "pq_init(pq_argc, pq_argv, PQ_OPT_SIGNALS | PQ_OPT_STACK);")) << c;
  EXPECT_TRUE(has(c, "pq_atline = 4;")) << c;
  // an include file in every C file
  c = cof(small, [](Options& o) {
    o.include = true;
    o.includefile = "mine.h";
  });
  EXPECT_TRUE(has(c, "#include \"mine.h\"\n")) << c;
}

// A comment in a merged source line cannot end the C comment it is put in,
// nor open another; backslashes are copied as they are.
TEST(Cgen, MergedLinesStayComments)
{
  std::string c = cof("program t(output);\nbegin\n  writeln('*/ x /*') { a comment */ }\n"
                      "  ; writeln('a\\n\\tb\\\\c', '\\') { c:\\ }\nend.\n",
                      [](Options& o) { o.merge = true; });
  EXPECT_TRUE(has(c, "/* 4: ; writeln('a\\n\\tb\\\\c', '\\') { c:\\ } */\n")) << c;
  TempDir dir;
  writefile(dir / "t.c", c);
  RunResult r = ccstrict(dir / "t.c", "-O0", {"-c", "-o", dir / "t.o"});
  EXPECT_EQ(r.status, 0) << r.err << c;
}

// The storage of subranges of integer: an integer each, unpacked; as
// narrow as their values allow as components of a packed array or record,
// also where a conformant array parameter takes such an array.
TEST(Cgen, SubrangeStorage)
{
  const struct {
    const char* decls;
    const char* c;
  } cases[] = {
      {"type t = array [1..4] of 0..255;", "struct t { pq_int a[4]; };"},
      {"type t = packed array [1..4] of 0..255;", "struct t { uint8_t a[4]; };"},
      {"type t = packed array [1..4] of -1..1;", "struct t { int8_t a[4]; };"},
      {"type t = packed array [1..4] of 0..65535;", "struct t { uint16_t a[4]; };"},
      {"type t = packed array [1..4] of -40000..40000;", "struct t { int32_t a[4]; };"},
      {"type t = packed array [1..4] of 0..4294967295;", "struct t { uint32_t a[4]; };"},
      {"type t = packed array [1..4] of -1..4294967295;", "struct t { pq_int a[4]; };"},
      {"type t = packed array [1..4] of array [1..2] of 0..9;", "{ pq_int a[2]; };"},
      {"type t = record f: 0..9; g: -5..5 end;", "struct t {\n  pq_int f;\n  pq_int g;\n};"},
      {"type t = packed record f: 0..9; g: -5..5 end;", "struct t {\n  uint8_t f;\n  int8_t g;\n};"},
      {"type t = record case boolean of false: (i: integer); true: (s: -16777215..16777216) end;", "pq_int s;"},
      {"type t = packed array [1..2] of boolean;", "struct t { pq_char a[2]; };"},
      {"type t = array [1..4] of 'a'..'z';", "struct t { pq_char a[4]; };"},
      {"var v: 1..10;", "pq_int v = 0;"},
      {"type t = record p: ^u end; u = 0..255;", "pq_int * p;"},
      {"type o = 0..255; t = packed array [1..4] of o;\nprocedure q(var a: packed array [lo..hi: integer] of o);\n"
       "begin a[lo] := 1 end;",
       "(uint8_t *a, pq_int lo, pq_int hi)"},
      {"type o = 0..255; t = array [1..4] of o;\nprocedure q(var a: array [lo..hi: integer] of o);\nbegin a[lo] := 1 end;",
       "(pq_int *a, pq_int lo, pq_int hi)"},
  };
  for (const auto& c : cases) {
    std::string decls = c.decls;
    bool conf = decls.find("procedure") != std::string::npos;
    if (decls.compare(0, 4, "type") == 0)
      decls = conf ? decls.replace(decls.find("\nprocedure"), 0, "\nvar x: t;") : decls + "\nvar x: t;";
    Translation t = tr("program p(output);\n" + decls + "\nbegin" + (conf ? " q(x)" : "") + " end.\n");
    ASSERT_TRUE(t.diag.ok()) << t.listing;
    EXPECT_TRUE(has(t.cfile, c.c)) << c.decls << "\n" << t.cfile;
  }
}

// Source text reaches the C only escaped: comments and strings holding the
// bytes 0x01 and 0x02, comment ends, trigraphs, backslashes, control bytes,
// a NUL, a carriage return and bytes outside ASCII (a right-to-left mark among
// them) never become C, nor drop a statement, under every setting of the
// options that put source text or line marks into the C (m, n, x, h). The C
// compiles with every warning an error and the program writes its strings.
const char hostilesrc[] =
    "program t(output);\n"
    "begin\n"
    "  writeln('A'); { \x01 5\x02*\x01 5\x02/ return 42; // }\n"
    "  writeln('B\x01'); writeln('C');\n"
    "  writeln('D'); { \x01" "9 a mark never closed }\n"
    "  writeln('E'); { */ return 43; /* }\n"
    "  writeln('F'); (* ?\?/ ?\?= ?\?' and a backslash at the end \\ *)\n"
    "  writeln('G'); { \x7f \x1b[31m \x0c \r \xe2\x80\xae \xc3\xa9 \0 \t }\n"
    "  writeln('H') { a backslash at the end of the line \\\n"
    "  }; writeln('*/\"\\?\?/', '\x02\x01')\n"
    "end.\n";
const char hostileout[] = "A\nB\x01\nC\nD\nE\nF\nG\nH\n*/\"\\?\?/\x02\x01\n";

class HostileText : public ::testing::TestWithParam<int> {};

TEST_P(HostileText, NeverBecomesC)
{
  Options opt;
  opt.merge = (GetParam() & 1) != 0;
  opt.number = (GetParam() & 2) != 0;
  opt.index = (GetParam() & 4) != 0;
  opt.handling = (GetParam() & 8) != 0;
  Translation t = tr(std::string(hostilesrc, sizeof hostilesrc - 1), opt);
  TempDir dir;
  std::string diag;
  ASSERT_TRUE(buildprogram(t, dir.path(), "t", diag)) << diag;
  RunSpec run;
  run.argv = {dir / "t"};
  RunResult r = runprog(run);
  EXPECT_EQ(r.out, std::string(hostileout, sizeof hostileout - 1));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Options, HostileText, ::testing::Range(0, 16), [](const ::testing::TestParamInfo<int>& p) {
  std::string n;
  const char* letters = "mnxh";
  for (int k = 0; k < 4; ++k)
    n += std::string((p.param & (1 << k)) != 0 ? "_" : "_no") + letters[k];
  return n.substr(1);
});

// The source's name reaches the C only escaped: in the opening comment, in
// the string that run-time errors name and in the line marks. Names of
// directories that once ran their code when the program started.
TEST(Cgen, HostileSourceNames)
{
  const std::string names[] = {
      "a*/__attribute__((constructor))void(f)(void){system(\"id\");}/*/t.p",
      "d\\\n/t.p",
      "x?\?/\n#error injected\n/t.p",
      "e\x01" "9\x02*\x01" "9\x02/ int pq_injected; /*/t.p",
      "q\"r\\\"/t.p",
      "\xe2\x80\xae\r\t/t.p",
  };
  Options opt;
  opt.merge = opt.handling = true;
  const char src[] = "program t(output);\nvar i: integer;\nbegin\n  writeln('ok'); i := 0;\n  i := 1 div i\nend.\n";
  for (const std::string& n : names) {
    IntfFinder none = [](const std::string&, IntfSource&, std::string&) { return false; };
    Translation t = translate(src, n, "t", opt, none);
    TempDir dir;
    std::string diag;
    ASSERT_TRUE(buildprogram(t, dir.path(), "t", diag)) << n << "\n" << diag;
    RunSpec run;
    run.argv = {dir / "t"};
    RunResult r = runprog(run);
    EXPECT_EQ(r.out, "ok\n") << n;
    EXPECT_EQ(r.err, n + ":5: run-time error: division by zero\n") << n;
    EXPECT_EQ(r.status, 1) << n;
  }
}

// #include "..." knows no escapes: a header name it cannot hold is refused,
// one it can is written as it is.
TEST(Cgen, HeaderNames)
{
  struct {
    std::string name;
    bool taken;
  } cases[] = {
      {"mine.h", true},       {"sub/a-b_c?d.h", true}, {"a\"b.h", false},   {"a\\b.h", false},
      {"a?\?/b.h", false},    {"a\nb.h", false},       {"\xc3\xa9.h", false}, {"a\x01" "9\x02.h", false},
  };
  for (const auto& c : cases) {
    Options opt;
    opt.include = true;
    opt.includefile = c.name;
    Translation t = tr(small, opt);
    if (c.taken) {
      EXPECT_TRUE(t.diag.ok()) << c.name;
      EXPECT_TRUE(has(t.cfile, "#include \"" + c.name + "\"\n")) << t.cfile;
    } else {
      EXPECT_EQ(messages(t), std::vector<std::string>{"0:0: the header name " + c.name +
                                                      " cannot stand in a C #include line"});
    }
  }
}

// Names unique within the configured number of characters.
TEST(Cgen, NameLength)
{
  const char src[] = "program t(output);\nvar counters1, counters2: integer;\n"
                     "begin counters1 := 1; counters2 := 2; writeln(counters1, counters2) end.\n";
  std::string c = cof(src);
  EXPECT_TRUE(has(c, " counters1 = 0;")) << c;
  EXPECT_TRUE(has(c, " counte_1 = 0;")) << c;
  c = cof(src, [](Options& o) { o.namelength = 0; });
  EXPECT_TRUE(has(c, " counters1 = 0;")) << c;
  EXPECT_TRUE(has(c, " counters2 = 0;")) << c;
}

// Run-time errors of built programs: the message names the source line,
// output before it is written, and the status is 1.
struct RunError {
  const char* name;
  const char* src;
  const char* out;
  const char* err;
  const char* stem = "t";  // the source file's name without ".p"
};

const RunError runerrors[] = {
  {"index", "program t(output);\nvar a: array [1..3] of integer; i: integer;\nbegin\n  i := 4;\n  write('a');\n  a[i] := 1\nend.\n",
   "a", "t.p:6: run-time error: index out of range\n"},
  {"subrange", "program t(output);\nvar s: 1..5; i: integer;\nbegin\n  i := 6;\n  s := i\nend.\n", "",
   "t.p:5: run-time error: value out of range\n"},
  {"subrange from a narrower one above", "program t(output);\nvar j: 5..20; s: 1..10;\nbegin\n  j := 15;\n  s := j\nend.\n",
   "", "t.p:5: run-time error: value out of range\n"},
  {"subrange from a narrower one above whose value is not known",
   "program t(output);\ntype upper = 5..20;\nvar s: 1..10;\nprocedure p(j: upper);\nbegin\n  s := j\nend;\n"
   "begin\n  p(10); write('a');\n  p(15)\nend.\n",
   "a", "t.p:6: run-time error: value out of range\n"},
  {"subrange read from a file of a narrower one above",
   "program t(output);\nvar f: file of 5..20; s: 1..10;\nbegin\n  rewrite(f);\n  write(f, 15);\n  reset(f);\n  read(f, s)\nend.\n",
   "", "t.p:7: run-time error: value out of range\n"},
  {"subrange from a narrower one below", "program t(output);\nvar j: -5..5; s: 1..10;\nbegin\n  j := 0;\n  s := j\nend.\n",
   "", "t.p:5: run-time error: value out of range\n"},
  {"a source file named with a backslash", "program t(output);\nvar s: 1..5; i: integer;\nbegin\n  i := 6;\n  s := i\nend.\n",
   "", "a\\b.p:5: run-time error: value out of range\n", "a\\b"},
  {"case", "program t(output);\nvar i: integer;\nbegin\n  i := 3;\n  case i of 1: ; 2: end\nend.\n", "",
   "t.p:5: run-time error: case selector matches no label\n"},
  {"nil", "program t(output);\nvar p: ^integer;\nbegin\n  p := nil;\n  p^ := 1\nend.\n", "",
   "t.p:5: run-time error: nil pointer dereferenced\n"},
  {"overflow", "program t(output);\nvar i: integer;\nbegin\n  i := maxint;\n  i := i + 1\nend.\n", "",
   "t.p:5: run-time error: integer overflow\n"},
  {"division", "program t(output);\nvar i: integer;\nbegin\n  i := 0;\n  i := 1 div i\nend.\n", "",
   "t.p:5: run-time error: division by zero\n"},
  {"function result",
   "program t(output);\nvar i: integer;\nfunction f(b: boolean): integer;\nbegin\n  if b then f := 1\nend;\n"
   "begin\n  i := f(false)\nend.\n",
   "", "t.p:6: run-time error: function ended without a result\n"},
  {"field width", "program t(output);\nvar w: integer;\nbegin\n  w := 0;\n  writeln(1:w)\nend.\n", "",
   "t.p:5: run-time error: field width less than one\n"},
  // frames larger than any stack, found before they are entered
  {"function frame",
   "program t(output);\nfunction f(n: integer): integer;\nvar a: array [1..160000000] of integer;\n"
   "begin a[n] := n; f := a[n] end;\nbegin\n  write('a');\n  writeln(f(1))\nend.\n",
   "a", "t.p:2: run-time error: stack exhausted (the locals of a routine are larger than the stack)\n"},
  {"frame of a nested routine's variables",
   "program t(output);\nprocedure p;\nvar a: array [1..160000000] of integer;\n"
   "  procedure q; begin a[1] := 1 end;\nbegin q; writeln(a[1]) end;\nbegin\n  write('a');\n  p\nend.\n",
   "a", "t.p:2: run-time error: stack exhausted (the locals of a routine are larger than the stack)\n"},
  {"frame of records and sets",
   "program t(output);\ntype r = record x: array [1..80000000] of real; s: set of 0..4095 end;\n"
   "procedure p(k: integer);\nvar v, w: r;\nbegin v.s := [k]; w := v; writeln(k in w.s) end;\n"
   "begin\n  write('a');\n  p(3)\nend.\n",
   "a", "t.p:3: run-time error: stack exhausted (the locals of a routine are larger than the stack)\n"},
};

TEST(Cgen, RunTimeErrors)
{
  TempDir dir;
  for (const RunError& e : runerrors) {
    std::string diag;
    ASSERT_TRUE(buildprogram(tr(e.src, Options(), {}, e.stem), dir.path(), "t", diag)) << e.name << "\n" << diag;
    RunSpec run;
    run.argv = {dir / "t"};
    RunResult r = runprog(run);
    EXPECT_EQ(r.out, e.out) << e.name;
    EXPECT_EQ(r.err, e.err) << e.name;
    EXPECT_EQ(r.status, 1) << e.name;
  }
}

// Global variables of more than 2 GiB together, with small ones between
// and after them (the C data the code reaches with 32-bit offsets), link
// and run: each large one is held off the static data.
TEST(Cgen, LargeGlobals)
{
  const char src[] = "program t(output);\nconst n = 134217728;\n"
                     "var i: integer; a: array [0..n] of integer; c: char;\n"
                     "  b: array [0..n] of integer; s: set of 0..10; r: record x, y: integer end;\n"
                     "  p: packed array [1..100000] of 0..255;\n"
                     "procedure fill(var v: array [lo..hi: integer] of integer; k: integer);\n"
                     "begin v[lo] := k; v[hi] := k + 1 end;\n"
                     "begin\n  i := 1; c := 'c'; s := [3]; r.x := 4; r.y := 5; p[100000] := 6;\n"
                     "  fill(a, 10); fill(b, 20);\n  with r do x := x + a[0];\n"
                     "  writeln(i:1, c, 3 in s, r.x:3, r.y:2, p[100000]:2, a[0]:3, a[n]:3, b[0]:3, b[n]:3)\nend.\n";
  for (bool checks : {true, false}) {
    Options opt;
    opt.index = checks;
    TempDir dir;
    std::string diag;
    ASSERT_TRUE(buildprogram(tr(src, opt), dir.path(), "t", diag)) << diag.substr(0, 2000);
    RunSpec run;
    run.argv = {dir / "t"};
    RunResult r = runprog(run);
    EXPECT_EQ(r.out, "1ctrue 14 5 6 10 11 20 21\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
}

// Without line marks the run-time errors name only the source file; without
// checks the same program runs on.
TEST(Cgen, RunTimeErrorsWithoutLinesOrChecks)
{
  TempDir dir;
  const char src[] = "program t(output);\nvar a: array [1..3] of integer; i: integer;\nbegin\n"
                     "  i := 0;\n  i := 1 div i\nend.\n";
  Options opt;
  opt.number = false;
  std::string diag;
  ASSERT_TRUE(buildprogram(tr(src, opt), dir.path(), "t", diag)) << diag;
  RunSpec run;
  run.argv = {dir / "t"};
  RunResult r = runprog(run);
  EXPECT_EQ(r.err, "t.p: run-time error: division by zero\n");
  EXPECT_EQ(r.status, 1);
  opt = Options();
  opt.index = false;
  ASSERT_TRUE(buildprogram(tr("program t(output);\nvar s: 1..5; i: integer;\nbegin\n  i := 6;\n  s := i;\n"
                              "  writeln(s)\nend.\n",
                              opt),
                           dir.path(), "t", diag))
      << diag;
  r = runprog(run);
  EXPECT_EQ(r.out, "6\n");
  EXPECT_EQ(r.status, 0);
}

// Case statements of a few ranges of labels and of many reach the arm of
// each value, the otherwise part or, without the checks, nothing for a
// value no label names: at the ends of the integers, in gaps, in ranges
// and lists of one arm.
TEST(Cgen, CaseArmsOfEveryValue)
{
  TempDir dir;
  std::string many;
  for (int k = 0; k < 20; ++k)
    many += std::to_string(3 * k) + ": write('m" + std::to_string(k) + " ');\n";
  many += "1000..100000: write('w ');\n";  // too wide for case labels: a test in the default branch
  const std::string src =
      "program t(output);\nvar i, k: integer;\nprocedure few(i: integer);\nbegin\n"
      "  case i of\n    -maxint: write('min ');\n    1, 2, 3: write('a ');\n    5..7, 9: write('b ');\n"
      "    4, 8: write('c ');\n    100..maxint: write('big ')\n  end\nend;\n"
      "procedure other(i: integer);\nbegin\n  case i of 2: write('two '); 4: write('four ') otherwise write('o ') end\nend;\n"
      "procedure wide(i: integer);\nbegin\n  case i of\n" +
      many +
      "  end\nend;\nbegin\n  few(-maxint); few(-maxint - 1); few(0); for i := 1 to 10 do few(i);\n"
      "  few(99); few(100); few(maxint); writeln;\n"
      "  for i := 1 to 5 do other(i); other(-maxint - 1); other(maxint); writeln;\n"
      "  for k := -1 to 4 do wide(k); wide(57); wide(58); wide(60);\n"
      "  wide(999); wide(1000); wide(100000); wide(100001); writeln\nend.\n";
  const std::string want = "min a a a c b b b c b big big \n"
                           "o two o four o o o \n"
                           "m0 m1 m19 w w \n";
  for (bool checks : {true, false}) {
    Options opt;
    opt.index = checks;
    std::string diag;
    ASSERT_TRUE(buildprogram(tr(src, opt), dir.path(), "t", diag)) << diag;
    RunSpec run;
    run.argv = {dir / "t"};
    RunResult r = runprog(run);
    if (checks) {
      // the first value no label names ends the program
      EXPECT_EQ(r.out, "min ") << "checks";
      EXPECT_EQ(r.err, "t.p:5: run-time error: case selector matches no label\n");
      EXPECT_EQ(r.status, 1);
    } else {
      EXPECT_EQ(r.out, want) << "no checks";
      EXPECT_EQ(r.status, 0);
    }
  }
}

// Sources at the limits: 1000 nested statements, chains of 3,999 operators
// on variables, 998 nested calls; the C compiles and runs.
TEST(Cgen, LimitsCompile)
{
  std::string calls = "x";
  for (int k = 0; k < exprdepthlimit - 2; ++k)
    calls = "f(" + calls + ")";
  std::string src = "program t(output);\nvar b: boolean; x, n: integer;\n"
                    "function f(k: integer): integer; begin f := k end;\nbegin\n  b := true; x := 1; n := 0;\n";
  // 998 structured statements, a compound statement and the statements in it
  for (int k = 0; k < stmtdepthlimit - 2; ++k)
    src += k % 3 == 0 ? "if b then " : k % 3 == 1 ? "while b do " : "begin ";
  src += "begin n := n + 1; b := false end";
  for (int k = stmtdepthlimit - 2; k-- > 0;)
    if (k % 3 == 2)
      src += " end";
  src += ";\n  n := n";
  for (int k = 1; k < exprheightlimit; ++k)
    src += k % 2 ? " + x" : " - x";
  src += ";\n  n := n + " + calls + ";\n  writeln(n)\nend.\n";
  Translation t = tr(src);
  ASSERT_TRUE(t.diag.ok()) << messages(t)[0];
  TempDir dir;
  std::string diag;
  ASSERT_TRUE(buildprogram(t, dir.path(), "t", diag)) << diag.substr(0, 2000);
  RunSpec run;
  run.argv = {dir / "t"};
  RunResult r = runprog(run);
  EXPECT_EQ(r.out, "3\n");
  EXPECT_EQ(r.status, 0);
}

}  // namespace
