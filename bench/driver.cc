// The least a driver can do for one build: start the translator, the C
// compiler and the linker in turn along PATH and wait for each (benchmark only).
#include <initializer_list>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

static int run(const char* const* argv)
{
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
    return -1;
  int status;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

int main(int argc, char** argv)
{
  const char* sys = argc > 1 ? argv[1] : "-I/usr/pqrv/sys/";
  const char* translate[] = {"pqrv", "prog", nullptr};
  const char* compile[] = {"gcc", "-c", "-w", sys, "prog.c", nullptr};
  const char* link[] = {"gcc", "-o", "prog.exe", "@lqrv.opt", nullptr};
  for (const char* const* cmd : {translate, compile, link}) {
    if (run(cmd) != 0)
      return 1;
  }
  return 0;
}
