// Tool settings, program starts (through a recording fake of the process layer),
// the existence test, the run-time library and the link option file.
#include "depend.h"

#include "process.h"
#include "mqrvenv.h"
#include "settingsfixture.h"
#include "sysutil.h"
#include "stralloc.h"
#include "testutil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdio_ext.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

const char** const firstslot = &ov_real;

// The process layer's fake: records each argument vector and whether standard
// output still held unwritten text when the program would have started.
static std::vector<std::vector<std::string>> started;
static std::vector<bool> flushedfirst;
static int fakestatus = 0;

int runwait(char* const argv[], int* signal)
{
  if (signal != nullptr)
    *signal = 0;
  std::vector<std::string> words;
  for (int i = 0; argv[i] != nullptr; ++i)
    words.push_back(argv[i]);
  started.push_back(words);
  flushedfirst.push_back(__fpending(stdout) == 0);
  return fakestatus;
}

namespace {

using Words = std::vector<std::string>;

class Depend : public SettingsTest {
protected:
  void SetUp() override
  {
    SettingsTest::SetUp();
    started.clear();
    flushedfirst.clear();
    fakestatus = 0;
    unsetenv("PQRV_LIB");
    on_srcdir = 0;
    filename = "prog";
    r47_lib = "/rt/rts.a";
    ASSERT_TRUE(fnaminit("prog"));
  }
  void TearDown() override
  {
    unsetenv("PQRV_LIB");
    filename = "";
    r47_lib = nullptr;
    SettingsTest::TearDown();
  }
  // A command of text alone, split at its blanks.
  int run(const std::string& text)
  {
    command cmd;
    cmdclear(cmd);
    EXPECT_TRUE(cmdtext(cmd, text.c_str()));
    return msc_system(cmd);
  }
};

TEST_F(Depend, CommandIsSplitAtBlanksOnly)
{
  struct Case {
    const char* command;
    Words words;
  } cases[] = {
      {"gcc -c -w              x.c  ", {"gcc", "-c", "-w", "x.c"}},
      {"   lead", {"lead"}},
      {"pqrv    ", {"pqrv"}},
      {"a\tb c", {"a\tb", "c"}},
      {"ed \"my file\"", {"ed", "\"my", "file\""}},
      {"1 2 3 4 5 6 7 8 9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    started.clear();
    fakestatus = 7;
    EXPECT_EQ(run(c.command), 7);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], c.words);
  }
}

TEST_F(Depend, CommandBeyondTheWordLimitOrWithoutWordsIsNotStarted)
{
  int status = 0;
  EXPECT_EQ(stdoutof([&] { status = run("1 2 3 4 5 6 7 8 9 10"); }),
            "Command has more than 9 words: 1 2 3 4 5 6 7 8 9 10\n");
  EXPECT_EQ(status, -1);
  EXPECT_EQ(run(""), -1);
  EXPECT_EQ(run("     "), -1);
  EXPECT_TRUE(started.empty());
}

