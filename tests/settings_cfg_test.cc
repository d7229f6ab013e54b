// Settings module with the configuration editor's built-in values:
// search messages, reader, writer.
#include "cfgenv.h"
#include "settingsfixture.h"
#include "stralloc.h"
#include "testutil.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

const char** const firstslot = &ov_rename;

namespace {

class EditorSettings : public SettingsTest {};

// Reads a file as the environment file and returns what the reader printed.
std::string readenv(const std::string& path = "r47.env")
{
  openenv(path);
  if (envfile == nullptr)
    return "(not opened)";
  return stdoutof([] { EXPECT_TRUE(envread()); });
}

TEST_F(EditorSettings, BuiltInValuesWriteTheKnownFile)
{
  std::snprintf(patch.sysdir, sizeof patch.sysdir, "%s", "/usr/pqrv/sys/");
  ASSERT_EQ(envwrite(), 0);
  std::string file = readfile("r47.env");
  EXPECT_EQ(file.size(), 119u);
  EXPECT_EQ(file, editorfile());
  EXPECT_FALSE(fileexists("r47.env.new"));
}

TEST_F(EditorSettings, PatchAreaHoldsTheEditorsValues)
{
  EXPECT_STREQ(patch.comment, "patch-area:");
  EXPECT_EQ(pathchar(), '/');  // POSIX's separator, as in the system directory
  EXPECT_EQ(patch.point, '.');
  EXPECT_EQ(configuredsysdir(), "/usr/pqrv/sys/");
  EXPECT_EQ(findmod, patch.sysdir);  // the field itself, not a copy
  EXPECT_EQ(runtime, patch.sysdir);
}

TEST_F(EditorSettings, WrittenFileReadsBackToTheSameSettings)
{
  on_list = 1;
  os_code = 1;
  on_fastfor = 1;
  ov_rename = "carried";
  ov_include = "incl.p";
  intfext = ".nineabcd";  // nine characters: length byte 0x0A
  objfext = "";
  findmod = "/opt/mod/";
  runtime = "/opt/rt/";
  namelength = 255;
  ASSERT_EQ(envwrite(), 0);

  restoreblock();
  openenv("r47.env");
  envread();
  EXPECT_EQ(on_list, 1);
  EXPECT_EQ(os_code, 1);
  EXPECT_EQ(on_fastfor, 1);
  EXPECT_EQ(on_verbose, 1);
  EXPECT_STREQ(ov_rename, "carried");
  EXPECT_STREQ(ov_include, "incl.p");
  EXPECT_STREQ(intfext, ".nineabcd");
  EXPECT_EQ(objfext, nullstring);  // empty strings share one word
  EXPECT_STREQ(findmod, "/opt/mod/");
  EXPECT_STREQ(runtime, "/opt/rt/");
  EXPECT_EQ(namelength, 255);
  EXPECT_STREQ(modfext, ".mod");  // the editor leaves these alone
  EXPECT_STREQ(dmpfext, ".dmp");
}

TEST_F(EditorSettings, NameLengthIsStoredInOneByte)
{
  for (int length : {0, 6, 255}) {
    namelength = length;
    ASSERT_EQ(envwrite(), 0);
    namelength = 99;
    openenv("r47.env");
    envread();
    EXPECT_EQ(namelength, length);
  }
}

// Every string slot with the longest string its length byte can describe
// (254 characters, length byte FF), and with one more: the whole file is
// refused and the one there before is left as it was.
TEST_F(EditorSettings, StringOf254IsWrittenAnd255IsNot)
{
  struct Slot {
    const char* what;
    const char** value;
  } slots[] = {{"first string", &ov_rename}, {"include file", &ov_include},
               {"C extension", &codfext},    {"source extension", &srcfext},
               {"executable extension", &exefext}, {"interface path", &findmod},
               {"run-time path", &runtime}};
  const std::string longest(254, 'x'), toolong(255, 'x');
  for (const Slot& s : slots) {
    SCOPED_TRACE(s.what);
    restoreblock();
    const char* builtin = *s.value != nullptr ? *s.value : "";
    writefile("r47.env", "old");
    *s.value = longest.c_str();
    ASSERT_EQ(envwrite(), 0);
    std::string file = readfile("r47.env");
    EXPECT_EQ(file.size(), editorfile().size() + 254 - std::strlen(builtin));
    EXPECT_NE(file.find(std::string("\xFF") + longest), std::string::npos);
    restoreblock();
    openenv("r47.env");
    envread();
    EXPECT_EQ(std::string(*s.value), longest);

    restoreblock();
    writefile("r47.env", "old");
    *s.value = toolong.c_str();
    EXPECT_NE(envwrite(), 0);
    EXPECT_EQ(readfile("r47.env"), "old");
    EXPECT_FALSE(fileexists("r47.env.new"));
  }
}

TEST_F(EditorSettings, StringWithALineFeedIsWrittenUpToIt)
{
  // A damaged file can hand the reader a string that ends in a line feed;
  // the next write repairs the file instead of refusing every write.
  writefile("r47.env", hexbytes("0A 6F 0A 69 05") + "ab\ncd");
  readenv();
  EXPECT_STREQ(ov_rename, "ab\n");
  ASSERT_EQ(envwrite(), 0);
  std::string file = readfile("r47.env");
  EXPECT_EQ(file.substr(22, 5), hexbytes("0A 69 03") + "ab");
  restoreblock();
  EXPECT_EQ(readenv(), "");  // every section in place
  EXPECT_STREQ(ov_rename, "ab");
}

TEST_F(EditorSettings, WriteFailsWhereTheNameIsADirectory)
{
  makedirs("r47.env");
  EXPECT_NE(envwrite(), 0);
  EXPECT_STREQ(envfailure(), "r47.env: Is a directory");
  EXPECT_EQ(listdir("."), std::vector<std::string>{"r47.env"});
}

// A link at the name is replaced by the file; the file it named is left.
TEST_F(EditorSettings, WriteReplacesALinkAndLeavesItsFile)
{
  writefile("victim", "precious");
  ASSERT_EQ(symlink("victim", "r47.env"), 0);
  ASSERT_EQ(envwrite(), 0);
  EXPECT_EQ(readfile("victim"), "precious");
  EXPECT_EQ(readfile("r47.env"), editorfile());
  struct stat st;
  ASSERT_EQ(lstat("r47.env", &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
}

// A save keeps the mode of the file it replaces; a new file gets the usual one.
TEST_F(EditorSettings, WriteKeepsTheModeOfTheFileItReplaces)
{
  for (mode_t mode : {0600, 0640, 0444}) {
    SCOPED_TRACE(mode);
    writefile("r47.env", "old");
    ASSERT_EQ(chmod("r47.env", mode), 0);
    ASSERT_EQ(envwrite(), 0);
    EXPECT_EQ(modeof("r47.env"), mode);
    EXPECT_EQ(readfile("r47.env"), editorfile());
  }
  std::remove("r47.env");
  mode_t mask = umask(022);
  ASSERT_EQ(envwrite(), 0);
  umask(mask);
  EXPECT_EQ(modeof("r47.env"), 0644u);
}

// The new file takes a name of its own: a file that bears the name an
// earlier version wrote first does not block the write, and is not touched.
TEST_F(EditorSettings, FileOfTheOldTemporaryNameIsLeftAlone)
{
  writefile("r47.env.new", "stale");
  EXPECT_EQ(envwrite(), 0);
  EXPECT_EQ(readfile("r47.env"), editorfile());
  EXPECT_EQ(readfile("r47.env.new"), "stale");
  EXPECT_EQ(listdir("."), (std::vector<std::string>{"r47.env", "r47.env.new"}));
}

struct SearchCase {
  const char* title;
  const char* place;     // where r47.env lies: "cwd", "usr", "home", "sys" or ""
  const char* expected;  // standard output; %D stands for the temporary directory,
                         // %S for the built-in system directory
};

const SearchCase searchcases[] = {
    {"current directory", "cwd",
     "Local environment file found.   Modifying file r47.env.\n"},
    {"PQRV_USR", "usr", "Environment file %D/usr/r47.env found.  Copying to file r47.env"},
    {"HOME", "home", "Environment file %D/home/pqrv/r47.env found.  Copying to file r47.env"},
    {"PQRV_SYS", "sys", "Environment file %D/sys/r47.env found.  Copying to file r47.env"},
    {"nowhere", "",
     "Environment file %Sr47.env not found.  Initializing file r47.env\n"},
};

TEST_F(EditorSettings, SearchOrderAndMessages)
{
  for (const SearchCase& c : searchcases) {
    SCOPED_TRACE(c.title);
    TempDir root;
    makedirs(root / "cwd");
    makedirs(root / "usr");
    makedirs(root / "home/pqrv");
    makedirs(root / "sys");
    std::string place = c.place;
    if (place == "home")
      writefile(root / "home/pqrv/r47.env", editorfile());
    else if (!place.empty())
      writefile(root / (place + "/r47.env"), editorfile());
    setenv("PQRV_USR", (root.path() + "/usr/").c_str(), 1);
    setenv("HOME", (root.path() + "/home").c_str(), 1);
    setenv("PQRV_SYS", (root.path() + "/sys/").c_str(), 1);
    chdir((root / "cwd").c_str());

    std::string out = stdoutof(envopen);
    std::string expected = c.expected;
    auto at = expected.find("%D");
    if (at != std::string::npos)
      expected.replace(at, 2, root.path());
    at = expected.find("%S");
    if (at != std::string::npos)
      expected.replace(at, 2, patch.sysdir);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(envfile != nullptr, !place.empty());
    if (envfile != nullptr)
      std::fclose(envfile);
    envfile = nullptr;
    chdir(dir.path().c_str());
  }
}

TEST_F(EditorSettings, EmptyFileGivesFiveInvalidMessagesAndEmptyStrings)
{
  writefile("r47.env", "");
  on_list = 1;
  namelength = 42;
  std::string out = readenv();
  std::string five;
  for (int i = 0; i < 5; ++i)
    five += "invalid environment-file\n\n";
  EXPECT_EQ(out, five);
  EXPECT_EQ(on_list, 1);
  EXPECT_EQ(namelength, 42);
  for (const char* s : {ov_rename, ov_include, codfext, dclfext, intfext, srcfext,
                        lstfext, objfext, libfext, exefext, findmod, runtime})
    EXPECT_EQ(s, nullstring);
}

TEST_F(EditorSettings, StringCutByEndOfFileKeepsWhatWasRead)
{
  // Section i: the first string announces 5 characters, the file ends after 2.
  writefile("r47.env", hexbytes("0A 6F 0A 69 06") + "ab");
  readenv();
  EXPECT_STREQ(ov_rename, "ab");
  EXPECT_EQ(ov_include, nullstring);
}

TEST_F(EditorSettings, EveryShorterFileReadsWithoutHarm)
{
  on_list = 1;
  ov_include = "name";
  ASSERT_EQ(envwrite(), 0);
  const std::string whole = readfile("r47.env");
  for (std::size_t len = 0; len <= whole.size(); ++len) {
    SCOPED_TRACE(len);
    restoreblock();
    writefile("cut.env", whole.substr(0, len));
    readenv("cut.env");
    for (unsigned char* flag : flaglist)
      EXPECT_LE(*flag, 1);  // no end-of-file code stored in a flag
    EXPECT_GE(namelength, 0);
  }
}

// The reader stops at the first string it cannot store and closes the file;
// the editor ends on it (r47cfg_test). Empty strings need no memory.
TEST_F(EditorSettings, ExhaustedMemoryStopsTheReader)
{
  ov_rename = "first";
  ov_include = "inc";
  ASSERT_EQ(envwrite(), 0);
  struct Case {
    long failafter;
    const char* first;    // ov_rename afterwards
    const char* include;  // ov_include afterwards
  } cases[] = {{0, "", ""}, {1, "first", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failafter);
    restoreblock();
    openenv("r47.env");
    stralloc_failafter = c.failafter;
    bool read = true;
    EXPECT_EQ(stdoutof([&] { read = envread(); }), "");
    stralloc_failafter = -1;
    EXPECT_FALSE(read);
    EXPECT_EQ(envfile, nullptr);
    EXPECT_STREQ(ov_rename, c.first);
    EXPECT_STREQ(ov_include, c.include);
    EXPECT_STREQ(codfext, ".c");  // not reached
  }
}

}  // namespace
