// Black-box runs of the built translator pqrv: its command line, the files
// it leaves for a program, a module and a failed translation, the listing,
// warnings, the standard mode, the link information file, and the settings
// file that gives its options and file names.
#include "testutil.h"

#include <csignal>
#include <cstdio>
#include <regex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// The summary of +v: the text before and after its time, which the run sets.
bool verbose(const std::string& out, const std::string& before, const std::string& after)
{
  if (out.size() < before.size() + after.size() || out.compare(0, before.size(), before) != 0 ||
      out.compare(out.size() - after.size(), after.size(), after) != 0)
    return false;
  std::string secs = out.substr(before.size(), out.size() - before.size() - after.size());
  return std::regex_match(secs, std::regex("[0-9]+\\.[0-9][0-9]"));
}

const std::string usage =
    "PASCAL-QRV translator\n"
    "Syntax : pqrv [options] source[.p]\n"
    "  options +x or -x, x one of v l w m c x n f d h t r s, and +std,\n"
    "  each in place of its setting in the settings file r47.env:\n"
    "  +l / -l : full listing / listing of the lines with messages only\n"
    "  +x / -x : run-time checks on / off\n"
    "  +std    : standard mode: every use of an extension is an error\n"
    "  +complete: the complete checks: undefined values, variants, references\n"
    "  +deps   : also the dependency file stem.d, for make\n"
    "  +imports: only the dependency file, from the import clauses\n";

const std::string title = "PASCAL-QRV translator, listing of ";
const std::string good = "program t(output);\nvar i: integer;\nbegin\n  i := 1\nend.\n";
// a syntax error on the last line, found by the parser before the checker
// sees the undeclared names above it
const std::string bad = "program t(output);\nbegin\n  x := 1;\n\ty := 'a' +\nend.\n";
const std::string badlisting = "    3    x := 1;\n"
                               "*** line 3, column 3: 'x' is not declared\n"
                               "    4  \ty := 'a' +\n"
                               "*** line 4, column 2: 'y' is not declared\n"
                               "    5  end.\n"
                               "*** line 5, column 1: expression expected\n"
                               "\n3 errors\n";

// The translator with the test's own system directory built in and HOME in
// the test's directory, so that no settings file or interface file of the
// machine takes part.
class Pqrv : public InTempDir {
protected:
  RunResult pqrv(const std::vector<std::string>& args, const std::string& sys = "")
  {
    RunSpec s;
    s.argv = {ownprog("pqrv")};
    s.argv.insert(s.argv.end(), args.begin(), args.end());
    s.env["HOME"] = dir.path();
    if (!sys.empty())
      s.env["PQRV_SYS"] = sys;
    return runprog(s);
  }
};

TEST_F(Pqrv, CommandLineFaults)
{
  struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
    {{}, usage},
    {{"+q", "t"}, "pqrv: unknown option +q\n" + usage},
    {{"t", "-ll"}, "pqrv: unknown option -ll\n" + usage},
    {{"+"}, "pqrv: unknown option +\n" + usage},
    {{"+stdx", "t"}, "pqrv: unknown option +stdx\n" + usage},
    {{"+st", "t"}, "pqrv: unknown option +st\n" + usage},
    {{"+l"}, "pqrv: no source file named\n" + usage},
    {{"+std"}, "pqrv: no source file named\n" + usage},
    {{"+complete", "-complete"}, "pqrv: no source file named\n" + usage},
    {{"+completely", "t"}, "pqrv: unknown option +completely\n" + usage},
    {{"a", "b"}, "pqrv: more than one source file: a and b\n"},
    {{"nosuch"}, "pqrv: cannot read the source file nosuch.p\n"},
    {{"dir/.p"}, "pqrv: no file name in dir/.p\n"},
    {{"folder"}, "pqrv: cannot read the source file folder.p\n"},
  };
  makedirs("folder.p");
  for (const auto& c : cases) {
    RunResult r = pqrv(c.args);
    EXPECT_EQ(r.out, c.out) << c.args.size();
    EXPECT_EQ(r.status, 2);
  }
  EXPECT_EQ(listdir(dir.path()), std::vector<std::string>{"folder.p"});
}

