// Starting programs on POSIX: posix_spawnp along PATH, no shell, then waitpid.
#include "process.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

int runwait(char* const argv[], int* signal)
{
  if (signal != nullptr)
    *signal = 0;
  if (argv == nullptr || argv[0] == nullptr) {
    errno = EINVAL;
    return -1;
  }
  pid_t pid;
  // posix_spawnp returns the error number instead of setting errno, so it is copied there for the
  // caller.
  int err = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
  if (err != 0) {
    errno = err;
    return -1;
  }
  int status = 0;
  // A signal handled by the caller can interrupt the wait; without the retry the child would be
  // left unreaped and its status lost.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR)
      return -1;
  }
  if (WIFEXITED(status))
    return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) {
    if (signal != nullptr)
      *signal = WTERMSIG(status);
    // SIGSEGV (11) gives 139, as would a plain exit with 139; only *signal differs.
    return 128 + WTERMSIG(status);
  }
  return -1;
}

const char* signame(int sig)
{
  static char name[32];  // "SIG" and the longest abbreviation, or "signal" and a number
  const char* abbrev = sigabbrev_np(sig);
  if (abbrev != nullptr)
    std::snprintf(name, sizeof name, "SIG%s", abbrev);
  else
    std::snprintf(name, sizeof name, "signal %d", sig);
  return name;
}

const char* selfpath()
{
  static char self[PATH_MAX + 1];
  // readlink adds no NUL: n is at most PATH_MAX, so self[n] stays inside the array.
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0)
    return nullptr;
  self[n] = '\0';
  return self;
}
