// Terminal dialogue and help viewer of the configuration editor: look-ahead,
// questions, answers, clearing, and help topics found, paged and wrapped.
#include "r47hlp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "patcharea.h"
#include "stralloc.h"
#include "testutil.h"

namespace {

// A fresh working directory, the dialogue at its start values, standard
// input replaced by the bytes a test gives, and the built-in system directory
// the test's own (an empty directory), so that no help file installed on the
// machine is found.
class Dialogue : public InTempDir {
protected:
  void SetUp() override
  {
    InTempDir::SetUp();
    unsetenv("PQRV_SYS");
    std::snprintf(patch.sysdir, sizeof patch.sysdir, "%s", ownsysdir().c_str());
    tty = '\n';
    mainmenu = 1;
    screenisclear = 1;
    clearstr = "\n";
    clearcmd = nullptr;
    hlpinit("cqrv.hlp");
  }
  void TearDown() override
  {
    hlpinit(nullptr);  // closes a help file opened by the test
    ttyin = stdin;
    if (in_ != nullptr)
      std::fclose(in_);
    unsetenv("PQRV_SYS");
    InTempDir::TearDown();
  }
  void input(const std::string& bytes)
  {
    if (in_ != nullptr)
      std::fclose(in_);
    in_ = std::tmpfile();
    ASSERT_NE(in_, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), in_);
    std::rewind(in_);
    ttyin = in_;
  }
  // Input at the start of a run, with its first `consumed` characters already
  // taken by readtty (the command letters typed ahead of a question).
  void typed(const std::string& bytes, int consumed)
  {
    tty = '\n';
    input(bytes);
    for (int i = 0; i < consumed; ++i)
      readtty();
  }
  // The rest of the input as the next reads would see it, tty first.
  std::string rest()
  {
    std::string s;
    while (tty != EOF) {
      s.push_back(static_cast<char>(tty));
      tty = std::getc(ttyin);
    }
    return s;
  }

private:
  FILE* in_ = nullptr;
};

// ---- readtty --------------------------------------------------------------

TEST_F(Dialogue, ReadttyLowerCasesLettersOnly)
{
  input("OyY\xc4[@Z\n");
  std::vector<int> got;
  for (int i = 0; i < 8; ++i)
    got.push_back(readtty());
  // The first call returns the start value, the line feed.
  EXPECT_EQ(got, (std::vector<int>{'\n', 'o', 'y', 'y', 196, '[', '@', 'z'}));
}

TEST_F(Dialogue, EndOfInputStaysEndOfInput)
{
  input("a");
  EXPECT_EQ(readtty(), '\n');
  EXPECT_EQ(readtty(), 'a');
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(readtty(), EOF);
  EXPECT_EQ(tty, EOF);
}

// ---- prompt ---------------------------------------------------------------

struct PromptCase {
  const char* input;
  int consumed;        // characters taken by readtty before the prompt
  const char* shown;   // what the prompt writes
  const char* left;    // tty and the unread input after it
};

TEST_F(Dialogue, PromptAsksOnlyWhenTheLineIsUsedUp)
{
  const PromptCase cases[] = {
      {"x\n", 0, "Q? ", "x\n"},                       // first question of a run
      {"\n   \n\t\nx\n", 0, "Q? Q? Q? Q? ", "x\n"},    // empty and blank lines ask again
      {"o  v\n", 2, "", "v\n"},                       // type-ahead: blanks skipped, no question
      {"o\t \n y\n", 2, "Q? ", "y\n"},                // blanks, then the line end: asks
      {"o", 2, "", ""},                               // end of input: nothing written
      {"", 0, "Q? ", ""},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.input);
    typed(c.input, c.consumed);
    EXPECT_EQ(stdoutof([] { prompt("Q? "); }), c.shown);
    EXPECT_NE(tty, '\n');
    EXPECT_NE(tty, ' ');
    EXPECT_EQ(rest(), c.left);
  }
}

TEST_F(Dialogue, PromptAtEndOfInputNeverWaitsOrWrites)
{
  input("");
  EXPECT_EQ(stdoutof([] { prompt("Q? "); }), "Q? ");
  EXPECT_EQ(stdoutof([] {
              for (int i = 0; i < 3; ++i)
                prompt("Q? ");
            }),
            "");
}

// ---- scan -----------------------------------------------------------------

struct ScanCase {
  std::string input;
  std::string answer;
  std::string left;
};

