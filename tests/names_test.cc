// C names: the names C, its library and the run-time library keep, and the
// registries that give each Pascal name a C name of its own.
#include "names.h"
#include "translfixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(Names, ReservedInC)
{
  struct {
    const char* name;
    bool keyword, reserved;
  } cases[] = {
    {"int", true, true},         {"while", true, true},     {"restrict", true, true}, {"inline", true, true},
    {"bool", true, true},        {"typeof", true, true},    {"linux", true, true},    {"static_assert", true, true},
    {"main", false, true},       {"printf", false, true},   {"memcpy", false, true},  {"index", false, true},
    {"setjmp", false, true},     {"errno", false, true},    {"NULL", false, true},    {"sqrt", false, true},
    {"pq_int", false, true},     {"PQ_X", false, true},     {"pq_", false, true},     {"_x", false, true},
    {"__y", false, true},        {"size_t", false, true},   {"my_t", false, true},    {"jmp_buf", false, true},
    {"count", false, false},     {"pq", false, false},      {"pqx", false, false},    {"x_", false, false},
    {"t", false, false},         {"integer", false, false}, {"writeln", false, false}, {"Int", false, false},
    {"m_t_x", false, false},     {"strcasecmp_l", false, true}, {"strncasecmp_l", false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ckeyword(c.name), c.keyword) << c.name;
    EXPECT_EQ(creserved(c.name), c.reserved) << c.name;
  }
}

// A name is kept when it is free and not reserved; otherwise a number is
// added, the name cut so that the number stays within the significant
// characters.
TEST(Names, MakeWithEightSignificantCharacters)
{
  CNames n(8, true);
  const std::vector<std::pair<const char*, const char*>> steps = {
    {"count", "count"},       {"count", "count_1"},     {"count", "count_2"},     {"counters1", "counters1"},
    {"counters2", "counte_1"}, {"countersx", "counte_2"}, {"int", "int_1"},         {"main", "main_1"},
    {"", "x"},                {"", "x_1"},              {"x_1", "x_1_1"},
  };
  for (const auto& s : steps)
    EXPECT_EQ(n.make(s.first), s.second) << s.first;
  EXPECT_TRUE(n.taken("count"));
  EXPECT_TRUE(n.taken("counters9"));  // the same eight characters as counters1
  EXPECT_FALSE(n.taken("counter"));
}

TEST(Names, MakeWithoutALimit)
{
  CNames n(0, true);
  EXPECT_EQ(n.make("averyveryverylongname1"), "averyveryverylongname1");
  EXPECT_EQ(n.make("averyveryverylongname2"), "averyveryverylongname2");
  EXPECT_EQ(n.make("averyveryverylongname1"), "averyveryverylongname1_1");
  EXPECT_EQ(n.length(), 0);
}

// With rename off, reserved names are kept for the caller to report; a name
// taken already is still made unique.
TEST(Names, MakeWithRenameOff)
{
  CNames n(8, false);
  // kept: only renaming gives the names POSIX keeps for types their own
  EXPECT_EQ(n.make("vec_t"), "vec_t");
  // never kept: the compiler knows printf, and int is a keyword
  EXPECT_EQ(n.make("printf"), "printf_1");
  EXPECT_EQ(n.make("int"), "int_1");
  EXPECT_EQ(n.make("x"), "x");
}

// Names of the translator's own are numbered from 1 and never clash with
// names given before.
TEST(Names, InternalNames)
{
  CNames n(8, true);
  EXPECT_TRUE(n.reserve("pq_t2"));
  EXPECT_EQ(n.internal("pq_t"), "pq_t1");
  EXPECT_EQ(n.internal("pq_t"), "pq_t3");
  EXPECT_EQ(n.internal("pq_F"), "pq_F4");
  EXPECT_FALSE(n.reserve("pq_t1"));
}

// Names of an interface file are reserved as they are; a clash with a
// name given before is reported to the caller.
TEST(Names, Reserve)
{
  CNames n(8, true);
  EXPECT_TRUE(n.reserve("m_proc"));
  EXPECT_FALSE(n.reserve("m_proc"));
  EXPECT_EQ(n.make("m_proc"), "m_proc_1");
  EXPECT_TRUE(n.reserve("m_proced1"));
  EXPECT_FALSE(n.reserve("m_proced2"));  // the same eight characters
}

// The significant prefix of a C name: its first length characters.
std::string significant(const std::string& name, int length)
{
  return length > 0 && name.size() > static_cast<std::size_t>(length) ? name.substr(0, static_cast<std::size_t>(length))
                                                                       : name;
}