TEST_F(Pqrv, ProgramLeavesCFileHeaderListingAndLinkInformation)
{
  writefile("t.p", good);
  // every option letter is taken; the last of each pair wins
  std::vector<std::string> args;
  for (char c : std::string("vlwmcxnfdhtrs")) {
    args.push_back(std::string("+") + c);
    args.push_back(std::string("-") + c);
  }
  args.push_back("+c");
  for (const std::string name : {"t", "t.p"}) {
    std::vector<std::string> a = args;
    a.push_back(name);
    RunResult r = pqrv(a);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"linkinfo.tmp", "t.c", "t.h", "t.lst", "t.p"}));
    EXPECT_EQ(readfile("linkinfo.tmp"), "PASCAL-QRV link information of program t\n");
    EXPECT_EQ(readfile("t.h"), "/* Declarations of t for C, by the PASCAL-QRV translator */\n"
                               "#ifndef PQ_H_T\n#define PQ_H_T\n#include \"pqrvrts.h\"\n#endif\n");
    EXPECT_EQ(readfile("t.c").rfind("/* C translation of t.p by the PASCAL-QRV translator */\n"
                                    "#define PQ_SRCNAME \"t.p\"\n", 0),
              0u);
  }
  // -l asked for the lines with messages only: there are none
  EXPECT_EQ(readfile("t.lst"), title + "t.p\n\n\nno errors\n");
  RunResult r = pqrv({"+l", "+v", "t"});
  EXPECT_TRUE(verbose(r.out, "pqrv: translating t.p\npqrv: program t translated: 1 unit, 5 lines in ",
                      " s; t.c, t.h, linkinfo.tmp\n"))
      << r.out;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(readfile("t.lst"), title + "t.p\n\n"
                                       "    1  program t(output);\n    2  var i: integer;\n    3  begin\n"
                                       "    4    i := 1\n    5  end.\n"
                                       "\nno errors\n");
}

// With -c the source is only checked: the listing, nothing else.
TEST_F(Pqrv, CheckOnlyLeavesTheListing)
{
  writefile("t.p", good);
  writefile("t.c", "old\n");
  EXPECT_EQ(pqrv({"-c", "t"}).status, 0);
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"t.lst", "t.p"}));
}

TEST_F(Pqrv, SourceNameKeepsAnotherExtension)
{
  writefile("t.pas.p", good);
  EXPECT_EQ(pqrv({"t.pas"}).status, 0);
  EXPECT_TRUE(fileexists("t.pas.c"));
}

TEST_F(Pqrv, ModuleLeavesItsInterfaceAndNoLinkInformation)
{
  writefile("m.p", "module m;\nfunction twice(n: integer): integer;\nbegin twice := 2 * n end;\nend.\n");
  writefile("linkinfo.tmp", "left from an earlier program\n");
  RunResult r = pqrv({"+v", "m"});
  EXPECT_TRUE(verbose(r.out, "pqrv: translating m.p\npqrv: module m translated: 1 unit, 4 lines in ", " s; m.c, m.h, m.mod\n"))
      << r.out;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"m.c", "m.h", "m.lst", "m.mod", "m.p"}));
  EXPECT_EQ(readfile("m.mod"), "{ PASCAL-QRV interface of module m }\n"
                               "module m;\nfunction twice {=m_twice}(n: integer): integer;\nend.\n");
  EXPECT_EQ(readfile("m.h"), "/* Declarations of m for C, by the PASCAL-QRV translator */\n"
                             "#ifndef PQ_H_M\n#define PQ_H_M\n#include \"pqrvrts.h\"\n"
                             "extern pq_int m_twice(pq_int);\n#endif\n");
}

