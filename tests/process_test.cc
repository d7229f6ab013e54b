// Starting programs along PATH: exit statuses, programs that cannot start,
// programs ended by a signal.
#include "process.h"
#include "testutil.h"

#include <cerrno>
#include <string>
#include <vector>

namespace {

int run(std::vector<std::string> words)
{
  std::vector<char*> argv;
  for (std::string& w : words)
    argv.push_back(w.data());
  argv.push_back(nullptr);
  return runwait(argv.data());
}

struct Case {
  std::vector<std::string> words;
  int status;
  int err = 0;  // errno when it could not be started
};

TEST(Runwait, StatusOfTheProgram)
{
  const Case cases[] = {
      {{"true"}, 0},
      {{"sh", "-c", "exit 3"}, 3},
      {{"sh", "-c", "exit 255"}, 255},
      {{"sh", "-c", "kill -KILL $$"}, 128 + 9},   // ended by a signal
      {{"sh", "-c", "kill -TERM $$"}, 128 + 15},
      {{"no-such-program-anywhere"}, -1, ENOENT},  // cannot be started
      {{"/"}, -1, EACCES},                         // not a program
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.back());
    errno = 0;
    EXPECT_EQ(run(c.words), c.status);
    if (c.status < 0) {
      EXPECT_EQ(errno, c.err);
    }
  }
}

// Only the signal tells a program ended by one from one that exits with 128
// and more.
TEST(Runwait, SignalThatEndedTheProgram)
{
  struct Signalled {
    std::vector<std::string> words;
    int status, signal;
    const char* name;
  } cases[] = {
      {{"sh", "-c", "kill -SEGV $$"}, 128 + 11, 11, "SIGSEGV"},
      {{"sh", "-c", "kill -KILL $$"}, 128 + 9, 9, "SIGKILL"},
      {{"sh", "-c", "exit 139"}, 139, 0, nullptr},
      {{"true"}, 0, 0, nullptr},
      {{"no-such-program-anywhere"}, -1, 0, nullptr},
  };
  for (Signalled& c : cases) {
    SCOPED_TRACE(c.words.back());
    std::vector<char*> argv;
    for (std::string& w : c.words)
      argv.push_back(w.data());
    argv.push_back(nullptr);
    int signal = -1;
    EXPECT_EQ(runwait(argv.data(), &signal), c.status);
    EXPECT_EQ(signal, c.signal);
    if (c.name != nullptr) {
      EXPECT_STREQ(signame(signal), c.name);
    }
  }
  EXPECT_STREQ(signame(0), "signal 0");
}

TEST(Runwait, NoProgramName)
{
  char* empty[] = {nullptr};
  EXPECT_EQ(runwait(empty), -1);
  EXPECT_EQ(runwait(nullptr), -1);
}

}  // namespace
