// The installer's relocation in-process, on the POSIX drive layer: the files
// of an installed package that name the system directory it was built for
// are rewritten for the one it is installed in, the current directory.
#include "relocate.h"

#include "dos.h"
#include "testutil.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Relocate : public InTempDir {
protected:
  const std::string built = "/usr/pqrv/sys/";
  std::string c() { return dir / "c"; }
  std::string sys() { return fs::canonical(c() + "/PQRV").string() + "/"; }
  static std::string lp(const std::string& s) { return std::string(1, static_cast<char>(s.size() + 1)) + s; }
  void SetUp() override
  {
    InTempDir::SetUp();
    makedirs(c() + "/PQRV/bin");
    fs::copy_file(builtprog("mqrv"), c() + "/PQRV/bin/mqrv");
    // its last line, without a line end, is the directory alone
    writefile(c() + "/PQRV/rts.a", "GROUP ( " + built + "pqrvrt.a -lm )\n" + built);
    chmod((c() + "/PQRV/rts.a").c_str(), 0640);
    writefile(c() + "/PQRV/r47.env", settings(built));
    // The installer is in the system directory on drive C.
    setenv("DOS_DRIVE_C", c().c_str(), 1);
    setenv("DOS_CURDRIVE", "C", 1);
    ASSERT_EQ(chdir((c() + "/PQRV").c_str()), 0);
    dos_init();
  }
  void TearDown() override
  {
    unsetenv("DOS_DRIVE_C");
    unsetenv("DOS_CURDRIVE");
    InTempDir::TearDown();
  }
  // A settings file whose paths are dir and a directory below it, which is
  // not the system directory and stays.
  std::string settings(const std::string& dir)
  {
    return std::string("\no\x01\x00\ni\x01\x01\np", 9) + lp(dir) + lp("/usr/pqrv/sys/x/") + "\nn\x08";
  }
  struct Result {
    bool ok;
    std::string out, err;
  };
  Result relocated(const std::string& list)
  {
    writefile(c() + "/PQRV/relocate.lst", list);
    return run();
  }
  Result run()
  {
    Result r{};
    r.err = stderrof([&] { r.out = stdoutof([&] { r.ok = relocate("relocate.lst"); }); });
    return r;
  }
};

TEST_F(Relocate, MarkedFilesNameTheInstalledDirectory)
{
  Result r = relocated("# built for\n" + built + "\nprogram bin/mqrv\ntext rts.a\nsettings r47.env\n");
  EXPECT_EQ(r.out, "  Relocated: bin\\mqrv\n  Relocated: rts.a\n  Relocated: r47.env\n");
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.ok);
  RunSpec patch;
  patch.argv = {builtprog("pqrvpatch"), c() + "/PQRV/bin/mqrv", "sysdir"};
  EXPECT_EQ(runprog(patch).out, sys() + "\n");
  EXPECT_EQ(readfile(c() + "/PQRV/rts.a"), "GROUP ( " + sys() + "pqrvrt.a -lm )\n" + sys());
  EXPECT_EQ(modeof(c() + "/PQRV/rts.a"), 0640u);
  EXPECT_EQ(modeof(c() + "/PQRV/bin/mqrv"), modeof(builtprog("mqrv")));
  EXPECT_EQ(readfile(c() + "/PQRV/r47.env"), settings(sys()));
}

// A settings file stores a string of at most 254 characters behind its
// length byte: the installed directory of that length is written there, one
// character longer is refused and the file stays.
TEST_F(Relocate, SettingsTakeADirectoryOfTheLongestStoredLength)
{
  struct Case {
    std::size_t length;  // of the directory with its '/'
    bool ok;
  } cases[] = {{254, true}, {255, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.length);
    std::string base = sys();
    base.pop_back();
    std::string at = paddeddir(base, k.length);
    ASSERT_EQ(at.size(), k.length);
    makedirs(at);
    writefile(at + "r47.env", settings(built));
    writefile(at + "relocate.lst", built + "\nsettings r47.env\n");
    ASSERT_EQ(chdir(at.c_str()), 0);
    dos_init();
    Result r = run();
    EXPECT_EQ(r.ok, k.ok);
    if (k.ok) {
      EXPECT_EQ(r.out + r.err, "  Relocated: r47.env\n");
      EXPECT_EQ(readfile(at + "r47.env"), settings(at));
    } else {
      EXPECT_EQ(r.out + r.err, "Cannot relocate - r47.env: the system directory is too long for the settings file\n");
      EXPECT_EQ(readfile(at + "r47.env"), settings(built));
    }
  }
}

TEST_F(Relocate, WithoutAListThereIsNothingToDo)
{
  Result r = run();
  EXPECT_EQ(r.out + r.err, "");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(readfile(c() + "/PQRV/rts.a"), "GROUP ( " + built + "pqrvrt.a -lm )\n" + built);
}

TEST_F(Relocate, WhatCannotBeRewrittenIsReported)
{
  struct Case {
    std::string list;
    std::string out, err;
  } cases[] = {
      {"relative/dir/\ntext rts.a\n", "",
       "Cannot relocate - relocate.lst: its first line is no system directory\n"},
      {built + "\ntext ../outside\ntext rts.a\n", "  Relocated: rts.a\n",
       "Skipped - ../outside: it would lead outside the directory\n"},
      {built + "\nprogram rts.a\n", "", "Cannot relocate - rts.a: not a program file (no ELF header)\n"},
      {built + "\ntext missing\n", "", "Cannot relocate - missing: cannot open: No such file or directory\n"},
      {built + "\nbinary rts.a\n", "", "Cannot relocate - rts.a: no such kind of file: binary\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.list);
    Result r = relocated(k.list);
    EXPECT_EQ(r.out, k.out);
    EXPECT_EQ(r.err, k.err);
    EXPECT_FALSE(r.ok);
  }
}

}  // namespace
