// Texts in buffers of fixed size: pieces and file names added whole or not at all.
#include "textbuf.h"

#include "testutil.h"

namespace {

TEST(Textbuf, PiecesAreAddedOnlyWhenTheyFit)
{
  char buf[8] = "ab";
  EXPECT_TRUE(addstr(buf, sizeof buf, nullptr));
  EXPECT_TRUE(addstr(buf, sizeof buf, "cdefg"));  // 7 characters and the NUL
  EXPECT_STREQ(buf, "abcdefg");
  EXPECT_FALSE(addstr(buf, sizeof buf, "h"));
  EXPECT_STREQ(buf, "abcdefg");
  char small[4] = "";
  EXPECT_FALSE(addstr(small, sizeof small, "four"));
  EXPECT_STREQ(small, "");
}

TEST(Textbuf, JoinedPiecesFillTheBufferOrLeaveItEmpty)
{
  struct Case {
    std::initializer_list<const char*> pieces;
    bool fits;
    const char* text;
  } cases[] = {
      {{"ab", "cd", "efg"}, true, "abcdefg"},   // 7 characters and the NUL fill 8 bytes
      {{"ab", nullptr, "cdefg"}, true, "abcdefg"},
      {{}, true, ""},
      {{"ab", "cd", "efgh"}, false, ""},
      {{"abcdefghij"}, false, ""},
  };
  for (const Case& c : cases) {
    char buf[8] = "old";
    EXPECT_EQ(joinstr(buf, sizeof buf, c.pieces), c.fits) << c.text;
    EXPECT_STREQ(buf, c.text);
  }
}

// A name that starts with '-' gets "./" before it; when the name does not
// fit after it, neither is added.
TEST(Textbuf, FileNamesAreAddedWholeWithTheirPrefix)
{
  struct Case {
    const char* name;
    bool fits;
    const char* text;
  } cases[] = {
      {"x.c", true, "ab x.c"},
      {"-x.c", true, "ab ./-x.c"},   // 9 characters and the NUL fill 10 bytes
      {"-xy.c", false, "ab "},       // "./" would fit, the name after it not
      {"-", true, "ab ./-"},
      {"abcdef", true, "ab abcdef"},
      {"abcdefg", false, "ab "},
      {nullptr, true, "ab "},
  };
  for (const Case& c : cases) {
    char buf[10] = "ab ";
    EXPECT_EQ(addname(buf, sizeof buf, c.name), c.fits) << c.text;
    EXPECT_STREQ(buf, c.text);
  }
}

}  // namespace