// An output that cannot be written (a directory of its name holding a file)
// ends the run with status 2; a C file that cannot be written takes the link
// information with it, and +v reports nothing as translated.
TEST_F(Pqrv, OutputsThatCannotBeWritten)
{
  writefile("t.p", good);
  makedirs("t.lst/x");
  RunResult r = pqrv({"t"});
  EXPECT_EQ(r.out, "pqrv: cannot write t.lst: Is a directory\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(fileexists("t.h"));

  makedirs("u.c/x");
  writefile("u.p", "program u;\nbegin\nend.\n");
  r = pqrv({"+v", "u"});
  EXPECT_EQ(r.out, "pqrv: translating u.p\npqrv: cannot write u.c: Is a directory\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(fileexists("u.h"));
  EXPECT_FALSE(fileexists("linkinfo.tmp"));
  EXPECT_FALSE(fileexists("u.c.new"));
}

// Every output replaces its name through a new file of its own beside it:
// a link planted at an output's name, or at the name of the file it was once
// written through (NAME.new), is not written through; the file it names
// stays as it was, and the output is a file of its own.
TEST_F(Pqrv, PlantedLinksAreNotWrittenThrough)
{
  writefile("t.p", good);
  writefile("m.p", "module m;\nfunction twice(n: integer): integer;\nbegin twice := 2 * n end;\nend.\n");
  writefile("victim", "precious");
  const std::vector<std::string> outputs = {"t.c", "t.h", "t.lst", "linkinfo.tmp", "m.c", "m.h", "m.lst", "m.mod"};
  for (const std::string& o : outputs)
    ASSERT_EQ(symlink("victim", (o + ".new").c_str()), 0);
  for (const char* src : {"m", "t"}) {
    RunResult r = pqrv({"+l", src});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 0);
  }
  EXPECT_EQ(readfile("victim"), "precious");
  for (const std::string& o : outputs) {
    struct stat st;
    EXPECT_EQ(lstat((o + ".new").c_str(), &st), 0) << o;
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << o;
    std::remove((o + ".new").c_str());
    std::remove(o.c_str());
    ASSERT_EQ(symlink("victim", o.c_str()), 0);
  }
  for (const char* src : {"m", "t"})
    EXPECT_EQ(pqrv({src}).status, 0);
  EXPECT_EQ(readfile("victim"), "precious");
  for (const std::string& o : outputs) {
    struct stat st;
    ASSERT_EQ(lstat(o.c_str(), &st), 0) << o;
    EXPECT_TRUE(S_ISREG(st.st_mode)) << o;
  }
  EXPECT_EQ(listdir(dir.path()).size(), outputs.size() + 3);  // the outputs, the sources and the victim
}

// Full disk and read-only directory: nothing half written is left, and the
// message names the file and the system's reason.
TEST_F(Pqrv, OutputsOnAFullDiskOrInAReadOnlyDirectory)
{
  writefile("t.p", good);
  writefile("t.lst", "an old listing");
  RunSpec s;
  s.argv = {ownprog("pqrv"), "t"};
  s.env["HOME"] = dir.path();
  s.inchild = [] {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit rl = {16, 16};
    setrlimit(RLIMIT_FSIZE, &rl);
  };
  RunResult r = runprog(s);
  EXPECT_EQ(r.out, "pqrv: cannot write t.lst: File too large\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(readfile("t.lst"), "an old listing");
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"t.lst", "t.p"}));

  // the superuser, for whom no directory is read-only, runs it as nobody
  const std::string prog = ownprog("pqrv");
  for (const std::string& d : {dir.path(), prog.substr(0, prog.rfind('/')), ownsysdir()})
    ASSERT_EQ(chmod(d.c_str(), 0755), 0);
  makedirs("ro");
  writefile("ro/t.p", good);
  ASSERT_EQ(chmod("ro/t.p", 0644), 0);
  ASSERT_EQ(chmod("ro", 0555), 0);
  s.cwd = dir / "ro";
  s.inchild = [] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
      _exit(9);
  };
  r = runprog(s);
  chmod("ro", 0755);
  EXPECT_EQ(r.out, "pqrv: cannot write t.lst: Permission denied\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(listdir(dir / "ro"), std::vector<std::string>{"t.p"});
}

