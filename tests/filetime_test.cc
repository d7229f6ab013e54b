// The last change of files by name: a file written, replaced or left alone,
// and which of two changed later.
#include "filetime.h"
#include "testutil.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Sets the time of the last change of path, to the nanosecond.
void settime(const std::string& path, long long sec, long nsec)
{
  // utimensat takes the access time first and the modification time second; both get the same
  // value.
  timespec times[2] = {{sec, nsec}, {sec, nsec}};
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

class Filetime : public InTempDir {};

TEST_F(Filetime, WhatANameStandsFor)
{
  writefile(dir / "file", "x");
  makedirs(dir / "sub");
  // Opening a pipe for reading blocks while it has no writer, so a timeof that opened its file
  // would hang here.
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0644), 0);
  EXPECT_TRUE(timeof((dir / "file").c_str()).regular);
  for (const char* name : {"sub", "pipe", "missing"}) {
    filetime t = timeof((dir / name).c_str());
    EXPECT_FALSE(t.regular) << name;
    EXPECT_EQ(t.sec, 0) << name;
  }
}

TEST_F(Filetime, AFileWrittenOrReplacedHasChanged)
{
  const std::string f = dir / "listing";
  writefile(f, "old");
  settime(f, 1000, 5);
  filetime before = timeof(f.c_str());
  EXPECT_TRUE(unchanged(before, timeof(f.c_str())));

  settime(f, 1000, 6);  // written again within the same second
  EXPECT_FALSE(unchanged(before, timeof(f.c_str())));

  settime(f, 1000, 5);
  writefile(dir / "new", "new");
  settime(dir / "new", 1000, 5);
  // The rename keeps the time, and both texts are three bytes long, so neither time nor size tells
  // the files apart; unchanged must also look at which file it is.
  ASSERT_EQ(std::rename((dir / "new").c_str(), f.c_str()), 0);  // another file, the same time
  EXPECT_FALSE(unchanged(before, timeof(f.c_str())));

  filetime none = timeof((dir / "missing").c_str());
  EXPECT_FALSE(unchanged(none, none)) << "no file is never an unchanged one";
  EXPECT_FALSE(unchanged(none, timeof(f.c_str())));
}

TEST_F(Filetime, WhichChangedLater)
{
  writefile(dir / "a", "");
  writefile(dir / "b", "");
  // Equal times are newer in neither direction. The last case sets 1001.0 against 1000.999999999:
  // the seconds decide, and the nanoseconds count only when the seconds are equal.
  struct Case {
    long long asec;
    long anano;
    long long bsec;
    long bnano;
    bool newer;
  } cases[] = {
      {2000, 0, 1000, 0, true},       {1000, 0, 2000, 0, false},
      {1000, 0, 1000, 0, false},      {1000, 2, 1000, 1, true},
      {1000, 1, 1000, 2, false},      {1001, 0, 1000, 999999999, true},
  };
  for (const Case& c : cases) {
    settime(dir / "a", c.asec, c.anano);
    settime(dir / "b", c.bsec, c.bnano);
    EXPECT_EQ(newer(timeof((dir / "a").c_str()), timeof((dir / "b").c_str())), c.newer)
        << c.asec << "." << c.anano << " " << c.bsec << "." << c.bnano;
  }
  // A missing file counts as older than an existing one, and of two missing files neither is
  // newer.
  filetime none = timeof((dir / "missing").c_str());
  EXPECT_TRUE(newer(timeof((dir / "a").c_str()), none));
  EXPECT_FALSE(newer(none, timeof((dir / "a").c_str())));
  EXPECT_FALSE(newer(none, none));
}

}  // namespace
