// The pieces of the installer's command processor in-process: splitting the
// command text, DOS wildcards, joining DOS paths, archive entry names, and the
// dispatch of a command text (the commands themselves: qrvcmd_test).
#include "cmdproc.h"

#include "testutil.h"

namespace {

// Neighbouring blanks and tabs count as one separator, and those at either end yield no empty
// words, so a text of blanks alone gives an empty list.
TEST(Cmdproc, TextIsSplitAtBlanksAndTabs)
{
  struct Case {
    const char* text;
    words expected;
  } cases[] = {
      {"xcopy A:*.* C:\\PQRV /s", {"xcopy", "A:*.*", "C:\\PQRV", "/s"}},
      {"  erase\t\tzipfile.zip  ", {"erase", "zipfile.zip"}},
      {"", {}},
      {" \t ", {}},
      {"a\"b c'd", {"a\"b", "c'd"}},  // quotes are no part of the syntax
  };
  for (const Case& c : cases)
    EXPECT_EQ(split(c.text), c.expected) << c.text;
}

// The pattern must cover the whole name: "*.txt" refuses "txt" for want of the point, and "?"
// takes exactly one character, neither none nor two. "*.*" is the exception, since it also matches
// names without a point, even the empty one.
TEST(Cmdproc, WildcardsMatchAsDosMatchesThem)
{
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.*", "anything", true},     {"*.*", "", true},
      {"*.txt", "one.txt", true},    {"*.txt", "ONE.TXT", true},  // case ignored
      {"*.txt", "one.doc", false},   {"*.txt", "txt", false},
      {"?.a", "x.a", true},          {"?.a", "xy.a", false},
      {"?.a", ".a", false},          {"a*b*c", "axxbyyc", true},
      {"a*b*c", "axxbyy", false},    {"*", "", true},
      {"readme.1st", "README.1ST", true}, {"readme", "readme.1st", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(match(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

// No backslash is added after an empty path, a drive's colon or a separator of either kind. After
// "A:" it would change the meaning, from the drive's current directory to its root.
TEST(Cmdproc, DosPathsAreJoinedByABackslashWhereNeeded)
{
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

// Without withdirs just the last component is kept. With it, empty and "." components vanish and
// slashes turn into backslashes. Absolute names, drive letters and ".." are refused.
TEST(Cmdproc, ArchiveNamesStayInsideTheirDirectory)
{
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
    // The expected path of "./" is empty, so a path that started empty could not show that
    // entrypath had set it.
    std::string path = "unchanged";
    EXPECT_EQ(entrypath(c.name, c.withdirs, path), c.inside) << c.name;
    // What a refused name leaves in path is not checked.
    if (c.inside) {
      EXPECT_EQ(path, c.path) << c.name;
    }
  }
}

// The cases end before a command does any work: nothing to run, an unknown name, or arguments that
// bring up the usage line.
TEST(Cmdproc, CommandTextsAreDispatchedByTheirFirstWord)
{
  struct Case {
    const char* text;
    int status;
    const char* err;
  } cases[] = {
      {"", cmddone, ""},
      {"   ", cmddone, ""},
      {"dir", cmdbad, "Bad command or file name - dir\n"},
      {"ERASE", cmdbad, "Usage: erase FILE\n"},        // names in any case
      {"Xcopy", cmdbad, "Usage: xcopy SOURCE [DESTINATION] [/s]\n"},
      {"pkunzip -x", cmdbad, "Usage: pkunzip [-d] ARCHIVE\n"},
      {"relocate a b", cmdbad, "Usage: relocate LIST\n"},
  };
  for (const Case& c : cases) {
    int status = -1;
    EXPECT_EQ(stderrof([&] { status = runcommand(c.text); }), c.err) << c.text;
    EXPECT_EQ(status, c.status) << c.text;
  }
}

}  // namespace