// A name is one word whatever it holds: blanks, a leading '-' (then "./"
// comes first), quotes; it may finish the word that a text began ("-I").
// The text shown is the pieces as they were added.
TEST_F(Depend, NamesAreOneWordEach)
{
  enum op { text, word, name };
  struct Piece {
    op kind;
    const char* s;
  };
  struct Case {
    std::vector<Piece> pieces;
    std::string shown;
    Words words;
  } cases[] = {
      {{{text, "gcc -c "}, {name, "my prog.c"}}, "gcc -c my prog.c", {"gcc", "-c", "my prog.c"}},
      {{{text, "gcc -I"}, {word, "/s y s -wrapper ./evil.sh/"}, {text, " "}, {name, "p.c"}},
       "gcc -I/s y s -wrapper ./evil.sh/ p.c", {"gcc", "-I/s y s -wrapper ./evil.sh/", "p.c"}},
      {{{text, "cc "}, {name, "-x y.c"}, {text, " -o "}, {name, "-x y.o"}},
       "cc ./-x y.c -o ./-x y.o", {"cc", "./-x y.c", "-o", "./-x y.o"}},
      {{{text, "ed "}, {name, ""}, {name, "-f.p"}}, "ed ./-f.p", {"ed", "./-f.p"}},
      {{{text, "ed "}, {name, "d ir/"}, {name, "-f.p"}}, "ed d ir/-f.p", {"ed", "d ir/-f.p"}},
      {{{word, "/bin dir/"}, {text, "pqrv    "}, {text, " "}, {word, "-l"}, {text, " "}, {word, "a \"b\""}},
       "/bin dir/pqrv     -l a \"b\"", {"/bin dir/pqrv", "-l", "a \"b\""}},
      {{{text, "gcc @"}, {word, "l q.opt"}, {text, "  "}}, "gcc @l q.opt  ", {"gcc", "@l q.opt"}},
      {{{text, "  vi  -x "}, {name, " lead"}}, "  vi  -x  lead", {"vi", "-x", " lead"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    command cmd;
    cmdclear(cmd);
    for (const Piece& p : c.pieces)
      EXPECT_TRUE(p.kind == text ? cmdtext(cmd, p.s) : p.kind == word ? cmdword(cmd, p.s) : cmdname(cmd, p.s));
    EXPECT_EQ(std::string(cmd.text), c.shown);
    started.clear();
    msc_system(cmd);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], c.words);
  }
}

// What does not fit is not added, and the command says so.
TEST_F(Depend, CommandAtItsLimit)
{
  command cmd;
  cmdclear(cmd, 7);  // six characters
  EXPECT_TRUE(cmdtext(cmd, "ab "));
  EXPECT_TRUE(cmdname(cmd, "c d"));
  EXPECT_FALSE(cmdword(cmd, "e"));
  EXPECT_FALSE(cmdtext(cmd, ""));
  EXPECT_EQ(std::string(cmd.text), "ab c d");
  EXPECT_FALSE(cmd.fits);
}

TEST_F(Depend, StandardOutputIsFlushedBeforeEachStart)
{
  stdoutof([&] {
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    std::printf("said before");
    run("prog");
    std::printf("said again");
    run("prog");
  });
  EXPECT_EQ(flushedfirst, (std::vector<bool>{true, true}));
}

TEST_F(Depend, WordsAreCounted)
{
  struct Case {
    const char* text;
    int words;
  } cases[] = {{"", 0}, {"   ", 0}, {"a", 1}, {" a ", 1}, {"a  b", 2}, {"gcc -c -w   x.c ", 4}};
  for (const Case& c : cases)
    EXPECT_EQ(cmdwords(c.text), c.words) << c.text;
}

TEST_F(Depend, ExistJoinsPathAndName)
{
  makedirs(dir / "d");
  writefile(dir / "d/f.txt", "x");
  EXPECT_EQ(exist("d/", "f.txt"), 1);
  EXPECT_EQ(exist("d/f.txt", ""), 1);
  EXPECT_EQ(exist("", "d/f.txt"), 1);
  EXPECT_EQ(exist("d", "f.txt"), 0);
  EXPECT_EQ(exist("", "missing"), 0);
  writefile(dir / "empty", "");
  EXPECT_EQ(exist("", "empty"), 1);
  EXPECT_EQ(exist("", "d"), 0);  // a directory is no file
  // A joined name beyond the buffer is no name of an existing file.
  std::string longpath = "./" + std::string(existlimit, '/') + "d/";
  EXPECT_EQ(exist(longpath.c_str(), "f.txt"), 0);
}

