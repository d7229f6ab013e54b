// The system command processor on POSIX: the shell, through system().
#include "shell.h"

#include <cstdlib>

int runshell(const char* command)
{
  return std::system(command);
}