TEST_F(Pqrv, FailureLeavesTheListingAndNoCFile)
{
  writefile("t.p", bad);
  writefile("t.c", "int main(void) { return 0; }\n");  // from an earlier good run
  writefile("linkinfo.tmp", "old\n");
  RunResult r = pqrv({"t"});
  EXPECT_EQ(r.out, "pqrv: 3 errors in t.p, see the listing t.lst\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"t.lst", "t.p"}));
  // by default only the lines with messages
  EXPECT_EQ(readfile("t.lst"), title + "t.p\n\n" + badlisting);
}

TEST_F(Pqrv, FullListingAndErrorsOnTheTerminal)
{
  writefile("t.p", "program t(output);\nbegin\n  x := 1;\n\ty := 'a'\nend.\n");
  RunResult r = pqrv({"+l", "+t", "t"});
  EXPECT_EQ(r.out, "t.p:3:3: 'x' is not declared\nt.p:4:2: 'y' is not declared\n"
                   "pqrv: 2 errors in t.p, see the listing t.lst\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(readfile("t.lst"), title + "t.p\n\n"
                                       "    1  program t(output);\n    2  begin\n"
                                       "    3    x := 1;\n*** line 3, column 3: 'x' is not declared\n"
                                       "    4  \ty := 'a'\n*** line 4, column 2: 'y' is not declared\n"
                                       "    5  end.\n\n2 errors\n");
}

// +t shows the messages in the order of the source, as the listing does,
// not in the order they were found (the parser's before the checker's).
TEST_F(Pqrv, ErrorsOnTheTerminalInSourceOrder)
{
  writefile("t.p", bad);
  RunResult r = pqrv({"+t", "t"});
  EXPECT_EQ(r.out, "t.p:3:3: 'x' is not declared\nt.p:4:2: 'y' is not declared\n"
                   "t.p:5:1: expression expected\n"
                   "pqrv: 3 errors in t.p, see the listing t.lst\n");
}

TEST_F(Pqrv, ErrorAtTheEndOfTheFileComesAfterTheLastLine)
{
  writefile("t.p", "program t;\nbegin\n");
  EXPECT_EQ(pqrv({"+l", "t"}).status, 1);
  EXPECT_EQ(readfile("t.lst"), title + "t.p\n\n"
                                       "    1  program t;\n    2  begin\n"
                                       "*** line 3, column 1: 'end' expected, found the end of the file\n\n1 error\n");
}

TEST_F(Pqrv, WarningsInTheListingUnlessSwitchedOff)
{
  writefile("w.p", "program w(output);\nprocedure p;\nvar unused: integer;\nbegin\nend;\nbegin\n  p\nend.\n");
  RunResult r = pqrv({"+t", "w"});
  EXPECT_EQ(r.out, "w.p:3:5: warning: variable 'unused' is never used\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(readfile("w.lst"), title + "w.p\n\n    3  var unused: integer;\n"
                                       "--- warning, line 3, column 5: variable 'unused' is never used\n"
                                       "\nno errors, 1 warning\n");
  EXPECT_TRUE(fileexists("w.c"));
  r = pqrv({"+t", "-w", "w"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(readfile("w.lst"), title + "w.p\n\n\nno errors\n");
}

// +std makes each use of an extension an error; -std is the default mode.
TEST_F(Pqrv, StandardModeRefusesExtensions)
{
  writefile("s.p", "program s;\nbegin\nend.\n");
  RunResult r = pqrv({"+std", "+t", "s"});
  EXPECT_EQ(r.out, "s.p:1:10: program heading without program parameters: an extension; not allowed in standard mode\n"
                   "pqrv: 1 error in s.p, see the listing s.lst\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(fileexists("s.c"));
  EXPECT_EQ(pqrv({"+std", "-std", "s"}).status, 0);
  EXPECT_TRUE(fileexists("s.c"));
  writefile("t.p", good);
  EXPECT_EQ(pqrv({"+std", "t"}).status, 0);
}

// Names that begin with '_' (an extension) get C names of their own: the
// translation ends.
TEST_F(Pqrv, NamesBeginningWithAnUnderscoreEnd)
{
  const char* const srcs[] = {
    "program t(output);\nvar _x: integer;\nbegin _x := 1; writeln(_x) end.\n",
    "program t(output);\nprocedure q;\nvar _y: integer;\nbegin _y := 1; writeln(_y) end;\nbegin q end.\n",
    "program t(output);\nvar r: record _f: integer end;\nbegin r._f := 1; writeln(r._f) end.\n",
  };
  for (const char* src : srcs) {
    writefile("t.p", src);
    RunSpec s;
    s.argv = {builtprog("pqrv"), "t"};
    s.timeout = 10;
    RunResult r = runprog(s);
    EXPECT_EQ(r.status, 0) << src;
    EXPECT_TRUE(fileexists("t.c")) << src;
  }
}

TEST_F(Pqrv, OutputsBesideTheSourceWithS)
{
  makedirs("src");
  writefile("src/t.p", good);
  EXPECT_EQ(pqrv({"+s", "src/t"}).status, 0);
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"linkinfo.tmp", "src"}));
  EXPECT_EQ(listdir(dir / "src"), (std::vector<std::string>{"t.c", "t.h", "t.lst", "t.p"}));
  EXPECT_EQ(readfile("linkinfo.tmp"), "PASCAL-QRV link information of program t\n");
  // without +s everything but the source lands in the current directory
  EXPECT_EQ(pqrv({"src/t"}).status, 0);
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"linkinfo.tmp", "src", "t.c", "t.h", "t.lst"}));
}