TEST_F(Depend, RunTimeLibraryPath)
{
  struct Case {
    const char* lib;
    const char* sys;
    std::string expect;
  } cases[] = {
      {nullptr, nullptr, std::string(patch.sysdir) + "rts.a"},
      {nullptr, "/opt/pqrv/", "/opt/pqrv/rts.a"},
      {nullptr, "/opt/pqrv", "/opt/pqrvrts.a"},  // joined as it stands
      {"/my/lib.a", "/opt/pqrv/", "/my/lib.a"},
      {"", nullptr, ""},
  };
  for (const Case& c : cases) {
    if (c.lib != nullptr)
      setenv("PQRV_LIB", c.lib, 1);
    else
      unsetenv("PQRV_LIB");
    if (c.sys != nullptr)
      setenv("PQRV_SYS", c.sys, 1);
    else
      unsetenv("PQRV_SYS");
    ASSERT_TRUE(libinit());
    ASSERT_NE(r47_lib, nullptr);
    EXPECT_EQ(std::string(r47_lib), c.expect);
    std::free(const_cast<char*>(r47_lib));  // the program keeps it for good
    r47_lib = nullptr;
  }
  unsetenv("PQRV_SYS");
}

TEST_F(Depend, RuntimeLibraryWithoutMemoryIsRefused)
{
  stralloc_failafter = 0;
  bool made = libinit();
  stralloc_failafter = -1;
  EXPECT_FALSE(made);
  EXPECT_EQ(r47_lib, nullptr);
}

TEST_F(Depend, ExecutableName)
{
  ASSERT_TRUE(fnaminit("dir/prog.p"));
  filename = "dir/prog.p";
  on_srcdir = 0;
  EXPECT_STREQ(exefnam(), "prog.exe");
  on_srcdir = 1;
  EXPECT_STREQ(exefnam(), "dir/prog.p.exe");
  EXPECT_EQ(exefnam(), exename);
  std::string fits(exelimit - 1 - 4, 'e');
  filename = fits.c_str();
  EXPECT_EQ(std::string(exefnam()), fits + ".exe");
  std::string over = fits + "e";
  filename = over.c_str();
  EXPECT_EQ(exefnam(), nullptr);
}

class LinkOptions : public Depend {
protected:
  // Runs linkstring on the given link information file; the option file's text.
  std::string link(const std::string& info)
  {
    writefile("linkinfo.tmp", info);
    linkresult made = linkstring();
    EXPECT_NE(made, linknomemory);
    result = made == linkready ? res.text : nullptr;
    return readfile("lqrv.opt");
  }
  const char* result = nullptr;
};

TEST_F(LinkOptions, CommandNamesTheExecutableAndTheOptionFile)
{
  link("prog\n");
  ASSERT_NE(result, nullptr);
  EXPECT_STREQ(result, "gcc -o prog.exe @lqrv.opt  ");
  EXPECT_EQ(result, res.text);
}

TEST_F(LinkOptions, OptionFileForEachKindOfModule)
{
  struct Case {
    const char* what;
    std::vector<std::string> files;  // marker files present
    const char* info;
    const char* options;
  } cases[] = {
      {"first line only", {}, "prog\n", "prog.o\n/rt/rts.a\n"},
      {"first line is never a module", {}, "a.o\n", "prog.o\n/rt/rts.a\n"},
      {"plain modules in order", {}, "prog\nb.o\na.o\n", "prog.o\nb.o\na.o\n/rt/rts.a\n"},
      {"marker without library: left out", {"m.0"}, "prog\nm.o\n", "prog.o\n/rt/rts.a\n"},
      {"a mix: objects first, then libraries",
       {"b.0", "c.a", "d.0", "d.a"},
       "prog\na.o\nb.o\nc.o\nd.o\ne.o\n",
       "prog.o\na.o\ne.o\nc.a\nd.a\n/rt/rts.a\n"},
      {"last line without line feed", {}, "prog\nx.o", "prog.o\nx.o\n/rt/rts.a\n"},
      {"extension is dropped unseen", {}, "prog\nlib/modzz\n", "prog.o\nlib/mod.o\n/rt/rts.a\n"},
      {"modules in other directories", {"lib/q.a"}, "prog\nlib/p.o\nlib/q.o\n",
       "prog.o\nlib/p.o\nlib/q.a\n/rt/rts.a\n"},
      {"lines without a base name are passed over", {}, "prog\no\n\n.o\nab.o\n",
       "prog.o\nab.o\n/rt/rts.a\n"},
      {"empty file", {}, "", "prog.o\n/rt/rts.a\n"},
  };
  makedirs(dir / "lib");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& f : c.files)
      writefile(f, "");
    EXPECT_EQ(link(c.info), c.options);
    EXPECT_STREQ(result, "gcc -o prog.exe @lqrv.opt  ");
    for (const std::string& f : c.files)
      std::remove(f.c_str());
  }
}

