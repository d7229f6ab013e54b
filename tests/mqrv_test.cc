// Black-box runs of the built mqrv: stand-ins for the translator, the error
// lister and the editor first on PATH (tests/standin), the real gcc compiling
// and linking, each run in a fresh directory.
#include "testutil.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The manager under test is ownprog("mqrv"): its built-in system directory is
// the test's own, so that nothing installed on the machine takes part.
const std::string notfound = " environment file " + ownsysdir() + "r47.env   n o t   found.\n";
const std::string noeditor =
    " No editor available. Define the environment variable PQRV_EDIT.\n";
const std::string banner = "Manager for the PASCAL-QRV to C Compiler\n";
const std::string start = notfound + noeditor + banner;
const std::string translated = "translating prog.p\nPascal Compiler successful\n";
const std::string compiled = "C-compiler successful\n";
const std::string linked = "\nLinkage complete. \n";

// One length-prefixed string of the settings file.
std::string envstr(const std::string& s)
{
  return std::string(1, static_cast<char>(s.size() + 1)) + s;
}

using Names = std::vector<std::string>;

// The manager's built-in extensions in the settings file's order.
const Names builtinexts = {".c", ".h", ".mod", ".p", ".lst", ".o", ".a", ".exe"};

// A settings file with the manager's built-in values but the two flags given
// and, when given, the eight extensions in the file's order.
std::string envfilewith(char srcdir, char remove, const Names& exts = builtinexts)
{
  const char flags[20] = {1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, srcdir, remove, 0, 1, 0, 1, 0, 0};
  std::string s = "\no" + std::string(flags, sizeof flags);
  s += "\ni" + envstr("") + envstr("") + envstr("") + envstr("");
  s += "\ne";
  for (const std::string& ext : exts)
    s += envstr(ext);
  s += envstr("") + envstr("");
  s += "\np" + envstr("/usr/pqrv/sys/") + envstr("/usr/pqrv/sys/") + envstr("") + envstr("");
  s += "\nn\x08\nc\x01\x01\nu\nv\nw\nx\ny\nz";
  return s;
}

// The built-in settings, with files removed, and one extension changed.
std::string envwithext(std::size_t slot, const std::string& ext)
{
  Names exts = builtinexts;
  exts.at(slot) = ext;
  return envfilewith(0, 1, exts);
}

// A plain run of a helper program in the given directory.
RunResult helper(const std::vector<std::string>& argv, const std::string& cwd = "")
{
  RunSpec s;
  s.argv = argv;
  s.cwd = cwd;
  return runprog(s);
}

