// Differential test: each standard program of the corpus built with Free
// Pascal in its ISO mode and through our mqrv, the two outputs compared.
// Where the two rightly differ, fpc-differences.txt says why.
#include "corpus.h"

#include <iostream>
#include <set>

namespace {

// Folders left out: errors, refused programs, our extensions and the
// complete checks (their correct programs are twins of the errors).
const std::set<std::string> skipped = {"rterr", "deviant", "module", "standard", "strings", "complete", "errors"};

std::vector<CorpusCase> standardprograms()
{
  std::vector<CorpusCase> out;
  for (const CorpusCase& c : corpuscases())
    if (skipped.count(c.group) == 0)
      out.push_back(c);
  return out;
}

std::string describe(const char* who, const RunResult& r)
{
  return std::string(who) + ": status " + std::to_string(r.status) + "\n--- stdout\n" + r.out + "--- stderr\n" + r.err;
}

class FpcDiff : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(FpcDiff, SameOutput)
{
  const CorpusCase& c = GetParam();
  ASSERT_TRUE(havefpc()) << "Free Pascal (fpc) is not installed: scripts/deps installs it (Debian package fp-compiler)";
  auto diff = fpcdifferences();
  auto listed = diff.find(c.id());

  TempDir ours, peer;
  Built b = buildmqrv(c, ours);
  ASSERT_TRUE(b.ok) << describe("mqrv", b.log);
  RunResult r = runbuilt(c, ours, b);
  Built f = buildfpc(c, peer);
  bool same = false;
  std::string detail = describe("ours", r);
  if (f.ok) {
    RunResult p = runbuilt(c, peer, f);
    same = p.out == r.out && p.status == r.status;
    detail += describe("fpc", p);
  } else {
    detail += describe("fpc build", f.log);
  }
  if (listed == diff.end())
    EXPECT_TRUE(same) << detail;
  else if (same)
    ADD_FAILURE() << "listed in fpc-differences.txt (" << listed->second << "), but the outputs agree\n" << detail;
  else
    std::cout << "differs as listed: " << listed->second << "\n";
}

// Files written by one compiler's program and read by the other's, both
// ways round (tests/peerfiles): where the two lay a component out alike,
// a stored file is the same.
TEST(FpcFiles, WrittenByOneReadByTheOther)
{
  ASSERT_TRUE(havefpc()) << "Free Pascal (fpc) is not installed: scripts/deps installs it (Debian package fp-compiler)";
  const std::string dir = testsdir() + "/peerfiles";
  const struct {
    const char* writer;
    const char* reader;
  } pairs[] = {{"bytewrite", "byteread"}};
  for (const auto& p : pairs)
    for (bool peerwrites : {true, false}) {
      CorpusCase w{"peerfiles", p.writer, CaseKind::Run, dir, {}, {}};
      CorpusCase r{"peerfiles", p.reader, CaseKind::Run, dir, {}, {}};
      std::string who = std::string(p.writer) + (peerwrites ? " by fpc" : " by mqrv");
      TempDir run;
      Built bw = peerwrites ? buildfpc(w, run) : buildmqrv(w, run);
      Built br = peerwrites ? buildmqrv(r, run) : buildfpc(r, run);
      ASSERT_TRUE(bw.ok) << who << "\n" << describe("writer build", bw.log);
      ASSERT_TRUE(br.ok) << who << "\n" << describe("reader build", br.log);
      RunResult wrote = runbuilt(w, run, bw);
      EXPECT_EQ(wrote.out, readfile(w.file(".out"))) << who << "\n" << describe("writer", wrote);
      RunResult read = runbuilt(r, run, br);
      EXPECT_EQ(read.out, readfile(r.file(".out"))) << who << "\n" << describe("reader", read);
      EXPECT_EQ(read.status, 0) << who;
    }
}

INSTANTIATE_TEST_SUITE_P(Pascal, FpcDiff, ::testing::ValuesIn(standardprograms()),
                         [](const ::testing::TestParamInfo<CorpusCase>& i) { return casename(i.param); });

}  // namespace