// Names as programs have them: many that share their first characters,
// names C keeps, names with the run-time library's prefix, short ones.
std::vector<std::string> manynames(std::size_t count)
{
  const char* const stems[] = {"procedur", "procedure", "procedurf", "counters", "p", "pq", "PQ", "x", "a_1", "int",
                               "main", "i386", "m", "mabc", "do", "if", "pq_x", "_y", "z_t", "free",
                               "averyveryverylongname", "x_1", "pq_1", "q9"};
  const char tails[] = "abcf19_Z";
  std::vector<std::string> names;
  uint32_t r = 12345;
  for (std::size_t k = 0; k < count; ++k) {
    r = r * 1103515245u + 12345u;
    std::string n = stems[(r >> 8) % (sizeof stems / sizeof stems[0])];
    for (uint32_t t = (r >> 20) % 4; t > 0; --t) {
      r = r * 1103515245u + 12345u;
      n += tails[(r >> 16) % (sizeof tails - 1)];
    }
    names.push_back(n);
  }
  return names;
}

// Any set of names, at any length: the names of the file are apart from
// each other and from every function's locals, the locals of one function
// apart from each other, all within the significant characters; none is a
// name C or the run-time library keeps; and a name free and not reserved is
// kept as it is.
TEST(Names, AnyNamesAtAnyLength)
{
  const std::vector<std::string> names = manynames(3000);
  for (int length = 0; length <= 14; ++length)
    for (bool tagged : {false, true}) {
      SCOPED_TRACE("length " + std::to_string(length) + (tagged ? ", a module's" : ""));
      CNames reg(length, true);
      if (tagged)
        reg.settag("mabc");
      const int nscopes = 5;
      std::vector<CNames::Scope> scopes(nscopes);
      std::set<std::string> filekeys, localkeys;
      std::vector<std::set<std::string>> scopekeys(nscopes);
      std::size_t made = 0;
      for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string& want = names[k];
        int sc = static_cast<int>(k % (nscopes + 2)) - 2;  // below 0: a name of the file
        std::string base = unreserved(want);
        std::string got, key;
        if (sc < 0) {
          got = reg.make(want);
          key = significant(got, length);
          if (got.empty())
            continue;
          EXPECT_TRUE(filekeys.count(key) == 0 && localkeys.count(key) == 0) << want << " -> " << got;
          bool wasfree = filekeys.count(significant(base, length)) == 0 && localkeys.count(significant(base, length)) == 0;
          if (wasfree && !creserved(base)) {
            EXPECT_EQ(got, base);
          }
          filekeys.insert(key);
        } else {
          got = reg.makelocal(want, scopes[static_cast<std::size_t>(sc)]);
          key = significant(got, length);
          if (got.empty())
            continue;
          auto& mine = scopekeys[static_cast<std::size_t>(sc)];
          EXPECT_TRUE(filekeys.count(key) == 0 && mine.count(key) == 0) << want << " -> " << got;
          bool wasfree = filekeys.count(significant(base, length)) == 0 && mine.count(significant(base, length)) == 0;
          if (wasfree && !creserved(base)) {
            EXPECT_EQ(got, base);
          }
          mine.insert(key);
          localkeys.insert(key);
        }
        ++made;
        EXPECT_FALSE(creserved(got)) << want << " -> " << got;
        EXPECT_NE(got.compare(0, 3, "pq_"), 0) << want << " -> " << got;
      }
      // from three characters on there is room for every name here
      if (length == 0 || length >= 3) {
        EXPECT_EQ(made, names.size());
      }
    }
}

// When every name within the length is given, no more is made: the name is
// empty, at once and every time after. Names of one character are the 52
// letters ("_" begins names C reserves); of up to two characters, also the
// 52 * 63 pairs of a letter and a letter, digit or "_", less the keywords
// "do" and "if".
TEST(Names, NoNameLeftWithinTheLength)
{
  for (const auto& c : {std::pair<int, std::size_t>{1, 52}, {2, 52 + 52 * 63 - 2}}) {
    CNames reg(c.first, true);
    std::set<std::string> got;
    for (std::size_t k = 0; k < c.second; ++k) {
      std::string n = reg.make(k % 2 == 0 ? "procedure" : "do");
      ASSERT_FALSE(n.empty()) << k;
      EXPECT_FALSE(creserved(n)) << n;
      got.insert(significant(n, c.first));
    }
    EXPECT_EQ(got.size(), c.second);
    EXPECT_EQ(reg.make("x"), "");
    EXPECT_EQ(reg.make("averyverylongname"), "");
    CNames::Scope scope;  // a local would hide one of the file's
    EXPECT_EQ(reg.makelocal("y", scope), "");
  }
}

// Many names that share their first eight characters, in the file and in
// many functions: each is found without trying again the names tried
// before (this test's time limit bounds it; trying them again takes hours).
TEST(Names, ManySharedPrefixes)
{
  CNames reg(8, true);
  std::set<std::string> keys;
  std::vector<CNames::Scope> scopes(1000);
  for (int k = 0; k < 100000; ++k) {
    std::string n = reg.make("procedure" + std::to_string(k));
    ASSERT_TRUE(keys.insert(significant(n, 8)).second) << n;
    std::string l = reg.makelocal("procedurf", scopes[static_cast<std::size_t>(k) % scopes.size()]);
    ASSERT_FALSE(l.empty());
  }
  CNames unlimited(0, true);
  for (int k = 0; k < 100000; ++k)
    ASSERT_EQ(unlimited.make("p"), k == 0 ? "p" : "p_" + std::to_string(k));
}

