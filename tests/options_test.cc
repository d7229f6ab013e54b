// Every option and setting of the configuration editor as a user meets it:
// the settings file written with pqrvcfg, then mqrv on a small program with
// the build's translator, C compiler and run-time library, and what shows
// the setting's effect: the files left, the output of the build and of the
// built program, lines of the listing, the C file, the header and the link
// files.
#include "testutil.h"

#include <cctype>
#include <regex>
#include <string>
#include <vector>

namespace {

// ---- Sources -----------------------------------------------------------------

const char hello[] = "program prog(output);\nbegin\n  writeln('hello')\nend.\n";
// An index out of range on line 6.
const char outofrange[] = "program prog(output);\nvar a: array [1..3] of integer; i: integer;\nbegin\n"
                          "  i := 4;\n  writeln('before');\n  a[i] := 1;\n  writeln('after')\nend.\n";
// A nil pointer dereferenced on line 7, which only the run-time checks see.
const char nilpointer[] = "program prog(output);\ntype p = ^integer;\nvar q: p;\nbegin\n  q := nil;\n"
                          "  writeln('before');\n  q^ := 1;\n  writeln('after')\nend.\n";
// A warning on line 3, an error on line 8.
const char warnanderror[] = "program prog(output);\nprocedure p;\nvar unused: integer;\nbegin\nend;\nbegin\n"
                            "  p;\n  x := 1\nend.\n";
// The first loop ends at a variable, the second at a constant that is also the upper bound of s;
// with +f the case looks for the plain C loop on s alone. Nothing separates the numbers, so n = 5
// gives 12345 and then 12345678910, together 1234512345678910.
const char forloops[] = "program prog(output);\nvar i, n: integer; s: 1..10;\nbegin\n  n := 5;\n"
                        "  for i := 1 to n do write(i);\n  for s := 1 to 10 do write(s);\n  writeln\nend.\n";
// The name has seven characters, so at the default length of eight the suffix _1 fits only after
// its last letter is cut: count_t becomes count__1. With -r the C file must show count_t itself.
const char typename_t[] =
    "program prog(output);\nvar count_t: integer;\nbegin\n  count_t := 3;\n  writeln(count_t)\nend.\n";
// Six letters and the suffix _1 make exactly eight characters, so printf_1 needs no cut at the
// default length. The cases expect this name with +r and with -r alike.
const char printfname[] = "program prog(output);\nvar printf: integer;\nbegin\n  printf := 2;\n  writeln(printf)\nend.\n";
// Two names that agree in their first eight characters.
const char longnames[] = "program prog(output);\nvar abcdefgh1, abcdefgh2: integer;\nbegin\n"
                         "  abcdefgh1 := 1; abcdefgh2 := 2;\n  writeln(abcdefgh1 + abcdefgh2)\nend.\n";
// One value and one var parameter, so that the header has to show both a pq_int and a pq_int *,
// with or without the names.
const char module[] = "module m;\nfunction twice(n: integer; var k: integer): integer;\n"
                      "begin twice := 2 * n; k := n end;\nend.\n";
// k gets its value only inside twice, so the expected "42 21" also needs the call to be finished
// before k is written.
const char usesmodule[] = "program prog(output);\nimport m;\nvar k: integer;\nbegin\n"
                          "  writeln(twice(21, k), ' ', k)\nend.\n";
// A chain: prog imports top, top imports mid, mid imports base.
const char base[] = "module base;\nfunction b(n: integer): integer;\nbegin b := n + 1 end;\nend.\n";
// Only mid imports base and only top imports mid, so a link of prog that followed just its own
// import would miss two modules.
const char mid[] = "module mid;\nimport base;\nfunction m(n: integer): integer;\nbegin m := b(n) * 2 end;\nend.\n";
const char top[] = "module top;\nimport mid;\nfunction t(n: integer): integer;\nbegin t := m(n) + 3 end;\nend.\n";
// t(4) is m(4) + 3, m(4) is b(4) * 2 and b(4) is 5, so the program prints 5 * 2 + 3 = 13. A wrong
// or missing module anywhere in the chain changes that or stops the link.
const char usestop[] = "program prog(output);\nimport top;\nbegin\n  writeln(t(4))\nend.\n";

// ---- Texts of the build --------------------------------------------------------

const std::string banner = "Manager for the PASCAL-QRV to C Compiler\n";
// This and the texts below are joined into rows of the table of cases while it is initialized, so
// they have to stay above it. The title names prog.p, which ties each case that uses it to a
// source of that name.
const std::string title = "PASCAL-QRV translator, listing of prog.p\n\n";
// Errors are marked *** and warnings ---. The statement is indented by two blanks, which puts x in
// column 3.
const std::string notdeclared = "*** line 8, column 3: 'x' is not declared\n";
const std::string unusedwarning = "--- warning, line 3, column 5: variable 'unused' is never used\n";
// The first lines of mqrv _v on the failing source: the translator's
// message, then the error lister's (the listing follows).
const std::string failedrun = "pqrv: 1 error in prog.p, see the listing prog.lst\n"
                              "prog.p:8:3: 'x' is not declared\n  x := 1\n  ^\n";
// Looked for in two places: in prog.dmp when +d is given to mqrv, and behind the "no errors" of
// the listing when +d is a setting.
const std::string dumptitle = "PASCAL-QRV translator, symbol table of prog.p\n";

// A text that a file holds, or does not hold.
struct Text {
  // The file is named relative to the work directory, except that "out" stands for the standard
  // output of the checked run. The text may be any part of the contents, and line breaks in it pin
  // it to whole lines.
  std::string file, text;
  bool held = true;
};

// One row of the table, filled by position: the order of the members is the order of the values in
// each row, so a new member belongs at the end with a default. Rows may stop after err because the
// two members behind it have defaults.
struct Case {
  // The part before the colon becomes the test's name through casename; the whole text is what a
  // failure prints.
  const char* name;
  // Typed into the editor, one command a line; null: no settings file at all.
  const char* keys;
  // Pairs of path and contents, both below the work directory. Directories in a path are made on
  // the way, which is why intf/.keep is there with no contents: it only brings intf/ into being
  // for the mv step.
  std::vector<std::pair<std::string, std::string>> files;  // written first
  // Runs before the one checked, each to succeed: "mqrv" with its
  // arguments, or another program (ar, mv).
  std::vector<std::vector<std::string>> before;
  // Without the program's name, which the fixture's mqrv puts in front.
  std::vector<std::string> args;  // of the mqrv run checked
  // The rows use 0 for a build that went through and 2 for a source with an error.
  int status;
  const char* out;  // null: not compared (the failed runs show the listing, compared below)
  // Compared in every case, also where out is not, so it may never be null; "" demands that
  // nothing was written there.
  const char* err;
  // Compared as a whole and in order, so the names must stand as listdir gives them, and a file
  // too many fails as well as one missing. A subdirectory counts as one name, as sub does in the
  // +s cases.
  std::vector<std::string> listing = {};  // the files the work directory holds afterwards (empty: any)
  // Each text is searched for on its own from the start of its file, so two texts for one file say
  // nothing about their order.
  std::vector<Text> texts = {};
};

// In every text: @DIR@ is the work directory, @SYS@ the build's system
// directory (PQRV_SYS), @OWN@ the programs' built-in one.
const Case cases[] = {
    // ---- the built-in settings, as a first settings file gives them
    {"built-in settings", "", {{"prog.p", outofrange}}, {}, {"_x", "prog"}, 0,
     "Manager for the PASCAL-QRV to C Compiler\nPascal Compiler successful\nC-compiler successful\n"
     "\nLinkage complete. \nbefore\n",
     "prog.p:6: run-time error: index out of range\n",
     {"lqrv.opt", "prog.exe", "prog.h", "prog.p", "r47.env"}},
    {"no settings file: a separate dump file", nullptr, {{"prog.p", hello}}, {}, {"_v", "+d", "prog"}, 0,
     " environment file @OWN@r47.env   n o t   found.\n", "",
     {"lqrv.opt", "prog.dmp", "prog.exe", "prog.h", "prog.p"},
     {{"prog.dmp", dumptitle}}},

    // ---- O: the translator's options
    {"+v: progress and a summary", "+v\n", {{"prog.p", hello}}, {}, {"_v", "_x", "prog"}, 0,
     "pqrv: translating prog.p\npqrv: program prog translated: 1 unit, 4 lines in T s; prog.c, prog.h, "
     "linkinfo.tmp\nhello\n",
     ""},
    {"+l: every line in the listing", "+l\n", {{"prog.p", warnanderror}}, {}, {"_v", "prog"}, 2, nullptr, "",
     {"prog.lst", "prog.p", "r47.env"},
     {{"prog.lst", title + "    1  program prog(output);\n    2  procedure p;\n    3  var unused: integer;\n" +
                       unusedwarning + "    4  begin\n    5  end;\n    6  begin\n    7    p;\n    8    x := 1\n" +
                       notdeclared + "    9  end.\n\n1 error, 1 warning\n"}}},
    {"-l: the lines with messages, warnings among them", "-l\n", {{"prog.p", warnanderror}}, {}, {"_v", "prog"}, 2, nullptr, "", {},
     {{"prog.lst", title + "    3  var unused: integer;\n" + unusedwarning + "    8    x := 1\n" + notdeclared +
                       "\n1 error, 1 warning\n"}}},
    {"-w: no warnings", "-w\n", {{"prog.p", warnanderror}}, {}, {"_v", "prog"}, 2, nullptr, "", {},
     {{"prog.lst", title + "    8    x := 1\n" + notdeclared + "\n1 error\n"}}},
    {"+t: the messages on the terminal too", "+t\n", {{"prog.p", warnanderror}}, {}, {"_v", "prog"}, 2, nullptr, "",
     {},
     {{"out", "prog.p:3:5: warning: variable 'unused' is never used\nprog.p:8:3: 'x' is not declared\n" + failedrun}}},
    {"+m: the source lines in the C file", "+m\nnr\n", {{"prog.p", outofrange}}, {}, {"_v", "prog"}, 0, "", "", {},
     {{"prog.c", "\n  /* 4: i := 4; */\n"}, {"prog.c", "\n  /* 6: a[i] := 1; */\n"}}},
    {"-m: none", "nr\n", {{"prog.p", outofrange}}, {}, {"_v", "prog"}, 0, "", "", {},
     {{"prog.c", "/* 4:", false}}},
    {"-c: only checked, nothing compiled", "-c\n", {{"prog.p", hello}, {"prog.c", "old\n"}}, {}, {"prog"}, 0,
     "Manager for the PASCAL-QRV to C Compiler\nPascal Compiler successful\n"
     "\nprog checked only (-c) : no C compiler or linker call\n",
     "", {"prog.p", "r47.env"}},
    {"-c on the command line", "", {{"prog.p", hello}}, {}, {"_v", "-c", "_x", "prog"}, 0,
     "\nprog checked only (-c) : no C compiler or linker call\n", "", {"prog.p", "r47.env"}},
    {"+c on the command line in place of the setting -c", "-c\n", {{"prog.p", hello}}, {}, {"_v", "+c", "_x", "prog"},
     0, "hello\n", ""},
    {"nc: code not specified, C is written", "-c\nnc\n", {{"prog.p", hello}}, {}, {"_v", "_x", "prog"}, 0, "hello\n",
     ""},
    {"-x: no run-time checks", "-x\n", {{"prog.p", outofrange}}, {}, {"_v", "_x", "prog"}, 0, "before\nafter\n", ""},
    {"-n: run-time errors without their line", "-n\nnr\n", {{"prog.p", outofrange}}, {}, {"_v", "_x", "prog"}, 0,
     "before\n", "prog.p: run-time error: index out of range\n", {},
     {{"prog.c", "#line", false}}},
    {"+n: with it, and line marks", "nr\n", {{"prog.p", outofrange}}, {}, {"_v", "prog"}, 0, "", "", {},
     {{"prog.c", "\n#line 4 \"prog.p\"\n"}}},
    {"+f: a plain C loop where it is safe", "+f\nnr\n", {{"prog.p", forloops}}, {}, {"_v", "_x", "prog"}, 0,
     "1234512345678910\n", "", {},
     {{"prog.c", "for (s = 1, "}}},
    {"-f: checked loops", "nr\n", {{"prog.p", forloops}}, {}, {"_v", "_x", "prog"}, 0, "1234512345678910\n", "", {},
     {{"prog.c", "for (s = 1, ", false}}},
    {"+d: the dump after the listing, which is kept", "+d\n", {{"prog.p", hello}}, {}, {"_v", "prog"}, 0, "", "",
     {"lqrv.opt", "prog.exe", "prog.h", "prog.lst", "prog.p", "r47.env"},
     {{"prog.lst", title + "\nno errors\n\n" + dumptitle}}},
    {"+h: a signal reported with its line", "-x\n+h\n", {{"prog.p", nilpointer}}, {}, {"_v", "_x", "prog"}, 0,
     "before\n", "prog.p:7: run-time error: invalid memory access (signal SIGSEGV)\n"},
    {"-h: the signal left to the system", "-x\n", {{"prog.p", nilpointer}}, {}, {"_v", "_x", "prog"}, 0, nullptr, ""},
    {"+r: a name of the C library renamed", "nr\n", {{"prog.p", printfname}}, {}, {"_v", "_x", "prog"}, 0, "2\n", "",
     {},
     {{"prog.c", "  register PQ_UNUSED pq_int printf_1 = 0;\n"}}},
    {"-r: a name of the C library renamed all the same, with a warning", "-r\n+t\nnr\n", {{"prog.p", printfname}}, {},
     {"_v", "_x", "prog"}, 0,
     "prog.p:2:5: warning: 'printf' is a name that C or its library keeps: its C name is printf_1, even with option -r\n"
     "2\n",
     "", {},
     {{"prog.c", "  register PQ_UNUSED pq_int printf_1 = 0;\n"}}},
    {"+r: a name ending in _t renamed", "nr\n", {{"prog.p", typename_t}}, {}, {"_v", "_x", "prog"}, 0, "3\n", "", {},
     {{"prog.c", "  register PQ_UNUSED pq_int count__1 = 0;\n"}}},
    {"-r: a name ending in _t kept", "-r\nnr\n", {{"prog.p", typename_t}}, {}, {"_v", "_x", "prog"}, 0, "3\n", "", {},
     {{"prog.c", "  register PQ_UNUSED pq_int count_t = 0;\n"}}},
    {"+s: the outputs beside the source", "+s\n", {{"sub/prog.p", hello}}, {}, {"_v", "_x", "sub/prog"}, 0,
     "hello\n", "", {"lqrv.opt", "r47.env", "sub"},
     {{"sub/prog.h", "Declarations of prog"}}},
    {"+s on the command line", "", {{"sub/prog.p", hello}}, {}, {"_v", "+s", "_x", "sub/prog"}, 0, "hello\n", "",
     {"lqrv.opt", "r47.env", "sub"},
     {{"sub/prog.h", "Declarations of prog"}}},
    {"+i: the include file in the C file", "+i myinc.h\nnr\n", {{"prog.p", hello}, {"myinc.h", "/* mine */\n"}}, {},
     {"_v", "_x", "prog"}, 0, "hello\n", "", {},
     {{"prog.c", "\n#include \"pqrvrts.h\"\n#include \"myinc.h\"\n"}}},
    {"-i: none", "-i myinc.h\nnr\n", {{"prog.p", hello}}, {}, {"_v", "prog"}, 0, "", "", {},
     {{"prog.c", "myinc.h", false}}},
    {"+std on mqrv's command line: the standard mode",
     "", {{"prog.p", "program prog;\nbegin\nend.\n"}}, {}, {"_v", "+std", "prog"}, 2, nullptr, "", {},
     {{"prog.lst", title + "    1  program prog;\n*** line 1, column 13: program heading without program parameters: "
                           "an extension; not allowed in standard mode\n\n1 error\n"}}},

    // ---- N: the settings without an option letter
    {"src: the outputs beside the source", "ns\n", {{"sub/prog.p", hello}}, {}, {"_v", "_x", "sub/prog"}, 0,
     "hello\n", "", {"lqrv.opt", "r47.env", "sub"},
     {{"lqrv.opt", "sub/prog.obj\n"}}},
    {"rm off: the intermediate files stay", "nr\n", {{"prog.p", hello}}, {}, {"_v", "prog"}, 0, "", "",
     {"linkinfo.tmp", "lqrv.opt", "prog.c", "prog.exe", "prog.h", "prog.obj", "prog.p", "r47.env"}},
    {"proto: the parameters' names in the header", "np\n", {{"m.p", module}}, {}, {"_v", "m"}, 0,
     "\nm is module : no linker call\n", "", {},
     {{"m.h", "extern pq_int m_twice(pq_int n, pq_int *k);\n"}}},
    {"no proto: the types alone", "", {{"m.p", module}}, {}, {"_v", "m"}, 0, "\nm is module : no linker call\n", "",
     {},
     {{"m.h", "extern pq_int m_twice(pq_int, pq_int *);\n"}}},
    {"lv on: importers first, libraries linked in that order", "nr\n",
     {{"base.p", base}, {"mid.p", mid}, {"top.p", top}, {"prog.p", usestop}},
     {{"mqrv", "_v", "base"}, {"mqrv", "_v", "mid"}, {"mqrv", "_v", "top"},
      {"ar", "rcs", "base.lib", "base.obj"}, {"ar", "rcs", "mid.lib", "mid.obj"}, {"ar", "rcs", "top.lib", "top.obj"}},
     {"_v", "_x", "prog"}, 0, "13\n", "", {},
     {{"linkinfo.tmp", "PASCAL-QRV link information of program prog\ntop.obj\nmid.obj\nbase.obj\n"},
      {"lqrv.opt", "prog.obj\ntop.lib\nmid.lib\nbase.lib\n@SYS@rts.a\n"}}},
    {"lv off: imported modules first, libraries still linked importers first", "nr\nnl\n",
     {{"base.p", base}, {"mid.p", mid}, {"top.p", top}, {"prog.p", usestop}},
     {{"mqrv", "_v", "base"}, {"mqrv", "_v", "mid"}, {"mqrv", "_v", "top"},
      {"ar", "rcs", "base.lib", "base.obj"}, {"ar", "rcs", "mid.lib", "mid.obj"}, {"ar", "rcs", "top.lib", "top.obj"}},
     {"_v", "_x", "prog"}, 0, "13\n", "", {},
     {{"linkinfo.tmp", "PASCAL-QRV link information of program prog\nbase.obj\nmid.obj\ntop.obj\n"},
      {"lqrv.opt", "prog.obj\ntop.lib\nmid.lib\nbase.lib\n@SYS@rts.a\n"}}},
    {"y off: the run-time interface from the R path", "nr\nr @DIR@/rt/\n",
     {{"prog.p", hello}, {"rt/r47rts.i", "version 1\nheader rtshere.h\n"}, {"rtshere.h", "#include \"pqrvrts.h\"\n"}},
     {}, {"_v", "_x", "prog"}, 0, "hello\n", "", {},
     {{"prog.c", "\n#include \"rtshere.h\"\n"}}},
    {"y on again: from the system directory", "nr\nr @DIR@/rt/\nny\n",
     {{"prog.p", hello}, {"rt/r47rts.i", "version 1\nheader rtshere.h\n"}}, {}, {"_v", "_x", "prog"}, 0, "hello\n",
     "", {},
     {{"prog.c", "\n#include \"pqrvrts.h\"\n"}}},

    // ---- T: the extensions, I: the interface path, L: the length of names
    {"object and library extensions of the settings", "nr\n", {{"m.p", module}, {"prog.p", usesmodule}},
     {{"mqrv", "_v", "m"}, {"ar", "rcs", "m.lib", "m.obj"}, {"mv", "m.obj", "m.o"}}, {"_v", "_x", "prog"}, 0,
     "42 21\n", "", {},
     {{"linkinfo.tmp", "PASCAL-QRV link information of program prog\nm.obj\n"},
      {"lqrv.opt", "prog.obj\nm.lib\n@SYS@rts.a\n"}}},
    {"to .o: the object files of the tool chain", "to .o\nnr\n", {{"m.p", module}, {"prog.p", usesmodule}},
     {{"mqrv", "_v", "m"}}, {"_v", "_x", "prog"}, 0, "42 21\n", "", {},
     {{"linkinfo.tmp", "PASCAL-QRV link information of program prog\nm.o\n"},
      {"lqrv.opt", "prog.o\nm.o\n@SYS@rts.a\n"}}},
    {"source and header extensions", "ts .pas\nth .hh\n", {{"prog.pas", hello}}, {}, {"_v", "_x", "prog"}, 0,
     "hello\n", "", {"lqrv.opt", "prog.exe", "prog.hh", "prog.pas", "r47.env"}},
    {"interface extension", "ti .int\n", {{"m.p", module}, {"prog.p", usesmodule}}, {{"mqrv", "_v", "m"}},
     {"_v", "_x", "prog"}, 0, "42 21\n", "",
     {"lqrv.opt", "m.h", "m.int", "m.obj", "m.p", "prog.exe", "prog.h", "prog.p", "r47.env"}},
    {"I: the interface path", "i @DIR@/intf/\n", {{"m.p", module}, {"prog.p", usesmodule}, {"intf/.keep", ""}},
     {{"mqrv", "_v", "m"}, {"mv", "m.mod", "m.obj", "intf/"}}, {"_v", "_x", "prog"}, 0, "42 21\n", "", {},
     {{"lqrv.opt", "prog.obj\n@DIR@/intf/m.obj\n@SYS@rts.a\n"}}},
    {"L 0: names unlimited", "l 0\nnr\n", {{"prog.p", longnames}}, {}, {"_v", "_x", "prog"}, 0, "3\n", "", {},
     {{"prog.c", "  register PQ_UNUSED pq_int abcdefgh2 = 0;\n"}}},
    {"L 8: names unique within eight characters", "nr\n", {{"prog.p", longnames}}, {}, {"_v", "_x", "prog"}, 0,
     "3\n", "", {},
     {{"prog.c", "  register PQ_UNUSED pq_int abcdefgh1 = 0;\n  register PQ_UNUSED pq_int abcdef_1 = 0;\n"}}},
    {"L 6: within six", "l 6\nnr\n", {{"prog.p", longnames}}, {}, {"_v", "_x", "prog"}, 0, "3\n", "", {},
     {{"prog.c", "  register PQ_UNUSED pq_int abcdefgh1 = 0;\n  register PQ_UNUSED pq_int abcd_1 = 0;\n"}}},
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside Case. Without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
  *os << c.name;
}

// Works on its own copy of the text and replaces each mark wherever it occurs: with the directory
// /tmp/w, "r @DIR@/rt/" becomes "r /tmp/w/rt/". The rows write a slash after @DIR@ but none after
// @SYS@ and @OWN@, whose values therefore have to end with one.
std::string filled(std::string text, const std::string& dir)
{
  // The first pair spells out its type because the list's element type is deduced from it; the
  // bare braces after it have no type of their own.
  for (const auto& [mark, value] : {std::pair<std::string, std::string>{"@DIR@", dir},
                                    {"@SYS@", buildsysdir()}, {"@OWN@", ownsysdir()}}) {
    // The search starts again at the front after each replacement, so positions need no adjusting
    // when the length changes. It ends only because no value contains its own mark.
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
      text.replace(at, mark.size(), value);
  }
  return text;
}

// GoogleTest makes a new fixture object for each case, so each has a work directory of its own and
// no files or settings pass from one case to the next.
class Options : public ::testing::TestWithParam<Case> {
protected:
  TempDir work;

