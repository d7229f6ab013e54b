// Every program of the corpus under tests/pascal built through the built mqrv
// and run: exact output, run-time errors with their message and status,
// refused programs with the place of their first error, the standard mode.
//
// With PQRV_CORPUS_PEER=fpc the programs are built with Free Pascal instead,
// which checks the corpus and this runner while our translator cannot: the
// programs of fpc-differences.txt must then differ, the rest must pass.
#include "corpus.h"

#include <cstdlib>
#include <iostream>

namespace {

// The translator option that asks for the standard mode.
const std::string standardmode = PQRV_STANDARD_OPTION;

bool peerfpc()
{
  const char* p = std::getenv("PQRV_CORPUS_PEER");
  return p != nullptr && std::string(p) == "fpc";
}

std::string describe(const RunResult& r)
{
  return "status " + std::to_string(r.status) + "\n--- stdout\n" + r.out + "--- stderr\n" + r.err;
}

class Corpus : public ::testing::TestWithParam<CorpusCase> {
protected:
  // The listing's first error must be at the place of NAME.lc.
  void refusedat(const CorpusCase& c, const TempDir& dir, const Built& b)
  {
    EXPECT_EQ(b.log.status, 2) << "the translation must fail\n" << describe(b.log);
    Place want, got;
    ASSERT_TRUE(parseplace(readfile(c.file(".lc")), want)) << c.file(".lc") << " holds no LINE or LINE:COLUMN";
    std::string listing = readfile(dir / (c.stem() + ".lst")), message;
    ASSERT_TRUE(firstlistingerror(listing, got, message)) << "no error in the listing\n" << listing;
    EXPECT_EQ(got.line, want.line) << message << "\n" << listing;
    if (want.column != 0) {
      EXPECT_EQ(got.column, want.column) << message << "\n" << listing;
    }
  }

  void runs(const CorpusCase& c, const std::vector<std::string>& opts = {})
  {
    TempDir dir;
    Built b = buildmqrv(c, dir, opts);
    ASSERT_TRUE(b.ok) << "the build failed\n" << describe(b.log) << readfile(dir / (c.stem() + ".lst"));
    RunResult r = runbuilt(c, dir, b);
    EXPECT_EQ(r.out, readfile(c.file(".out")));
    if (c.kind == CaseKind::RunError) {
      EXPECT_EQ(r.err, readfile(c.file(".err")));
      EXPECT_EQ(r.status, 1);
    } else {
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(r.status, 0);
    }
  }

  // A program of the standard language is also sound in the standard mode.
  void standardaccepts(const CorpusCase& c)
  {
    TempDir dir;
    writefile(dir / (c.stem() + ".p"), readfile(c.file(".p")));
    RunSpec s;
    s.argv = {ownprog("pqrv"), standardmode, "-c", c.stem() + ".p"};
    s.env["PATH"] = ownpath();
    s.env["HOME"] = dir.path();
    s.env["PQRV_SYS"] = buildsysdir();
    s.cwd = dir.path();
    s.timeout = 120;
    RunResult r = runprog(s);
    EXPECT_EQ(r.status, 0) << "refused in the standard mode\n" << describe(r) << readfile(dir / (c.stem() + ".lst"));
  }

