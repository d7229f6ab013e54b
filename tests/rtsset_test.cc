// Run-time library, sets: ranges of members, membership at the words'
// edges, and assignment to a variable of a smaller base type.
#define PQ_SRCNAME "t.p"
#include "pqrvrts.h"
#include "rtsprog.h"
#include "testutil.h"

#include <vector>

namespace {

// The members of s (n words), in order.
std::vector<pq_int> members(const uint64_t* s, int n)
{
  std::vector<pq_int> m;
  // Probes one value past each end, -1 and n * 64, so a membership test that accepts values
  // outside the words shows up as an extra member. For 3 words that is -1 to 192.
  for (pq_int v = -1; v <= n * 64; ++v)
    if (pq_in(v, s, n))
      m.push_back(v);
  return m;
}

TEST(RtsSet, Ranges)
{
  // The bounds sit on both sides of the 64-bit word edges: 62..65 needs the top two bits of word 0
  // and the lowest two of word 1. With lo above hi the range is empty.
  const struct {
    pq_int lo, hi;
    std::vector<pq_int> want;
  } cases[] = {
      {3, 5, {3, 4, 5}},
      {5, 3, {}},
      {0, 0, {0}},
      {62, 65, {62, 63, 64, 65}},
      {63, 63, {63}},
      {64, 64, {64}},
      {127, 129, {127, 128, 129}},
      {191, 191, {191}},
  };
  for (const auto& c : cases) {
    uint64_t s[3] = {0, 0, 0};
    pq_sadd(s, 3, c.lo, c.hi, 1);
    EXPECT_EQ(members(s, 3), c.want) << c.lo << ".." << c.hi;
  }
  uint64_t all[3] = {0, 0, 0};
  pq_sadd(all, 3, 0, 191, 1);
  // The conjunction has all bits set only if each of the three words is full.
  EXPECT_EQ(all[0] & all[1] & all[2], ~uint64_t{0});
}

TEST(RtsSet, Conversion)
{
  // With the check off, members outside lo..hi are dropped silently. In the last case 60 shares a
  // word with lo = 62 and 130 shares one with hi = 128, so both edge words need masking.
  const struct {
    const char* name;
    std::vector<pq_int> from;  // members of a 3-word set
    int nr;
    pq_int lo, hi;
    std::vector<pq_int> want;
  } cases[] = {
      {"all kept", {2, 5, 10}, 1, 2, 10, {2, 5, 10}},
      {"below dropped", {1, 2}, 1, 2, 10, {2}},
      {"above dropped", {10, 11, 63}, 1, 2, 10, {10}},
      {"beyond the words dropped", {5, 64, 190}, 1, 0, 63, {5}},
      {"into more words", {1, 100}, 3, 0, 191, {1, 100}},
      {"range across words", {60, 64, 70, 130}, 3, 62, 128, {64, 70}},
  };
  for (const auto& c : cases) {
    uint64_t a[3] = {0, 0, 0};
    for (pq_int v : c.from)
      pq_sadd1(a, 3, v, 1);
    // The target starts with all bits set, so any bit the conversion fails to clear appears as a
    // member.
    uint64_t r[3] = {~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}};
    pq_sconv(r, c.nr, a, 3, c.lo, c.hi, 0, 1);
    EXPECT_EQ(members(r, c.nr), c.want) << c.name;
    // in place
    pq_sconv(a, c.nr, a, 3, c.lo, c.hi, 0, 1);
    // Only the first nr words are the result; the rest of a may still hold the old set.
    EXPECT_EQ(members(a, c.nr), c.want) << c.name << " in place";
  }
  // every member within the range: the check passes
  uint64_t a[2] = {0, 0}, r[1];
  pq_sadd(a, 2, 3, 9, 1);
  // The seventh argument, 1, turns the range check on; 3..9 exactly fills the allowed range, so
  // nothing is reported.
  pq_sconv(r, 1, a, 2, 3, 9, 1, 1);
  EXPECT_EQ(members(r, 1), (std::vector<pq_int>{3, 4, 5, 6, 7, 8, 9}));
}

TEST(RtsSetRun, Errors)
{
  const std::string err = "t.p:4: run-time error: set element out of range\n";
  // The empty range 500..-500 lies outside the set but adds no member, so the program goes on and
  // writes "ok".
  const std::vector<RtsCase> cases = {
      {"range beyond", "pq_sadd(s, 2, 100, 128, 4);", "", "", err, 1},
      {"range below", "pq_sadd(s, 2, -1, 5, 4);", "", "", err, 1},
      {"empty range outside", "pq_sadd(s, 2, 500, -500, 4); pq_wra(OUT, S(\"ok\"), 2, 4);", "", "ok", ""},
      {"member beyond", "pq_sadd1(s, 2, 128, 4);", "", "", err, 1},
      {"member below", "pq_sadd1(s, 2, -1, 4);", "", "", err, 1},
      {"check above", "pq_sadd1(s, 2, 11, 3); pq_sconv(r, 1, s, 2, 2, 10, 1, 4);", "", "", err, 1},
      {"check below", "pq_sadd1(s, 2, 1, 3); pq_sconv(r, 1, s, 2, 2, 10, 1, 4);", "", "", err, 1},
      {"check beyond the words", "pq_sadd1(s, 2, 64, 3); pq_sconv(r, 1, s, 2, 0, 63, 1, 4);", "", "", err, 1},
  };
  RtsProg prog("static uint64_t s[2], r[1];\n", cases);
  for (const auto& c : cases)
    prog.check(c);
}

}  // namespace
