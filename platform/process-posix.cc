// Starting programs on POSIX: posix_spawnp along PATH, no shell, then waitpid.
#include "process.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

int runwait(char* const argv[])
{
  if (argv == nullptr || argv[0] == nullptr) {
    errno = EINVAL;
    return -1;
  }
  pid_t pid;
  int err = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
  if (err != 0) {
    // posix_spawnp returns its error number and need not set errno, where the caller looks.
    errno = err;
    return -1;
  }
  int status = 0;
  // A caught signal can end the wait early with EINTR; retrying still collects the child's status.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR)
      return -1;
  }
  if (WIFEXITED(status))
    return WEXITSTATUS(status);
  // Death by SIGKILL (9) gives 137.
  if (WIFSIGNALED(status))
    return 128 + WTERMSIG(status);
  return -1;
}