TEST_F(Dialogue, ScanTakesTheRestOfTheLine)
{
  const std::string x255(255, 'x'), x300(300, 'x');
  const ScanCase cases[] = {
      {"  a b \nnext", "a b ", "\nnext"},   // leading blanks dropped, the others kept
      {"\t \n", "", "\n"},
      {"\n", "", "\n"},
      {"", "", ""},
      {"abc", "abc", ""},                     // end of input ends the answer
      {x255 + "\nq", x255, "\nq"},            // the longest answer the buffer holds
      {x255 + "y\nq", x255, "\nq"},           // one more: dropped
      {x300 + "\nq", x255, "\nq"},            // the excess is dropped, not read as commands
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 20));
    typed(c.input, 1);  // tty: the first character of the line
    char* answer = scan();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(std::string(answer), c.answer);
    EXPECT_EQ(rest(), c.left);
    std::free(answer);
  }
}

// The editor ends on it with its message (r47cfg_test); the answer's line is read.
TEST_F(Dialogue, ScanAndAskWithoutMemoryGiveNoAnswer)
{
  typed("answer\nnext\n", 1);
  stralloc_failafter = 0;
  char* answer = reinterpret_cast<char*>(1);
  EXPECT_EQ(stdoutof([&] { answer = scan(); }), "");
  EXPECT_EQ(answer, nullptr);
  EXPECT_EQ(rest(), "\nnext\n");

  typed("answer\n", 0);
  const char* value = ".mod";
  bool answered = true;
  EXPECT_EQ(stdoutof([&] { answered = ask(" Interface extension ", &value); }),
            "Current  Interface extension  is  .mod\nEnter new   Interface extension : ");
  stralloc_failafter = -1;
  EXPECT_FALSE(answered);
  EXPECT_STREQ(value, ".mod");
}

// ---- ask ------------------------------------------------------------------

struct AskCase {
  const char* input;
  int consumed;
  const char* value;    // the current value
  const char* shown;
  const char* answer;
};

TEST_F(Dialogue, AskShowsTheValueOnlyWhenItAsks)
{
  const AskCase cases[] = {
      {"inc\n", 0, ".mod",
       "Current  Interface extension  is  .mod\nEnter new   Interface extension : ", "inc"},
      {"inc\n", 0, "", "Currently empty  Interface extension \n"
                       "Enter new   Interface extension : ", "inc"},
      {"inc\n", 0, nullptr, "Currently empty  Interface extension \n"
                            "Enter new   Interface extension : ", "inc"},
      {"\n", 0, ".mod",
       "Current  Interface extension  is  .mod\nEnter new   Interface extension : ", ""},
      {"ti .x y\n", 3, ".mod", "", ".x y"},    // typed ahead: no question, blank dropped
      {"t   \n", 2, ".mod", "", ""},            // blanks only: empty without a question
      {"", 0, ".mod",
       "Current  Interface extension  is  .mod\nEnter new   Interface extension : ", ""},
  };
  for (const AskCase& c : cases) {
    SCOPED_TRACE(c.input);
    typed(c.input, c.consumed);
    const char* value = c.value;
    EXPECT_EQ(stdoutof([&] { ask(" Interface extension ", &value); }), c.shown);
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value, c.answer);
    EXPECT_TRUE(tty == '\n' || tty == EOF);
  }
}

// ---- clearscreen ----------------------------------------------------------

const char returnwait[] = "\n   <<< Press the RETURN key to continue >>>\n";

TEST_F(Dialogue, ClearscreenWithNothingToAcknowledgeWritesClearstr)
{
  input("next\n");
  EXPECT_EQ(stdoutof(clearscreen), "\n");
  EXPECT_EQ(screenisclear, 1);
  EXPECT_EQ(rest(), "\nnext\n");
}

TEST_F(Dialogue, ClearscreenWaitsForAcknowledgmentAfterHelp)
{
  input("h rest\nreply line\nnext\n");
  readtty();
  screenisclear = 0;
  EXPECT_EQ(stdoutof(clearscreen), std::string(returnwait) + "\n");
  EXPECT_EQ(screenisclear, 1);
  EXPECT_EQ(rest(), "\nnext\n");  // the rest of the line and the reply line are gone
}

TEST_F(Dialogue, ClearscreenOutsideTheMainMenuDoesNotWait)
{
  input("next\n");
  screenisclear = 0;
  mainmenu = 0;
  EXPECT_EQ(stdoutof(clearscreen), "\n");
  EXPECT_EQ(rest(), "\nnext\n");
}

