// Program file input and output of the patch tool: the replacement keeps the
// mode, follows links, and leaves the old file whole when writing fails.
#include "progfile.h"
#include "replace.h"
#include "testutil.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using image_t = std::vector<unsigned char>;

image_t bytes(const std::string& s) { return image_t(s.begin(), s.end()); }

// A writer that takes a few bytes, then reports a full disk.
std::size_t fakebudget = 0;
ssize_t fullwrite(int fd, const void* buf, std::size_t count)
{
  // At a budget of 0 the call fails as write does on a full disk, with -1 and errno set. Above 0
  // it takes what fits and returns the short count, which is a success, so the code under test
  // must call again to meet the error.
  if (fakebudget == 0) {
    errno = ENOSPC;
    return -1;
  }
  size_t n = count < fakebudget ? count : fakebudget;
  fakebudget -= n;
  return ::write(fd, buf, n);
}

class ProgFile : public InTempDir {
protected:
  void TearDown() override
  {
    // Runs even after a failed ASSERT has ended the test early; replacesyswrite is global, so
    // fullwrite would otherwise serve the tests that follow.
    replacesyswrite = ::write;
    InTempDir::TearDown();
  }
};

TEST_F(ProgFile, ReadsTheWholeFile)
{
  std::string big(200000, 'x');
  // The odd last byte shows up a read that loses the tail.
  big[199999] = 'y';
  writefile("prog", big);
  image_t img;
  std::string error;
  ASSERT_TRUE(readprog("prog", img, error)) << error;
  EXPECT_EQ(img, bytes(big));
}

TEST_F(ProgFile, RefusesWhatItCannotRead)
{
  makedirs("dir");
  // A plain open of a pipe for reading waits for a writer, so this case would hang if the kind of
  // file were not checked in time.
  ASSERT_EQ(mkfifo("pipe", 0644), 0);
  image_t img;
  std::string error;
  EXPECT_FALSE(readprog("missing", img, error));
  EXPECT_EQ(error, "cannot open: No such file or directory");
  EXPECT_FALSE(readprog("dir", img, error));
  EXPECT_EQ(error, "not a program file (a directory)");
  EXPECT_FALSE(readprog("pipe", img, error));  // returns at once, nobody writing
  EXPECT_EQ(error, "not a program file (not a regular file)");
}

TEST_F(ProgFile, ReplacementKeepsTheMode)
{
  // 04755 has the set-user-ID bit beside the permissions. 0555 lets nobody write, so success may
  // not depend on write permission on the old file.
  for (mode_t mode : {0755, 0700, 0750, 0644, 04755, 0555}) {
    SCOPED_TRACE(mode);
    writefile("prog", "old bytes");
    ASSERT_EQ(chmod("prog", mode), 0);
    std::string error;
    ASSERT_TRUE(writeprog("prog", bytes("new bytes, more of them"), error)) << error;
    EXPECT_EQ(readfile("prog"), "new bytes, more of them");
    EXPECT_EQ(modeof("prog"), mode);
    EXPECT_EQ(listdir("."), std::vector<std::string>{"prog"});
  }
}

TEST_F(ProgFile, LinkStaysALinkAndItsFileChanges)
{
  makedirs("real");
  writefile("real/prog", "old");
  ASSERT_EQ(symlink("real/prog", "link"), 0);
  std::string error;
  ASSERT_TRUE(writeprog("link", bytes("new"), error)) << error;
  EXPECT_EQ(readfile("real/prog"), "new");
  struct stat st;
  ASSERT_EQ(lstat("link", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  // Looks in the directory of the real file, where a temporary made beside it would be left.
  EXPECT_EQ(listdir("real"), std::vector<std::string>{"prog"});
}

TEST_F(ProgFile, FailedWriteLeavesTheOldFileAndNoTemporary)
{
  // The image has 10000 bytes: 0 fails on the first call, 1 and 4096 after a partial write, 9999
  // one byte short of the end.
  for (std::size_t budget : {0, 1, 4096, 9999}) {
    SCOPED_TRACE(budget);
    writefile("prog", "the old program");
    ASSERT_EQ(chmod("prog", 0751), 0);
    replacesyswrite = fullwrite;
    fakebudget = budget;
    std::string error;
    EXPECT_FALSE(writeprog("prog", image_t(10000, 'n'), error));
    // Put back at once, so that the failing writer serves this one call alone.
    replacesyswrite = ::write;
    EXPECT_EQ(error, "cannot write: No space left on device");
    EXPECT_EQ(readfile("prog"), "the old program");
    EXPECT_EQ(modeof("prog"), 0751u);
    EXPECT_EQ(listdir("."), std::vector<std::string>{"prog"});
  }
}

TEST_F(ProgFile, MissingFileIsNotCreated)
{
  std::string error;
  EXPECT_FALSE(writeprog("missing", bytes("x"), error));
  EXPECT_EQ(error, "cannot find: No such file or directory");
  EXPECT_TRUE(listdir(".").empty());
}

}  // namespace
