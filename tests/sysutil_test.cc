// File names of the compile manager: splitting the source name, the derived
// names and their shared buffer, the interface search and the names in dummy.
#include "sysutil.h"

#include "mqrvenv.h"
#include "settingsfixture.h"
#include "testutil.h"

#include <cstring>
#include <functional>
#include <string>

const char** const firstslot = &ov_real;

namespace {

class FileNames : public SettingsTest {
protected:
  void SetUp() override
  {
    SettingsTest::SetUp();
    std::memcpy(savedsys, patch.sysdir, sizeof savedsys);
  }
  void TearDown() override
  {
    std::memcpy(patch.sysdir, savedsys, sizeof savedsys);
    unsetenv("PQRV_USR");
    unsetenv("HOME");
    SettingsTest::TearDown();
  }
  // Copies the value into the patch area, as an installation would patch it.
  void setsysdir(const std::string& dir)
  {
    ASSERT_LT(dir.size(), sizeof patch.sysdir);
    std::memset(patch.sysdir, 0, sizeof patch.sysdir);
    std::memcpy(patch.sysdir, dir.data(), dir.size());
  }
  char savedsys[sizeof patch.sysdir];
};

struct SplitCase {
  const char* source;
  const char* src;     // srcfnam
  const char* stem;    // prognam
  const char* dir;     // path
  const char* cod;     // codfnam, on_srcdir clear
  const char* codsrc;  // codfnam, on_srcdir set
  const char* objsrc;  // objmain, on_srcdir set
  const char* lst;     // lstfnam, on_srcdir clear
};

const SplitCase splitcases[] = {
    {"src/prog.p", "src/prog.p", "prog", "src/", "prog.c", "src/prog.c", "src/prog.o", "prog.lst"},
    {"prog", "prog.p", "prog", "", "prog.c", "prog.c", "prog.o", "prog.lst"},
    {"prog.p", "prog.p", "prog", "", "prog.c", "prog.c", "prog.o", "prog.lst"},
    {"prog.pas", "prog.pas.p", "prog.pas", "", "prog.pas.c", "prog.pas.c", "prog.pas.o", "prog.pas.lst"},
    {"PROG.P", "PROG.P.p", "PROG.P", "", "PROG.P.c", "PROG.P.c", "PROG.P.o", "PROG.P.lst"},
    {"my.dir/prog", "my.dir/prog.p", "prog", "my.dir/", "prog.c", "my.dir/prog.c", "my.dir/prog.o", "prog.lst"},
    {"src\\prog.p", "src\\prog.p", "src\\prog", "", "src\\prog.c", "src\\prog.c", "src\\prog.o", "src\\prog.lst"},
    {"a/b/c.p", "a/b/c.p", "c", "a/b/", "c.c", "a/b/c.c", "a/b/c.o", "c.lst"},
    {"/abs.p", "/abs.p", "abs", "/", "abs.c", "/abs.c", "/abs.o", "abs.lst"},
    {"prog.p.p", "prog.p.p", "prog.p", "", "prog.p.c", "prog.p.c", "prog.p.o", "prog.p.lst"},
    {"dir/.p", "dir/.p", "", "dir/", ".c", "dir/.c", "dir/.o", ".lst"},
    {"x.", "x..p", "x.", "", "x..c", "x..c", "x..o", "x..lst"},
};

TEST_F(FileNames, SourceNameIsSplitIntoDirectoryStemAndExtension)
{
  for (const SplitCase& c : splitcases) {
    SCOPED_TRACE(c.source);
    on_srcdir = 0;
    ASSERT_TRUE(fnaminit(c.source));
    EXPECT_STREQ(srcfnam(), c.src);
    EXPECT_STREQ(prognam(), c.stem);
    EXPECT_STREQ(path, c.dir);
    EXPECT_EQ(pathpos, path[0] != '\0' ? path + std::strlen(path) - 1 : path);
    EXPECT_STREQ(codfnam(), c.cod);
    EXPECT_STREQ(lstfnam(), c.lst);
    EXPECT_STREQ(dclinam(), (std::string(c.stem) + ".h").c_str());
    on_srcdir = 1;
    EXPECT_STREQ(codfnam(), c.codsrc);
    EXPECT_STREQ(objmain(), c.objsrc);
    EXPECT_STREQ(dclinam(), (std::string(c.stem) + ".h").c_str());
    EXPECT_STREQ(srcfnam(), c.src);
  }
}

TEST_F(FileNames, EveryDerivedNameFollowsTheSourceDirectorySetting)
{
  ASSERT_TRUE(fnaminit("src/prog"));
  struct Derived {
    char* (*fn)();
    const char* plain;
    const char* besidesource;
  } derived[] = {
      {codfnam, "prog.c", "src/prog.c"},     {intfnam, "prog.mod", "src/prog.mod"},
      {dclfnam, "prog.h", "src/prog.h"},     {lstfnam, "prog.lst", "src/prog.lst"},
      {objmain, "prog.o", "src/prog.o"},     {dmpfnam, "prog.dmp", "src/prog.dmp"},
      {dclinam, "prog.h", "prog.h"},         {srcfnam, "src/prog.p", "src/prog.p"},
      {prognam, "prog", "prog"},
  };
  for (const Derived& d : derived) {
    on_srcdir = 0;
    EXPECT_STREQ(d.fn(), d.plain);
    on_srcdir = 1;
    EXPECT_STREQ(d.fn(), d.besidesource);
  }
}

TEST_F(FileNames, ExtensionsAreThoseOfTheSettingsAtTheTime)
{
  srcfext = ".pas";
  objfext = ".obj";
  ASSERT_TRUE(fnaminit("prog.pas"));
  EXPECT_STREQ(srcfnam(), "prog.pas");
  EXPECT_STREQ(objmain(), "prog.obj");
  ASSERT_TRUE(fnaminit("prog.p"));
  EXPECT_STREQ(srcfnam(), "prog.p.pas");
}

TEST_F(FileNames, DerivedNamesShareOneBuffer)
{
  ASSERT_TRUE(fnaminit("src/prog"));
  on_srcdir = 1;
  char* cod = codfnam();
  char* lst = lstfnam();
  EXPECT_EQ(cod, lst);
  EXPECT_STREQ(cod, "src/prog.lst");
  on_srcdir = 0;
  char* plain = codfnam();
  EXPECT_STREQ(plain, "prog.c");
  EXPECT_STREQ(cod, "src/prog.c");  // the same text, seen from the directory on
}

TEST_F(FileNames, NoSourceNameReadsStandardInputAsDummy)
{
  for (const char* source : {static_cast<const char*>(nullptr), ""}) {
    on_merge = 1;
    bool accepted = false;
    EXPECT_EQ(stderrof([&] { accepted = fnaminit(source); }),
              "Reading source from stdin, output is \"dummy\".\n");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(on_merge, 0);
    EXPECT_STREQ(srcfnam(), "dummy.p");
    EXPECT_STREQ(codfnam(), "dummy.c");
    EXPECT_STREQ(path, "");
  }
}

TEST_F(FileNames, ANewSourceStartsAfresh)
{
  ASSERT_TRUE(fnaminit("deep/dir/first.p"));
  ASSERT_TRUE(fnaminit("second"));
  EXPECT_STREQ(path, "");
  EXPECT_EQ(pathpos, path);
  EXPECT_STREQ(srcfnam(), "second.p");
}

// The stem with the longest extension (".mod", ".lst", ".dmp": 4) must leave
// room for the NUL in name; a longer source is refused and nothing changes.
TEST_F(FileNames, SourceNameAtTheLimitOfTheBuffer)
{
  const std::size_t room = namelimit - 1 - 4;
  on_srcdir = 1;
  ASSERT_TRUE(fnaminit("keep/me"));
  for (const std::string& dir : {std::string(), std::string("d/")}) {
    std::string fits = dir + std::string(room - dir.size(), 'a');
    EXPECT_TRUE(fnaminit(fits.c_str()));
    EXPECT_EQ(std::string(intfnam()), fits + ".mod");
    EXPECT_TRUE(fnaminit((fits + ".p").c_str()));
    EXPECT_EQ(std::string(srcfnam()), fits + ".p");
    EXPECT_FALSE(fnaminit((fits + "b").c_str()));
    EXPECT_FALSE(fnaminit((fits + "b.p").c_str()));
    EXPECT_EQ(std::string(srcfnam()), fits + ".p");  // the refused name left no trace
  }
  std::string huge(5000, 'x');
  EXPECT_FALSE(fnaminit(huge.c_str()));
  // A longer extension from the settings file moves the limit.
  lstfext = ".listing";
  EXPECT_FALSE(fnaminit(std::string(room, 'a').c_str()));
  EXPECT_TRUE(fnaminit(std::string(room - 4, 'a').c_str()));
}

TEST_F(FileNames, ExtensionGrownAfterTheSplitIsRefusedNotCut)
{
  ASSERT_TRUE(fnaminit(std::string(200, 'a').c_str()));
  std::string longext = "." + std::string(80, 'c');
  codfext = longext.c_str();
  EXPECT_EQ(codfnam(), nullptr);
  EXPECT_EQ(std::string(srcfnam()), std::string(200, 'a') + ".p");
}

class InterfaceSearch : public FileNames {
protected:
  void SetUp() override
  {
    FileNames::SetUp();
    for (const char* d : {"src", "fm", "usr", "home/pqrv", "env", "sys"})
      makedirs(dir / d);
    place[2] = dir / "fm/";
    place[3] = dir / "usr/";
    place[5] = dir / "env/";
    place[6] = dir / "sys/";
    findmod = place[2].c_str();
    setenv("PQRV_USR", place[3].c_str(), 1);
    setenv("HOME", (dir / "home").c_str(), 1);
    sysenv = place[5].c_str();
    setsysdir(place[6]);
    ASSERT_TRUE(fnaminit("src/prog"));
  }
  // The candidates in the order of the search.
  std::string place[7] = {"", "src/", "", "", "", "", ""};
  std::string candidate(int i, const std::string& file) const
  {
    return i == 4 ? dir / "home/pqrv/" + file : place[i] + file;
  }
};

TEST_F(InterfaceSearch, FirstCandidateInTheOrderWins)
{
  for (int first = 0; first < 7; ++first) {
    SCOPED_TRACE(first);
    for (int i = 0; i < 7; ++i)
      std::remove(candidate(i, "mod.mod").c_str());
    for (int i = first; i < 7; ++i)
      writefile(candidate(i, "mod.mod"), "interface");
    EXPECT_EQ(std::string(modfnam("mod")), candidate(first, "mod.mod"));
  }
}

TEST_F(InterfaceSearch, DirectoryOfTheInterfacesNameIsPassedOver)
{
  makedirs(candidate(0, "mod.mod"));
  writefile(candidate(2, "mod.mod"), "");
  EXPECT_EQ(std::string(modfnam("mod")), candidate(2, "mod.mod"));
}

TEST_F(InterfaceSearch, NothingFoundGivesTheBareName)
{
  EXPECT_STREQ(modfnam("mod"), "mod.mod");
  EXPECT_EQ(modfnam("mod"), dummy);
}

TEST_F(InterfaceSearch, UnsetVariablesDropTheirCandidates)
{
  unsetenv("PQRV_USR");
  unsetenv("HOME");
  sysenv = nullptr;
  // Without HOME the user directory stands alone: /pqrv/ would be tried.
  writefile(candidate(3, "mod.mod"), "interface");
  writefile(candidate(5, "mod.mod"), "interface");
  writefile(candidate(6, "mod.mod"), "interface");
  EXPECT_EQ(std::string(modfnam("mod")), candidate(6, "mod.mod"));
}

TEST_F(InterfaceSearch, CandidateTooLongForTheBufferIsPassedOver)
{
  std::string longdir = "/" + std::string(dummylimit, 'u') + "/";
  setenv("PQRV_USR", longdir.c_str(), 1);
  writefile(candidate(4, "mod.mod"), "interface");
  EXPECT_EQ(std::string(modfnam("mod")), candidate(4, "mod.mod"));
}

TEST_F(FileNames, HeaderAndObjectBesideAnInterfacePath)
{
  struct Case {
    const char* source;
    unsigned char srcdir;
    const char* ipath;
    const char* header;
    const char* object;
  } cases[] = {
      {"prog", 0, "lib/mod.mod", "lib/mod.h", "lib/mod.o"},
      {"src/prog", 0, "src/other.mod", "src/other.h", "src/other.o"},
      {"src/prog", 1, "src/other.mod", "other.h", "src/other.o"},
      // A file name that begins like the source's loses its directory as well.
      {"src/prog", 1, "src/prog2.mod", "prog2.h", "src/prog2.o"},
      {"src/prog", 1, "srcx/mod.mod", "srcx/mod.h", "srcx/mod.o"},
      {"src/prog", 1, "lib/mod.mod", "lib/mod.h", "lib/mod.o"},
      {"prog", 1, "src/mod.mod", "src/mod.h", "src/mod.o"},
      // The last characters are taken off unseen, as many as ".mod" has.
      {"prog", 0, "lib/mod.xyz", "lib/mod.h", "lib/mod.o"},
      // Shorter than the interface extension: kept whole.
      {"prog", 0, "ab", "ab.h", "ab.o"},
      {"prog", 0, "", ".h", ".o"},
      {"prog", 0, ".mod", ".h", ".o"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ipath);
    ASSERT_TRUE(fnaminit(c.source));
    on_srcdir = c.srcdir;
    EXPECT_STREQ(dclfpath(c.ipath), c.header);
    EXPECT_STREQ(objfnam(c.ipath), c.object);
    EXPECT_EQ(objfnam(c.ipath), dummy);
  }
}

// Each buffer with the longest text it holds, and with one character more:
// a source name too long is refused whole, a name in dummy that does not fit
// is the empty name, which opens no file, and a search place that does not
// fit is passed over.
TEST_F(FileNames, EachBufferAtItsLimitAndOnePast)
{
  using Probe = std::function<std::string(std::size_t extra)>;
  // The derived name after the split, or "refused".
  auto split = [](const std::string& source, char* (*derived)()) {
    return fnaminit(source.c_str()) ? std::string(derived()) : std::string("refused");
  };
  // A place for the interface search whose path with "mod.mod" fills dummy.
  const std::string usrat = paddeddir(dir.path(), dummylimit - 1 - 7);
  const std::string usrpast = paddeddir(dir.path(), dummylimit - 7);
  for (const std::string& usr : {usrat, usrpast}) {
    makedirs(usr);
    writefile(usr + "mod.mod", "interface");
  }
  struct Case {
    const char* what;
    Probe probe;
    std::string at, past;
  } cases[] = {
      // name: the stem and the longest extension (".mod", ".lst", ".dmp") in 259.
      {"name, stem of 255",
       [&](std::size_t extra) {
         return split(std::string(255 + extra, 'a'), intfnam);
       },
       std::string(255, 'a') + ".mod", "refused"},
      {"name, stem of 255 typed with its extension",
       [&](std::size_t extra) {
         return split(std::string(255 + extra, 'a') + ".p", srcfnam);
       },
       std::string(255, 'a') + ".p", "refused"},
      // path: a directory of 254 with a one-letter stem is the longest that
      // name holds, so path (264) is never the narrower of the two.
      {"path, directory of 254",
       [&](std::size_t extra) {
         return fnaminit((std::string(253 + extra, 'd') + "/a").c_str()) ? std::string(path)
                                                                          : "refused";
       },
       std::string(253, 'd') + "/", "refused"},
      // dummy: 263 characters.
      {"dummy, interface name of modfnam",
       [&](std::size_t extra) { return std::string(modfnam(std::string(259 + extra, 'm').c_str())); },
       std::string(259, 'm') + ".mod", ""},
      {"dummy, place of the interface search",
       [&](std::size_t extra) {
         setenv("PQRV_USR", (extra == 0 ? usrat : usrpast).c_str(), 1);
         return std::string(modfnam("mod"));
       },
       usrat + "mod.mod", "mod.mod"},
      {"dummy, objfnam",
       [&](std::size_t extra) {
         return std::string(objfnam((std::string(261 + extra, 'a') + ".mod").c_str()));
       },
       std::string(261, 'a') + ".o", ""},
      {"dummy, dclfpath",
       [&](std::size_t extra) {
         return std::string(dclfpath((std::string(261 + extra, 'a') + ".mod").c_str()));
       },
       std::string(261, 'a') + ".h", ""},
      {"dummy, rtsfnam",
       [&](std::size_t extra) {
         on_sysrts = 0;
         std::string dir(255 + extra, 'r');
         const char* saved = runtime;
         runtime = dir.c_str();
         std::string result = rtsfnam();
         runtime = saved;
         return result;
       },
       std::string(255, 'r') + "r47rts.i", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    unsetenv("PQRV_USR");
    ASSERT_TRUE(fnaminit("prog"));
    EXPECT_EQ(c.probe(0), c.at);
    ASSERT_TRUE(fnaminit("prog"));
    EXPECT_EQ(c.probe(1), c.past);
  }
}

TEST_F(FileNames, RunTimeInterfaceName)
{
  on_sysrts = 1;
  sysenv = nullptr;
  EXPECT_EQ(std::string(rtsfnam()), std::string(patch.sysdir) + "r47rts.i");
  sysenv = "/env/sys/";
  EXPECT_STREQ(rtsfnam(), "/env/sys/r47rts.i");
  on_sysrts = 0;
  runtime = "/opt/rt/";
  EXPECT_STREQ(rtsfnam(), "/opt/rt/r47rts.i");
  EXPECT_EQ(rtsfnam(), dummy);
  std::string longdir(dummylimit, 'r');
  runtime = longdir.c_str();
  EXPECT_STREQ(rtsfnam(), "");
}

TEST_F(FileNames, Accessors)
{
  EXPECT_EQ(pathch(), '/');
  EXPECT_STREQ(srcext(), ".p");
  EXPECT_STREQ(exeext(), ".exe");
  EXPECT_STREQ(objext(), ".o");
  EXPECT_STREQ(libext(), ".a");
  EXPECT_EQ(objelen(), 2);
  objfext = ".obj";
  EXPECT_EQ(objelen(), 4);
  EXPECT_STREQ(lnkfnam(), "linkinfo.tmp");
  EXPECT_EQ(lnkfnam(), patch.linkinfo);
  EXPECT_STREQ(errfnam(), "errmess.tmp");
}

}  // namespace
