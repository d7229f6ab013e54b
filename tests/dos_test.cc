// The DOS-services layer on POSIX: the rules for names, the drive table from
// the environment, labels, directories per drive, keys and lines, and the
// command processor.
#include "dos.h"

#include "testutil.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Maps drives A and C to two directories below the temporary one and starts the layer afresh for
// each test. Drive B has no directory, and the last drive is the default E, so D and E exist
// without a directory and F is past the end.
class DosTest : public InTempDir {
protected:
  void SetUp() override
  {
    InTempDir::SetUp();
    // The layer takes its settings from the environment, so whatever the caller or an earlier test
    // left there has to go before the drives are mapped.
    for (char c = 'A'; c <= 'Z'; ++c)
      unsetenv((std::string("DOS_DRIVE_") + c).c_str());
    for (const char* name : {"DOS_LASTDRIVE", "DOS_CURDRIVE", "COMSPEC"})
      unsetenv(name);
    makedirs(dir / "a");
    makedirs(dir / "c");
    setdrive('A', dir / "a");
    setdrive('C', dir / "c");
    // Has to follow the settings above, because it picks the current drive and moves the process
    // to that drive's directory. Tests that change a drive's variable later need no second call,
    // as the variables are looked up again when a drive is used.
    dos_init();
  }
  // dos_in and dos_out are globals that outlive the test, so a stream closed by one test must not
  // stay in them for the next.
  void TearDown() override
  {
    dos_in = stdin;
    dos_out = stdout;
    InTempDir::TearDown();
  }
  static void setdrive(char letter, const std::string& path)
  {
    setenv((std::string("DOS_DRIVE_") + letter).c_str(), path.c_str(), 1);
  }
  // The working directory comes back with its links resolved, so an expected path has to be
  // resolved as well, or the two differ where the temporary directory lies behind a link.
  std::string real(const std::string& path) { return fs::canonical(path).string(); }
  std::string cwd() { return fs::current_path().string(); }
  std::string errtext(int err) { return std::strerror(err); }
};

// --- names ---