TEST_F(Dialogue, ClearscreenAtEndOfInputStops)
{
  input("");
  screenisclear = 0;
  EXPECT_EQ(stdoutof(clearscreen), std::string(returnwait) + "\n");
  EXPECT_EQ(tty, EOF);
}

TEST_F(Dialogue, ClearscreenRunsTheClearCommandInsteadOfClearstr)
{
  input("");
  clearcmd = "echo cleared";
  EXPECT_EQ(stdoutof(clearscreen), "cleared\n");
  EXPECT_EQ(screenisclear, 1);
}

// ---- help viewer ----------------------------------------------------------

const char fixture[] =
    "help fixture: the first line\n"
    ".a first topic a\n"
    "a1\n"
    "a2\n"
    ".b\n"
    "b1\n"
    ".a second topic a\n"
    "a3\n"
    ".c heading followed by a heading\n"
    ".d\n"
    "d1\n"
    ".? question mark\n"
    "q1\n";

const char localfound[] = "Local help file found. \n";

std::string help(int key)
{
  return stdoutof([key] { helpon(key); });
}

std::string lines(int from, int to)  // "L<from>\n" .. "L<to>\n"
{
  std::string s;
  for (int i = from; i <= to; ++i)
    s += "L" + std::to_string(i) + "\n";
  return s;
}

std::string pagebreak = " <<< Press the RETURN key to continue  or  q RETURN to quit >>>\n";

class Help : public Dialogue {};

TEST_F(Help, TopicsAreFoundForwardAndWrapAroundOnce)
{
  writefile("cqrv.hlp", fixture);
  input("");
  EXPECT_EQ(help('a'), std::string(localfound) + "a1\na2\n");
  EXPECT_EQ(help('a'), "a3\n");       // the second topic of the same key
  EXPECT_EQ(help('a'), "a1\na2\n");   // wrapped around to the first
  EXPECT_EQ(help('b'), "b1\n");
  EXPECT_EQ(help('?'), "q1\n");
  EXPECT_EQ(help('b'), "b1\n");
  EXPECT_EQ(help('A'), "");           // keys are compared exactly
  EXPECT_EQ(screenisclear, 0);
}

TEST_F(Help, HeadingFollowedByHeadingShowsItAsText)
{
  writefile("cqrv.hlp", fixture);
  input("");
  EXPECT_EQ(help('c'), std::string(localfound) + ".d\nd1\n");
}

TEST_F(Help, UnknownKeyShowsNothingAndTheNextSearchStillFinds)
{
  writefile("cqrv.hlp", fixture);
  input("");
  EXPECT_EQ(help('z'), localfound);
  EXPECT_EQ(screenisclear, 0);
  EXPECT_EQ(help('b'), "b1\n");
  EXPECT_EQ(help('z'), "");
  EXPECT_EQ(help('a'), "a1\na2\n");
}

TEST_F(Help, FirstLineTakesPartOnlyInTheFirstSearch)
{
  writefile("cqrv.hlp", fixture);
  input("");
  EXPECT_EQ(help('h'), std::string(localfound) + ".a first topic a\na1\na2\n");
  EXPECT_EQ(help('h'), "");
}

// 98 characters and the line end fill the line buffer; a longer line is shown
// whole all the same, in pieces of the buffer, and counts as one line of its page.
TEST_F(Help, LinesAtTheLimitOfTheLineBufferAndPast)
{
  struct Case {
    std::size_t length;
  } cases[] = {{98}, {99}, {150}, {196}, {197}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string line(c.length, 'x');
    writefile("cqrv.hlp", "first\n.k\n" + line + "\n" + lines(2, 23) + ".l\nl1\nunfinished");
    hlpinit("cqrv.hlp");
    input("");
    EXPECT_EQ(help('k'), std::string(localfound) + line + "\n" + lines(2, 23));  // 23: no prompt
    EXPECT_EQ(help('l'), "l1\n");  // an unfinished last line is not shown
  }
}

TEST_F(Help, CarriageReturnsBeforeLineEndsAreDropped)
{
  writefile("cqrv.hlp", "first\r\n.k\r\nk1\r\nk\r2\r\n.l\r\nl1\r\n");
  input("");
  EXPECT_EQ(help('k'), std::string(localfound) + "k1\nk\r2\n");
  EXPECT_EQ(help('l'), "l1\n");
}

TEST_F(Help, FileStaysOpenAndIsSearchedForOnce)
{
  writefile("cqrv.hlp", fixture);
  input("");
  EXPECT_EQ(help('b'), std::string(localfound) + "b1\n");
  std::remove("cqrv.hlp");
  EXPECT_EQ(help('a'), "a3\n");  // read on from the open file, no second message
}

