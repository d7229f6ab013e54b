// Error messages and the listing: order of the messages under their lines,
// messages past the last line, short listings, line ends, the error limit.
#include "diag.h"

#include <gtest/gtest.h>

namespace {

const std::string title = "PASCAL-QRV stand-in translator, listing of t.p\n\n";

TEST(DiagTest, MessagesStandUnderTheirLinesInOrder)
{
  // added out of order, as the parser may; two on one line keep their order
  std::vector<Err> errs = {{{3, 5}, "third"}, {{1, 2}, "first"}, {{3, 1}, "second"}, {{9, 1}, "at the end"}};
  EXPECT_EQ(listing("t.p", "one\r\ntwo\r\nthree\r\n", errs, true),
            title + "    1  one\n*** line 1, column 2: first\n    2  two\n    3  three\n"
                    "*** line 3, column 5: third\n*** line 3, column 1: second\n"
                    "*** line 9, column 1: at the end\n\n4 errors\n");
  EXPECT_EQ(listing("t.p", "one\ntwo\nthree", errs, false),
            title + "    1  one\n*** line 1, column 2: first\n    3  three\n"
                    "*** line 3, column 5: third\n*** line 3, column 1: second\n"
                    "*** line 9, column 1: at the end\n\n4 errors\n");
}

TEST(DiagTest, CountsAndEmptySources)
{
  EXPECT_EQ(listing("t.p", "", {}, true), title + "\nno errors\n");
  EXPECT_EQ(listing("t.p", "", {{{1, 1}, "empty"}}, true), title + "*** line 1, column 1: empty\n\n1 error\n");
  EXPECT_EQ(listing("t.p", "x\n\n\ny", {}, true), title + "    1  x\n    2  \n    3  \n    4  y\n\nno errors\n");
}

TEST(DiagTest, LimitEndsWithItsOwnMessage)
{
  Diag d;
  for (std::size_t i = 0; i < errlimit + 5; ++i)
    d.add({1, 1}, "fault");
  ASSERT_EQ(d.errs.size(), errlimit);
  EXPECT_TRUE(d.full());
  EXPECT_EQ(d.errs[errlimit - 2].msg, "fault");
  EXPECT_EQ(d.errs.back().msg, "too many errors; translation stopped");
}

TEST(DiagTest, SplitLines)
{
  EXPECT_EQ(splitlines("a\nb\r\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(splitlines("a\n"), std::vector<std::string>{"a"});
  EXPECT_EQ(splitlines(""), std::vector<std::string>{});
}

}  // namespace
