// The pieces of the installer's command processor in-process: splitting the
// command text, DOS wildcards, and the dispatch of a command text (the
// commands themselves: qrvcmd_test).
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
      // The installer rewrites its files itself: the disk format has three commands.
      {"relocate relocate.lst", cmdbad, "Bad command or file name - relocate\n"},
  };
  for (const Case& c : cases) {
    int status = -1;
    EXPECT_EQ(stderrof([&] { status = runcommand(c.text); }), c.err) << c.text;
    EXPECT_EQ(status, c.status) << c.text;
  }
}

}  // namespace
