// The system command processor on POSIX: the shell, through system().
#include "r47hlp.h"

#include <cstdlib>

// Only the editor's own clear command comes here, never text typed by the user.
int runshell(const char* command)
{
  return std::system(command);
}