// gcc reads @lqrv.opt as words: white space and quotes separate and group
// them, a backslash escapes, a word that starts with '-' is an option. Each
// line is written so that it is one file name as it stands.
TEST_F(LinkOptions, EveryLineIsOneFileNameToGcc)
{
  struct Case {
    const char* line;     // of the link information file
    const char* written;  // in the option file
  } cases[] = {
      {"plain.o", "plain.o"},
      {"a'b.o", "a\\'b.o"},
      {"q\"t.o", "q\\\"t.o"},
      {"b\\s.o", "b\\\\s.o"},
      {"sp ace.o", "sp\\ ace.o"},
      {"t\tab.o", "t\\\tab.o"},
      {"-wrapper.o", "./-wrapper.o"},
      {"-a b.o", "./-a\\ b.o"},
      {"dir/-m.o", "dir/-m.o"},
  };
  makedirs(dir / "dir");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(link(std::string("prog\n") + c.line + "\n"),
              std::string("prog.o\n") + c.written + "\n/rt/rts.a\n");
  }
  r47_lib = "-my lib.a";
  EXPECT_EQ(link("prog\n"), "prog.o\n./-my\\ lib.a\n");
}

TEST_F(LinkOptions, ExtensionsOfTheSettings)
{
  objfext = ".obj";
  libfext = ".lib";
  writefile("b.lib", "");
  EXPECT_EQ(link("prog\na.obj\nb.obj\n"), "prog.obj\na.obj\nb.lib\n/rt/rts.a\n");
}

// With link reverse off the translator lists the imported modules before
// their importers: the option file takes them the other way round, so that
// a one-pass linker meets each library before the ones it needs.
TEST_F(LinkOptions, ImportedModulesListedFirstAreWrittenImportersFirst)
{
  struct Case {
    unsigned char reverse;
    const char* info;
    const char* options;
  } cases[] = {
      {1, "prog\ntop.o\nmid.o\nbase.o\nplain.o\n", "prog.o\nplain.o\ntop.a\nmid.a\nbase.a\n/rt/rts.a\n"},
      {0, "prog\nplain.o\nbase.o\nmid.o\ntop.o\n", "prog.o\nplain.o\ntop.a\nmid.a\nbase.a\n/rt/rts.a\n"},
      {0, "prog\na.o\n\nb.o", "prog.o\nb.o\na.o\n/rt/rts.a\n"},
      {0, "prog\n", "prog.o\n/rt/rts.a\n"},
  };
  for (const char* lib : {"top.a", "mid.a", "base.a"})
    writefile(lib, "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info);
    on_reverse = c.reverse;
    EXPECT_EQ(link(c.info), c.options);
  }
}

TEST_F(LinkOptions, WithoutRunTimeLibraryTheListEndsWithTheModules)
{
  r47_lib = nullptr;
  EXPECT_EQ(link("prog\na.o\n"), "prog.o\na.o\n");
}

TEST_F(LinkOptions, MainObjectBesideTheSource)
{
  ASSERT_TRUE(fnaminit("src/prog"));
  filename = "src/prog";
  on_srcdir = 1;
  EXPECT_EQ(link("prog\n"), "src/prog.o\n/rt/rts.a\n");
  EXPECT_STREQ(result, "gcc -o src/prog.exe @lqrv.opt  ");
}

TEST_F(LinkOptions, OptionFileIsEmptiedFirst)
{
  writefile("lqrv.opt", "old.o\nold.o\nold.o\nold.o\nold.o\n");
  EXPECT_EQ(link("prog\n"), "prog.o\n/rt/rts.a\n");
}

