// Settings module with the compile manager's built-in values: search, reader,
// line reader and the exit on exhausted memory.
#include "mqrvenv.h"
#include "settingsfixture.h"
#include "stralloc.h"
#include "testutil.h"

#include <cstring>
#include <iterator>
#include <set>

// Fills the settings block from r47.env files written by the tests and compares the global flags,
// strings and name length with what the bytes should give. Text goes through setdefault, usually
// by way of load, which captures the messages and the path found. The settings are globals that
// outlive a read, so the fixture restores them around each test and loops call restoreblock where
// leftovers would hide a result. Further tests cover option letters, the line reader and failed
// allocations. The pointer defined here lets takeblock and restoreblock reach ov_real.
const char** const firstslot = &ov_real;

namespace {

// What the search says when no place holds the file: the last place tried is
// the (test's own) built-in system directory.
std::string notfound()
{
  // Built at the call, because SetUp has by then pointed patch.sysdir at another directory. The
  // message names that directory even when PQRV_SYS is set.
  return std::string(" environment file ") + patch.sysdir + "r47.env   n o t   found.\n";
}

class ManagerSettings : public SettingsTest {
protected:
  // Runs setdefault and returns what it printed.
  std::string load(const char** result = nullptr)
  {
    const char* found = nullptr;
    // setdefault returns true even if no file is found or the file is damaged. False is its answer
    // to a failed string allocation, so a test that provokes one can't use load.
    std::string out = stdoutof([&] { EXPECT_TRUE(setdefault(found)); });
    if (result != nullptr)
      *result = found;
    return out;
  }
};

TEST_F(ManagerSettings, PatchAreaHoldsTheManagersValues)
{
  EXPECT_STREQ(patch.comment, "patch-area:");
  EXPECT_EQ(pathchar(), '/');
  EXPECT_EQ(patch.point, '.');
  // SetUp has already overwritten patch.sysdir, so the built-in text has to come from the copy
  // configuredsysdir took before the first overwrite.
  EXPECT_EQ(configuredsysdir(), "/usr/pqrv/sys/");
  EXPECT_STREQ(patch.usrdir, "/pqrv/");
  EXPECT_STREQ(patch.envfnam, "r47.env");
  EXPECT_STREQ(patch.patterns, "patterns.bin");
  EXPECT_STREQ(patch.linkinfo, "linkinfo.tmp");
  EXPECT_STREQ(patch.rtifnam, "r47rts.i");
  // Compares addresses, not text: until a file is read, findmod and runtime point into the patch
  // area itself, so patching the directory there moves both.
  EXPECT_EQ(findmod, patch.sysdir);
  EXPECT_EQ(runtime, patch.sysdir);
  EXPECT_EQ(ov_real, nullptr);
  EXPECT_EQ(ov_include, nullptr);
  EXPECT_STREQ(objfext, ".o");
  EXPECT_STREQ(libfext, ".a");
}

TEST_F(ManagerSettings, ReadsTheEditorsFile)
{
  writefile("r47.env", editorfile());
  const char* name = nullptr;
  EXPECT_EQ(load(&name), "");
  // The result is the shared name buffer itself, not a copy, so a later search can change the text
  // behind it.
  EXPECT_EQ(name, envname);
  EXPECT_STREQ(envname, "r47.env");
  EXPECT_STREQ(objfext, ".obj");
  EXPECT_STREQ(libfext, ".lib");
  EXPECT_STREQ(modfext, ".mod");
  // After a read dmpfext is .lst, the same text as the listing extension, and no longer the
  // built-in .dmp.
  EXPECT_STREQ(dmpfext, ".lst");
  EXPECT_STREQ(findmod, patch.sysdir);
  EXPECT_NE(findmod, patch.sysdir);  // now a string of its own
  EXPECT_STREQ(ov_real, "");
  EXPECT_STREQ(ov_include, "");
  EXPECT_NE(ov_real, ov_include);  // every empty string is its own allocation
  EXPECT_EQ(on_verbose, 1);
  EXPECT_EQ(os_code, 0);
  EXPECT_EQ(namelength, 8);
  EXPECT_EQ(envfile, nullptr);  // closed after reading
}

TEST_F(ManagerSettings, NotFoundAnywhere)
{
  // A value that is neither null nor a path shows that a failed search clears the result instead
  // of leaving it alone.
  const char* name = "unchanged";
  EXPECT_EQ(load(&name), notfound());
  EXPECT_EQ(name, nullptr);
  EXPECT_STREQ(objfext, ".o");
}

TEST_F(ManagerSettings, SearchPlacesInOrder)
{
  TempDir root;
  for (const char* d : {"usr", "home/pqrv", "sys"})
    makedirs(root / d);
  setenv("PQRV_USR", (root.path() + "/usr/").c_str(), 1);
  setenv("HOME", (root.path() + "/home").c_str(), 1);
  setenv("PQRV_SYS", (root.path() + "/sys/").c_str(), 1);
  // Each file, found in turn as the places before it lose theirs.
  writefile(root / "sys/r47.env", editorfile());
  writefile(root / "home/pqrv/r47.env", editorfile());
  writefile(root / "usr/r47.env", editorfile());
  writefile("r47.env", editorfile());
  // Order of the search: working directory, PQRV_USR, pqrv below HOME, PQRV_SYS. All four files
  // exist at the start, so a wrong order shows up as a wrong path.
  const std::string expected[] = {"r47.env", root / "usr/r47.env",
                                  root / "home/pqrv/r47.env", root / "sys/r47.env"};
  for (const std::string& path : expected) {
    SCOPED_TRACE(path);
    const char* name = nullptr;
    EXPECT_EQ(load(&name), "");
    EXPECT_EQ(std::string(name), path);
    // sysenv is taken from PQRV_SYS even when an earlier place already supplied the file, since
    // other code uses it to build names.
    EXPECT_STREQ(sysenv, (root.path() + "/sys/").c_str());
    // Removing the winner lets the next place win in the following round; after the fourth round
    // nothing is left to find.
    std::remove(path.c_str());
  }
  EXPECT_EQ(load(), notfound());
}

TEST_F(ManagerSettings, DirectoryOfTheFilesNameIsPassedOver)
{
  TempDir sys;
  // On Linux a directory can be opened for reading, so a successful open alone doesn't prove that
  // the place holds a file.
  makedirs("r47.env");
  writefile(sys / "r47.env", editorfile());
  setenv("PQRV_SYS", (sys.path() + "/").c_str(), 1);
  const char* name = nullptr;
  EXPECT_EQ(load(&name), "");
  EXPECT_EQ(std::string(name), sys / "r47.env");
  EXPECT_STREQ(objfext, ".obj");
}

TEST_F(ManagerSettings, HomeUnsetUsesTheUserDirectoryAlone)
{
  // Without HOME the third place is usrdir followed by the name: /pqrv/r47.env.
  EXPECT_EQ(load(), notfound());
  EXPECT_EQ(sysenv, nullptr);
}

// A place whose path with the file's name fills the 260 bytes of the name
// buffer is tried; one character more, and it is passed over.
TEST_F(ManagerSettings, PlaceTooLongForTheNameBufferIsPassedOver)
{
  ASSERT_EQ(envnamesize, 260u);
  TempDir root;
  // The directory has 260 - 1 - 7 = 252 characters; with the 7 of r47.env that makes 259, and the
  // NUL fills the last byte. The next one is a character longer and would need 261 bytes.
  const std::string at = paddeddir(root.path(), envnamesize - 1 - std::strlen("r47.env"));
  const std::string past = paddeddir(root.path(), envnamesize - std::strlen("r47.env"));
  std::string deep = root.path();
  while (deep.size() < 300)
    deep += "/dddddddddddddddddddddddddddddddddddddddd";
  deep += "/";
  struct Case {
    std::string usr;
    bool found;
  } cases[] = {{at, true}, {past, false}, {deep, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.usr.size());
    makedirs(c.usr);
    // The file is written in the overlong places too, so a search that misses it does so because
    // of the length and not because the file is absent.
    writefile(c.usr + "r47.env", editorfile());
    setenv("PQRV_USR", c.usr.c_str(), 1);
    // Without this the .obj read in the first case would still be set, and the check for .o in the
    // later cases would fail.
    restoreblock();
    const char* name = nullptr;
    if (c.found) {
      EXPECT_EQ(load(&name), "");
      ASSERT_NE(name, nullptr);
      EXPECT_EQ(std::string(name), c.usr + "r47.env");
      EXPECT_EQ(std::strlen(name), envnamesize - 1);
      EXPECT_STREQ(objfext, ".obj");
    } else {
      EXPECT_EQ(load(&name), notfound());
      EXPECT_EQ(name, nullptr);
      EXPECT_STREQ(objfext, ".o");
    }
  }
}

TEST_F(ManagerSettings, EmptyFile)
{
  writefile("r47.env", "");
  on_list = 1;
  std::string five;
  // One message for each section the reader looks for, marked o, i, e, p and n; a missing section
  // doesn't stop the search for the next.
  for (int i = 0; i < 5; ++i)
    five += "invalid environment file\n";
  EXPECT_EQ(load(), five);
  EXPECT_EQ(on_list, 1);
  EXPECT_EQ(namelength, 8);
  const char* strings[] = {ov_real, ov_include, codfext, dclfext, intfext, srcfext,
                           lstfext, objfext,    libfext, exefext, findmod, runtime};
  for (const char* s : strings)
    EXPECT_STREQ(s, "");
  // The set compares addresses, so 12 entries mean that no two settings share a string, although
  // all of them are empty.
  EXPECT_EQ(std::set<const char*>(std::begin(strings), std::end(strings)).size(), 12u);
  EXPECT_STREQ(modfext, "");
  EXPECT_STREQ(dmpfext, "");
}

// One damaged or unusual file and the settings it must leave. The file is a std::string because
// its bytes include zeros, which would end a C string early.
struct ReadCase {
  const char* title;
  std::string file;
  const char* messages;
  // In the order of flaglist. Flags the file doesn't reach keep their built-in values, so a list
  // cut after two bytes changes just the first two.
  unsigned char flags[noflags];  // expected after reading
  const char* codext;
  const char* objext;
  int length;
};

// Built-in flags in file order.
constexpr unsigned char B[noflags] = {1, 0, 1, 0, 0, 0, 1, 1, 0, 0,
                                      1, 0, 0, 1, 0, 1, 0, 1, 0, 0};
// Each entry is a length byte, counting itself, and the text: .c is stored as 03 2E 63. Dropping
// the first 3 bytes therefore removes exactly that entry, which lets a case put another in its
// place.
const std::string ext8 = lp(".c") + lp(".h") + lp(".mod") + lp(".p") + lp(".lst") +
                         lp(".obj") + lp(".lib") + lp(".exe");

// A table entry below keeps a pointer into this string, so it must be defined before the table and
// live as long.
const std::string ext254 = "." + std::string(253, 'c');

const ReadCase readcases[] = {
    {"flag list of three bytes",
     hexbytes("0A 6F 00 01 00 0A 69") + lp("") + lp("") + hexbytes("0A 65") + ext8 +
         hexbytes("0A 70") + lp("/m/") + lp("/r/") + hexbytes("0A 6E 07"),
     "",
     {0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0},
     ".c", ".obj", 7},
    {"longer flag list passes over the extra bytes",
     hexbytes("0A 6F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 05 05") +
         hexbytes("0A 69") + lp("") + lp("") + hexbytes("0A 65") + ext8 +
         hexbytes("0A 70") + lp("") + lp("") + hexbytes("0A 6E 00"),
     "", {}, ".c", ".obj", 0},
    {"file ends inside the flag list",
     hexbytes("0A 6F 00 00"), "invalid environment file\ninvalid environment file\n"
     "invalid environment file\ninvalid environment file\n",
     {0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0}, "", "", 8},
    {"file ends right after the mark of n",
     hexbytes("0A 6F 0A 69") + lp("") + lp("") + hexbytes("0A 65") + ext8 +
         hexbytes("0A 70") + lp("") + lp("") + hexbytes("0A 6E"),
     "", {1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0}, ".c", ".obj", 8},
    {"sections out of order",
     hexbytes("0A 6F 0A 65") + ext8 + hexbytes("0A 69") + lp("") + lp("") +
         hexbytes("0A 70") + lp("/m/") + lp("/r/") + hexbytes("0A 6E 09"),
     "invalid environment file\ninvalid environment file\ninvalid environment file\n",
     {1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0}, "", "", 8},
    // The longest string the length byte can describe (FF): 254 characters.
    {"string of 254", hexbytes("0A 6F 0A 69") + lp("") + lp("") + hexbytes("0A 65") + lp(ext254) +
                          ext8.substr(3) + hexbytes("0A 70") + lp("") + lp("") + hexbytes("0A 6E 08"),
     "", {1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0}, ext254.c_str(), ".obj", 8},
    {"name length 255", editorfile().substr(0, editorfile().size() - 17) + hexbytes("FF") +
                            editorfile().substr(editorfile().size() - 16),
     "", {1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0}, ".c", ".obj", 255},
};

TEST_F(ManagerSettings, DamagedAndShortFiles)
{
  for (const ReadCase& c : readcases) {
    SCOPED_TRACE(c.title);
    // Short files leave some flags untouched, so each case has to start from the built-in values
    // and not from those of the case before.
    restoreblock();
    namelength = 8;
    writefile("r47.env", c.file);
    EXPECT_EQ(load(), c.messages);
    for (int i = 0; i < noflags; ++i)
      EXPECT_EQ(*flaglist[i], c.flags[i]) << "flag " << i;
    EXPECT_STREQ(codfext, c.codext);
    EXPECT_STREQ(objfext, c.objext);
    EXPECT_EQ(namelength, c.length);
  }
}

TEST_F(ManagerSettings, NineCharacterStringHasTheMarkByteAsLength)
{
  // Nine characters and the length byte itself give 10, or 0A, the byte that also opens a section
  // mark. The reader must take it as a length wherever a string is due; .ninechars, with 0B, is
  // the neighbouring value.
  writefile("r47.env", hexbytes("0A 6F 0A 69") + lp("123456789") + lp("inc.p") +
                           hexbytes("0A 65") + lp(".ninechars") + lp(".h") + lp(".modnine1") +
                           lp(".p") + lp(".lst") + lp(".o") + lp(".a") + lp(".exe") +
                           hexbytes("0A 70") + lp("") + lp("") + hexbytes("0A 6E 08"));
  EXPECT_EQ(load(), "");
  EXPECT_STREQ(ov_real, "123456789");
  EXPECT_STREQ(ov_include, "inc.p");
  EXPECT_STREQ(codfext, ".ninechars");
  EXPECT_STREQ(intfext, ".modnine1");
  EXPECT_STREQ(modfext, ".modnine1");
  EXPECT_STREQ(exefext, ".exe");
}

TEST_F(ManagerSettings, EveryShorterFileReadsWithoutHarm)
{
  // Cuts the file at each possible position, from empty to complete, so the end falls within
  // marks, flags, lengths and string texts in turn.
  for (std::size_t len = 0; len <= editorfile().size(); ++len) {
    SCOPED_TRACE(len);
    restoreblock();
    writefile("r47.env", editorfile().substr(0, len));
    load();
    // The file's flag bytes are all 0 or 1, so a larger value would mean that some other byte was
    // stored as a flag.
    for (unsigned char* flag : flaglist)
      EXPECT_LE(*flag, 1);
    // End of file is reported as a negative number, which must not be stored as the length.
    EXPECT_GE(namelength, 0);
    EXPECT_NE(codfext, nullptr);
  }
}

// Unlike the standard fgets, the reader returns null for a last line without a line feed and
// leaves the buffer empty. The terminator is written even when n is 0.
struct LineCase {
  const char* input;
  int n;
  bool ok;           // a buffer is returned (not null)
  const char* text;  // buffer contents afterwards
};

const LineCase linecases[] = {
    {"abcdef", 4, true, "abc"},     // n - 1 characters stored
    {"ab\ncd", 10, true, "ab\n"},   // the line feed is kept
    {"abc", 10, false, ""},         // end of file discards what was read
    {"", 10, false, ""},
    {"abc", 1, true, ""},           // too small for a character
    {"abc", 0, true, ""},
    {"\n", 2, true, "\n"},
};

// Each option letter of a command line sets its own flag and nothing else;
// v and c become specified. Anything else is no option and changes nothing.
TEST_F(ManagerSettings, CommandLineOptionLetters)
{
  struct Case {
    const char* arg;
    unsigned char* flag;  // null: not an option
    unsigned char value;
    unsigned char* specified;
  } cases[] = {
      {"+v", &on_verbose, 1, &os_verbose}, {"-v", &on_verbose, 0, &os_verbose},
      {"+l", &on_list, 1, nullptr},        {"-w", &on_warning, 0, nullptr},
      {"+m", &on_merge, 1, nullptr},       {"-c", &on_code, 0, &os_code},
      {"+c", &on_code, 1, &os_code},       {"-x", &on_index, 0, nullptr},
      {"-n", &on_number, 0, nullptr},      {"+f", &on_fastfor, 1, nullptr},
      {"+d", &on_dump, 1, nullptr},        {"+h", &on_handling, 1, nullptr},
      {"+t", &on_terminal, 1, nullptr},    {"-r", &on_rename, 0, nullptr},
      {"+s", &on_srcdir, 1, nullptr},      {"+i", nullptr, 0, nullptr},
      {"+y", nullptr, 0, nullptr},         {"+std", nullptr, 0, nullptr},
      {"+ll", nullptr, 0, nullptr},        {"+", nullptr, 0, nullptr},
      {"l", nullptr, 0, nullptr},          {"_l", nullptr, 0, nullptr},
      {"+L", nullptr, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arg);
    // Taken anew for each case; the loop below puts the flags back from it, so no case sees the
    // effect of an earlier one.
    const BlockSnapshot before = takeblock();
    EXPECT_EQ(cmdoption(c.arg), c.flag != nullptr);
    for (int i = 0; i < noflags; ++i) {
      unsigned char* f = flaglist[i];
      // With no option, c.flag and c.specified are null and match no entry of flaglist, so each
      // flag is expected to keep its old value.
      unsigned char expected = f == c.flag ? c.value : f == c.specified ? 1 : before.flags[i];
      EXPECT_EQ(*f, expected) << "flag " << i;
      *f = before.flags[i];
    }
  }
}

TEST(R47Fgets, Table)
{
  for (const LineCase& c : linecases) {
    SCOPED_TRACE(c.input);
    FILE* f = std::tmpfile();
    std::fputs(c.input, f);
    // Also required by the C library between writing to a stream and reading from it.
    std::rewind(f);
    char buf[16];
    // With no zero byte in the buffer beforehand, the text comparison passes only if the reader
    // wrote the terminator itself.
    std::memset(buf, 'Z', sizeof buf);
    char* r = r47_fgets(buf, c.n, f);
    EXPECT_EQ(r != nullptr, c.ok);
    if (r != nullptr) {
      EXPECT_EQ(r, buf);
    }
    EXPECT_STREQ(buf, c.text);
    std::fclose(f);
  }
}

TEST(Memerr, WritesBothStreamsAndGivesMinus999)
{
  const std::string message = "Insufficient memory. Compilation abort.\n";
  int status = 0;
  std::string err;
  // The captures are nested so that one call serves both streams. memerr returns its status and
  // doesn't end the process, which leaves the exit to its caller.
  std::string out = stdoutof([&] { err = stderrof([&] { status = memerr(); }); });
  EXPECT_EQ(out, message);
  EXPECT_EQ(err, message);
  EXPECT_EQ(status, -999);
}

}  // namespace

namespace {

// The reader stops at the first string it cannot store and closes the file;
// the manager ends on it with status -999 (its main calls memerr).
TEST_F(ManagerSettings, ExhaustedMemoryStopsTheReader)
{
  writefile("r47.env", editorfile());
  for (long n : {0L, 5L, 11L}) {  // first, a middle and the last string read
    SCOPED_TRACE(n);
    restoreblock();
    // The first n strings are stored and the next one fails: 0 refuses ov_real, 5 the sixth
    // string, srcfext, and 11 the twelfth, runtime.
    stralloc_failafter = n;
    const char* found = "unchanged";
    bool read = true;
    EXPECT_EQ(stdoutof([&] { read = setdefault(found); }), "");
    // Switched off before the checks, so that strings read by later tests are not refused.
    stralloc_failafter = -1;
    EXPECT_FALSE(read);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(envfile, nullptr);
    // findmod is the 11th string: read only when the last one failed.
    EXPECT_EQ(findmod == patch.sysdir, n < 10);
    // runtime is the last string read, so it still points into the patch area in all three cases,
    // even when findmod has its own string.
    EXPECT_EQ(runtime, patch.sysdir);
  }
}

}  // namespace
