// Run-time library, trunc, round and the domains of sqrt and ln.
#define PQ_SRCNAME "t.p"
#include "pqrvrts.h"
#include "rtsprog.h"
#include "testutil.h"

#include <cmath>
#include <limits>

namespace {

// -2^63, which a double holds exactly. It cannot be written as a plain literal, because the minus
// sign would apply to 2^63, which is too large for pq_int.
const pq_int minint = std::numeric_limits<pq_int>::min();

TEST(RtsMath, TruncAndRound)
{
  // Doubles just below 2^63 are 1024 apart, so 2^63 - 1024 is the largest that fits. For
  // 4503599627370497, 2^52 + 1, adding 0.5 would give a tie that rounds to the even neighbour, one
  // too high.
  const struct {
    double x;
    pq_int trunc, round;
  } cases[] = {
      {0.0, 0, 0},
      {1.9, 1, 2},
      {-1.9, -1, -2},
      {2.5, 2, 3},  // halves away from zero
      {-2.5, -2, -3},
      {0.5, 0, 1},
      {-0.5, 0, -1},
      {1.5, 1, 2},
      {0.49999999999999994, 0, 0},  // x + 0.5 would round up to 1
      {4503599627370497.0, 4503599627370497, 4503599627370497},
      {-9223372036854775808.0, minint, minint},
      {9223372036854774784.0, 9223372036854774784, 9223372036854774784},  // largest below 2^63
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pq_trunc(c.x, 1), c.trunc) << c.x;
    EXPECT_EQ(pq_round(c.x, 1), c.round) << c.x;
  }
  EXPECT_EQ(pq_sqrt(6.25, 1), 2.5);
  EXPECT_EQ(pq_ln(1.0, 1), 0.0);
  // -0.0 equals 0.0, so only the sign bit shows that negative zero passes the domain check and
  // keeps its sign.
  EXPECT_TRUE(std::signbit(pq_sqrt(-0.0, 1)));
}

TEST(RtsMathRun, Errors)
{
  // The bounds are not symmetric: -2^63 is accepted above, but 2^63 and the next double below
  // -2^63, 2048 lower, must fail. A NaN compares false with everything, so it is refused only if
  // the check asks whether the value lies inside the range.
  const std::string trunc = "t.p:4: run-time error: real value out of the integer range\n";
  const std::vector<RtsCase> cases = {
      {"trunc 2^63", "pq_trunc(9223372036854775808.0, 4);", "", "", trunc, 1},
      {"trunc below", "pq_trunc(-9223372036854777856.0, 4);", "", "", trunc, 1},
      {"trunc nan", "pq_trunc(0.0 / 0.0, 4);", "", "", trunc, 1},
      {"trunc inf", "pq_trunc(1.0 / 0.0, 4);", "", "", trunc, 1},
      {"round 2^63", "pq_round(9223372036854775808.0, 4);", "", "", trunc, 1},
      {"round nan", "pq_round(0.0 / 0.0, 4);", "", "", trunc, 1},
      {"sqrt", "pq_sqrt(-1e-300, 4);", "", "", "t.p:4: run-time error: square root of a negative number\n", 1},
      {"ln 0", "pq_ln(0.0, 4);", "", "", "t.p:4: run-time error: logarithm of a number not greater than zero\n", 1},
      {"ln -1", "pq_ln(-1.0, 4);", "", "", "t.p:4: run-time error: logarithm of a number not greater than zero\n", 1},
      {"real division", "volatile double z = 0; pq_rdiv(1.0, z, 4);", "", "", "t.p:4: run-time error: division by zero\n",
       1},
  };
  RtsProg prog("", cases);
  for (const auto& c : cases)
    prog.check(c);
}

}  // namespace
