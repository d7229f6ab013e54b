// Run-time library, the string type: making, joining (also into one of its
// operands), copy, pos and comparison.
#define PQ_SRCNAME "t.p"
#include "pqrvrts.h"
#include "rtsprog.h"
#include "testutil.h"

namespace {

// Moves strings between C++ and the library's string type with str and text, so that the tests can
// compare results as ordinary C++ strings. Operations that succeed run in the test process, often
// once more with the result placed in an operand. Those that must fail run in a built program,
// since a run-time error ends the process.
pq_str str(const std::string& s)
{
  pq_str r{};
  pq_sfroma(&r, reinterpret_cast<const unsigned char*>(s.data()), s.size(), 1);
  return r;
}

std::string text(const pq_str& s)
{
  // The length comes from len, so no terminating null is needed.
  return std::string(reinterpret_cast<const char*>(s.c), s.len);
}

TEST(RtsStr, Make)
{
  pq_str s{};
  EXPECT_EQ(text(*pq_sfromc(&s, 'x')), "x");
  EXPECT_EQ(text(str(std::string(255, 'a'))), std::string(255, 'a'));
  EXPECT_EQ(text(str("")), "");
}

TEST(RtsStr, Concatenation)
{
  pq_str a = str("ab"), b = str("cde"), r{};
  EXPECT_EQ(text(*pq_scat(&r, &a, &b, 1)), "abcde");
  // The target is a copy because the later joins still need a and b unchanged.
  pq_str a2 = a;
  EXPECT_EQ(text(*pq_scat(&a2, &a2, &b, 1)), "abcde");  // into the first
  pq_str b2 = b;
  EXPECT_EQ(text(*pq_scat(&b2, &a, &b2, 1)), "abcde");  // into the second
  // Source and target overlap completely: the old length 2 must still be known when the second
  // half is appended.
  pq_str s = str("xy");
  EXPECT_EQ(text(*pq_scat(&s, &s, &s, 1)), "xyxy");  // all three one
  // 200 + 55 is exactly the longest length allowed.
  pq_str full = str(std::string(200, 'f')), more = str(std::string(55, 'g'));
  EXPECT_EQ(pq_scat(&r, &full, &more, 1)->len, 255);
}

TEST(RtsStr, Copy)
{
  // Positions count from 1, and a count beyond the end is cut: from 5, 10 characters of "hello"
  // give "o". For start 100 with PQ_MAXINT the sum of both would overflow, so the end cannot be
  // found by simply adding them.
  const struct {
    pq_int i, n;
    const char* want;
  } cases[] = {
      {2, 3, "ell"}, {1, 5, "hello"}, {5, 10, "o"}, {6, 1, ""}, {100, PQ_MAXINT, ""}, {3, 0, ""}, {1, PQ_MAXINT, "hello"},
  };
  pq_str s = str("hello");
  for (const auto& c : cases) {
    pq_str r{};
    EXPECT_EQ(text(*pq_scopy(&r, &s, c.i, c.n, 1)), c.want) << c.i << "," << c.n;
    pq_str t = s;
    EXPECT_EQ(text(*pq_scopy(&t, &t, c.i, c.n, 1)), c.want) << c.i << "," << c.n << " in place";
  }
}

TEST(RtsStr, PositionAndComparison)
{
  // A result of 0 means not found, and an empty sub gives 0 as well.
  const struct {
    const char *sub, *s;
    pq_int want;
  } pos[] = {{"ll", "hello", 3}, {"o", "hello", 5}, {"h", "hello", 1}, {"", "x", 0}, {"xyz", "xy", 0}, {"lo!", "hello", 0}};
  for (const auto& c : pos) {
    pq_str sub = str(c.sub), s = str(c.s);
    EXPECT_EQ(pq_spos(&sub, &s), c.want) << c.sub << " in " << c.s;
  }
  // Characters compare as unsigned: \xc8 is 200 and sorts after 'a', 97, while as a signed char it
  // would be -56 and sort before it.
  const struct {
    std::string a, b;
    int sign;
  } cmp[] = {{"abc", "abd", -1}, {"ab", "abc", -1}, {"", "", 0}, {"abc", "abc", 0}, {"b", "abc", 1}, {"\xc8", "a", 1},
             {"", "a", -1}};
  for (const auto& c : cmp) {
    pq_str a = str(c.a), b = str(c.b);
    int r = pq_scmp(&a, &b);
    // Only the sign of the comparison is fixed, so r is reduced to -1, 0 or 1 first.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " : " << c.b;
  }
  pq_str s = str("abc");
  // The index counts from 1 and the result is the offset from 0, hence 3 gives 2.
  EXPECT_EQ(pq_six(&s, 3, 1), 2);
}

TEST(RtsStrRun, Errors)
{
  const std::string rte = "t.p:4: run-time error: ";
  const std::string decl = "pq_sfroma(&a, S(\"hello\"), 3); b = a;\n";
  // In the joining loop a starts at 5 characters and grows by 5: after 50 rounds it has 255, and
  // the 51st would make 260, so the error comes before the loop's 60 rounds are over.
  const std::vector<RtsCase> cases = {
      {"too long joined", decl + "for (int i = 0; i < 60; ++i) pq_scat(&a, &a, &b, 4);", "", "",
       rte + "string longer than 255 characters\n", 1},
      {"too long made", "pq_str r; static unsigned char c[256]; pq_sfroma(&r, c, 256, 4);", "", "",
       rte + "string longer than 255 characters\n", 1},
      {"copy from 0", decl + "pq_scopy(&r, &a, 0, 1, 4);", "", "", rte + "index out of range\n", 1},
      {"copy of -1", decl + "pq_scopy(&r, &a, 1, -1, 4);", "", "", rte + "value out of range\n", 1},
      {"index 0", decl + "pq_six(&a, 0, 4);", "", "", rte + "index out of range\n", 1},
      {"index beyond", decl + "pq_six(&a, 6, 4);", "", "", rte + "index out of range\n", 1},
  };
  RtsProg prog("static pq_str a, b, r;\n", cases);
  for (const auto& c : cases)
    prog.check(c);
}

}  // namespace