class Mqrv : public ::testing::Test {
protected:
  // The run-time library of every run, built once: sys/rts.a, and sysrts.a
  // beside the folder for a system directory given without its separator.
  static void SetUpTestSuite()
  {
    lib = new TempDir;
    makedirs(*lib / "sys");
    writefile(*lib / "rts.c", "void rts_init(void) {}\n");
    RunResult r = helper({"gcc", "-c", "-o", *lib / "rts.o", *lib / "rts.c"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& archive : {*lib / "sys/rts.a", *lib / "sysrts.a", *lib / "my.a"}) {
      r = helper({"ar", "rcs", archive, *lib / "rts.o"});
      ASSERT_EQ(r.status, 0) << r.err;
    }
  }
  static void TearDownTestSuite()
  {
    delete lib;
    lib = nullptr;
  }
  static std::string sysdir() { return *lib / "sys/"; }

  RunSpec spec(const std::vector<std::string>& args)
  {
    RunSpec s;
    s.argv = {ownprog("mqrv")};
    s.argv.insert(s.argv.end(), args.begin(), args.end());
    s.cwd = dir.path();
    const char* path = std::getenv("PATH");
    s.env["PATH"] = testsdir() + "/standin:" + (path != nullptr ? path : "/usr/bin:/bin");
    s.env["HOME"] = dir / "home";
    s.env["PQRV_SYS"] = sysdir();
    s.env["STANDIN_LOG"] = dir / "log";
    return s;
  }
  RunResult run(const std::vector<std::string>& args) { return runprog(spec(args)); }
  std::string log() { return readfile(dir / "log"); }
  void source(const std::string& text, const std::string& name = "prog.p")
  {
    writefile(dir / name, text);
  }
  // The listing of files left in the run's directory, the log aside.
  Names left(const std::string& sub = "")
  {
    Names names;
    for (const std::string& n : listdir(sub.empty() ? dir.path() : dir / sub)) {
      if (n != "log")
        names.push_back(n);
    }
    return names;
  }
  // The text of the C compiler's command as _t shows it.
  static std::string ccline(const std::string& user, const std::string& sys,
                            const std::string& rest)
  {
    return "cc= gcc -c -w               " + user + " -I" + sys + " " + rest + "  \n";
  }

  static TempDir* lib;
  TempDir dir;
};

TempDir* Mqrv::lib = nullptr;

TEST_F(Mqrv, MainProgramIsTranslatedCompiledAndLinked)
{
  source("print hello\n");
  RunResult r = run({"prog"});
  EXPECT_EQ(r.out, start + translated + compiled + linked);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(log(), "pqrv [prog]\n");
  // Listing, C file, object and link information removed; header and option file kept.
  EXPECT_EQ(left(), (Names{"lqrv.opt", "prog.exe", "prog.h", "prog.p"}));
  EXPECT_EQ(readfile(dir / "lqrv.opt"), "prog.o\n" + sysdir() + "rts.a\n");
}

TEST_F(Mqrv, RunAfterLinkShowsEveryCommandInOrder)
{
  source("print hello from prog\n");
  RunResult r = run({"_t", "_x", "prog"});
  EXPECT_EQ(r.out, notfound + noeditor + "Configuration file not found\n" + banner +
                       "pas= pqrv     prog\n" + translated + ccline("", sysdir(), "prog.c") +
                       compiled + "link= gcc -o prog.exe @lqrv.opt  \n" + linked +
                       "run= ./prog.exe\nhello from prog\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(Mqrv, ModuleIsCompiledButNotLinked)
{
  source("module\n");
  RunResult r = run({"_x", "prog"});
  EXPECT_EQ(r.out, start + translated + compiled + "\nprog is module : no linker call\n" +
                       "no executable file\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(left(), (Names{"prog.h", "prog.o", "prog.p"}));
}

TEST_F(Mqrv, FailedTranslationListsTheErrorsAndShowsTheListing)
{
  source("fail\n");
  const std::string listing = "listing of prog.p\nerror in line 1\nerrors of prog.p\n";
  RunResult r = run({"prog"});
  EXPECT_EQ(r.out, start + "translating prog.p\n\nPascal Compilation unsuccessful. \n\n" +
                       listing + "\nThis Listing is placed in file prog.lst\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(log(), "pqrv [prog]\neqrv [prog.p] [prog.lst]\n");
  EXPECT_EQ(left(), (Names{"prog.lst", "prog.p"}));

  r = run({"_v", "_t", "prog"});
  EXPECT_EQ(r.out, notfound + noeditor + "Configuration file not found\n" +
                       "pas= pqrv     prog\ntranslating prog.p\n" +
                       "list= eqrv prog.p prog.lst\n" + "type= cat prog.lst\n" + listing);
  EXPECT_EQ(r.status, 2);
}

// A translator that leaves no listing of its own (a signal ended it, it
// refused the translation, it could not start) fails the translation: the
// run says what became of it, starts neither the error lister nor the
// display, and claims no listing. An older listing stays as it was.
TEST_F(Mqrv, TranslatorThatLeftNoListingIsSaidToHaveDoneSo)
{
  const std::string failed = "\nPascal Compilation unsuccessful. \n\n";
  struct Case {
    const char* what;
    std::string source;
    bool translator;   // on PATH
    bool oldlisting;   // a listing of an earlier run is there
    std::string out;   // after the banner
    std::string err;
  } cases[] = {
      {"killed", "kill\n", true, false,
       "translating prog.p\n" + failed + "pqrv ended by signal SIGKILL\n", ""},
      {"crashed", "segv\n", true, true,
       "translating prog.p\n" + failed + "pqrv ended by signal SIGSEGV\n", ""},
      {"refused", "refuse\n", true, true,
       "translating prog.p\n" + failed + "pqrv ended with status 1 and wrote no listing\n", ""},
      {"not started", "print x\n", false, true, failed,
       "mqrv: cannot start pqrv: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove((dir / "log").c_str());
    std::remove((dir / "prog.lst").c_str());
    source(c.source);
    if (c.oldlisting)
      writefile(dir / "prog.lst", "an earlier listing\n");
    RunSpec s = spec({"prog"});
    TempDir bin;
    if (!c.translator) {
      // The error lister and cat are still found.
      ASSERT_EQ(symlink((testsdir() + "/standin/eqrv").c_str(), (bin / "eqrv").c_str()), 0);
      s.env["PATH"] = bin.path() + ":/usr/bin:/bin";
    }
    RunResult r = runprog(s);
    EXPECT_EQ(r.out, start + c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(log(), c.translator ? "pqrv [prog]\n" : "") << "no error lister";
    EXPECT_EQ(readfile(dir / "prog.lst"), c.oldlisting ? "an earlier listing\n" : "");
  }
}

// A program that cannot be started is named on standard error with the
// system's reason, in every phase; what standard output says stays as it is.
// PATH holds only the programs a case links into a directory of its own.
TEST_F(Mqrv, ProgramThatCannotStartIsNamed)
{
  struct Case {
    const char* what;
    std::vector<std::string> onpath;  // stand-ins from tests/standin, or system programs
    std::string source;
    std::vector<std::string> args;
    std::string editor;
    std::string err;
    int status;
  } cases[] = {
      {"translator", {"eqrv", "/bin/cat"}, "print x\n", {"_v", "prog"}, "",
       "mqrv: cannot start pqrv: No such file or directory\n", 2},
      {"error lister", {"pqrv", "/bin/cat"}, "fail\n", {"_v", "prog"}, "",
       "mqrv: cannot start eqrv: No such file or directory\n", 2},
      {"display", {"pqrv", "eqrv"}, "fail\n", {"_v", "prog"}, "",
       "mqrv: cannot start cat: No such file or directory\n", 2},
      {"C compiler", {"pqrv"}, "print x\n", {"_v", "prog"}, "",
       "mqrv: cannot start gcc: No such file or directory\n", 3},
      {"editor", {"pqrv"}, "module\n", {"_v", "_e", "prog"}, "no-such-editor",
       "mqrv: cannot start no-such-editor: No such file or directory\n", 3},
      {"editor that is no program", {"pqrv"}, "module\n", {"_v", "_e", "prog"}, dir.path(),
       "mqrv: cannot start " + dir.path() + ": Permission denied\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir bin;
    for (const std::string& p : c.onpath) {
      std::string target = p[0] == '/' ? p : testsdir() + "/standin/" + p;
      ASSERT_EQ(symlink(target.c_str(), (bin / p.substr(p.rfind('/') + 1)).c_str()), 0);
    }
    source(c.source);
    RunSpec s = spec(c.args);
    s.env["PATH"] = bin.path();
    if (!c.editor.empty())
      s.env["PQRV_EDIT"] = c.editor;
    RunResult r = runprog(s);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.err) << r.err;
    EXPECT_EQ(r.status, c.status);
  }
}

TEST_F(Mqrv, FailedCompilationEndsWithStatus3)
{
  source("badc\n");
  RunResult r = run({"prog"});
  EXPECT_EQ(r.out, start + translated + "\nC-compiler unsuccessful : errors occured in compile\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(left(), (Names{"linkinfo.tmp", "prog.c", "prog.h", "prog.p"}));
}

TEST_F(Mqrv, FailedLinkEndsWithStatus4)
{
  source("calls not_defined_anywhere\n");
  RunResult r = run({"_x", "prog"});
  EXPECT_EQ(r.out, start + translated + compiled + "\nLinker unsuccessful. \n");
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(left(), (Names{"linkinfo.tmp", "lqrv.opt", "prog.h", "prog.o", "prog.p"}));
}

// Without a link option file there is no program: the link has failed.
TEST_F(Mqrv, LinkWithoutOptionFileFails)
{
  source("print hello\n");
  makedirs(dir / "lqrv.opt");
  RunResult r = run({"_x", "prog"});
  EXPECT_EQ(r.out, start + translated + compiled + "Can not write on file lqrv.opt: Is a directory\n" +
                       "\nLinker unsuccessful. \n");
  EXPECT_EQ(r.status, 4);

  std::remove((dir / "lqrv.opt").c_str());
  source("link " + std::string(300, 'm') + ".o\n");
  r = run({"_v", "prog"});
  EXPECT_EQ(r.out, notfound + noeditor + "translating prog.p\n" +
                       "Invalid name line 2 in file linkinfo.tmp\n");
  EXPECT_EQ(r.status, 4);
  EXPECT_FALSE(fileexists(dir / "lqrv.opt"));
  EXPECT_FALSE(fileexists(dir / "prog.exe"));
}

TEST_F(Mqrv, NoArgumentsShowsTheUsageAndStartsTheTranslator)
{
  RunResult r = run({});
  EXPECT_EQ(r.out, "\nSyntax : " + ownprog("mqrv") +
                       " [opt] [_v] [_e] [_x] pascalfile\n"
                       "\n"
                       "  opt are options for the PASCAL-QRV COMPILER\n"
                       "  _e    : edit source-file before compilation \n"
                       "  _v    : suppress manager infos \n"
                       "  _t    : display commands as executed \n"
                       "  _c... : add a C-compiler option\n"
                       "  _x    : execute program after linkage\n"
                       "\n");
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(log(), "pqrv\n");
}

TEST_F(Mqrv, InvalidOptionEndsTheRunBeforeAnythingStarts)
{
  source("print hello\n");
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"_X", "prog"}, {"_", "prog"}, {"prog", "_q"}, {"prog", "_Ttext"}, {"_x", "prog", "_"}}) {
    RunResult r = run(args);
    EXPECT_EQ(r.out, notfound + noeditor + "option not valid\n") << args[0];
    EXPECT_EQ(r.status, 255);
  }
  EXPECT_EQ(log(), "");
  EXPECT_EQ(left(), (Names{"prog.p"}));
}

TEST_F(Mqrv, MissingSourceEndsWithStatus255)
{
  RunResult r = run({"prog"});
  EXPECT_EQ(r.out, start + "Pascal source file prog.p not found.\n");
  EXPECT_EQ(r.status, 255);
  // A directory of the source's name is no source.
  makedirs(dir / "prog.p");
  r = run({"prog"});
  EXPECT_EQ(r.out, start + "Pascal source file prog.p not found.\n");
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(log(), "");
}

// A named pipe bearing the name of a file the manager reads would make it
// wait for ever in the open: it counts as no file, like a directory. The
// runs are given a few seconds only.
TEST_F(Mqrv, NamedPipesAreNoFiles)
{
  struct Case {
    const char* what;
    std::string pipe;    // made in the run's directory
    std::string source;  // "": no source file
    std::vector<std::string> onpath;  // "": the stand-ins and the system's PATH
    std::string out;
    int status;
    std::string log;
  } cases[] = {
      {"source", "prog.p", "", {}, start + "Pascal source file prog.p not found.\n", 255, ""},
      {"settings file", "r47.env", "module\n", {},
       start + translated + compiled + "\nprog is module : no linker call\n", 0, "pqrv [prog]\n"},
      // The translator cannot start and leaves no listing: the pipe is
      // neither listed nor shown.
      {"listing", "prog.lst", "print x\n", {"eqrv", "/bin/cat"},
       start + "\nPascal Compilation unsuccessful. \n\n", 2, ""},
      // Nor when the translator exits without writing one.
      {"listing left alone", "prog.lst", "refuse\n", {},
       start + "translating prog.p\n\nPascal Compilation unsuccessful. \n\n" +
           "pqrv ended with status 1 and wrote no listing\n",
       2, "pqrv [prog]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir bin;
    for (const std::string& n : listdir(dir.path()))
      std::remove((dir / n).c_str());
    ASSERT_EQ(mkfifo((dir / c.pipe).c_str(), 0644), 0);
    if (!c.source.empty())
      source(c.source);
    RunSpec s = spec({"prog"});
    s.timeout = 5;
    if (!c.onpath.empty()) {
      for (const std::string& p : c.onpath) {
        std::string target = p[0] == '/' ? p : testsdir() + "/standin/" + p;
        ASSERT_EQ(symlink(target.c_str(), (bin / p.substr(p.rfind('/') + 1)).c_str()), 0);
      }
      s.env["PATH"] = bin.path();
    }
    RunResult r = runprog(s);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(log(), c.log);
  }
}

TEST_F(Mqrv, ArgumentsWithoutSourceNameAreRefused)
{
  RunResult r = run({"+a", "-b", "_t"});
  EXPECT_EQ(r.out, notfound + noeditor + "No Pascal source file given.\n");
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(log(), "");
}

TEST_F(Mqrv, TranslatorGetsEveryArgumentButTheManagersOptions)
{
  source("module\n");
  RunResult r = run({"+a", "_v", "prog", "-b"});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(log(), "pqrv [+a] [prog] [-b]\n");

  // Of several source names the manager takes the last.
  std::remove((dir / "log").c_str());
  r = run({"_v", "other", "prog"});
  EXPECT_EQ(r.out, notfound + noeditor + "translating prog.p\n\nprog is module : no linker call\n");
  EXPECT_EQ(log(), "pqrv [other] [prog]\n");
}

TEST_F(Mqrv, COptionsAccumulateInOrder)
{
  source("module\n");
  RunResult r = run({"_c-O2", "_t", "_c-g", "_v", "prog"});
  EXPECT_EQ(r.out, notfound + noeditor + "Configuration file not found\n" +
                       "pas= pqrv     prog\ntranslating prog.p\n" +
                       ccline("-O2 -g ", sysdir(), "prog.c") + "\nprog is module : no linker call\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

// Every path reaches its program as one argument: a system directory, a
// run-time library and a source directory with blanks and a leading '-'. A
// wrapper that the words of such a path would name for gcc never runs.
TEST_F(Mqrv, PathsAreOneArgumentEach)
{
  const std::string sys = "-s y s -wrapper ./evil.sh/";  // relative to the run's directory
  makedirs(dir / sys);
  writefile(dir / (sys + "rts.a"), readfile(sysdir() + "rts.a"));
  writefile(dir / "evil.sh", "#!/bin/sh\ntouch pwned\nexec \"$@\"\n");
  ASSERT_EQ(chmod((dir / "evil.sh").c_str(), 0755), 0);
  makedirs(dir / "sub/-my dir");
  source("print hello\n", "sub/-my dir/prog.p");
  RunSpec s = spec({"_v", "_x", "+s", "sub/-my dir/prog"});
  s.env["PQRV_SYS"] = sys;
  s.env["PQRV_CC"] = "cclaunch gcc";
  s.env["STANDIN_SRCDIR"] = "1";
  RunResult r = runprog(s);
  EXPECT_EQ(r.out, notfound + noeditor + "translating sub/-my dir/prog.p\nhello\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(log(), "pqrv [+s] [sub/-my dir/prog]\n"
                   "cclaunch [gcc] [-c] [-w] [-I-s y s -wrapper ./evil.sh/] [sub/-my dir/prog.c] [-o] "
                   "[sub/-my dir/prog.o]\n");
  EXPECT_EQ(readfile(dir / "lqrv.opt"), "sub/-my\\ dir/prog.o\n./-s\\ y\\ s\\ -wrapper\\ ./evil.sh/rts.a\n");
  EXPECT_FALSE(fileexists(dir / "pwned"));

  // the run-time library named alone
  writefile(dir / "-l i b.a", readfile(sysdir() + "rts.a"));
  s.env["PQRV_LIB"] = "-l i b.a";
  r = runprog(s);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(readfile(dir / "lqrv.opt"), "sub/-my\\ dir/prog.o\n./-l\\ i\\ b.a\n");
  EXPECT_FALSE(fileexists(dir / "pwned"));
}

// Something that the C compiler or the linker would wait on for ever (a
// named pipe) or could not take (a directory) is not handed to them: the
// run names it, and the phase fails with its status.
TEST_F(Mqrv, OnlyRegularFilesAreHandedToTheCompilerAndTheLinker)
{
  struct {
    const char* what;
    std::string name;  // made a named pipe, or a directory with a '/' at its end
    std::string src;
    bool lib;          // PQRV_LIB names it
    int status;
  } cases[] = {
      {"the object file of a module", "m.o", "link m.o\n", false, 4},
      {"the run-time library", "lib.a", "", true, 4},
      {"the object file of the program", "prog.o", "", false, 3},
      {"the executable", "prog.exe", "", false, 4},
      {"the object file, a directory", "prog.o/", "", false, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& n : listdir(dir.path()))
      std::filesystem::remove_all(dir / n);
    std::string name = c.name.back() == '/' ? c.name.substr(0, c.name.size() - 1) : c.name;
    if (c.name.back() == '/')
      makedirs(dir / name);
    else
      ASSERT_EQ(mkfifo((dir / name).c_str(), 0644), 0);
    source("print hello\n" + c.src);
    RunSpec s = spec({"_v", "prog"});
    if (c.lib)
      s.env["PQRV_LIB"] = name;
    s.timeout = 20;
    RunResult r = runprog(s);
    EXPECT_EQ(r.out, notfound + noeditor + "translating prog.p\nFile " + name + " is not a regular file.\n");
    EXPECT_EQ(r.status, c.status);
  }
}

// PQRV_CC names the C compiler, with the words it needs: a launcher such as
// ccache or distcc takes the compiler and its arguments. The linker stays.
TEST_F(Mqrv, CCompilerNamedByTheEnvironment)
{
  source("print hello\n");
  RunSpec s = spec({"_t", "_v", "_c-O2", "prog"});
  s.env["PQRV_CC"] = "cclaunch gcc";
  RunResult r = runprog(s);
  EXPECT_EQ(r.out, notfound + noeditor + "Configuration file not found\n" + "pas= pqrv     prog\ntranslating prog.p\n" +
                       "cc= cclaunch gcc -c -w               -O2  -I" + sysdir() + " prog.c  \n" +
                       "link= gcc -o prog.exe @lqrv.opt  \n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(log(), "pqrv [prog]\ncclaunch [gcc] [-c] [-w] [-O2] [-I" + sysdir() + "] [prog.c]\n");
  EXPECT_TRUE(fileexists(dir / "prog.exe"));

  // Without a word it names no compiler: gcc stays.
  s.env["PQRV_CC"] = "  ";
  std::remove((dir / "log").c_str());
  r = runprog(s);
  EXPECT_NE(r.out.find("\ncc= gcc -c -w "), std::string::npos) << r.out;
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(Mqrv, LinkOptionFileListsObjectsThenLibrariesThenTheRunTimeLibrary)
{
  // a: a plain module; b: marker and library; c: marker only; d: library only.
  for (const char* m : {"a", "b", "c", "d"}) {
    writefile(dir / (std::string(m) + ".c"), "void " + std::string(m) + "(void) {}\n");
    RunResult r = helper({"gcc", "-c", std::string(m) + ".c"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
  }
  for (const char* m : {"b", "d"}) {
    RunResult r = helper({"ar", "rcs", std::string(m) + ".a", std::string(m) + ".o"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    std::remove((dir / (std::string(m) + ".o")).c_str());
  }
  writefile(dir / "b.0", "");
  writefile(dir / "c.0", "");
  source("calls a b d\nlink a.o\nlink b.o\nlink c.o\nlink d.o\n");
  RunResult r = run({"_v", "_x", "prog"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readfile(dir / "lqrv.opt"), "prog.o\na.o\nb.a\nd.a\n" + sysdir() + "rts.a\n");
  EXPECT_TRUE(fileexists(dir / "prog.exe"));
}

// The editor's built-in extensions, as its update writes them: the C compiler
// is told the object's name, since it would leave prog.o; a library is
// passed by its name whatever its extension.
TEST_F(Mqrv, EditorsObjectAndLibraryExtensionsBuildAndLink)
{
  writefile(dir / "m.c", "void m(void) {}\n");
  ASSERT_EQ(helper({"gcc", "-c", "-o", "m.obj", "m.c"}, dir.path()).status, 0);
  ASSERT_EQ(helper({"ar", "rcs", "m.lib", "m.obj"}, dir.path()).status, 0);
  std::remove((dir / "m.obj").c_str());
  writefile(dir / "r47.env",
            envfilewith(0, 1, {".c", ".h", ".mod", ".p", ".lst", ".obj", ".lib", ".exe"}));
  source("calls m\nlink m.obj\nprint from a library\n");
  RunResult r = run({"_v", "_t", "_x", "prog"});
  EXPECT_EQ(r.out, noeditor + "Configuration file r47.env found\n" +
                       "pas= pqrv     prog\ntranslating prog.p\n" +
                       ccline("", sysdir(), "prog.c -o prog.obj") +
                       "link= gcc -o prog.exe @lqrv.opt  \n" + "run= ./prog.exe\nfrom a library\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readfile(dir / "lqrv.opt"), "prog.obj\nm.lib\n" + sysdir() + "rts.a\n");
  EXPECT_EQ(left(), (Names{"lqrv.opt", "m.c", "m.lib", "prog.exe", "prog.h", "prog.p", "r47.env"}));
}

TEST_F(Mqrv, WithoutRemovalOnlyTheListingGoes)
{
  source("print hello\n");
  writefile(dir / "r47.env", envfilewith(0, 0));
  RunResult r = run({"_t", "prog"});
  const std::string found = noeditor + "Configuration file r47.env found\n";
  EXPECT_EQ(r.out.substr(0, found.size()), found);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(left(), (Names{"linkinfo.tmp", "lqrv.opt", "prog.c", "prog.exe", "prog.h",
                           "prog.o", "prog.p", "r47.env"}));

  // The same file with removal on: the manager's built-in behaviour.
  for (const char* f : {"linkinfo.tmp", "prog.c", "prog.exe", "prog.o"})
    std::remove((dir / f).c_str());
  writefile(dir / "r47.env", envfilewith(0, 1));
  r = run({"_v", "prog"});
  EXPECT_EQ(r.out, noeditor + "translating prog.p\n");
  EXPECT_EQ(left(), (Names{"lqrv.opt", "prog.exe", "prog.h", "prog.p", "r47.env"}));
}

// Settings whose extensions give an output the source's own name (a damaged
// file reads them all empty) never make the manager remove the source.
TEST_F(Mqrv, SourceIsNeverRemovedAsAnOutput)
{
  struct Case {
    const char* what;
    std::string env;
    std::string source;
    std::string arg;
  } cases[] = {
      {"empty settings file", "", "module\n", "prog.p"},
      {"listing extension of the source", envwithext(4, ".p"), "module\n", "prog"},
      {"C extension of the source", envwithext(0, ".p"), "module\n", "prog"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& n : left())
      std::remove((dir / n).c_str());
    source(c.source);
    writefile(dir / "r47.env", c.env);
    run({"_v", c.arg});
    EXPECT_EQ(readfile(dir / "prog.p"), c.source);
  }
}

TEST_F(Mqrv, DerivedFilesBesideTheSource)
{
  makedirs(dir / "src");
  source("print beside\n", "src/prog.p");
  writefile(dir / "r47.env", envfilewith(1, 1));
  RunSpec s = spec({"_v", "_t", "_x", "src/prog"});
  s.env["STANDIN_SRCDIR"] = "1";
  RunResult r = runprog(s);
  EXPECT_EQ(r.out, noeditor + "Configuration file r47.env found\n" +
                       "pas= pqrv     src/prog\ntranslating src/prog.p\n" +
                       ccline("", sysdir(), "src/prog.c -o src/prog.o") +
                       "link= gcc -o src/prog.exe @lqrv.opt  \n" +
                       "run= src/prog.exe\nbeside\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(left("src"), (Names{"prog.exe", "prog.h", "prog.p"}));
  EXPECT_EQ(readfile(dir / "lqrv.opt"), "src/prog.o\n" + sysdir() + "rts.a\n");

  // The executable's name is the argument as typed, extension and all.
  s.argv = {ownprog("mqrv"), "_v", "_t", "src/prog.p"};
  r = runprog(s);
  EXPECT_NE(r.out.find("link= gcc -o src/prog.p.exe @lqrv.opt  \n"), std::string::npos) << r.out;

  // A source without a directory part: gcc leaves the object where it is looked for.
  source("print here\n");
  s.argv = {ownprog("mqrv"), "_v", "_t", "prog"};
  r = runprog(s);
  EXPECT_NE(r.out.find(ccline("", sysdir(), "prog.c")), std::string::npos) << r.out;
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(Mqrv, SystemDirectoryWithoutSeparatorIsJoinedAsItStands)
{
  source("print hello\n");
  RunSpec s = spec({"_v", "_t", "prog"});
  std::string bare = *lib / "sys";
  s.env["PQRV_SYS"] = bare;
  RunResult r = runprog(s);
  EXPECT_NE(r.out.find(ccline("", bare, "prog.c")), std::string::npos) << r.out;
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readfile(dir / "lqrv.opt"), "prog.o\n" + bare + "rts.a\n");
}

TEST_F(Mqrv, RunTimeLibraryFromTheEnvironment)
{
  source("print hello\n");
  RunSpec s = spec({"_v", "prog"});
  s.env["PQRV_LIB"] = *lib / "my.a";
  RunResult r = runprog(s);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readfile(dir / "lqrv.opt"), "prog.o\n" + *lib / "my.a" + "\n");
}

TEST_F(Mqrv, EditorOpensTheSourceAndTheOutputsThatExist)
{
  source("print hello\n");
  RunSpec s = spec({"_e", "_o", "_t", "_v", "prog"});
  s.env["PQRV_EDIT"] = "edstub";
  RunResult r = runprog(s);
  EXPECT_EQ(r.out, notfound + "Configuration file not found\n" + "ed= edstub prog.p\n" +
                       "pas= pqrv     prog\ntranslating prog.p\n" + "ed= edstub prog.c\n" +
                       "ed= edstub prog.h\n" + ccline("", sysdir(), "prog.c") +
                       "link= gcc -o prog.exe @lqrv.opt  \n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(log(), "edstub [prog.p]\npqrv [prog]\nedstub [prog.c]\nedstub [prog.h]\n");
  // The editor's text may carry options of its own.
  std::remove((dir / "log").c_str());
  s = spec({"_e", "_v", "prog"});
  s.env["PQRV_EDIT"] = "edstub -w";
  r = runprog(s);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(log(), "edstub [-w] [prog.p]\npqrv [prog]\n");
}

TEST_F(Mqrv, WithoutAnEditorTheEditStepsArePassedOver)
{
  source("print hello\n");
  for (const char* editor : {static_cast<const char*>(nullptr), "", "   "}) {
    std::remove((dir / "log").c_str());
    RunSpec s = spec({"_e", "_o", "_v", "prog"});
    if (editor != nullptr)
      s.env["PQRV_EDIT"] = editor;
    RunResult r = runprog(s);
    EXPECT_EQ(r.out, notfound + noeditor + "translating prog.p\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(log(), "pqrv [prog]\n");
  }
}

TEST_F(Mqrv, WaitPointsReadALineEachAndEndAtTheEndOfInput)
{
  source("print hello\n");
  const std::string prompt = "press <ENTER> to go on\n";
  RunSpec s = spec({"_w", "_e", "_o", "_v", "prog"});
  s.env["PQRV_EDIT"] = "edstub";
  s.input = "first line\n\n\n\n\n";
  RunResult r = runprog(s);
  EXPECT_EQ(r.out, notfound + prompt + "translating prog.p\n" + prompt + prompt + prompt + prompt);
  EXPECT_EQ(r.status, 0);

  s.input = "no line feed";
  r = runprog(s);
  EXPECT_EQ(r.out, notfound + prompt + "translating prog.p\n" + prompt + prompt + prompt + prompt);
  EXPECT_EQ(r.status, 0);

  s.input.reset();  // standard input at its end from the start
  r = runprog(s);
  EXPECT_EQ(r.status, 0);
}

// Names that gcc's reader of @lqrv.opt would take apart, and one that a
// command line would take for an option: each is built under its own name.
TEST_F(Mqrv, SourceNamesWithQuotesBackslashesOrALeadingDashAreBuilt)
{
  struct Case {
    std::string arg;
    std::string stem;     // of the files in the current directory
    std::string cc;       // the C file as the compiler gets it
    std::string objline;  // the first line of lqrv.opt
  } cases[] = {
      {"a'b", "a'b", "a'b.c", "a\\'b.o"},
      {"b\\s", "b\\s", "b\\s.c", "b\\\\s.o"},
      {"q\"t", "q\"t", "q\"t.c", "q\\\"t.o"},
      {"./-x", "-x", "./-x.c", "./-x.o"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arg);
    source("print built\n", c.arg + ".p");
    RunResult r = run({"_v", "_t", "_x", c.arg});
    EXPECT_NE(r.out.find(ccline("", sysdir(), c.cc)), std::string::npos) << r.out;
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(readfile(dir / "lqrv.opt"), c.objline + "\n" + sysdir() + "rts.a\n");
    EXPECT_TRUE(fileexists(dir / (c.stem + ".exe")));
    EXPECT_NE(r.out.find("\nbuilt\n"), std::string::npos) << r.out;
  }
}

// An extension is put behind the stem: with the path separator in it, a
// derived name would lead elsewhere (the listing "/../../victim.txt" made
// the run remove ../victim.txt). Such settings are refused as they are read.
TEST_F(Mqrv, ExtensionWithThePathSeparatorIsRefused)
{
  makedirs(dir / "work");
  writefile(dir / "victim.txt", "keep");
  const std::string ext = "/../../victim.txt";
  for (std::size_t slot = 0; slot < builtinexts.size(); ++slot) {
    SCOPED_TRACE(builtinexts[slot]);
    writefile(dir / "work/r47.env", envwithext(slot, ext));
    source("module\n", "work/prog.p");
    std::remove((dir / "log").c_str());
    RunSpec s = spec({"_v", "prog"});
    s.cwd = dir / "work";
    RunResult r = runprog(s);
    EXPECT_EQ(r.out, noeditor + "Extension " + ext + " in r47.env holds the path separator.\n");
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(readfile(dir / "victim.txt"), "keep");
  }
}

// A name with a blank reaches each program as one argument, whether the
// blank comes from the source name or from an extension of the settings.
TEST_F(Mqrv, NameWithABlankIsOneArgument)
{
  struct Case {
    const char* what;
    std::string arg;
    std::string env;  // empty: no settings file
    std::string log;  // the translator's and the C compiler's arguments
  } cases[] = {
      {"source name", "my prog", "",
       "pqrv [my prog]\ncclaunch [gcc] [-c] [-w] [-I@SYS@] [my prog.c]\n"},
      {"source directory", "my dir/prog", "", "pqrv [my dir/prog]\ncclaunch [gcc] [-c] [-w] [-I@SYS@] [prog.c]\n"},
      {"object extension", "prog", envwithext(5, ".o -wrapper evil.sh"),
       "pqrv [prog]\ncclaunch [gcc] [-c] [-w] [-I@SYS@] [prog.c] [-o] [prog.o -wrapper evil.sh]\n"},
  };
  makedirs(dir / "my dir");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove((dir / "log").c_str());
    std::remove((dir / "r47.env").c_str());
    if (!c.env.empty())
      writefile(dir / "r47.env", c.env);
    source("module\n", c.arg + ".p");
    RunSpec s = spec({"_v", c.arg});
    s.env["PQRV_CC"] = "cclaunch gcc";
    RunResult r = runprog(s);
    EXPECT_EQ(r.out, (c.env.empty() ? notfound : "") + noeditor + "translating " + c.arg + ".p\n\n" + c.arg +
                         " is module : no linker call\n");
    EXPECT_EQ(r.status, 0) << r.err;
    std::string expect = c.log;
    expect.replace(expect.find("@SYS@"), 5, sysdir());
    EXPECT_EQ(log(), expect);
  }
}

// Each limit of the manager with the longest input it takes, and one past it:
// refused before the first program starts, with status -1 (255 to the shell).
TEST_F(Mqrv, LimitsAtTheirEdge)
{
  source("module\n");
  const std::string sys = sysdir();
  // A module run with _t and _v: every command shown as it starts.
  auto shown = [&](const std::vector<std::string>& args, const std::string& cc,
                   const std::string& ed = "") {
    std::string pas = "pqrv    ", stem;
    for (const std::string& a : args) {
      if (a[0] != '_') {
        pas += " " + a;
        if (a[0] != '+')
          stem = a;
      }
    }
    return notfound + (ed.empty() ? noeditor : "") + "Configuration file not found\n" +
           (ed.empty() ? "" : "ed= " + ed + "\n") + "pas= " + pas + "\ntranslating " + stem +
           ".p\n" + cc + "\n" + stem + " is module : no linker call\n";
  };
  auto refused = [&](const std::string& message, bool editor = false) {
    return notfound + (editor ? "" : noeditor) + message;
  };
  const std::string transfull = "The translator command does not fit in 255 characters.\n";
  const std::string ccfull = "The C compiler command does not fit in 255 characters.\n";

  // The translator's command of 255: "pqrv    ", seven options and the name, 9 words.
  auto translator = [](std::size_t extra) {
    std::vector<std::string> args = {"_t", "_v"};
    for (int i = 0; i < 6; ++i)
      args.push_back("+" + std::string(33, 'a'));
    args.push_back("+" + std::string(30 + extra, 'b'));
    args.push_back("prog");
    return args;
  };
  std::string translatorlog = "pqrv";
  for (const std::string& a : translator(0)) {
    if (a[0] != '_')
      translatorlog += " [" + a + "]";
  }
  // The C compiler's command of 255, reached by the length of the source name.
  ASSERT_LT(ccline("", sys, ".c").size(), 200u) << "the system directory leaves no room";
  const std::size_t ccstem = 255 - (ccline("", sys, ".c").size() - std::strlen("cc= \n"));
  const std::string ccat(ccstem, 'c'), ccpast(ccstem + 1, 'c');
  source("module\n", ccat + ".p");
  // _c texts of 97 and 98 characters: with the leading blank and their own,
  // 99 fill the options and 100 do not.
  const std::string copt = "-D" + std::string(95, 'X');
  // The editor's command of 99: the editor, a blank and prog.p.
  const std::string editorat = "edstub -" + std::string(84, 'w');
  const std::string editorpast = editorat + "w";
  // The source name: a stem of 255 and ".mod" fill the name buffer; a stem
  // of 256 does not fit, so the name is refused before its command is built.
  const std::string stemat(255, 'n'), stempast(256, 'n');

  // The rows at the limit are what they say.
  std::string translatorcmd = "pqrv    ";
  for (const std::string& a : translator(0))
    translatorcmd += a[0] != '_' ? " " + a : "";
  ASSERT_EQ(translatorcmd.size(), 255u);
  ASSERT_EQ(ccline("", sys, ccat + ".c").size() - std::strlen("cc= \n"), 255u);
  ASSERT_EQ(std::string(" " + copt + " ").size(), 99u);
  ASSERT_EQ((editorat + " prog.p").size(), 99u);

  const std::string longname(300, 'n');
  const std::string longopt = "_c" + std::string(99, 'o');
  const std::string longeditor(95, 'e');
  std::vector<std::string> manyargs = {"prog"};
  for (int i = 0; i < 60; ++i)
    manyargs.push_back("+abc");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string editor;  // empty: PQRV_EDIT unset
    std::string out;
    int status;
    std::string log;
  } cases[] = {
      {"translator, 255 characters and 9 words", translator(0), "",
       shown(translator(0), ccline("", sys, "prog.c")), 0, translatorlog + "\n"},
      {"translator, 256 characters", translator(1), "", refused(transfull), 255, ""},
      {"translator, 10 words", {"+a", "+b", "+c", "+d", "+e", "+f", "+g", "+h", "prog"}, "",
       refused("The translator command has more than 9 words: "
               "pqrv     +a +b +c +d +e +f +g +h prog\n"),
       255, ""},
      {"translator, far past", {std::string(247, 'n')}, "", refused(transfull), 255, ""},
      {"translator, many arguments", manyargs, "", refused(transfull), 255, ""},
      {"C compiler, 255 characters", {"_t", "_v", ccat}, "",
       shown({ccat}, ccline("", sys, ccat + ".c")), 0, "pqrv [" + ccat + "]\n"},
      {"C compiler, 256 characters", {"_t", "_v", ccpast}, "", refused(ccfull), 255, ""},
      {"C compiler, far past", {std::string(240, 'n')}, "", refused(ccfull), 255, ""},
      {"C compiler, 9 words", {"_t", "_v", "_c-O1", "_c-g", "_c-Wall", "_c-Wextra", "prog"}, "",
       shown({"prog"}, ccline("-O1 -g -Wall -Wextra ", sys, "prog.c")), 0, "pqrv [prog]\n"},
      {"C compiler, 10 words", {"_c-a", "_c-b", "_c-c", "_c-d", "_c-e", "prog"}, "",
       refused("The C compiler command has more than 9 words: gcc -c -w               "
               "-a -b -c -d -e  -I" + sys + " prog.c  \n"),
       255, ""},
      {"_c options, 99 characters", {"_t", "_v", "_c" + copt, "prog"}, "",
       shown({"prog"}, ccline(copt + " ", sys, "prog.c")), 0, "pqrv [prog]\n"},
      {"_c options, 100 characters", {"_c" + copt + "X", "prog"}, "",
       refused("C compiler options of _c exceed 99 characters.\n"), 255, ""},
      {"_c options, far past", {longopt, "prog"}, "",
       refused("C compiler options of _c exceed 99 characters.\n"), 255, ""},
      {"editor, 99 characters", {"_e", "_t", "_v", "prog"}, editorat,
       shown({"prog"}, ccline("", sys, "prog.c"), editorat + " prog.p"), 0,
       "edstub [-" + std::string(84, 'w') + "] [prog.p]\npqrv [prog]\n"},
      {"editor, 100 characters", {"_e", "prog"}, editorpast,
       refused("The editor command does not fit in 99 characters.\n", true), 255, ""},
      {"editor, far past", {"_e", "prog"}, longeditor,
       refused("The editor command does not fit in 99 characters.\n", true), 255, ""},
      // The name that fits is refused for the next limit it meets, its command.
      {"source name, stem of 255", {stemat}, "", refused(transfull), 255, ""},
      {"source name, stem of 256", {stempast}, "",
       refused("Source name " + stempast + " is too long.\n"), 255, ""},
      {"source name, far past", {longname}, "",
       refused("Source name " + longname + " is too long.\n"), 255, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove((dir / "log").c_str());
    RunSpec s = spec(c.args);
    if (!c.editor.empty())
      s.env["PQRV_EDIT"] = c.editor;
    RunResult r = runprog(s);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(log(), c.log);
  }
}

// Error lister and display are needed only after a failed translation; a
// command of theirs that does not fit is not started, and the status stays 2.
// "eqrv", the source and the listing: 255 characters start, 256 do not.
TEST_F(Mqrv, ErrorListerAtItsLimitAndOnePast)
{
  struct Case {
    std::string dir;  // of the source; the listing lies in the current directory
    std::size_t stem;
    bool lists;
  } cases[] = {{"dd/", 120, true}, {"d/", 121, false}, {"", 125, false}};
  for (const Case& c : cases) {
    const std::string stem(c.stem, 'n'), arg = c.dir + stem;
    SCOPED_TRACE(arg.size());
    if (!c.dir.empty())
      makedirs(dir / c.dir);
    source("fail\n", arg + ".p");
    std::remove((dir / "log").c_str());
    RunResult r = run({arg});
    const std::string listing = "listing of " + arg + ".p\nerror in line 1\n";
    EXPECT_EQ(r.out, start + "translating " + arg + ".p\n\nPascal Compilation unsuccessful. \n\n" +
                         (c.lists ? listing + "errors of " + arg + ".p\n"
                                  : "The error lister command does not fit in 255 characters.\n" +
                                        listing) +
                         "\nThis Listing is placed in file " + stem + ".lst\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(log(), "pqrv [" + arg + "]\n" +
                         (c.lists ? "eqrv [" + arg + ".p] [" + stem + ".lst]\n" : std::string()));
  }
}

// An installation rewrites the system directory in the program file itself.
TEST_F(Mqrv, PatchedSystemDirectoryIsUsed)
{
  std::string program = readfile(builtprog("mqrv"));
  const std::string marker = std::string("patch-area:") + '\0';
  const std::string builtin = std::string("/usr/pqrv/sys/") + '\0';
  std::size_t at = program.find(marker);
  while (at != std::string::npos && program.compare(at + 17, builtin.size(), builtin) != 0)
    at = program.find(marker, at + 1);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(program.substr(at + 12, 4), std::string("/\0\0\0", 4));

  const std::string patched = dir / "patched/";
  std::string field = patched + std::string(64 - patched.size(), '\0');
  program.replace(at + 17, 64, field);
  const std::string copy = dir / "mqrvcopy";
  writefile(copy, program);
  ASSERT_EQ(helper({"chmod", "+x", copy}).status, 0);

  source("print hello\n");
  RunSpec s = spec({"_v", "_t", "prog"});
  s.argv[0] = copy;
  s.env["PQRV_SYS"] = std::nullopt;
  s.env["PQRV_LIB"] = *lib / "my.a";
  RunResult r = runprog(s);
  const std::string patchednotfound = " environment file " + patched + "r47.env   n o t   found.\n";
  EXPECT_EQ(r.out.substr(0, patchednotfound.size()), patchednotfound);
  EXPECT_NE(r.out.find(ccline("", patched, "prog.c")), std::string::npos) << r.out;
  EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