// A topic of n lines L1..Ln under key 'p', then topic 'e'.
std::string pagedfile(int n)
{
  return "first\n.p paged\n" + lines(1, n) + ".e\ne1\n";
}

struct PageCase {
  int length;           // lines of the topic
  const char* answers;  // standard input after the command's line end
  std::string shown;
  std::string left;     // unread input afterwards
};

TEST_F(Help, TopicsArePagedAt23Lines)
{
  const PageCase cases[] = {
      {23, "", lines(1, 23), "\n"},
      {24, "\nnext\n", lines(1, 23) + pagebreak + lines(24, 24), "\nnext\n"},
      {24, "q\nnext\n", lines(1, 23) + pagebreak, "\nnext\n"},
      {24, "Quit now\nnext\n", lines(1, 23) + pagebreak, "\nnext\n"},
      {24, "go on\nnext\n", lines(1, 23) + pagebreak + lines(24, 24), "\nnext\n"},
      // input ending while the answer is read goes on, up to the next page break
      {24, "", lines(1, 23) + pagebreak + lines(24, 24), ""},
      {47, "", lines(1, 23) + pagebreak + lines(24, 46) + pagebreak, ""},
      {46, "\n\n", lines(1, 23) + pagebreak + lines(24, 46), "\n\n"},  // full last page: no prompt
      {47, "\n\n", lines(1, 23) + pagebreak + lines(24, 46) + pagebreak + lines(47, 47), "\n"},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " lines, answers " + c.answers);
    hlpinit("cqrv.hlp");
    writefile("cqrv.hlp", pagedfile(c.length));
    typed(c.answers, 0);
    EXPECT_EQ(help('p'), localfound + c.shown);
    EXPECT_EQ(rest(), c.left);
  }
}

TEST_F(Help, PageBreakDiscardsTheRestOfTheCommandLine)
{
  writefile("cqrv.hlp", pagedfile(24));
  input("hp more\n\nnext\n");
  for (int i = 0; i < 3; ++i)
    readtty();  // as after "hp": tty is the blank before "more"
  EXPECT_EQ(help('p'), localfound + lines(1, 23) + pagebreak + lines(24, 24));
  EXPECT_EQ(rest(), "\nnext\n");
}

TEST_F(Help, SearchAfterQuittingGoesOnFromThePageBreak)
{
  writefile("cqrv.hlp", pagedfile(30));
  input("q\n");
  EXPECT_EQ(help('p'), localfound + lines(1, 23) + pagebreak);
  EXPECT_EQ(help('e'), "e1\n");
}

TEST_F(Help, FoundThroughPqrvSysWithoutMessage)
{
  makedirs(dir / "sys");
  writefile(dir / "sys/cqrv.hlp", fixture);
  input("");
  setenv("PQRV_SYS", (dir / "sys/").c_str(), 1);
  EXPECT_EQ(help('b'), "b1\n");
}

// What a request writes when the help file is in none of its places.
std::string notfound()
{
  return std::string("Help file ") + patch.sysdir + "cqrv.hlp not found.\n";
}

TEST_F(Help, NotFoundAnywhereSaysSoAtEveryRequest)
{
  makedirs(dir / "sys");
  writefile(dir / "sys/cqrv.hlp", fixture);
  setenv("PQRV_SYS", (dir / "sys").c_str(), 1);  // no trailing separator: names sys + cqrv.hlp
  input("");
  EXPECT_EQ(help('b'), notfound());
  EXPECT_EQ(screenisclear, 0);
  EXPECT_EQ(help('b'), notfound());
  writefile("cqrv.hlp", fixture);  // appears later: the next request finds it
  EXPECT_EQ(help('b'), std::string(localfound) + "b1\n");
}

// A directory bearing the help file's name opens for reading on POSIX but
// holds no topics; it is passed over like a missing file, at every place.
TEST_F(Help, DirectoryOfTheFileNameIsPassedOver)
{
  struct Case {
    bool dirhere, dirinsys, fileinsys;
    std::string shown;
  } cases[] = {
      {true, false, true, "b1\n"},
      {true, false, false, notfound()},
      {false, true, false, notfound()},
      {true, true, false, notfound()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dirhere) + std::to_string(c.dirinsys) +
                 std::to_string(c.fileinsys));
    TempDir place;
    const std::string sys = place / "sys/";
    makedirs(sys);
    if (c.dirhere)
      makedirs(dir / "cqrv.hlp");
    if (c.dirinsys)
      makedirs(sys + "cqrv.hlp");
    if (c.fileinsys)
      writefile(sys + "cqrv.hlp", fixture);
    setenv("PQRV_SYS", sys.c_str(), 1);
    hlpinit("cqrv.hlp");
    input("");
    EXPECT_EQ(help('b'), c.shown);
    rmdir((dir / "cqrv.hlp").c_str());
  }
}

