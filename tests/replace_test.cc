// Replacing a file through the platform helper: links planted at the target
// or at the temporary's name are never written through, the old file keeps
// its permissions, and every failure (a full disk, a read-only directory, a
// name too long) leaves the old file whole, no temporary file, and says why
// as "NAME: system text".
#include "replace.h"
#include "testutil.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A writer that takes a few bytes, then reports a full disk.
std::size_t budget = 0;
ssize_t fullwrite(int fd, const void* buf, std::size_t count)
{
  if (budget == 0) {
    errno = ENOSPC;
    return -1;
  }
  std::size_t n = count < budget ? count : budget;
  budget -= n;
  return ::write(fd, buf, n);
}

// The same numbers each time it is reset, so that a name can be taken first.
unsigned long next = 0;
unsigned long counting()
{
  return next++;
}

std::string failure(const std::string& name, int err)
{
  return name + ": " + std::strerror(err);
}

class Replace : public InTempDir {
protected:
  void SetUp() override
  {
    InTempDir::SetUp();
    oldmask_ = umask(022);
  }
  void TearDown() override
  {
    replacesyswrite = ::write;
    replacerandom = saved_;
    umask(oldmask_);
    InTempDir::TearDown();
  }
  bool replace(const std::string& path, const std::string& text, unsigned flags = 0)
  {
    return replacefile(r, path.c_str(), text.data(), text.size(), flags);
  }
  replacement r;

private:
  mode_t oldmask_ = 0;
  unsigned long (*saved_)() = replacerandom;
};

bool islink(const std::string& path)
{
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

TEST_F(Replace, NewFileTakesTheUmasksPermissions)
{
  ASSERT_TRUE(replace("t.c", "int x;\n")) << r.error;
  EXPECT_EQ(readfile("t.c"), "int x;\n");
  EXPECT_EQ(modeof("t.c"), 0644u);
  EXPECT_EQ(listdir("."), std::vector<std::string>{"t.c"});
}

TEST_F(Replace, OldFileKeepsItsPermissions)
{
  for (mode_t mode : {0600, 0640, 0755, 0444, 04755}) {
    SCOPED_TRACE(mode);
    writefile("r47.env", "old");
    ASSERT_EQ(chmod("r47.env", mode), 0);
    ASSERT_TRUE(replace("r47.env", "new, and longer", replacesync | replaceowner)) << r.error;
    EXPECT_EQ(readfile("r47.env"), "new, and longer");
    EXPECT_EQ(modeof("r47.env"), mode);
    EXPECT_EQ(listdir("."), std::vector<std::string>{"r47.env"});
  }
}

// The link is replaced by the new file; the file it named stays as it was.
TEST_F(Replace, LinkAtTheTargetIsNotWrittenThrough)
{
  writefile("victim", "precious");
  ASSERT_EQ(chmod("victim", 0600), 0);
  ASSERT_EQ(symlink("victim", "t.c"), 0);
  ASSERT_EQ(symlink("nowhere", "t.h"), 0);
  ASSERT_TRUE(replace("t.c", "C")) << r.error;
  ASSERT_TRUE(replace("t.h", "H")) << r.error;
  EXPECT_EQ(readfile("victim"), "precious");
  EXPECT_FALSE(islink("t.c"));
  EXPECT_EQ(readfile("t.c"), "C");
  EXPECT_EQ(modeof("t.c"), 0644u);
  EXPECT_EQ(readfile("t.h"), "H");
  EXPECT_EQ(listdir("."), (std::vector<std::string>{"t.c", "t.h", "victim"}));
}

// A link (or anything else) that bears the name the helper picks first is
// left alone: the helper takes another name.
TEST_F(Replace, LinkAtTheTemporaryNameIsNotWrittenThrough)
{
  replacerandom = counting;
  next = 0;
  ASSERT_TRUE(replacestart(r, "t.c")) << r.error;
  std::string first = r.temp;
  replacedrop(r);
  ASSERT_FALSE(fileexists(first));
  writefile("victim", "precious");
  ASSERT_EQ(symlink("victim", first.c_str()), 0);
  next = 0;
  ASSERT_TRUE(replace("t.c", "C")) << r.error;
  EXPECT_EQ(readfile("victim"), "precious");
  EXPECT_TRUE(islink(first));
  EXPECT_EQ(readfile("t.c"), "C");
  EXPECT_EQ(listdir(".").size(), 3u);  // t.c, victim and the planted link
}

TEST_F(Replace, FullDiskLeavesTheOldFile)
{
  for (std::size_t b : {std::size_t{0}, std::size_t{1}, replacebuflimit, replacebuflimit + 7}) {
    SCOPED_TRACE(b);
    writefile("t.c", "old C");
    ASSERT_EQ(chmod("t.c", 0640), 0);
    replacesyswrite = fullwrite;
    budget = b;
    EXPECT_FALSE(replace("t.c", std::string(3 * replacebuflimit, 'n')));
    replacesyswrite = ::write;
    EXPECT_EQ(std::string(r.error), failure("t.c", ENOSPC));
    EXPECT_EQ(readfile("t.c"), "old C");
    EXPECT_EQ(modeof("t.c"), 0640u);
    EXPECT_EQ(listdir("."), std::vector<std::string>{"t.c"});
  }
}

// In a process of its own: the replacement of path by text, said on
// standard error, the status 3 when it failed.
void childreplace(const char* path, const std::string& text)
{
  replacement r;
  bool ok = replacefile(r, path, text.data(), text.size());
  std::fprintf(stderr, "%s\n", r.error);
  std::_Exit(ok ? 0 : 3);
}

// A file size limit fails the writes as a full disk would.
void limitedsize(const char* path, const std::string& text)
{
  std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit rl = {100, 100};
  setrlimit(RLIMIT_FSIZE, &rl);
  childreplace(path, text);
}

TEST_F(Replace, FileSizeLimitFailsTheWrite)
{
  writefile("t.lst", "old listing");
  EXPECT_EXIT(limitedsize("t.lst", std::string(1000, 'l')), ::testing::ExitedWithCode(3), failure("t.lst", EFBIG));
  EXPECT_EQ(readfile("t.lst"), "old listing");
  EXPECT_EQ(listdir("."), std::vector<std::string>{"t.lst"});
}

// The superuser, for whom no directory is read-only, tries it as nobody.
void unprivileged(const char* path, const std::string& text)
{
  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
    std::_Exit(9);
  childreplace(path, text);
}

// In a directory the user may not write, nothing is made.
TEST_F(Replace, ReadOnlyDirectory)
{
  makedirs("ro");
  writefile("ro/t.c", "old");
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod("ro/t.c", 0644), 0);
  ASSERT_EQ(chmod("ro", 0555), 0);
  EXPECT_EXIT(unprivileged("ro/t.c", "new"), ::testing::ExitedWithCode(3), failure("ro/t.c", EACCES));
  chmod("ro", 0755);
  EXPECT_EQ(readfile("ro/t.c"), "old");
  EXPECT_EQ(listdir("ro"), std::vector<std::string>{"t.c"});
}