  // Free Pascal in place of mqrv: whether it gives what the case expects.
  bool peeragrees(const CorpusCase& c, std::string& detail)
  {
    TempDir dir;
    if (c.kind == CaseKind::Deviant) {
      Built b = buildfpc(c, dir);
      detail = describe(b.log);
      return !b.ok;
    }
    // Free Pascal checks ranges, I/O, overflow and the stack only when asked.
    std::vector<std::string> checks;
    if (c.kind == CaseKind::RunError)
      checks = {"-Criot"};
    Built b = buildfpc(c, dir, checks);
    if (!b.ok) {
      detail = "the build failed\n" + describe(b.log);
      return false;
    }
    RunResult r = runbuilt(c, dir, b);
    detail = describe(r);
    std::string want = readfile(c.file(".out"));
    if (c.kind == CaseKind::RunError)  // its own message, on standard output
      return r.status != 0 && r.out.compare(0, want.size(), want) == 0;
    return r.status == 0 && r.out == want;
  }
};

TEST_P(Corpus, Program)
{
  const CorpusCase& c = GetParam();
  if (peerfpc()) {
    if (c.kind == CaseKind::Module || c.kind == CaseKind::Standard || c.group == "strings")
      GTEST_SKIP() << "an extension of ours";
    if (!c.options.empty())
      GTEST_SKIP() << "checks of ours that Free Pascal does not make";
    auto diff = fpcdifferences();
    auto listed = diff.find(c.id());
    std::string detail;
    bool agrees = peeragrees(c, detail);
    if (listed == diff.end())
      EXPECT_TRUE(agrees) << detail;
    else if (agrees)
      ADD_FAILURE() << "listed in fpc-differences.txt (" << listed->second << "), but Free Pascal agrees\n" << detail;
    else
      std::cout << "differs as listed: " << listed->second << "\n";
    return;
  }
  switch (c.kind) {
  case CaseKind::Run:
    runs(c);
    if (c.group != "strings")  // the extension type string
      standardaccepts(c);
    break;
  case CaseKind::RunError:
  case CaseKind::Module:
    runs(c, c.options);
    if (c.group == "errors")  // programs of the standard language, each with one error when it runs
      standardaccepts(c);
    break;
  case CaseKind::Deviant: {
    TempDir dir;
    refusedat(c, dir, buildmqrv(c, dir));
    break;
  }
  case CaseKind::Standard:
    // refused in the standard mode where NAME.lc says so, else the same output
    if (fileexists(c.file(".lc"))) {
      TempDir dir;
      refusedat(c, dir, buildmqrv(c, dir, {standardmode}));
    } else {
      runs(c, {standardmode});
    }
    if (fileexists(c.file(".out"))) {
      runs(c);
    } else {  // a module: translated and compiled, nothing to run
      TempDir dir;
      Built b = buildmqrv(c, dir);
      EXPECT_EQ(b.log.status, 0) << describe(b.log) << readfile(dir / (c.stem() + ".lst"));
    }
    break;
  }
}

INSTANTIATE_TEST_SUITE_P(Pascal, Corpus, ::testing::ValuesIn(corpuscases()),
                         [](const ::testing::TestParamInfo<CorpusCase>& i) { return casename(i.param); });

// The complete checks find no error in a correct program: every program of
// the corpus that runs to its end, and every program of modules, gives its
// output with them too.
class CorpusComplete : public Corpus {};

TEST_P(CorpusComplete, RunsUntouched)
{
  if (peerfpc())
    GTEST_SKIP() << "the complete checks are ours";
  runs(GetParam(), {completeoption});
}

std::vector<CorpusCase> correctprograms()
{
  std::vector<CorpusCase> out;
  for (const CorpusCase& c : corpuscases())
    if ((c.kind == CaseKind::Run || c.kind == CaseKind::Module) && c.options.empty())
      out.push_back(c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Pascal, CorpusComplete, ::testing::ValuesIn(correctprograms()),
                         [](const ::testing::TestParamInfo<CorpusCase>& i) { return casename(i.param); });

// The default checks find the errors of errors/ that they are meant to, with
// the same message at the same line, and leave its correct programs alone.
class CorpusDefault : public Corpus {};

TEST_P(CorpusDefault, SameResult)
{
  if (peerfpc())
    GTEST_SKIP() << "the checks are ours";
  runs(GetParam());
}

std::vector<CorpusCase> defaultchecked()
{
  std::vector<CorpusCase> out;
  for (const CorpusCase& c : corpuscases())
    if (c.bydefault)
      out.push_back(c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Pascal, CorpusDefault, ::testing::ValuesIn(defaultchecked()),
                         [](const ::testing::TestParamInfo<CorpusCase>& i) { return casename(i.param); });

}  // namespace