TEST(DosNames, PathsAreJoinedByABackslashWhereNeeded)
{
  // A backslash goes in unless the path is empty or already ends in a colon, a backslash or a
  // slash: A:sub and x give A:sub\x, while A: and x give A:x, which stays relative to the current
  // directory of A.
  struct Case {
    const char* path;
    const char* name;
    const char* joined;
  } cases[] = {
      {"", "x", "x"},           {"A:", "x", "A:x"},      {"A:\\", "x", "A:\\x"},
      {"A:sub", "x", "A:sub\\x"}, {"sub/", "x", "sub/x"}, {"a\\b", "x", "a\\b\\x"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dosjoin(c.path, c.name), c.joined) << c.path;
}

TEST(DosNames, RelativeNamesStayInsideTheirDirectory)
{
  // With withdirs false just the last part of the name is kept, so lib/rts.a gives rts.a. Parts
  // that are empty or a single point drop out, which is why ./ is accepted and gives an empty
  // path.
  struct Case {
    const char* name;
    bool withdirs;
    bool inside;
    const char* path;
  } cases[] = {
      {"lib/rts.a", true, true, "lib\\rts.a"},
      {"lib/rts.a", false, true, "rts.a"},
      {"a/./b//c", true, true, "a\\b\\c"},
      {"lib/", true, true, "lib"},
      {"./", true, true, ""},
      {"../x", true, false, ""},
      {"a/../x", true, false, ""},     // no ".." at all, even one that stays inside
      {"a\\..\\..\\x", true, false, ""},
      {"/abs", true, false, ""},
      {"\\abs", true, false, ""},
      {"C:x", true, false, ""},
      {"x..y/z", true, true, "x..y\\z"},  // a name with points is no ".."
  };
  for (const Case& c : cases) {
    // Set anew for each case, so that the result of the case before cannot pass for this one.
    std::string path = "unchanged";
    EXPECT_EQ(dosrelpath(c.name, c.withdirs, path), c.inside) << c.name;
    if (c.inside) {
      EXPECT_EQ(path, c.path) << c.name;
    }
  }
}

// --- drives ---

TEST_F(DosTest, DriveLettersUpToTheLastDrive)
{
  // The count is the place of the letter in the alphabet, in either case: E gives 5 and H gives 8.
  // A value that is not exactly one letter counts as unset and gives 5.
  struct Case {
    const char* lastdrive;  // nullptr: unset
    int count;
  } cases[] = {
      {nullptr, 5}, {"E", 5}, {"e", 5}, {"H", 8}, {"Z", 26}, {"A", 1},
      {"", 5},      {"AB", 5}, {"1", 5}, {"@", 5},
  };
  for (const auto& c : cases) {
    if (c.lastdrive)
      setenv("DOS_LASTDRIVE", c.lastdrive, 1);
    else
      unsetenv("DOS_LASTDRIVE");
    dos_init();
    // dos_setdrive returns the number of drives, so selecting the drive that is already current
    // reads the count without changing anything.
    EXPECT_EQ(dos_setdrive(dos_getdrive()), c.count) << (c.lastdrive ? c.lastdrive : "unset");
  }
}

TEST_F(DosTest, CurrentDriveAtStart)
{
  // Drives count from 0 for A. F alone is past the default last drive E, so the start falls back
  // to C, which is 2; with G as the last drive F is valid and gives 5. When the last drive is B
  // there is no C to fall back to, and A is taken.
  struct Case {
    const char* curdrive;
    const char* lastdrive;
    int drive;
  } cases[] = {
      {nullptr, nullptr, 2}, {"D", nullptr, 3}, {"a", nullptr, 0}, {"F", nullptr, 2},
      {"F", "G", 5},         {"x1", nullptr, 2}, {nullptr, "B", 0},
  };
  for (const auto& c : cases) {
    if (c.curdrive)
      setenv("DOS_CURDRIVE", c.curdrive, 1);
    else
      unsetenv("DOS_CURDRIVE");
    if (c.lastdrive)
      setenv("DOS_LASTDRIVE", c.lastdrive, 1);
    else
      unsetenv("DOS_LASTDRIVE");
    dos_init();
    EXPECT_EQ(dos_getdrive(), c.drive) << (c.curdrive ? c.curdrive : "unset");
  }
}

TEST_F(DosTest, SelectingADriveBeyondTheLastChangesNothing)
{
  EXPECT_EQ(dos_setdrive(0), 5);
  EXPECT_EQ(dos_getdrive(), 0);
  // The result is the count of drives whether or not the selection worked, so a refusal shows up
  // just in dos_getdrive. With 5 drives the valid numbers are 0 to 4.
  EXPECT_EQ(dos_setdrive(5), 5);
  EXPECT_EQ(dos_getdrive(), 0);
  EXPECT_EQ(dos_setdrive(-1), 5);
  EXPECT_EQ(dos_getdrive(), 0);
  EXPECT_EQ(dos_setdrive(4), 5);  // E exists, though no directory stands for it
  EXPECT_EQ(dos_getdrive(), 4);
}

TEST_F(DosTest, DriveCheckNamesTheVariableThatMapsIt)
{
  writefile(dir / "plain", "");
  setdrive('D', dir / "missing");
  setdrive('E', dir / "plain");
  // The path runs through a plain file, for which the system has an error of its own, yet the text
  // expected is the same as for a missing directory.
  setdrive('F', dir / "plain/sub");
  // Makes drive 5 exist. dos_init is not called again, so the check has to read this variable and
  // the drives' own at the time of the call.
  setenv("DOS_LASTDRIVE", "F", 1);
  struct Case {
    int drive;
    int result;
    std::string why;
  } cases[] = {
      {0, 0, ""},
      {2, 0, ""},
      {1, -1, "DOS_DRIVE_B names no directory"},
      {3, -1, "DOS_DRIVE_D names " + (dir / "missing") + ", which does not exist"},
      {4, -1, "DOS_DRIVE_E names " + (dir / "plain") + ", which is no directory"},
      {5, -1, "DOS_DRIVE_F names " + (dir / "plain/sub") + ", which does not exist"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dos_checkdrive(c.drive), c.result) << c.drive;
    if (c.result != 0) {
      EXPECT_EQ(dos_errtext(), c.why);
    }
  }
  // A later failure has the system's text again.
  EXPECT_EQ(dos_chdir("missing"), -1);
  EXPECT_EQ(dos_errtext(), errtext(ENOENT));
}

// --- labels ---

TEST_F(DosTest, LabelIsTheFirstLineOfTheLabelFile)
{
  // A point is put in after the eighth character when more follow: ABCDEFGH stays whole and
  // ABCDEFGHI becomes ABCDEFGH.I. A point in the label itself is an ordinary character, so the
  // eight characters of PS2.5x1P come back unchanged. An empty first line means no label, even if
  // a second line has text.
  struct Case {
    const char* file;
    const char* name;  // nullptr: no label
  } cases[] = {
      {"ABC\n", "ABC"},
      {"ABCDEFGH\n", "ABCDEFGH"},
      {"ABCDEFGHI\n", "ABCDEFGH.I"},
      {"ABCDEFGHQRV\n", "ABCDEFGH.QRV"},
      // 11 characters, the '.' and the zero fill the 13 bytes of the name;
      // the first line of a label file is read up to its 11th character.
      {"ABCDEFGHIJK\n", "ABCDEFGH.IJK"},
      {"ABCDEFGHIJKL\n", "ABCDEFGH.IJK"},
      {"ABCDEFGHIJKLMN\n", "ABCDEFGH.IJK"},
      {"PS2.5x1P", "PS2.5x1P"},              // no line end
      {"PS2.5x1P\r\nSECOND\n", "PS2.5x1P"},
      {"ab c\nX\n", "ab c"},
      {"\nSECOND\n", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    writefile(dir / "a/.label", c.file);
    ffblk rec;
    // A fill that is neither zero nor text shows both things checked below: that a failed search
    // writes nothing to the name, and that a successful one clears the name up to its end.
    std::memset(&rec, 0x55, sizeof rec);
    int found = dos_findfirst("A:*.*", &rec, FA_LABEL);
    if (c.name == nullptr) {
      EXPECT_EQ(found, -1) << c.file;
      EXPECT_EQ(rec.ff_name[0], 0x55) << "the record stays as it was";
      continue;
    }
    ASSERT_EQ(found, 0) << c.file;
    EXPECT_STREQ(rec.ff_name, c.name);
    EXPECT_EQ(rec.ff_attrib, FA_LABEL);
    // The rest of the name is zero, so positions past the end read as zero.
    for (std::size_t i = std::strlen(c.name); i < FF_NAMESIZE; ++i)
      EXPECT_EQ(rec.ff_name[i], 0) << c.file << " position " << i;
  }
}

TEST_F(DosTest, LabelIsReadAfreshAtEverySearch)
{
  ffblk rec{};
  EXPECT_EQ(dos_findfirst("a:*.*", &rec, FA_LABEL), -1);
  EXPECT_EQ(dos_errtext(), errtext(ENOENT));
  writefile(dir / "a/.label", "DISK1\n");
  ASSERT_EQ(dos_findfirst("a:*.*", &rec, FA_LABEL), 0);
  EXPECT_STREQ(rec.ff_name, "DISK1");
  // Another disk in the drive: the drive's directory is a link re-pointed.
  makedirs(dir / "disk2");
  writefile(dir / "disk2/.label", "DISK2\n");
  fs::create_directory_symlink(dir / "disk2", dir / "floppy");
  // B is mapped after dos_init, and from here on its variable stays the same; what changes is the
  // directory the link leads to, so nothing about the disk may be remembered between two searches.
  setdrive('B', dir / "floppy");
  ASSERT_EQ(dos_findfirst("B:*.*", &rec, FA_LABEL), 0);
  EXPECT_STREQ(rec.ff_name, "DISK2");
  fs::remove(dir / "floppy");
  fs::create_directory_symlink(dir / "a", dir / "floppy");
  ASSERT_EQ(dos_findfirst("B:*.*", &rec, FA_LABEL), 0);
  EXPECT_STREQ(rec.ff_name, "DISK1");
}

TEST_F(DosTest, LabelSearchFailures)
{
  writefile(dir / "a/.label", "LABEL\n");
  ffblk rec{};
  EXPECT_EQ(dos_findfirst("A:*.*", &rec, 0x10), -1) << "only labels are searched for";
  EXPECT_EQ(dos_findfirst("D:*.*", &rec, FA_LABEL), -1) << "no directory stands for D";
  EXPECT_EQ(dos_errtext(), errtext(ENODEV));
  // F fails with the same error as D, though for another reason: the last drive is E by default.
  EXPECT_EQ(dos_findfirst("F:*.*", &rec, FA_LABEL), -1) << "past the last drive";
  EXPECT_EQ(dos_errtext(), errtext(ENODEV));
  EXPECT_EQ(dos_findfirst("1:*.*", &rec, FA_LABEL), -1);
  // The label file may not lead elsewhere.
  writefile(dir / "elsewhere", "SECRET\n");
  // The old file has to go first, since a link cannot be created under a name that exists.
  fs::remove(dir / "a/.label");
  fs::create_symlink(dir / "elsewhere", dir / "a/.label");
  EXPECT_EQ(dos_findfirst("A:*.*", &rec, FA_LABEL), -1);
  // Nor may it be a named pipe, which would block the search.
  fs::remove(dir / "a/.label");
  ASSERT_EQ(mkfifo((dir / "a/.label").c_str(), 0644), 0);
  EXPECT_EQ(dos_findfirst("A:*.*", &rec, FA_LABEL), -1);
  // Without a drive the current drive is searched.
  writefile(dir / "c/.label", "CDISK\n");
  ASSERT_EQ(dos_findfirst("*.*", &rec, FA_LABEL), 0);
  EXPECT_STREQ(rec.ff_name, "CDISK");
}

// --- directories ---

TEST_F(DosTest, WorkingDirectoryFollowsTheCurrentDrive)
{
  EXPECT_EQ(cwd(), real(dir / "c")) << "the current drive's root at start";
  makedirs(dir / "a/SUB");
  // C is current here, so this sets just the directory remembered for A. The process moves there
  // when A is selected below.
  EXPECT_EQ(dos_chdir("A:\\SUB"), 0);
  EXPECT_EQ(cwd(), real(dir / "c")) << "another drive's directory changed";
  dos_setdrive(0);
  EXPECT_EQ(cwd(), real(dir / "a/SUB")) << "each drive keeps its own directory";
  dos_setdrive(2);
  EXPECT_EQ(cwd(), real(dir / "c"));
  // A drive without a directory leaves the working directory where it is.
  dos_setdrive(3);
  EXPECT_EQ(dos_getdrive(), 3);
  EXPECT_EQ(cwd(), real(dir / "c"));
}

TEST_F(DosTest, StartedInsideTheDriveTheCurrentDirectoryIsKept)
{
  makedirs(dir / "c/PQRV/LIB");
  // The process already stands below the directory of C when dos_init runs, so it is not sent to
  // the root as in SetUp. The step to ..\INC then shows that the layer also knows where in the
  // drive it is.
  fs::current_path(dir / "c/PQRV/LIB");
  dos_init();
  EXPECT_EQ(cwd(), real(dir / "c/PQRV/LIB"));
  makedirs(dir / "c/PQRV/INC");
  EXPECT_EQ(dos_chdir("..\\INC"), 0);
  EXPECT_EQ(cwd(), real(dir / "c/PQRV/INC"));
}

TEST_F(DosTest, MakeDirectoryStoresUpperCaseNames)
{
  EXPECT_EQ(dos_mkdir("pqrv"), 0);
  EXPECT_EQ(listdir(dir / "c"), std::vector<std::string>{"PQRV"});
  EXPECT_EQ(dos_mkdir("Pqrv"), -1) << "names are the same whatever their case";
  EXPECT_EQ(dos_errtext(), errtext(EEXIST));
  // The root of a drive exists from the start, so asking for it is the same error as asking for
  // any existing name.
  EXPECT_EQ(dos_mkdir("\\"), -1);
  EXPECT_EQ(dos_errtext(), errtext(EEXIST));
  // One directory is made per call, never its parents: this fails while NEW is missing, and the
  // same path works further down once a:new has been made.
  EXPECT_EQ(dos_mkdir("A:\\new\\sub"), -1);
  EXPECT_EQ(dos_errtext(), errtext(ENOENT));
  EXPECT_EQ(dos_mkdir("a:new"), 0);
  EXPECT_TRUE(fs::is_directory(dir / "a/NEW"));
  EXPECT_EQ(dos_mkdir("A:\\new\\sub"), 0);
  EXPECT_TRUE(fs::is_directory(dir / "a/NEW/SUB"));
  EXPECT_EQ(dos_mkdir(""), -1);
  EXPECT_EQ(dos_mkdir("D:\\PQRV"), -1) << "no directory stands for D";
  EXPECT_EQ(dos_errtext(), errtext(ENODEV));
}

TEST_F(DosTest, ChangeDirectory)
{
  // The lower-case lib is made on the host side, since dos_mkdir would store it as LIB; the cases
  // below need a name whose case differs from the one asked for.
  makedirs(dir / "c/PQRV/lib");
  writefile(dir / "c/FILE", "");
  // The cases are one walk: each starts where the one before ended, so they cannot be reordered or
  // taken out singly. For a failing case, where is the directory the walk was already in, as a
  // failed change must not move the process.
  struct Case {
    const char* path;
    int result;
    const char* where;  // below c, after the call
    int err;
  } cases[] = {
      {"pqrv", 0, "/PQRV", 0},
      {"LIB", 0, "/PQRV/lib", 0},       // an existing name in another case
      {"..", 0, "/PQRV", 0},
      {"\\", 0, "", 0},
      {"..", -1, "", EACCES},          // above the drive's root
      {"\\PQRV\\..\\..", -1, "", EACCES},
      {"C:PQRV", 0, "/PQRV", 0},
      {"C:\\", 0, "", 0},
      {"missing", -1, "", ENOENT},
      {"FILE", -1, "", ENOTDIR},
      {"", -1, "", ENOENT},
      {".", 0, "", 0},
      {"\\pqrv/LIB", 0, "/PQRV/lib", 0},
      {"D:\\", -1, "/PQRV/lib", ENODEV},
      {"G:\\", -1, "/PQRV/lib", ENODEV},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dos_chdir(c.path), c.result) << c.path;
    if (c.result != 0) {
      EXPECT_EQ(dos_errtext(), errtext(c.err)) << c.path;
    }
    EXPECT_EQ(cwd(), real(dir / "c") + c.where) << c.path;
  }
}

TEST_F(DosTest, NoPathLeadsOutOfItsDrive)
{
  makedirs(dir / "outside");
  makedirs(dir / "c/INSIDE");
  fs::create_directory_symlink(dir / "outside", dir / "c/OUT");
  // This link leads to a directory inside the drive and is refused all the same: a link is not
  // followed, wherever it points. The test for drives re-pointed by a link differs in that the
  // link there is the drive's directory itself, not a part of a path below it.
  fs::create_directory_symlink(dir / "c/INSIDE", dir / "c/IN");
  for (const char* path : {"OUT", "out", "IN", "\\OUT\\X", "..", "\\.."}) {
    EXPECT_EQ(dos_chdir(path), -1) << path;
    EXPECT_EQ(dos_errtext(), errtext(EACCES)) << path;
    // The directory is asked for behind each refused path, so a link followed by mistake would
    // leave NEW in outside, which is looked for at the end.
    EXPECT_EQ(dos_mkdir((std::string(path) + "\\NEW").c_str()), -1) << path;
    std::string host;
    EXPECT_EQ(dos_hostpath(path, host), -1) << path;
  }
  EXPECT_EQ(cwd(), real(dir / "c"));
  EXPECT_FALSE(fs::exists(dir / "outside/NEW"));
}

TEST_F(DosTest, HostPaths)
{
  makedirs(dir / "c/PQRV/lib");
  makedirs(dir / "a/SUB");
  ASSERT_EQ(dos_chdir("PQRV"), 0);
  // Parts that exist take the spelling they have on disk, and new ones become upper case: with
  // PQRV current, lib\rts.a gives PQRV/lib/RTS.A. The file named need not exist. An empty path is
  // the current directory, and A: alone is the current directory of A, here still its root.
  struct Case {
    const char* path;
    const char* host;  // below the temporary directory
  } cases[] = {
      {"", "c/PQRV"},
      {"lib\\rts.a", "c/PQRV/lib/RTS.A"},
      {"\\X.TXT", "c/X.TXT"},
      {"a:sub\\y", "a/SUB/Y"},
      {"A:", "a"},
      {"A:\\", "a"},
      {"..\\PQRV\\.\\new", "c/PQRV/NEW"},
      {"c:zipfile.zip", "c/PQRV/ZIPFILE.ZIP"},
  };
  for (const auto& c : cases) {
    std::string host;
    ASSERT_EQ(dos_hostpath(c.path, host), 0) << c.path;
    EXPECT_EQ(host, real(dir.path()) + "/" + c.host) << c.path;
  }
  writefile(dir / "c/PQRV/zipfile.zip", "");
  std::string host;
  ASSERT_EQ(dos_hostpath("ZIPFILE.ZIP", host), 0);
  EXPECT_EQ(host, real(dir / "c/PQRV/zipfile.zip")) << "existing names are found in any case";
  // DOS_ASGIVEN changes the spelling of new parts alone: Lib is still matched to the existing lib.
  // Two parts are missing here, new and the file below it, and the call succeeds, unlike dos_mkdir
  // with a missing parent.
  ASSERT_EQ(dos_hostpath("Lib\\new\\File.txt", host, DOS_ASGIVEN), 0);
  EXPECT_EQ(host, real(dir / "c/PQRV/lib") + "/new/File.txt") << "new names as given";
}

// --- keys and lines ---

class DosInputTest : public DosTest {
protected:
  // Puts files in place of the keyboard and the screen. Call it once at the start of a test; both
  // streams are stored in members before they are checked, so TearDown closes the one that opened
  // even if the other did not.
  void feed(const std::string& bytes)
  {
    writefile(dir / "input", bytes);
    in = std::fopen((dir / "input").c_str(), "rb");
    out = std::fopen((dir / "echo").c_str(), "wb");
    ASSERT_TRUE(in && out);
    dos_in = in;
    dos_out = out;
  }
  std::string echoed()
  {
    // The stream is still open and may hold the echo in its buffer, so without the flush the file
    // could read as too short.
    std::fflush(out);
    return readfile(dir / "echo");
  }
  void TearDown() override
  {
    // Null when the test never called feed or the file did not open. Closing comes before the base
    // TearDown, which then points dos_in and dos_out back at the standard streams.
    if (in)
      std::fclose(in);
    if (out)
      std::fclose(out);
    DosTest::TearDown();
  }
  std::FILE* in = nullptr;
  std::FILE* out = nullptr;
};

TEST_F(DosInputTest, KeysAreEchoedAsTyped)
{
  feed(std::string("aB1\n\x1b") + "z\xe4");
  EXPECT_EQ(dos_getche(), 'a');
  EXPECT_EQ(dos_getche(), 'B');
  EXPECT_EQ(dos_getche(), '1');
  EXPECT_EQ(dos_getche(), '\n');
  EXPECT_EQ(dos_getche(), 27);
  EXPECT_EQ(dos_getche(), 'z');
  // Bytes above 127 come back as positive numbers, so no key can be mistaken for the -1 that
  // stands for the end of the input.
  EXPECT_EQ(dos_getche(), 0xe4);
  EXPECT_EQ(dos_getche(), -1);
  // The end of the input is reported again on each further call, not once.
  EXPECT_EQ(dos_getche(), -1);
  EXPECT_EQ(echoed(), "aB1\nz\xe4") << "ESC is not echoed";
}

TEST_F(DosInputTest, KeysAndLinesShareOneStream)
{
  feed("acpqrv\nx\nlast");
  EXPECT_EQ(dos_getche(), 'a');
  EXPECT_EQ(dos_getche(), 'c');
  char buf[20];
  // The two keys are gone from the line, so the call returns the four characters left of acpqrv.
  EXPECT_EQ(dos_gets(buf, sizeof buf), 4);
  EXPECT_STREQ(buf, "pqrv");
  EXPECT_EQ(dos_getche(), 'x');
  // The key x leaves its line end unread, so the next line is empty. An empty line gives 0 and the
  // end of the input gives -1; the buffer holds an empty string in both cases, so the result alone
  // tells them apart.
  EXPECT_EQ(dos_gets(buf, sizeof buf), 0) << "the rest of the key's line";
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(dos_gets(buf, sizeof buf), 4) << "a last line without its line end";
  EXPECT_STREQ(buf, "last");
  EXPECT_EQ(dos_gets(buf, sizeof buf), -1);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(echoed(), "acx") << "lines are not echoed by the layer";
}

TEST_F(DosInputTest, LongLinesAreCutAndTheirRestDropped)
{
  feed("0123456789abcdefghijKLMN\nnext\n");
  char buf[20];
  // Without this fill, a zero byte that happened to be in the buffer could hide a missing
  // terminator.
  std::memset(buf, 'x', sizeof buf);
  // The result is the length of the whole line, not of what was stored: 24 characters were typed,
  // and the buffer of 20 holds 19 of them and the zero. A result not below the buffer size
  // therefore means that the line was cut.
  EXPECT_EQ(dos_gets(buf, sizeof buf), 24);
  EXPECT_STREQ(buf, "0123456789abcdefghi");
  EXPECT_EQ(dos_gets(buf, sizeof buf), 4);
  EXPECT_STREQ(buf, "next");
}

// --- the command processor ---

TEST_F(DosTest, CommandProcessorNamedByComspec)
{
  // The recorder's log line has the working directory, the number of arguments and then the
  // arguments, parted by bars. The 2 shows that the whole command arrives as a single argument
  // after /C.
  setenv("COMSPEC", (testsdir() + "/comspec-record.sh").c_str(), 1);
  setenv("COMSPEC_LOG", (dir / "log").c_str(), 1);
  unsetenv("COMSPEC_NEXT");
  makedirs(dir / "c/PQRV");
  ASSERT_EQ(dos_chdir("PQRV"), 0);
  EXPECT_EQ(dos_system("xcopy A:*.* C:\\PQRV /s"), 0);
  EXPECT_EQ(readfile(dir / "log"), real(dir / "c/PQRV") + "|2|/C|xcopy A:*.* C:\\PQRV /s\n");
  // Words are never split or expanded by a shell.
  fs::remove(dir / "log");
  // Holds what a shell would act on: a variable, a semicolon, a star and backquotes. They have to
  // reach the processor letter for letter.
  EXPECT_EQ(dos_system("erase $HOME;* `x`"), 0);
  EXPECT_EQ(readfile(dir / "log"), real(dir / "c/PQRV") + "|2|/C|erase $HOME;* `x`\n");
  // SetUp removed this variable, so its value here was set by the layer.
  EXPECT_STREQ(std::getenv("DOS_CURDRIVE"), "C") << "passed on to the processor";
  // SetUp does not clear this one, so it is removed here to keep it from later tests.
  unsetenv("COMSPEC_LOG");
}

TEST_F(DosTest, CommandProcessorThatCannotStart)
{
  setenv("COMSPEC", (dir / "missing").c_str(), 1);
  EXPECT_EQ(dos_system("erase x"), -1);
  EXPECT_EQ(dos_errtext(), errtext(ENOENT));
  writefile(dir / "plain", "");
  // The file exists but has no permission to be run, which gives a different error from the
  // missing one above.
  setenv("COMSPEC", (dir / "plain").c_str(), 1);
  EXPECT_EQ(dos_system("erase x"), -1);
  EXPECT_EQ(dos_errtext(), errtext(EACCES));
  // A name without a directory is looked for along the program path.
  setenv("COMSPEC", "qrv-no-such-processor", 1);
  EXPECT_EQ(dos_system("erase x"), -1);
  EXPECT_EQ(dos_errtext(), errtext(ENOENT));
}

// Relative drive directories and command processor name places below the
// directory the program started in, wherever the current drive leads later.
TEST_F(DosTest, RelativeNamesAreTakenFromTheStartingDirectory)
{
  writefile(dir / "a/.label", "DISK1\n");
  makedirs(dir / "c/PQRV");
  makedirs(dir / "tools");
  // The copy keeps the permissions of the script, so it can be run from its new place.
  fs::copy_file(testsdir() + "/comspec-record.sh", dir / "tools/record.sh");
  setdrive('A', "a");
  setdrive('C', "c");
  setenv("COMSPEC", "tools/record.sh", 1);
  setenv("COMSPEC_LOG", (dir / "log").c_str(), 1);
  unsetenv("COMSPEC_NEXT");
  fs::current_path(dir.path());  // the set-up went to the root of C
  // Fixes the relative names to the directory set one line above, so the two steps cannot change
  // places. After this the process moves into C, where a and tools/record.sh would no longer be
  // found as relative names.
  dos_init();
  ASSERT_EQ(dos_chdir("PQRV"), 0);
  EXPECT_EQ(cwd(), real(dir / "c/PQRV"));
  ffblk rec{};
  ASSERT_EQ(dos_findfirst("A:*.*", &rec, FA_LABEL), 0);
  EXPECT_STREQ(rec.ff_name, "DISK1");
  // Leaving PQRV and coming back shows that C itself is not looked up again from the working
  // directory, where no c exists.
  ASSERT_EQ(dos_chdir("C:\\"), 0);
  EXPECT_EQ(cwd(), real(dir / "c"));
  ASSERT_EQ(dos_chdir("PQRV"), 0);
  EXPECT_EQ(dos_system("erase zipfile.zip"), 0);
  EXPECT_EQ(readfile(dir / "log"), real(dir / "c/PQRV") + "|2|/C|erase zipfile.zip\n");
  // Programs started from here find the same places.
  EXPECT_EQ(std::string(std::getenv("DOS_DRIVE_A")), dir / "a");
  EXPECT_EQ(std::string(std::getenv("COMSPEC")), dir / "tools/record.sh");
  unsetenv("COMSPEC_LOG");
}

}  // namespace
