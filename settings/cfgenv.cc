// Environment file as the configuration editor reads it.
#include "settings.h"
#include "stralloc.h"

#include <cstdlib>

// The shared empty string of every empty string read from the file.
char nullstring[sizeof(int)] = {};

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

void envread()
{
  envload(&ov_rename, false);
}

char* b_fgets()
{
  int len = std::getc(envfile);
  if (len == EOF || len < 2)
    return nullstring;
  char* s = static_cast<char*>(stralloc(static_cast<std::size_t>(len)));
  if (s == nullptr) {
    std::printf("\n Error: Insufficient memory\n\n");
    std::exit(-999);
  }
  int i = 0;
  while (i < len - 1) {
    int c = std::getc(envfile);
    if (c == EOF)
      break;
    s[i++] = static_cast<char>(c);
    if (c == '\n')
      break;
  }
  s[i] = '\0';
  return s;
}