// Interfaces come from the current directory, the source's directory and
// the system directory; each module's object file lies beside its interface,
// and every module comes before the modules it imports.
TEST_F(Pqrv, LinkInformationNamesTheObjectFileOfEveryModule)
{
  makedirs("src");
  makedirs("sys");
  writefile("here.mod", "module here;\nimport deep;\nprocedure h;\nend.\n");
  writefile("src/besides.mod", "module besides;\nprocedure b;\nend.\n");
  writefile("sys/deep.mod", "module deep;\nprocedure d;\nend.\n");
  writefile("src/t.p", "program t;\nimport besides, here;\nbegin b; h end.\n");
  RunResult r = pqrv({"src/t"}, dir / "sys/");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(readfile("linkinfo.tmp"), "PASCAL-QRV link information of program t\n"
                                      "here.o\n" + dir / "sys/deep.o\nsrc/besides.o\n");
}

// With +deps the translation also writes the dependency file in make's
// syntax: what the translator writes depends on the source and on every
// interface file it read, as it found them, those of the modules imported
// by imported modules too; each interface also stands alone as a target.
TEST_F(Pqrv, DependencyFileNamesTheSourceAndEveryInterfaceRead)
{
  makedirs("src");
  makedirs("sys");
  makedirs("my #1 mods");
  writefile("here.mod", "module here;\nimport deep;\nprocedure h;\nend.\n");
  writefile("src/besides.mod", "module besides;\nprocedure b;\nend.\n");
  writefile("sys/deep.mod", "module deep;\nimport cost;\nprocedure d;\nend.\n");
  writefile("my #1 mods/cost.mod", "module cost;\nprocedure c;\nend.\n");
  writefile("src/t.p", "program t;\nimport besides, here;\nbegin b; h end.\n");
  auto run = [this](const std::vector<std::string>& args) {
    RunSpec s;
    s.argv = {ownprog("pqrv")};
    s.argv.insert(s.argv.end(), args.begin(), args.end());
    s.env = {{"HOME", dir.path()}, {"PQRV_SYS", dir / "sys/"}, {"PQRV_USR", "my #1 mods/"}};
    return runprog(s);
  };
  RunResult r = run({"+deps", "src/t"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.status, 0);
  // In the order of their names.
  const std::string sys = dir / "sys/";
  EXPECT_EQ(readfile("t.d"), "t.c: \\\n src/t.p \\\n " + sys + "deep.mod \\\n here.mod \\\n "
                                 "my\\ \\#1\\ mods/cost.mod \\\n src/besides.mod\n"
                                 "\n" + sys + "deep.mod:\n\nhere.mod:\n\nmy\\ \\#1\\ mods/cost.mod:\n"
                                 "\nsrc/besides.mod:\n");
  // A module's interface file is written with its C file; without +deps,
  // and after errors, no dependency file is written.
  writefile("n.p", "module n;\nprocedure p;\nbegin end;\nend.\n");
  EXPECT_EQ(run({"+deps", "n"}).status, 0);
  EXPECT_EQ(readfile("n.d"), "n.c n.mod: \\\n n.p\n");
  writefile("bad.p", bad);
  writefile("m.p", "module m;\nprocedure p;\nbegin end;\nend.\n");
  EXPECT_EQ(run({"+deps", "bad"}).status, 1);
  EXPECT_EQ(run({"m"}).status, 0);
  EXPECT_EQ(run({"+deps", "-deps", "src/t"}).status, 0);
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"bad.lst", "bad.p", "here.mod", "linkinfo.tmp", "m.c",
                                                            "m.h", "m.lst", "m.mod", "m.p", "my #1 mods", "n.c",
                                                            "n.d", "n.h", "n.lst", "n.mod", "n.p", "src", "sys",
                                                            "t.c", "t.d", "t.h", "t.lst"}));
}