TEST_F(LinkOptions, NoLinkInformationFile)
{
  linkresult made = linkready;
  EXPECT_EQ(stdoutof([&] { made = linkstring(); }), "Can not read file linkinfo.tmp\n");
  EXPECT_EQ(made, linkrefused);
  EXPECT_FALSE(fileexists("lqrv.opt"));
}

TEST_F(LinkOptions, OptionFileThatCanNotBeWritten)
{
  makedirs(dir / "lqrv.opt");
  EXPECT_EQ(stdoutof([&] { link("prog\n"); }), "Can not write on file lqrv.opt: Is a directory\n");
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"linkinfo.tmp", "lqrv.opt"}));
}

// The option file is made anew, never written through what bears its name,
// nor through what bears the name it was once written under first.
TEST_F(LinkOptions, OptionFileIsANewFileEvenWhereALinkBearsItsName)
{
  writefile("elsewhere", "keep");
  ASSERT_EQ(symlink("elsewhere", "lqrv.opt"), 0);
  ASSERT_EQ(symlink("elsewhere", "lqrv.opt.new"), 0);
  EXPECT_EQ(link("prog\n"), "prog.o\n/rt/rts.a\n");
  EXPECT_EQ(readfile("elsewhere"), "keep");
  struct stat st;
  ASSERT_EQ(lstat("lqrv.opt", &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  ASSERT_EQ(lstat("lqrv.opt.new", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(listdir(dir.path()),
            (std::vector<std::string>{"elsewhere", "linkinfo.tmp", "lqrv.opt", "lqrv.opt.new"}));
}

// The flags of the library pass are the one allocation of the link step.
TEST_F(LinkOptions, ExhaustedMemoryWritesNoOptionFile)
{
  writefile("linkinfo.tmp", "prog\na.o\n");
  stralloc_failafter = 0;
  linkresult made = linkready;
  EXPECT_EQ(stdoutof([&] { made = linkstring(); }), "");
  stralloc_failafter = -1;
  EXPECT_EQ(made, linknomemory);
  EXPECT_FALSE(fileexists("lqrv.opt"));
}

TEST_F(LinkOptions, NameLineAtTheLimitOfItsBuffer)
{
  // 255 characters: the base name and ".o" or ".a" written back fill fn exactly.
  std::string longest = std::string(fnlimit - 3, 'm') + ".o";
  EXPECT_EQ(link("prog\n" + longest + "\n"), "prog.o\n" + longest + "\n/rt/rts.a\n");
  ASSERT_NE(result, nullptr);

  struct Case {
    const char* what;
    std::string line;
  } cases[] = {
      {"a line beyond fn", std::string(fnlimit - 2, 'm') + ".o"},
      {"a NUL byte inside", std::string("a\0b.o", 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove("lqrv.opt");
    EXPECT_EQ(stdoutof([&] { link("prog\na.o\n" + c.line + "\nb.o\n"); }),
              "Invalid name line 3 in file linkinfo.tmp\n");
    EXPECT_EQ(result, nullptr);
    EXPECT_FALSE(fileexists("lqrv.opt"));  // nothing half written
  }
}

TEST_F(LinkOptions, ALongerLibraryExtensionNarrowsTheLine)
{
  libfext = ".library";
  std::string line = std::string(fnlimit - 3, 'm') + ".o";
  EXPECT_EQ(stdoutof([&] { link("prog\n" + line + "\n"); }),
            "Invalid name line 2 in file linkinfo.tmp\n");
  EXPECT_EQ(result, nullptr);
}

TEST_F(LinkOptions, LinkCommandAtTheLimitOfItsBuffer)
{
  // "gcc -o " + name + ".exe @lqrv.opt " and the blank after the object pass.
  const std::size_t fixed = std::strlen("gcc -o .exe @lqrv.opt  ");
  std::string fits(reslimit - 1 - fixed, 'n');
  ASSERT_TRUE(fnaminit(fits.c_str()));
  EXPECT_TRUE(linkcommand());
  EXPECT_EQ(link("prog\n"), fits + ".o\n/rt/rts.a\n");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(std::string(result), "gcc -o " + fits + ".exe @lqrv.opt  ");
  ASSERT_TRUE(fnaminit((fits + "n").c_str()));
  EXPECT_FALSE(linkcommand());
  EXPECT_EQ(linkstring(), linkrefused);
}

// Each piece of working storage with the longest text it holds, and with one
// character (or word) more: refused, never cut.
TEST_F(LinkOptions, WorkingStorageAtItsLimitAndOnePast)
{
  using Probe = std::function<std::string(std::size_t extra)>;
  const std::string nolink = "no link command";
  // The link command that linkstring returns, or nolink; with what it printed.
  auto linked = [&](const std::string& info) {
    std::remove("lqrv.opt");
    std::string options;
    std::string said = stdoutof([&] { options = link(info); });
    return said + (result != nullptr ? std::string(result) + "\n" + options : nolink);
  };
  makedirs(dir / "d");
  writefile(dir / "d/f.txt", "x");
  // "gcc -o ", the name, ".exe @lqrv.opt " and the blank after the object pass.
  const std::size_t linkfixed = std::strlen("gcc -o .exe @lqrv.opt  ");
  struct Case {
    const char* what;
    Probe probe;
    std::string at, past;
  } cases[] = {
      {"msc_system, 9 words",
       [&](std::size_t extra) {
         std::string command = "1";
         for (std::size_t w = 2; w <= maxwords + extra; ++w)
           command += " " + std::to_string(w);
         started.clear();
         fakestatus = 7;
         int status = 0;
         std::string said = stdoutof([&] { status = run(command); });
         return std::to_string(status) + " started " + std::to_string(started.size()) + " " + said;
       },
       "7 started 1 ", "-1 started 0 Command has more than 9 words: 1 2 3 4 5 6 7 8 9 10\n"},
      {"exist, joined path of 255",
       [&](std::size_t extra) {
         std::string path = "./" + std::string(246 + extra, '/') + "d/";
         EXPECT_EQ(path.size() + std::strlen("f.txt"), 255 + extra);
         return std::to_string(exist(path.c_str(), "f.txt"));
       },
       "1", "0"},
      // Only with derived files beside the source does the argument as typed,
      // up to 259 characters, reach exename; the stem alone always fits.
      {"exename, 259",
       [&](std::size_t extra) {
         std::string typed(255 + extra, 'e');
         filename = typed.c_str();
         on_srcdir = 1;
         const char* exe = exefnam();
         on_srcdir = 0;
         filename = "prog";
         return exe != nullptr ? std::string(exe) : std::string("null");
       },
       std::string(255, 'e') + ".exe", "null"},
      // The base name with ".o", ".a" or ".0" written back fills fn.
      {"fn, a name line of 255",
       [&](std::size_t extra) { return linked("prog\n" + std::string(253 + extra, 'm') + ".o\n"); },
       "gcc -o prog.exe @lqrv.opt  \nprog.o\n" + std::string(253, 'm') + ".o\n/rt/rts.a\n",
       "Invalid name line 2 in file linkinfo.tmp\n" + nolink},
      {"res, link command of 255",
       [&](std::size_t extra) {
         EXPECT_TRUE(fnaminit(std::string(reslimit - 1 - linkfixed + extra, 'n').c_str()));
         return linked("prog\n");
       },
       "gcc -o " + std::string(reslimit - 1 - linkfixed, 'n') + ".exe @lqrv.opt  \n" +
           std::string(reslimit - 1 - linkfixed, 'n') + ".o\n/rt/rts.a\n",
       nolink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(fnaminit("prog"));
    EXPECT_EQ(c.probe(0), c.at);
    ASSERT_TRUE(fnaminit("prog"));
    EXPECT_EQ(c.probe(1), c.past);
  }
}

TEST_F(LinkOptions, CommandWithoutOutputOption)
{
  const char* saved = exe_l_opt;
  exe_l_opt = nullptr;
  link("prog\n");
  exe_l_opt = saved;
  EXPECT_STREQ(result, "gcc @lqrv.opt  ");
}

}  // namespace
