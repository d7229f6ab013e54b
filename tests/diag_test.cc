// Diagnostics and the listing: errors and warnings kept as values, the
// limit of errors, extensions in the standard mode, the listing in full and
// short with tabs and line ends as they are, and reading source files.
#include "diag.h"
#include "translfixture.h"

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::vector<std::string> all(const Diag& d)
{
  std::vector<std::string> v;
  for (const Err& e : d.errs)
    v.push_back(msgtext(e));
  return v;
}

// A second error at the same place follows from the first and is dropped;
// errors without a place (line 0) are all kept; warnings never count.
TEST(Diag, ErrorsAndWarnings)
{
  Diag d;
  EXPECT_TRUE(d.ok());
  d.error({2, 5}, "first");
  d.error({2, 5}, "follows from the first");
  d.error({2, 6}, "second");
  d.error({0, 0}, "about the unit");
  d.error({0, 0}, "about the unit too");
  d.warning({3, 1}, "careful");
  d.warning({3, 1}, "careful again");
  EXPECT_EQ(all(d), (std::vector<std::string>{"2:5: first", "2:6: second", "0:0: about the unit",
                                              "0:0: about the unit too", "3:1: warning: careful",
                                              "3:1: warning: careful again"}));
  EXPECT_EQ(d.nerrors, 4u);
  EXPECT_FALSE(d.ok());
  // the same place again, after an error elsewhere, counts again
  d.error({2, 5}, "later");
  EXPECT_EQ(d.nerrors, 5u);
}

TEST(Diag, WarningsOff)
{
  Diag d;
  d.warnings = false;
  d.warning({1, 1}, "left out");
  EXPECT_TRUE(d.errs.empty());
  EXPECT_TRUE(d.ok());
}

TEST(Diag, ExtensionsOnlyInTheStandardMode)
{
  Diag d;
  d.extension({1, 2}, "case range");
  EXPECT_TRUE(d.errs.empty());
  d.standard = true;
  d.extension({1, 2}, "case range");
  EXPECT_EQ(all(d), std::vector<std::string>{"1:2: case range: an extension; not allowed in standard mode"});
}

// The hundredth error is the last: it says that the translation stopped,
// and nothing is kept after it.
TEST(Diag, LimitOfErrors)
{
  Diag d;
  for (int i = 1; i <= 150; ++i) {
    d.error({i, 1}, "error " + std::to_string(i));
    d.warning({i, 2}, "warning");
  }
  EXPECT_TRUE(d.full());
  EXPECT_EQ(d.nerrors, errlimit);
  std::vector<std::string> v = all(d);
  ASSERT_EQ(v.size(), 2 * errlimit - 1);
  EXPECT_EQ(v[v.size() - 2], "99:2: warning: warning");
  EXPECT_EQ(v.back(), "100:1: too many errors; translation stopped");
}

const std::string title = "PASCAL-QRV translator, listing of t.p\n\n";

// The listing: every line with +l, only those with messages without; each
// message under its line, sorted by line (in the order found within one
// line); tabs and blanks kept as they are; the count at the end.
TEST(Listing, FullAndShort)
{
  const std::string src = "program t;\n\tvar x:\tinteger;  \nbegin\r\n  x := 'a'\nend.\n";
  std::vector<Err> errs = {
    {{4, 8}, "assignment: integer expected, not char", false},
    {{2, 6}, "a warning on line 2", true},
    {{2, 2}, "found second, shown second", false},
  };
  EXPECT_EQ(listing("t.p", src, errs, true),
            title + "    1  program t;\n"
                    "    2  \tvar x:\tinteger;  \n"
                    "--- warning, line 2, column 6: a warning on line 2\n"
                    "*** line 2, column 2: found second, shown second\n"
                    "    3  begin\n"
                    "    4    x := 'a'\n"
                    "*** line 4, column 8: assignment: integer expected, not char\n"
                    "    5  end.\n"
                    "\n2 errors, 1 warning\n");
  EXPECT_EQ(listing("t.p", src, errs, false),
            title + "    2  \tvar x:\tinteger;  \n"
                    "--- warning, line 2, column 6: a warning on line 2\n"
                    "*** line 2, column 2: found second, shown second\n"
                    "    4    x := 'a'\n"
                    "*** line 4, column 8: assignment: integer expected, not char\n"
                    "\n2 errors, 1 warning\n");
}