// With +imports only the heading is read, and only the dependency file is
// written: the interfaces the unit imports where they are found now, or,
// for one not made yet, where the translation of its module writes it.
TEST_F(Pqrv, ImportsOnlyGiveTheDependencyFileOfTheHeading)
{
  makedirs("src");
  writefile("here.mod", "module here;\nprocedure h;\nend.\n");
  writefile("src/t.p", "program t;\nimport here, later;\nbegin this is no statement end.\n");
  writefile("src/m.p", "module m;\n{ a comment } import later (* another *); end.\n");
  RunResult r = pqrv({"+imports", "src/t"}, "/nonexistent/");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"here.mod", "src", "t.d"})) << "nothing else";
  EXPECT_EQ(readfile("t.d"), "t.c: \\\n src/t.p \\\n here.mod \\\n later.mod\n\nhere.mod:\n\nlater.mod:\n");
  // beside the source with +s
  EXPECT_EQ(pqrv({"+imports", "+s", "src/m"}, "/nonexistent/").status, 0);
  EXPECT_EQ(readfile("src/m.d"), "src/m.c src/m.mod: \\\n src/m.p \\\n src/later.mod\n\nsrc/later.mod:\n");
  writefile("broken.p", "program broken;\nimport a b;\nbegin end.\n");
  r = pqrv({"+imports", "broken"});
  EXPECT_EQ(r.out, "pqrv: errors in the heading of broken.p; translate it for the listing\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(fileexists("broken.d"));
  EXPECT_FALSE(fileexists("broken.lst"));
}

