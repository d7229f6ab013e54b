// The system command processor on POSIX: no shell is started; the command's
// words, split at blanks, are started as a program like every other.
#include "shell.h"

#include "process.h"

#include <cstring>

namespace {

constexpr std::size_t shelllimit = 256;  // a command with its NUL; a longer one is not started
constexpr int shellwords = 16;           // words of a command; more: not started

}  // namespace

int runshell(const char* command)
{
  char text[shelllimit];
  if (command == nullptr || std::strlen(command) >= sizeof text)
    return -1;
  std::strcpy(text, command);
  char* argv[shellwords + 1];
  int n = 0;
  for (char* word = std::strtok(text, " "); word != nullptr; word = std::strtok(nullptr, " ")) {
    if (n == shellwords)
      return -1;
    argv[n++] = word;
  }
  argv[n] = nullptr;
  return n == 0 ? -1 : runwait(argv);
}
