// Interface files: C names of exported routines, the search, the cache and
// the faults of reading.
#include "intf.h"
#include "testutil.h"

#include <set>

namespace {

Routine heading(const std::string& name, std::vector<std::pair<Ty, bool>> params, Ty result)
{
  Routine r;
  r.name = name;
  r.isfunc = result != Ty::none;
  r.result = result;
  for (auto [t, byref] : params) {
    Param p;
    p.type = t;
    p.byref = byref;
    r.params.push_back(p);
  }
  return r;
}

TEST(IntfTest, ExportNamesAreDistinct)
{
  struct {
    const char* mod;
    Routine r;
    const char* cname;
  } cases[] = {
    {"a_b", heading("c", {}, Ty::none), "m3_a_b_1_c__p"},
    {"a", heading("b_c", {}, Ty::none), "m1_a_3_b_c__p"},
    {"m", heading("f", {{Ty::integer, false}}, Ty::integer), "m1_m_1_f_i_i"},
    {"m", heading("f", {{Ty::integer, true}}, Ty::integer), "m1_m_1_f_I_i"},
    {"m", heading("f", {{Ty::real, false}}, Ty::integer), "m1_m_1_f_r_i"},
    {"m", heading("f", {{Ty::integer, false}}, Ty::real), "m1_m_1_f_i_r"},
    {"m", heading("f", {{Ty::str, false}, {Ty::chr, true}, {Ty::boolean, false}}, Ty::str), "m1_m_1_f_sCb_s"},
  };
  std::set<std::string> seen;
  for (const auto& c : cases) {
    std::string n = exportname(c.mod, c.r);
    EXPECT_EQ(n, c.cname);
    EXPECT_TRUE(seen.insert(n).second) << n;
  }
}

class Intf : public InTempDir {
protected:
  void SetUp() override
  {
    InTempDir::SetUp();
    intfreset();
    intfdirs = {"", "sys/"};
    makedirs("sys");
  }
  void TearDown() override
  {
    intfreset();
    intfdirs = {""};
    InTempDir::TearDown();
  }
};

TEST_F(Intf, ReadOnceAndKept)
{
  writefile("sys/m.mod", "module m;\nprocedure p(var x: integer);\nfunction f: string;\nend.\n");
  std::string err;
  const ModInfo* m = intfload("m", err);
  ASSERT_NE(m, nullptr) << err;
  EXPECT_EQ(m->path, "sys/m.mod");
  EXPECT_EQ(m->objpath, "sys/m.o");
  ASSERT_EQ(m->routines.size(), 2u);
  EXPECT_EQ(m->routines[0]->module, "m");
  EXPECT_TRUE(m->routines[0]->imported);
  writefile("m.mod", "module m;\nend.\n");  // found first now, but the module is already known
  EXPECT_EQ(intfload("m", err), m);
  intfreset();
  m = intfload("m", err);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->path, "m.mod");
  EXPECT_TRUE(m->routines.empty());
}

TEST_F(Intf, DirectoryOfTheFilesNameIsPassedOver)
{
  makedirs("m.mod");
  writefile("sys/m.mod", "module m;\nend.\n");
  std::string err;
  const ModInfo* m = intfload("m", err);
  ASSERT_NE(m, nullptr) << err;
  EXPECT_EQ(m->path, "sys/m.mod");
  makedirs("sys/n.mod");
  EXPECT_EQ(intfload("n", err), nullptr);
  EXPECT_EQ(err, "module 'n' not found: no interface file n.mod in the current directory, sys/");
}

TEST_F(Intf, CutInterfaceFilesAreFaults)
{
  const std::string text = "module m;\nimport n;\nprocedure p(var x: integer);\nend.\n";
  writefile("n.mod", "module n;\nend.\n");
  for (std::size_t len = 0; len < text.size() - 1; ++len) {
    intfreset();
    writefile("m.mod", text.substr(0, len));
    std::string err;
    EXPECT_EQ(intfload("m", err), nullptr) << len;
    EXPECT_EQ(err.rfind("interface file m.mod is damaged: line ", 0), 0u) << err;
  }
}

}  // namespace