TEST_F(Pqrv, ObjectFileNameWithALineEndIsRefused)
{
  makedirs("a\nb");
  writefile("a\nb/m.mod", "module m;\nprocedure p;\nend.\n");
  writefile("a\nb/t.p", "program t;\nimport m;\nbegin p end.\n");
  RunResult r = pqrv({"a\nb/t"}, "/nonexistent/");
  EXPECT_EQ(r.out, "pqrv: the object file a\nb/m.o has a line end in its name\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(fileexists("t.c"));
  EXPECT_FALSE(fileexists("linkinfo.tmp"));
}

TEST_F(Pqrv, MissingModule)
{
  writefile("t.p", "program t;\nimport gone;\nbegin end.\n");
  RunResult r = pqrv({"t"}, "/nonexistent/sys/");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(readfile("t.lst"), title + "t.p\n\n    2  import gone;\n"
                                       "*** line 2, column 8: no interface file gone.mod of module gone in the current "
                                       "directory, " + ownsysdir() + ", " + dir / "pqrv/, /nonexistent/sys/; mqrv gone makes it\n\n1 error\n");
}

// The settings file comes from the places where the manager finds it; its
// option l on gives the full listing.
TEST_F(Pqrv, SettingsFileWhereTheManagerFindsIt)
{
  const std::string listing = title + "t.p\n\n    1  program t;\n    2  begin\n    3  end.\n\nno errors\n";
  struct {
    const char* place;
    const char* folder;    // where the file lies, in the test's directory
    const char* variable;  // set to that folder
  } cases[] = {
    {"current directory", "", nullptr},
    {"PQRV_USR", "usr/", "PQRV_USR"},
    {"HOME", "home/pqrv/", nullptr},
    {"PQRV_SYS", "sys/", "PQRV_SYS"},
  };
  for (const auto& c : cases) {
    TempDir work;
    writefile(work / "t.p", "program t;\nbegin\nend.\n");
    makedirs(work / c.folder);
    editsettings(work / c.folder, "+l\n");
    RunSpec s;
    s.argv = {ownprog("pqrv"), "t"};
    s.cwd = work.path();
    s.env["HOME"] = work / "home";
    if (c.variable != nullptr)
      s.env[c.variable] = work / c.folder;
    RunResult r = runprog(s);
    EXPECT_EQ(r.out, "") << c.place;
    EXPECT_EQ(r.status, 0) << c.place;
    EXPECT_EQ(readfile(work / "t.lst"), listing) << c.place;
  }
}

// Each option of the command line takes the place of its setting; the
// others keep theirs. The dump goes after the listing, since the settings
// file gives both the listing's extension.
TEST_F(Pqrv, CommandLineOptionsOverrideTheSettings)
{
  writefile("w.p", "program w(output);\nprocedure p;\nvar unused: integer;\nbegin\nend;\nbegin\n  p\nend.\n");
  editsettings(dir.path(), "+l\n-w\n+t\n");
  RunResult r = pqrv({"w"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(readfile("w.lst"), title + "w.p\n\n    1  program w(output);\n    2  procedure p;\n"
                                       "    3  var unused: integer;\n    4  begin\n    5  end;\n    6  begin\n"
                                       "    7    p\n    8  end.\n\nno errors\n");
  r = pqrv({"-l", "+w", "w"});
  EXPECT_EQ(r.out, "w.p:3:5: warning: variable 'unused' is never used\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(readfile("w.lst"), title + "w.p\n\n    3  var unused: integer;\n"
                                       "--- warning, line 3, column 5: variable 'unused' is never used\n"
                                       "\nno errors, 1 warning\n");
  r = pqrv({"-l", "+d", "w"});
  EXPECT_EQ(r.status, 0);
  std::string lst = readfile("w.lst");
  EXPECT_EQ(lst.rfind(title + "w.p\n\n\nno errors\n\n", 0), 0u) << lst;
  EXPECT_NE(lst.find("unused"), std::string::npos) << lst;
  EXPECT_FALSE(fileexists("w.dmp"));
}

// A damaged settings file is read as far as it goes, each section not found
// said once, as the manager does. Cut before its paths, it still gives the
// extensions; cut before them (here: empty), every extension is empty and
// no output may take the source's name.
TEST_F(Pqrv, DamagedSettingsFile)
{
  writefile("t.p", good);
  std::string settings = editsettings(dir.path(), "+l\n");
  writefile("r47.env", settings.substr(0, settings.find("\np")));
  RunResult r = pqrv({"t"});
  EXPECT_EQ(r.out, "pqrv: invalid environment file\npqrv: invalid environment file\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(fileexists("t.c"));
  EXPECT_EQ(readfile("t.lst").rfind(title + "t.p\n\n    1  program t(output);\n", 0), 0u);

  writefile("r47.env", "");
  r = pqrv({"t"});
  std::string invalid;
  for (int section = 0; section < 5; ++section)
    invalid += "pqrv: invalid environment file\n";
  EXPECT_EQ(r.out, invalid + "pqrv: the settings give the C file the source extension \n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(readfile("t.p"), good);
}

// An extension with the path separator would lead a derived name into
// another directory: refused, as the manager refuses it.
TEST_F(Pqrv, ExtensionWithThePathSeparatorIsRefused)
{
  writefile("t.p", good);
  std::string settings = editsettings(dir.path(), "");
  std::size_t at = settings.find("\x05.lst");
  ASSERT_NE(at, std::string::npos);
  writefile("r47.env", settings.replace(at, 5, "\x05/.ls"));
  RunResult r = pqrv({"t"});
  EXPECT_EQ(r.out, "pqrv: the extension /.ls in r47.env holds the path separator\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"r47.env", "t.p"}));
}

}  // namespace