  // Serves both the preparing runs and the checked one, so modules and the program importing them
  // are built in the same surroundings and with the same settings file.
  RunResult mqrv(std::vector<std::string> args)
  {
    RunSpec s;
    s.argv = {ownprog("mqrv")};
    for (const std::string& a : args)
      s.argv.push_back(filled(a, work.path()));
    s.env["PATH"] = ownpath();
    // Anything looked up in the home directory is looked up among the case's own files, not in
    // those of whoever runs the tests.
    s.env["HOME"] = work.path();
    s.env["PQRV_SYS"] = buildsysdir();
    // true is the standard command that does nothing and succeeds, so whatever is started by way
    // of this variable returns at once and changes no file.
    s.env["PQRV_EDIT"] = "true";
    // Sources are given by relative names such as sub/prog, and the listing is taken from this
    // directory, so the run has to start here.
    s.cwd = work.path();
    s.timeout = 120;
    return runprog(s);
  }
};

// The order matters: sources first, then the settings, then the preparing runs, which must already
// see those settings (with "to .o" module m has to become m.o), and last the run that is checked.
TEST_P(Options, EffectOfTheSettingInABuild)
{
  const Case& c = GetParam();
  for (const auto& [name, text] : c.files) {
    // For rt/r47rts.i the part before the last slash, rt, is made first; prog.p has no slash and
    // goes straight into the work directory.
    std::size_t slash = name.rfind('/');
    if (slash != std::string::npos)
      makedirs(work / name.substr(0, slash));
    writefile(work / name, filled(text, work.path()));
  }
  // Null and "" differ: with "" the editor still runs and leaves r47.env with its built-in values,
  // while null leaves no settings file, which mqrv then reports as not found.
  if (c.keys != nullptr)
    editsettings(work.path(), filled(c.keys, work.path()));
  for (const std::vector<std::string>& step : c.before) {
    RunResult r;
    // The step's first word only selects the branch and is dropped here, since mqrv adds the
    // program's path itself. A step may therefore not be empty.
    if (step[0] == "mqrv") {
      r = mqrv(std::vector<std::string>(step.begin() + 1, step.end()));
    } else {
      // Other programs get their arguments as they stand, with no marks filled in, and the
      // environment set up for mqrv is not given to them. The steps use names relative to the work
      // directory, hence the cwd.
      RunSpec s;
      s.argv = step;
      s.cwd = work.path();
      r = runprog(s);
    }
    // Ends the case at once, since the checks below would only report consequences of the failed
    // step. The message names the step by its first and last words, such as "mqrv base".
    ASSERT_EQ(r.status, 0) << step[0] << " " << step.back() << "\n" << r.out << r.err;
  }

  RunResult r = mqrv(c.args);
  // The summary of +v holds the time the translation took.
  std::string out = std::regex_replace(r.out, std::regex(" in [0-9]+\\.[0-9][0-9] s;"), " in T s;");
  // From here on a mismatch does not end the case, so one run shows a wrong status, output and
  // file contents together.
  EXPECT_EQ(r.status, c.status) << r.out << r.err;
  // Besides the failed runs, the -h case leaves this out too, although its expected status is 0.
  if (c.out != nullptr) {
    EXPECT_EQ(out, filled(c.out, work.path()));
  }
  EXPECT_EQ(r.err, filled(c.err, work.path()));
  if (!c.listing.empty()) {
    EXPECT_EQ(listdir(work.path()), c.listing);
  }
  for (const Text& t : c.texts) {
    // "out" takes the output with the time already replaced, so a case can check part of it where
    // the whole is not compared, as +t does with the messages before the listing.
    std::string held = t.file == "out" ? out : readfile(work / t.file);
    std::string text = filled(t.text, work.path());
    if (t.held) {
      EXPECT_NE(held.find(text), std::string::npos) << t.file << " lacks:\n" << text << "\nit holds:\n" << held;
    } else {
      // Here the message gives only the unwanted text, not the whole file as above.
      EXPECT_EQ(held.find(text), std::string::npos) << t.file << " holds:\n" << text;
    }
  }
}

// The case's name up to a colon, as a test name: +x and -x as on_x and off_x.
std::string casename(const ::testing::TestParamInfo<Case>& info)
{
  // GoogleTest accepts only letters, digits and underscores in these names. The third row, "+v:
  // progress and a summary", becomes 2_on_v, and "-c on the command line", which has no colon, is
  // used to its end: off_c_on_the_command_line.
  std::string name;
  for (const char* p = info.param.name; *p != '\0' && *p != ':'; ++p) {
    // Only a sign that starts a word means on or off; the hyphen in "built-in" becomes an
    // underscore. The first comparison also keeps p[-1] from reading before the start of the name.
    bool wordstart = p == info.param.name || p[-1] == ' ';
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have. Runs of other characters give one underscore: "to .o" becomes to_o.
    if (std::isalnum(static_cast<unsigned char>(*p)))
      name += *p;
    else if (wordstart && (*p == '+' || *p == '-'))
      name += *p == '+' ? "on_" : "off_";
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  // Removes the underscore left when the part before the colon ends in a blank or a punctuation
  // mark.
  while (!name.empty() && name.back() == '_')
    name.pop_back();
  // The index keeps names apart that are equal up to the colon, as the two +r cases are, because
  // GoogleTest refuses duplicates. A row put into the middle of the table renumbers the tests
  // after it.
  return std::to_string(info.index) + "_" + name;
}

// Makes one test of each row, with full names such as
// Settings/Options.EffectOfTheSettingInABuild/2_on_v, so a new row needs no other change to be
// run.
INSTANTIATE_TEST_SUITE_P(Settings, Options, ::testing::ValuesIn(cases), casename);

}  // namespace