TEST_F(Replace, FailuresSayWhatAndWhy)
{
  makedirs("t.lst");
  writefile("t.lst/keep", "kept");
  writefile("plain", "a file");
  struct {
    std::string path;
    int err;
  } cases[] = {
      {"t.lst", EISDIR},
      {"nodir/t.c", ENOENT},
      {"plain/t.c", ENOTDIR},
      {std::string(replacepathlimit, 'a'), ENAMETOOLONG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.substr(0, 20));
    EXPECT_FALSE(replace(c.path, "text"));
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(std::string(r.error), failure(c.path, c.err).substr(0, replaceerrlimit - 1));
  }
  EXPECT_EQ(readfile("t.lst/keep"), "kept");
  EXPECT_EQ(listdir("."), (std::vector<std::string>{"plain", "t.lst"}));
  EXPECT_EQ(listdir("t.lst"), std::vector<std::string>{"keep"});
}

// A name of the longest length a directory holds still gets its temporary.
TEST_F(Replace, LongestName)
{
  std::string name(255, 'n');
  ASSERT_TRUE(replace(name, "x")) << r.error;
  EXPECT_EQ(listdir("."), std::vector<std::string>{name});
}

// Small writes gather, large ones pass, and all arrive in their order.
TEST_F(Replace, PiecesArriveInOrder)
{
  std::string expect;
  ASSERT_TRUE(replacestart(r, "lqrv.opt"));
  for (int k = 0; k < 3000; ++k) {
    std::string piece = std::to_string(k) + (k % 500 == 0 ? std::string(replacebuflimit + 1, 'b') : "\n");
    ASSERT_TRUE(replacewrite(r, piece.data(), piece.size()));
    expect += piece;
  }
  EXPECT_TRUE(replaceputs(r, "end\n"));
  ASSERT_TRUE(replaceend(r)) << r.error;
  EXPECT_EQ(readfile("lqrv.opt"), expect + "end\n");
}

// Given up, nothing is left; failed, every later write says so.
TEST_F(Replace, DroppedOrFailedLeavesNothing)
{
  writefile("t.c", "old");
  ASSERT_TRUE(replacestart(r, "t.c"));
  ASSERT_TRUE(replaceputs(r, "new"));
  replacedrop(r);
  EXPECT_EQ(readfile("t.c"), "old");
  EXPECT_EQ(listdir("."), std::vector<std::string>{"t.c"});
  ASSERT_FALSE(replacestart(r, "nodir/t.c"));
  EXPECT_FALSE(replaceputs(r, "x"));
  EXPECT_FALSE(replaceend(r));
  EXPECT_EQ(std::string(r.error), failure("nodir/t.c", ENOENT));
}

}  // namespace
