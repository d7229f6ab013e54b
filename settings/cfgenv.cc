// Environment file as the configuration editor reads it.
#include "cfgenv.h"

// The shared empty string of every empty string read from the file.
char nullstring[sizeof(int)] = {};

const bool keepcut = true;

char* emptystring()
{
  return nullstring;
}

void envopen()
{
  switch (envsearch()) {
  case 0:
    std::printf("Environment file %s not found.  ", envname);
    std::printf("Initializing file %s\n", patch.envfnam);
    break;
  case 1:
    std::printf("Local environment file found.   ");
    std::printf("Modifying file %s.\n", envname);
    break;
  default:
    std::printf("Environment file %s found.  ", envname);
    std::printf("Copying to file %s", patch.envfnam);
    break;
  }
}

bool envread()
{
  return envload(&ov_rename, false);
}
