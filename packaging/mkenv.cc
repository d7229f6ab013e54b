// Build helper of the distribution disk: writes the settings file with the
// configuration editor's built-in values into the current directory, as the
// editor's first update would.
#include "cfgenv.h"

#include <cstdio>

int main()
{
  if (envwrite() != 0) {
    std::fprintf(stderr, "mkenv: cannot write %s\n", patch.envfnam);
    return 1;
  }
  return 0;
}
