// Build helper of the distribution disk: writes the settings file with the
// configuration editor's built-in values into the current directory, as the
// editor's first update would, but with the object and library extensions of
// the tool chain the package is built with (gcc's .o and .a), which its
// translator names in the link information.
#include "cfgenv.h"

#include <cstdio>

int main()
{
  objfext = ".o";
  libfext = ".a";
  if (envwrite() != 0) {
    std::fprintf(stderr, "mkenv: cannot write %s\n", envfailure());
    return 1;
  }
  return 0;
}
