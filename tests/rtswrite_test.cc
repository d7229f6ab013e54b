// Run-time library, text output: integers, characters, booleans, strings and
// both forms of reals in their fields, written to a file and compared.
#define PQ_SRCNAME "t.p"
#include "pqrvrts.h"
#include "rtsprog.h"
#include "testutil.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>

namespace {

// Each test passes a function making library calls and compares the whole text of the file they
// produce, so missing or extra blanks and line ends show up as well as wrong digits.
class RtsWrite : public InTempDir {
protected:
  // What fn writes to a new text file.
  std::string written(const std::function<void(pq_file*)>& fn)
  {
    // A zeroed pq_file counts as undefined and writing to it is a run-time error, so the rewrite
    // has to come before fn gets the file.
    pq_file f{};
    pq_bind(&f, "out", 1);
    pq_rewrite(&f, 0, 1);
    fn(&f);
    // Closed before it is read back, so that the text compared does not depend on what the library
    // may still hold in a buffer.
    pq_fclose(&f);
    return readfile("out");
  }
};

// Its magnitude is one more than PQ_MAXINT, so its digits cannot be found by negating it as a
// pq_int. That makes it the edge case for integer output.
const pq_int minint = std::numeric_limits<pq_int>::min();
const double inf = std::numeric_limits<double>::infinity();

TEST_F(RtsWrite, Integers)
{
  // The width is a minimum: blanks go on the left, and the sign takes up a place. So -42 in 5 gets
  // two blanks, and minint, 20 characters long, gets two in 22.
  const struct {
    pq_int v, w;
    const char* out;
  } cases[] = {
      {0, 1, "0"},
      {42, 5, "   42"},
      {-42, 5, "  -42"},
      {-42, 1, "-42"},  // a field too small takes the whole number
      {7, 3, "  7"},
      {PQ_MAXINT, 1, "9223372036854775807"},
      {minint, 1, "-9223372036854775808"},
      {minint, 22, "  -9223372036854775808"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(written([&](pq_file* f) { pq_wri(f, c.v, c.w, 1); }), c.out) << c.v << ":" << c.w;
}

TEST_F(RtsWrite, CharsBooleansStrings)
{
  // The array also holds a terminating zero, so the calls below pass the length 5 and not sizeof,
  // which is 6.
  const unsigned char hello[] = "hello";
  pq_str s{};
  pq_sfroma(&s, hello, 5, 1);
  const struct {
    const char* name;
    // A std::function lets plain lambdas and those that capture hello and s by reference share one
    // table. They run in the loop below, while both still exist.
    std::function<void(pq_file*)> write;
    // Unlike numbers, texts are cut on the right when the field is too small: false in 3 gives
    // "fal" and hello in 2 gives "he". A page ends a line only if something stands on it, so the
    // second of two pages adds just a form feed.
    const char* out;
  } cases[] = {
      {"char", [](pq_file* f) { pq_wrc(f, 'a', 1, 1); }, "a"},
      {"char in 3", [](pq_file* f) { pq_wrc(f, 'a', 3, 1); }, "  a"},
      {"true in 1", [](pq_file* f) { pq_wrb(f, 1, 1, 1); }, "t"},
      {"false in 3", [](pq_file* f) { pq_wrb(f, 0, 3, 1); }, "fal"},
      {"false in 5", [](pq_file* f) { pq_wrb(f, 0, 5, 1); }, "false"},
      {"true in 6", [](pq_file* f) { pq_wrb(f, 1, 6, 1); }, "  true"},
      {"true by default", [](pq_file* f) { pq_wrb(f, 1, PQ_WBOOL, 1); }, " true"},
      {"false by default", [](pq_file* f) { pq_wrb(f, 0, PQ_WBOOL, 1); }, "false"},
      {"array cut", [&](pq_file* f) { pq_wra(f, hello, 5, 3, 1); }, "hel"},
      {"array exact", [&](pq_file* f) { pq_wra(f, hello, 5, 5, 1); }, "hello"},
      {"array in 8", [&](pq_file* f) { pq_wra(f, hello, 5, 8, 1); }, "   hello"},
      {"string cut", [&](pq_file* f) { pq_wrs(f, &s, 2, 1); }, "he"},
      {"string in 7", [&](pq_file* f) { pq_wrs(f, &s, 7, 1); }, "  hello"},
      {"line", [](pq_file* f) { pq_wrc(f, 'x', 1, 1); pq_wrln(f, 1); }, "x\n"},
      {"page ends the line", [](pq_file* f) { pq_wrc(f, 'x', 1, 1); pq_page(f, 1); pq_page(f, 1); }, "x\n\f\f"},
      {"page at a line start", [](pq_file* f) { pq_wrln(f, 1); pq_page(f, 1); }, "\n\f"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(written(c.write), c.out) << c.name;
}

TEST_F(RtsWrite, FloatingPointForm)
{
  // Rounding goes by the exact binary value and not by the decimal text in the source. 0.125 is an
  // exact half and becomes 1.3E-001, while 9.95 is held a little below the half and stays
  // 9.9E+000.
  const struct {
    double x;
    // The sign or blank, the first digit, the point and the four or more characters of "E+002" are
    // fixed, so a width w leaves w - 8 decimals, with w raised to 9 if smaller. For 123.456 in 10
    // that is two: " 1.23E+002".
    pq_int w;
    const char* out;
  } cases[] = {
      {0.0, PQ_WREAL, " 0.00000000000000E+000"},
      {-0.0, PQ_WREAL, " 0.00000000000000E+000"},  // no sign: -0.0 < 0 is false
      {1.0, PQ_WREAL, " 1.00000000000000E+000"},
      {-1.5, PQ_WREAL, "-1.50000000000000E+000"},
      {3.14, PQ_WREAL, " 3.14000000000000E+000"},
      {1e300, PQ_WREAL, " 1.00000000000000E+300"},
      {1e-300, PQ_WREAL, " 1.00000000000000E-300"},
      {1.7976931348623157e308, PQ_WREAL, " 1.79769313486232E+308"},
      {5e-324, PQ_WREAL, " 4.94065645841247E-324"},
      {2.0 / 3.0, PQ_WREAL, " 6.66666666666667E-001"},
      {1e23, PQ_WREAL, " 1.00000000000000E+023"},  // 9.99...9916e22 rounds up into the exponent
      {123.456, 1, " 1.2E+002"},                    // at least ExpDigits + 6 places
      {123.456, 9, " 1.2E+002"},
      {123.456, 10, " 1.23E+002"},
      {0.5, 9, " 5.0E-001"},
      {0.125, 9, " 1.3E-001"},  // halves away from zero
      {0.625, 9, " 6.3E-001"},
      {-0.625, 9, "-6.3E-001"},
      {9.95, 9, " 9.9E+000"},  // 9.9499999... in binary
      {9.96, 9, " 1.0E+001"},
      {0.1, 30, " 1.0000000000000000555112E-001"},
      // exact halves and the digits beside them (texts from exact decimal arithmetic)
      {2.5, 9, " 2.5E+000"},  // halfway: away from zero
      {1.25, 9, " 1.3E+000"},
      {-1.25, 9, "-1.3E+000"},
      {0.375, 9, " 3.8E-001"},
      {9.5, 9, " 9.5E+000"},
      {9.5, 8, " 9.5E+000"},  // at least 9 places
      {1.35, 9, " 1.4E+000"},  // 1.35000000000000008...
      {1.45, 9, " 1.4E+000"},  // 1.44999999999999995...
      {0.12499999999999999, 9, " 1.2E-001"},  // a little below a half: down
      {0.12500000000000003, 9, " 1.3E-001"},  // a little above: up
      {9007199254740994.0, 22, " 9.00719925474099E+015"},  // the 16th digit decides
      {36028797018963968.0, 22, " 3.60287970189640E+016"},
      {999999999999999.5, 22, " 1.00000000000000E+015"},  // carries into the exponent
      {0.9999999999999999, 22, " 1.00000000000000E+000"},
      {0.1, 22, " 1.00000000000000E-001"},
      {1e-17, 22, " 1.00000000000000E-017"},  // magnitudes
      {1e-18, 22, " 1.00000000000000E-018"},
      {1.2345678901234567e-17, 22, " 1.23456789012346E-017"},
      {1e+38, 22, " 1.00000000000000E+038"},
      {1e+39, 22, " 1.00000000000000E+039"},
      {1.7e+38, 22, " 1.70000000000000E+038"},
      {123456789012345680.0, 22, " 1.23456789012346E+017"},
      {2.2250738585072014e-308, 22, " 2.22507385850720E-308"},
      {-2.5e-10, 22, "-2.50000000000000E-010"},
      {5e-324, 9, " 4.9E-324"},
      {1e+308, 9, " 1.0E+308"},
      {0.1, 40, " 1.00000000000000005551115123125783E-001"},  // many places
      {0.6666666666666666, 30, " 6.6666666666666662965923E-001"},
      {0.6666666666666666, 45, " 6.6666666666666662965923251249478198588E-001"},
      {1e+23, 35, " 9.999999999999999161139200000E+022"},
      {5e-324, 60, " 4.9406564584124654417656879286822137236505980261432476E-324"},
      {inf, PQ_WREAL, "                   Inf"},
      {-inf, 3, "-Inf"},
      {std::nan(""), 5, "  NaN"},
  };
  // Only texts are compared, so the rows for NaN and -0.0 need no special treatment, though NaN
  // equals nothing and -0.0 equals 0.0.
  for (const auto& c : cases)
    EXPECT_EQ(written([&](pq_file* f) { pq_wrr(f, c.x, c.w, 1); }), c.out) << c.x << ":" << c.w;
}

TEST_F(RtsWrite, FixedPointForm)
{
  // Spells out long runs of zeros: 1e-300 with 300 decimals is "0.", 299 zeros and a 1.
  const auto zeros = [](std::size_t n) { return std::string(n, '0'); };
  // All 301 digits of the double nearest to 1e300. They depart from a 1 followed by zeros after
  // about 17 digits, and the library has to write them exactly.
  const std::string big =
      "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864"
      "0437044438328838781769425232353604305756447921847867069828483872009265758037378302337947880900593689"
      "5323497079994508111903896764088007465274278014249457925878882005684283811566947219638686545940054016"
      "0";
  const struct {
    double x;
    // w is the least number of places for the whole number and d the count of decimals. A small w
    // cuts nothing: 123.456 with w 1 and d 2 is "123.46", and with w 7 it gets one blank.
    pq_int w, d;
    // A std::string, because some rows are put together from big and zeros().
    std::string out;
  } cases[] = {
      {2.5, 5, 1, "  2.5"},
      {0.125, 5, 2, " 0.13"},  // halves away from zero
      {0.375, 5, 2, " 0.38"},
      {0.625, 1, 2, "0.63"},
      {-0.625, 1, 2, "-0.63"},
      {2.675, 1, 2, "2.67"},  // 2.67499999... in binary
      {1.005, 1, 2, "1.00"},
      {99.995, 1, 2, "100.00"},  // 99.99500000000000454... carries into a new digit
      {-0.001, 6, 2, " -0.00"},  // negative: the sign is written
      {-0.0, 6, 2, "  0.00"},
      {-1.5, 1, 1, "-1.5"},
      {0.0, 1, 3, "0.000"},
      {0.5, 1, 1, "0.5"},
      {123.456, 10, 1, "     123.5"},
      {1e-300, 1, 2, "0.00"},
      {1.5, 1, 30, "1.500000000000000000000000000000"},
      {0.1, 1, 30, "0.100000000000000005551115123126"},
      {1e300, 1, 1, big + ".0"},
      // exact halves and the digits beside them (texts from exact decimal arithmetic)
      {0.25, 1, 1, "0.3"},  // halfway: away from zero
      {0.75, 1, 1, "0.8"},
      {-0.25, 1, 1, "-0.3"},
      {1.0625, 1, 3, "1.063"},
      {0.0009765625, 1, 9, "0.000976563"},  // 2^-10: the half in the tenth place
      {0.0009765625, 1, 10, "0.0009765625"},
      {1125899906842624.25, 1, 1, "1125899906842624.3"},  // 2^50 + 1/4
      {-1125899906842624.75, 1, 1, "-1125899906842624.8"},
      {4503599627370495.5, 1, 1, "4503599627370495.5"},  // 2^52 - 1/2: exact
      {0.12499999999999999, 1, 2, "0.12"},  // a little below a half: down
      {0.12500000000000003, 1, 2, "0.13"},  // a little above: up
      {0.045, 1, 2, "0.04"},  // 0.04499999... in binary
      {1.115, 1, 2, "1.11"},
      {0.285, 1, 2, "0.28"},
      {0.015, 1, 2, "0.01"},
      {5e-05, 1, 4, "0.0001"},  // 0.0000500000000000000023...
      {0.00015, 1, 4, "0.0001"},
      {0.00025, 1, 4, "0.0003"},
      {0.49999999999999994, 1, 16, "0.4999999999999999"},  // 2^-1 - 2^-54
      {0.49999999999999994, 1, 17, "0.49999999999999994"},
      {9.9999, 1, 3, "10.000"},  // carries into a new digit
      {0.9996, 1, 3, "1.000"},
      {999.9999999, 1, 2, "1000.00"},
      {-0.96, 1, 1, "-1.0"},
      {0.05, 1, 1, "0.1"},
      {0.95, 1, 1, "0.9"},  // 0.9499999...
      {1000000000000000.0, 1, 2, "1000000000000000.00"},  // large magnitudes
      {123456789012345680.0, 1, 1, "123456789012345680.0"},  // the double nearest
      {9223372036854775808.0, 1, 2, "9223372036854775808.00"},
      {18446744073709551616.0, 1, 2, "18446744073709551616.00"},
      {18446744073709549568.0, 1, 1, "18446744073709549568.0"},
      {18000000000000000000.0, 1, 3, "18000000000000000000.000"},
      {10000000000000000000000.0, 1, 1, "10000000000000000000000.0"},
      {1e+23, 1, 1, "99999999999999991611392.0"},
      {-1.1805916207174113e+21, 1, 2, "-1180591620717411303424.00"},
      {1e-05, 1, 4, "0.0000"},  // tiny values
      {1e-300, 1, 2, "0.00"},
      {5e-324, 1, 2, "0.00"},
      {-5e-324, 1, 3, "-0.000"},  // negative: the sign stays
      {1e-300, 1, 300, "0." + zeros(299) + "1"},  // the first digit is the last shown
      {1e-300, 1, 301, "0." + zeros(299) + "10"},
      {2.2250738585072014e-308, 1, 330, "0." + zeros(307) + "22250738585072013830902"},
      {-0.0, 1, 1, "0.0"},  // -0.0 has no sign
      {-0.0, 6, 2, "  0.00"},
      {-1e-10, 1, 2, "-0.00"},  // negatives that round to zero keep it
      {-0.004999, 7, 2, "  -0.00"},
      {123.456, 1, 2, "123.46"},  // too narrow: as many places as needed
      {123.456, 6, 2, "123.46"},
      {123.456, 7, 2, " 123.46"},
      {-5.5, 2, 1, "-5.5"},
      {-5.5, 12, 1, "        -5.5"},
      {7.0, 40, 1, "                                     7.0"},
      {0.1, 1, 31, "0.1000000000000000055511151231258"},  // many decimals, about where 128 bits end
      {0.1, 1, 32, "0.10000000000000000555111512312578"},
      {0.1, 1, 33, "0.100000000000000005551115123125783"},
      {0.6666666666666666, 1, 31, "0.6666666666666666296592325124948"},
      {0.6666666666666666, 1, 32, "0.66666666666666662965923251249478"},
      {0.6666666666666666, 1, 60, "0.666666666666666629659232512494781985878944396972656250000000"},
      {12345.678, 1, 40, "12345.6779999999998835846781730651855468750000"},
      {2.6020852139652106e-18, 1, 61, "0.0000000000000000026020852139652106416178867220878601074218750"},
      {2.6020852139652106e-18, 1, 62, "0.00000000000000000260208521396521064161788672208786010742187500"},
      {0.3333333333333333, 1, 54, "0.333333333333333314829616256247390992939472198486328125"},
      {0.3333333333333333, 1, 55, "0.3333333333333333148296162562473909929394721984863281250"},
      {inf, 6, 2, "   Inf"},
      {-inf, 1, 2, "-Inf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(written([&](pq_file* f) { pq_wrf(f, c.x, c.w, c.d, 1); }), c.out) << c.x << ":" << c.w << ":" << c.d;
}

// Fields far larger than any buffer: blanks and zeros are written as they go.
TEST_F(RtsWrite, HugeFields)
{
  // The last character is the digit of the integer 1, which leaves n - 1 blanks before it. In the
  // fixed form the 5 is the first of n decimals, which leaves n - 1 zeros after it.
  const pq_int n = 3000000;
  EXPECT_EQ(written([&](pq_file* f) { pq_wri(f, 1, n, 1); }), std::string(n - 1, ' ') + "1");
  EXPECT_EQ(written([&](pq_file* f) { pq_wrf(f, 0.5, 1, n, 1); }), "0.5" + std::string(n - 1, '0'));
  // The double nearest to 0.1 is a multiple of 2^-55 and so has exactly 55 decimals. Taking off
  // the two characters of "0." gives that 55, and 1945 zeros fill up the 2000 decimals.
  std::string exact = "0.1000000000000000055511151231257827021181583404541015625";
  EXPECT_EQ(written([&](pq_file* f) { pq_wrf(f, 0.1, 1, 2000, 1); }),
            exact + std::string(2000 - (exact.size() - 2), '0'));
  // 1000 places of the floating-point form: 992 digits after the point.
  std::string r = written([&](pq_file* f) { pq_wrr(f, 0.1, 1000, 1); });
  // The blank, the first digit, the point and 54 decimals are 57 characters. With 5 for the
  // exponent part, 938 zeros remain, and 54 + 938 makes the 992 decimals.
  std::string mant = " 1.000000000000000055511151231257827021181583404541015625";
  EXPECT_EQ(r, mant + std::string(1000 - 5 - mant.size(), '0') + "E-001");
  // Only the start, the exponent and the length are checked here, since the exact digits of this
  // value run to 751 before the zeros begin.
  std::string tiny = written([&](pq_file* f) { pq_wrr(f, 5e-324, 2000, 1); });
  EXPECT_EQ(tiny.substr(0, 40), " 4.9406564584124654417656879286822137236");
  EXPECT_EQ(tiny.substr(tiny.size() - 5), "E-324");
  EXPECT_EQ(tiny.size(), 2000u);
}

// The exact places of the smallest subnormal, 2^-1074: 1074 decimals, the
// last a 5, which rounds the 1073rd up; beyond them zeros.
TEST_F(RtsWrite, ExactPlaces)
{
  // The value is about 4.94e-324, so its first nonzero digit is the 324th decimal, after 323
  // zeros.
  const std::string lead = "0." + std::string(323, '0') + "49406564584124654";
  const struct {
    pq_int d;
    const char* tail;
  } cases[] = {{1073, "344726563"}, {1074, "3447265625"}, {1075, "34472656250"}};
  // With 1074 decimals the text ends in ...625. One fewer drops the final 5 and turns 562 into
  // 563, and one more adds a 0.
  for (const auto& c : cases) {
    std::string s = written([&](pq_file* f) { pq_wrf(f, 5e-324, 1, c.d, 1); });
    // The 2 stands for "0.". This is an ASSERT because the substr calls below count from the size,
    // and a text too short would make them throw.
    ASSERT_EQ(s.size(), std::size_t(c.d) + 2) << c.d;
    EXPECT_EQ(s.substr(0, lead.size()), lead) << c.d;
    EXPECT_EQ(s.substr(s.size() - std::strlen(c.tail)), c.tail) << c.d;
  }
}

// Reals of every magnitude in both forms against the C library's exact
// expansion (all 1100 places of "%.1100f"), rounded here halves away from
// zero: the values are random bits, decimal fractions, binary halves and
// random digits of moderate magnitude.
class Expansion {
public:
  // The sign is kept apart and the digits are those of the magnitude, so rounding up is rounding
  // away from zero. The test x < 0 gives -0.0 no sign, yet a negative value that rounds to zero
  // keeps its own.
  explicit Expansion(double x) : neg_(x < 0)
  {
    // The largest double has 309 digits before the point. With the point, 1100 decimals and the
    // final zero that is 1411 bytes, so nothing is cut.
    char buf[1500];
    // No double needs more than 1074 decimals, so 1100 show its exact value and snprintf has
    // nothing to round.
    std::snprintf(buf, sizeof buf, "%.1100f", std::fabs(x));
    std::string s = buf;
    point_ = s.find('.');
    digits_ = s.substr(0, point_) + s.substr(point_ + 1);
  }
  // A carry out of the first digit makes kept one longer, so the digits before the point are
  // counted from its end. For 9.96 with d = 1, "99" rounds up to "100", nint is 2 and the result
  // is "10.0".
  std::string fixed(pq_int w, pq_int d) const
  {
    std::string kept = rounded(0, point_ + std::size_t(d));
    std::size_t nint = kept.size() - std::size_t(d);
    std::string s = (neg_ ? "-" : "") + kept.substr(0, nint) + "." + kept.substr(nint);
    return std::string(s.size() < std::size_t(w) ? std::size_t(w) - s.size() : 0, ' ') + s;
  }
  std::string floating(pq_int w) const
  {
    // The same rule as in the library: eight places go to the sign, first digit, point and
    // exponent, and widths below 9 count as 9, so there is at least one decimal.
    std::size_t dec = std::size_t(w < 9 ? 9 : w) - 8;
    // Zero has no such digit. It then keeps the exponent 0 and the row of zeros set up below.
    std::size_t first = digits_.find_first_not_of('0');
    int e = 0;
    std::string kept(dec + 1, '0');
    if (first != std::string::npos) {
      // The exponent is the distance of the first nonzero digit from the point. 123.456 has point_
      // 3 and first 0, giving 2; 0.05 has point_ 1 and first 2, giving -2.
      e = int(point_) - int(first) - 1;
      kept = rounded(first, dec + 1);
      if (kept.size() > dec + 1) {  // 9.99 became 10.0
        // The dropped digit is a zero: 9.96 with one decimal goes from "99" to "100", then to "10"
        // with the exponent one higher, that is 1.0E+001.
        kept.pop_back();
        ++e;
      }
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "%c%03d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    return std::string(neg_ ? "-" : " ") + kept[0] + "." + kept.substr(1) + "E" + exp;
  }

private:
  // The n digits from from, rounded up when the next is 5 or more; one
  // more when that carries out of the first.
  std::string rounded(std::size_t from, std::size_t n) const
  {
    // from + n must lie inside digits_, as the digit after the kept ones is read next. The
    // decimals and widths used in the test, 40 at most, stay far below the 1100 places available.
    std::string kept = digits_.substr(from, n);
    // One digit decides: 5 or more means the rest is at least a half, whatever follows, and 4 or
    // less means it is below.
    if (digits_[from + n] < '5')
      return kept;
    // Adds one from the right: nines become zeros until a smaller digit takes the carry, so "1299"
    // becomes "1300". If all are nines the loop runs out and a 1 goes in front.
    for (std::size_t i = kept.size(); i-- > 0;) {
      if (kept[i] != '9') {
        ++kept[i];
        return kept;
      }
      kept[i] = '0';
    }
    return "1" + kept;
  }
  bool neg_;
  std::string digits_;
  // The count of digits before the point, which digits_ leaves out: 12.5 is held as "125000..."
  // with point_ 2.
  std::size_t point_ = 0;
};

TEST_F(RtsWrite, AgainstExactExpansion)
{
  std::vector<double> values;
  // A fixed seed gives the same values on each run, so a failure can be repeated. It must not be
  // zero, because the shifts and exclusive ors below would then yield zero for ever.
  std::uint64_t seed = 0x9e3779b97f4a7c15u;
  auto next = [&] {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  };
  for (int i = 0; i < 1500; ++i) {
    std::uint64_t bits = next();
    // An exponent field of all ones means an infinity or a NaN. These have no digits or point for
    // Expansion to take apart.
    if ((bits >> 52 & 0x7ff) == 0x7ff)
      continue;
    double x;
    // Copying the bytes reinterprets the bits as a double without breaking the aliasing rules.
    std::memcpy(&x, &bits, sizeof x);
    values.push_back(x);
  }
  for (int i = 0; i < 1500; ++i) {
    std::uint64_t r = next();
    // An integer below 10^8 divided by a power of ten from 10^0 to 10^15, positive when r is odd
    // and negative when it is even.
    values.push_back(double(r % 100000000) / std::pow(10.0, double(r >> 32 & 15)) * (r & 1 ? 1 : -1));
    // An integer up to 2000000 divided by a power of two up to 2^63. Such values often end in an
    // exact half: 5 / 2^3 is 0.625, halfway when written with two decimals.
    values.push_back(std::ldexp(double(r % 2000001), -int(r >> 40 & 63)));
    // Shifting by 11 leaves 53 bits, which a double holds exactly, and the scale runs from 2^-180
    // to 2^75.
    values.push_back(std::ldexp(double(next() >> 11), int(r >> 24 & 255) - 180));
  }
  // The two lists have 15 and 10 entries and are stepped through together, so the pairs of
  // decimals and width repeat after 30 values.
  const pq_int decimals[] = {1, 2, 3, 4, 5, 8, 10, 15, 17, 20, 25, 31, 32, 33, 40};
  const pq_int widths[] = {9, 10, 12, 20, 22, 24, 25, 26, 30, 40};
  std::string want;
  // One file takes all the values. want grows inside the same function, so its lines are in the
  // order of the writes, and it is complete only once written has returned.
  std::string got = written([&](pq_file* f) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      pq_int d = decimals[i % std::size(decimals)], w = widths[i % std::size(widths)];
      Expansion e(values[i]);
      // Two lines for each value, fixed form first. The width 3 never pads, because a digit, the
      // point and one decimal already fill it.
      want += e.fixed(3, d) + "\n" + e.floating(w) + "\n";
      pq_wrf(f, values[i], 3, d, 1);
      pq_wrln(f, 1);
      pq_wrr(f, values[i], w, 1);
      pq_wrln(f, 1);
    }
  });
  std::istringstream g(got), x(want);
  std::string gl, xl;
  for (std::size_t line = 0; std::getline(x, xl); ++line) {
    ASSERT_TRUE(std::getline(g, gl));
    ASSERT_EQ(gl, xl) << "value " << values[line / 2];
  }
}

// Every field width and decimals below 1 ends the program, -maxint-1 too.
TEST(RtsWriteRun, WidthErrors)
{
  const std::string err = "t.p:7: run-time error: field width less than one\n";
  std::vector<RtsCase> cases;
  const struct {
    const char* name;
    // W is a macro that each case defines as the width to try, or as the number of decimals in the
    // last row.
    const char* call;
  } writes[] = {
      {"int", "pq_wri(OUT, 5, W, 7);"},
      {"char", "pq_wrc(OUT, 'c', W, 7);"},
      {"bool", "pq_wrb(OUT, 1, W, 7);"},
      {"array", "pq_wra(OUT, S(\"abc\"), W, 7);"},
      {"string", "pq_str s; pq_sfroma(&s, S(\"abc\"), 1); pq_wrs(OUT, &s, W, 7);"},
      {"real", "pq_wrr(OUT, 2.5, W, 7);"},
      {"fixed", "pq_wrf(OUT, 2.5, W, 2, 7);"},
      {"decimals", "pq_wrf(OUT, 2.5, 5, W, 7);"},
  };
  // The smallest integer is written as a subtraction because its magnitude does not fit in a
  // pq_int.
  const struct {
    const char* suffix;
    const char* w;
  } widths[] = {{"0", "0"}, {"-1", "-1"}, {"min", "(-PQ_MAXINT - 1)"}};
  // Owns the texts that the name pointers in cases refer to, so it must live until the last check.
  std::vector<std::string> names;
  for (const auto& wr : writes)
    for (const auto& w : widths) {
      names.push_back(std::string(wr.name) + w.suffix);
      // The directives need lines of their own, and W is undefined again so that its value stays
      // within this body. The '>' written first must still appear in the output, although the next
      // call ends the program.
      std::string body = "pq_wrc(OUT, '>', 1, 6);\n#define W " + std::string(w.w) + "\n" + wr.call + "\n#undef W";
      cases.push_back({nullptr, body, "", ">", err, 1});
    }
  // The pointers are set only now because a growing vector moves its strings, which can leave
  // earlier c_str() results dangling. This must come before the two cases below are added, since
  // they have no entry in names.
  for (std::size_t i = 0; i < cases.size(); ++i)
    cases[i].name = names[i].c_str();
  cases.push_back({"2.5:5:0", "pq_wrf(OUT, 2.5, 5, 0, 7);", "", "", err, 1});
  cases.push_back({"undefined file", "pq_file f = {0}; pq_wri(&f, 1, 1, 7);", "", "",
                   "t.p:7: run-time error: file is undefined\n", 1});
  RtsProg prog("", cases);
  for (const auto& c : cases)
    prog.check(c);
}

}  // namespace
