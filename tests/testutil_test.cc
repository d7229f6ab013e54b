// The test helpers' own bounds: what a runaway program under test can take
// of the disk and of the memory before the suite stops it.
#include "testutil.h"

#include <gtest/gtest.h>

TEST(RunProg, EndlessOutputStopsTheProgramAtTheBound)
{
  RunSpec run;
  run.argv = {"yes", "a line that some fault writes again and again"};
  RunResult r = runprog(run);
  EXPECT_EQ(r.status, -3);
  EXPECT_GT(r.out.size(), std::size_t{1} << 20);
  EXPECT_LT(r.out.size(), std::size_t{256} << 20);
}

TEST(RunProg, ProgramsUnderTestHaveAFileSizeLimit)
{
  RunSpec run;
  run.argv = {"sh", "-c", "ulimit -f"};
  RunResult r = runprog(run);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out, "unlimited\n");
  EXPECT_FALSE(r.out.empty());
}