TEST(Listing, CountsAndPlaces)
{
  struct {
    std::string src;
    std::vector<Err> errs;
    bool full;
    std::string want;
  } cases[] = {
    {"a\n", {}, false, title + "\nno errors\n"},
    {"a\n", {}, true, title + "    1  a\n\nno errors\n"},
    {"", {}, true, title + "\nno errors\n"},
    {"a\n", {{{1, 1}, "w", true}}, false, title + "    1  a\n--- warning, line 1, column 1: w\n\nno errors, 1 warning\n"},
    {"a\n", {{{1, 1}, "e", false}}, false, title + "    1  a\n*** line 1, column 1: e\n\n1 error\n"},
    // the end of the file: after the last line, also when that line has no line end
    {"a\nb", {{{2, 2}, "end", false}, {{3, 1}, "after", false}}, true,
     title + "    1  a\n    2  b\n*** line 2, column 2: end\n*** line 3, column 1: after\n\n2 errors\n"},
    {"a\n", {{{1, 1}, "w1", true}, {{1, 2}, "w2", true}}, false,
     title + "    1  a\n--- warning, line 1, column 1: w1\n--- warning, line 1, column 2: w2\n\nno errors, 2 warnings\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(listing("t.p", c.src, c.errs, c.full), c.want) << c.src;
}

// A message without a place (line 0) comes before the first line, and the
// short listing still shows line 1 with its message.
TEST(Listing, MessageAboutTheUnit)
{
  EXPECT_EQ(listing("t.p", "a\n", {{{0, 0}, "unit", false}}, true),
            title + "*** line 0, column 0: unit\n    1  a\n\n1 error\n");
  EXPECT_EQ(listing("t.p", "a\n", {{{1, 1}, "e", false}, {{0, 0}, "unit", false}}, false),
            title + "*** line 0, column 0: unit\n    1  a\n*** line 1, column 1: e\n\n2 errors\n");
}

// Line numbers take five places; longer ones push the text to the right.
TEST(Listing, LongSources)
{
  std::string src;
  for (int i = 1; i <= 123456; ++i)
    src += "x\n";
  std::string l = listing("t.p", src, {{{123456, 1}, "last", false}, {{99999, 1}, "before", false}}, false);
  EXPECT_EQ(l, title + "99999  x\n*** line 99999, column 1: before\n123456  x\n*** line 123456, column 1: last\n"
                       "\n2 errors\n");
}

TEST(Listing, SplitLines)
{
  EXPECT_EQ(splitlines("a\nb\r\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(splitlines("a\r\r\n"), (std::vector<std::string>{"a\r"}));
  EXPECT_EQ(splitlines(""), std::vector<std::string>{});
  EXPECT_EQ(splitlines("\n"), std::vector<std::string>{""});
}

// A listing written by a translation: the tabs of the source are in it,
// the columns count a tab as one.
TEST(Listing, OfATranslationWithTabs)
{
  Options full;
  full.list = true;
  Translation t = tr("program t(output);\n\tvar\tb:\tboolean;\nbegin\n\tb\t:=\t1\nend.\n", full);
  EXPECT_EQ(t.listing, title + "    1  program t(output);\n    2  \tvar\tb:\tboolean;\n    3  begin\n"
                               "    4  \tb\t:=\t1\n*** line 4, column 7: assignment: boolean expected, not integer\n"
                               "    5  end.\n\n1 error\n");
}

TEST(ReadAll, OnlyRegularFiles)
{
  TempDir dir;
  writefile(dir / "f.p", std::string("a\0b", 3));
  std::string text = "old";
  EXPECT_TRUE(readall(dir / "f.p", text));
  EXPECT_EQ(text, std::string("a\0b", 3));
  writefile(dir / "empty.p", "");
  EXPECT_TRUE(readall(dir / "empty.p", text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(readall(dir / "none.p", text));
  makedirs(dir / "d.p");
  EXPECT_FALSE(readall(dir / "d.p", text));
  ASSERT_EQ(mkfifo((dir / "fifo.p").c_str(), 0600), 0);
  EXPECT_FALSE(readall(dir / "fifo.p", text));  // and does not wait for a writer
  std::string big(200000, 'x');
  writefile(dir / "big.p", big);
  EXPECT_TRUE(readall(dir / "big.p", text));
  EXPECT_EQ(text, big);
}

}  // namespace