// A fault seen: "pq" taken, "pq_1", "pq_2", ... are all the run-time
// library's, so "pq" again found no name.
TEST(Names, NamesOfTheRuntimeLibrarysPrefix)
{
  for (int length : {0, 8}) {
    CNames reg(length, true);
    EXPECT_EQ(reg.make("pq"), "pq");
    EXPECT_EQ(reg.make("pq"), "p_1");
    EXPECT_EQ(reg.make("PQ"), "PQ");
    EXPECT_EQ(reg.make("PQ"), "P_1");
  }
}

// Programs whose names share their first characters in several scopes
// translate (a fault seen: a procedure procedur with a parameter procedurf
// never did), compile, and run as the language says, at the default length
// of C identifiers, at the shortest and without a limit.
std::string sharedprefixes(int n)
{
  // procedure k sets global k to 2k through its parameter, a local and a
  // nested function with a parameter of its own: the sum is n(n+1)
  std::string s = "program t(output);\nvar longprefixsum: integer;\n";
  for (int k = 1; k <= n; ++k)
    s += "  longprefixg" + std::to_string(k) + ": integer;\n";
  for (int k = 1; k <= n; ++k)
    s += "procedure longprefixp" + std::to_string(k) + "(longprefixa: integer);\nvar longprefixl: integer;\n"
         "  function longprefixf(longprefixb: integer): integer;\n"
         "  begin longprefixf := longprefixb + longprefixa end;\n"
         "begin longprefixl := longprefixf(longprefixa); longprefixg" + std::to_string(k) + " := longprefixl end;\n";
  s += "begin\n  longprefixsum := 0;\n";
  for (int k = 1; k <= n; ++k)
    s += "  longprefixp" + std::to_string(k) + "(" + std::to_string(k) + "); longprefixsum := longprefixsum + longprefixg" +
         std::to_string(k) + ";\n";
  return s + "  writeln(longprefixsum)\nend.\n";
}

TEST(Names, ProgramsWithSharedPrefixes)
{
  const struct {
    const char* name;
    std::string src, out;
  } cases[] = {
    {"procedur and procedurf",
     "program t(output);\nprocedure procedur(procedurf: integer);\nbegin writeln(procedurf) end;\n"
     "begin procedur(42) end.\n", "42\n"},
    {"the first eight characters of a routine and a local",
     "program t(output);\nvar procedura: integer;\nprocedure procedur(procedurf, procedurg: integer);\n"
     "var procedurh: integer;\nbegin procedurh := procedurf * procedurg; procedura := procedurh end;\n"
     "begin procedur(6, 7); writeln(procedura) end.\n", "42\n"},
    {"300 routines of the same eight first characters", sharedprefixes(300), "90300\n"},
    // the C name of a nested routine is its parent's, "_" and its own: a
    // local of that name cannot hide it
    {"a local named like a nested routine's C name",
     "program t(output);\nprocedure outer;\nvar outer_inner: integer;\n"
     "  procedure inner;\n  begin writeln('inner') end;\n"
     "begin outer_inner := 1; inner; writeln(outer_inner) end;\nbegin outer end.\n", "inner\n1\n"},
  };
  TempDir dir;
  for (const auto& c : cases)
    for (int length : {8, 6, 0}) {
      SCOPED_TRACE(std::string(c.name) + ", length " + std::to_string(length));
      Options opt;
      opt.namelength = length;
      std::string diag;
      ASSERT_TRUE(buildprogram(tr(c.src, opt), dir.path(), "t", diag)) << diag;
      RunSpec run;
      run.argv = {dir / "t"};
      RunResult r = runprog(run);
      EXPECT_EQ(r.out, c.out);
      EXPECT_EQ(r.status, 0);
    }
}

// With names of one character there are 52; the 53rd name of the file has
// none, which is said once, at its declaration.
TEST(Names, ProgramWithMoreNamesThanTheLengthHolds)
{
  std::string src = "program t(output);\nvar\n";
  for (int k = 1; k <= 60; ++k)
    src += "  v" + std::to_string(k) + ": integer;\n";
  src += "begin\n  v1 := 1;\n  writeln(v1)\nend.\n";
  Options opt;
  opt.namelength = 1;
  Translation t = tr(src, opt);
  EXPECT_EQ(messages(t), std::vector<std::string>{"55:3: no C name unique within 1 characters is left for 'v53': "
                                                  "translate with a greater length of C identifiers"});
}

TEST(Names, FieldNames)
{
  FieldNames f;
  EXPECT_EQ(f.make("a"), "a");
  EXPECT_EQ(f.make("int"), "int_1");
  EXPECT_EQ(f.make("a"), "a_1");
  EXPECT_EQ(f.make("a_1"), "a_1_1");
  EXPECT_EQ(f.make("thisisalongfieldname1"), "thisisalongfieldname1");
  EXPECT_EQ(f.make("thisisalongfieldname2"), "thisisalongfieldname2");
  FieldNames other;  // each record has its own
  EXPECT_EQ(other.make("a"), "a");
}

}  // namespace
