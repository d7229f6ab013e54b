// C names: the names C, its library and the run-time library keep, and the
// registries that give each Pascal name a C name of its own.
#include "names.h"

#include <gtest/gtest.h>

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