TEST_F(Help, PlaceWhosePathDoesNotFitIsPassedOver)
{
  // Directories of 247 and 248 characters with the separator: with the
  // 8 characters of the name, 255 fit the path buffer and 256 do not.
  for (std::size_t length : {247u, 248u}) {
    SCOPED_TRACE(length);
    std::string sys = dir.path() + "/";
    sys += std::string(length - sys.size() - 1, 'd') + "/";
    ASSERT_EQ(sys.size(), length);
    makedirs(sys);
    writefile(sys + "cqrv.hlp", fixture);
    setenv("PQRV_SYS", sys.c_str(), 1);
    hlpinit("cqrv.hlp");
    input("");
    EXPECT_EQ(help('b'), length == 247 ? std::string("b1\n") : notfound());
  }
}

// ---- the shipped help file --------------------------------------------------

// Every key the editor asks for: the display, the menus' '?', and every
// letter the help question may pass on.
const char editorkeys[] = "D?H&_ONTontirhduekql.+-";

TEST_F(Help, ShippedHelpFileHasATopicForEveryKey)
{
  const std::string shipped = readfile(testsdir() + "/../data/cqrv.hlp");
  ASSERT_FALSE(shipped.empty());
  EXPECT_EQ(readfile(buildsysdir() + "cqrv.hlp"), shipped);  // the build's copy is current
  ASSERT_EQ(shipped.back(), '\n');
  EXPECT_EQ(std::strchr(editorkeys, shipped[0]), nullptr)
      << "the first line would match a key at the first search";

  // Each key heads exactly one topic of a page at most, and every line fits
  // an 80-column terminal without wrapping.
  std::string keys;
  std::size_t start = 0;
  int topiclines = 0;
  bool first = true;
  while (start < shipped.size()) {
    std::size_t end = shipped.find('\n', start);
    std::string line = shipped.substr(start, end - start);
    start = end + 1;
    EXPECT_LE(line.size(), 79u) << line;
    if (first) {
      first = false;
      continue;
    }
    if (!line.empty() && line[0] == '.') {
      ASSERT_GE(line.size(), 2u);
      keys.push_back(line[1]);
      topiclines = 0;
    } else if (!keys.empty()) {
      EXPECT_LE(++topiclines, 23) << "topic ." << keys.back() << " needs a page break";
    }
  }
  for (const char* k = editorkeys; *k != '\0'; ++k) {
    auto count = std::count(keys.begin(), keys.end(), *k);
    EXPECT_EQ(count, 1) << "key " << *k;
  }

  // And the viewer shows each topic: after 'D', as at start-up, in any order.
  writefile("cqrv.hlp", shipped);
  input("");
  EXPECT_NE(help('D'), localfound);
  for (const char* k = editorkeys; *k != '\0'; ++k) {
    std::string text = help(*k);
    EXPECT_GT(text.size(), 20u) << "key " << *k;
    EXPECT_EQ(text.find("<<<"), std::string::npos) << "key " << *k;
  }
  EXPECT_GT(help('D').size(), 100u);  // found again after all the others
}

// What the shipped topics say about '?' must hold: '?' at the help question
// shows topic 'H' again, not the list of commands; and only the menu questions
// take '?' for help, while a text or yes/no question takes it as the answer.
TEST_F(Help, ShippedHelpTellsWhereQuestionMarkGivesHelp)
{
  writefile("cqrv.hlp", readfile(testsdir() + "/../data/cqrv.hlp"));
  input("");
  help('D');
  struct Case {
    int key;
    const char* wrong;  // a claim the editor does not bear out
  } cases[] = {
      {'h', "? shows the main list"},
      {'?', "At every question"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.key)));
    std::string text = help(c.key);
    ASSERT_GT(text.size(), 20u);
    EXPECT_EQ(text.find(c.wrong), std::string::npos) << text;
    EXPECT_NE(text.find('?'), std::string::npos) << text;  // '?' still explained
  }
}

}  // namespace
