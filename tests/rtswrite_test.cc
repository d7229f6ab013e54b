// Run-time library, text output: integers, characters, booleans, strings and
// both forms of reals in their fields, written to a file and compared.
#define PQ_SRCNAME "t.p"
#include "pqrvrts.h"
#include "rtsprog.h"
#include "testutil.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Compares the exact bytes the library writes for a value and a field width. The fixture's written
// opens a new file, lets a callback write to it, closes it and returns the contents, so each table
// row becomes one call. Widths below 1 and an undefined file end the process, so those cases are
// compiled into a separate program and checked there.
class RtsWrite : public InTempDir {
protected:
  // What fn writes to a new text file.
  std::string written(const std::function<void(pq_file*)>& fn)
  {
    // The file variable starts zeroed and is bound before it is opened; closing it comes before
    // reading the contents back.
    pq_file f{};
    pq_bind(&f, "out", 1);
    pq_rewrite(&f, 0, 1);
    fn(&f);
    pq_fclose(&f);
    return readfile("out");
  }
};

// Its magnitude, 9223372036854775808, is one more than PQ_MAXINT, so the digits cannot be made by
// negating the value as a pq_int.
const pq_int minint = std::numeric_limits<pq_int>::min();
const double inf = std::numeric_limits<double>::infinity();

TEST_F(RtsWrite, Integers)
{
  // A width only pads on the left: the smallest integer takes 20 places, so width 22 adds two
  // blanks.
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
  const unsigned char hello[] = "hello";
  pq_str s{};
  pq_sfroma(&s, hello, 5, 1);
  // Unlike numbers, booleans and strings are cut on the right when the field is too small: false
  // in 3 gives "fal". A page ends an unfinished line first, so 'x' and two pages give one line
  // feed and two form feeds; the second page finds no open line.
  const struct {
    const char* name;
    std::function<void(pq_file*)> write;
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
  // The sign place, first digit, point and four exponent characters with their sign take 8 places,
  // and the rest are decimals: width 10 leaves 2, giving " 1.23E+002". Widths below 9 are raised
  // to 9, which leaves one decimal. Inf and NaN follow the plain rule instead: -Inf in 3 takes
  // just its four characters.
  const struct {
    double x;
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
      {inf, PQ_WREAL, "                   Inf"},
      {-inf, 3, "-Inf"},
      {std::nan(""), 5, "  NaN"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(written([&](pq_file* f) { pq_wrr(f, c.x, c.w, 1); }), c.out) << c.x << ":" << c.w;
}

TEST_F(RtsWrite, FixedPointForm)
{
  // The exact value of the double nearest to 1e300, 301 digits in four joined literals; it differs
  // from a 1 with 300 zeros from the 17th digit or so on.
  const std::string big =
      "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864"
      "0437044438328838781769425232353604305756447921847867069828483872009265758037378302337947880900593689"
      "5323497079994508111903896764088007465274278014249457925878882005684283811566947219638686545940054016"
      "0";
  // Rounding works on the exact binary value: 0.125 is a true half at two decimals and goes up to
  // 0.13, while 1.005 is stored slightly below and gives 1.00. The width is a minimum here too:
  // 123.5 in 10 gets five blanks.
  const struct {
    double x;
    pq_int w, d;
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
      {inf, 6, 2, "   Inf"},
      {-inf, 1, 2, "-Inf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(written([&](pq_file* f) { pq_wrf(f, c.x, c.w, c.d, 1); }), c.out) << c.x << ":" << c.w << ":" << c.d;
}

// Fields far larger than any buffer: blanks and zeros are written as they go.
TEST_F(RtsWrite, HugeFields)
{
  const pq_int n = 3000000;
  EXPECT_EQ(written([&](pq_file* f) { pq_wri(f, 1, n, 1); }), std::string(n - 1, ' ') + "1");
  // 0.5 already supplies the first of the n decimals, so n - 1 zeros follow.
  EXPECT_EQ(written([&](pq_file* f) { pq_wrf(f, 0.5, 1, n, 1); }), "0.5" + std::string(n - 1, '0'));
  // This is the whole decimal expansion of the double nearest to 0.1, 55 decimals long; beyond it
  // only zeros are right, here 2000 - 55 = 1945 of them.
  std::string exact = "0.1000000000000000055511151231257827021181583404541015625";
  EXPECT_EQ(written([&](pq_file* f) { pq_wrf(f, 0.1, 1, 2000, 1); }),
            exact + std::string(2000 - (exact.size() - 2), '0'));
  // 1000 places of the floating-point form: 992 digits after the point.
  std::string r = written([&](pq_file* f) { pq_wrr(f, 0.1, 1000, 1); });
  std::string mant = " 1.000000000000000055511151231257827021181583404541015625";
  // The exponent takes 5 places and mant 57, which leaves 938 zeros to fill the 1000.
  EXPECT_EQ(r, mant + std::string(1000 - 5 - mant.size(), '0') + "E-001");
  // 5e-324 stands for the smallest positive double, so the digits printed are those of its exact
  // value, 4.94...E-324, and not a 5 with zeros.
  std::string tiny = written([&](pq_file* f) { pq_wrr(f, 5e-324, 2000, 1); });
  EXPECT_EQ(tiny.substr(0, 40), " 4.9406564584124654417656879286822137236");
  EXPECT_EQ(tiny.substr(tiny.size() - 5), "E-324");
  EXPECT_EQ(tiny.size(), 2000u);
}

// Every field width and decimals below 1 ends the program, -maxint-1 too.
TEST(RtsWriteRun, WidthErrors)
{
  const std::string err = "t.p:7: run-time error: field width less than one\n";
  std::vector<RtsCase> cases;
  const struct {
    const char* name;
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
  // The smallest integer is written as an expression because its magnitude alone does not fit a
  // signed 64-bit constant.
  const struct {
    const char* suffix;
    const char* w;
  } widths[] = {{"0", "0"}, {"-1", "-1"}, {"min", "(-PQ_MAXINT - 1)"}};
  // Owns the generated names that the cases point to, so it must live until the last check.
  std::vector<std::string> names;
  for (const auto& wr : writes)
    for (const auto& w : widths) {
      names.push_back(std::string(wr.name) + w.suffix);
      // The directives need lines of their own, and #undef lets the next case define W afresh in
      // the same source. The '>' written first must still reach the output although the program
      // then ends with an error.
      std::string body = "pq_wrc(OUT, '>', 1, 6);\n#define W " + std::string(w.w) + "\n" + wr.call + "\n#undef W";
      cases.push_back({nullptr, body, "", ">", err, 1});
    }
  // Pointers are taken only once names is complete, since growing the vector could move the
  // strings and leave earlier pointers dangling.
  for (std::size_t i = 0; i < cases.size(); ++i)
    cases[i].name = names[i].c_str();
  // Added after the loop above, which relies on cases and names having the same length; these
  // names are literals.
  cases.push_back({"2.5:5:0", "pq_wrf(OUT, 2.5, 5, 0, 7);", "", "", err, 1});
  cases.push_back({"undefined file", "pq_file f = {0}; pq_wri(&f, 1, 1, 7);", "", "",
                   "t.p:7: run-time error: file is undefined\n", 1});
  RtsProg prog("", cases);
  for (const auto& c : cases)
    prog.check(c);
}

}  // namespace
