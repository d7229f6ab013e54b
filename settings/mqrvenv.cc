// Environment file as the compile manager reads it, and its report of exhausted memory.
#include "mqrvenv.h"

// Gives the compile manager its messages and its load of the settings: setdefault runs the search,
// reports a miss on standard output or reads the file through envload, and names the file in
// found.
const char invalidenv[] = "invalid environment file\n";

void envopen()
{
  envsearch();
}

bool setdefault(const char*& found)
{
  found = nullptr;
  envopen();
  if (envfile == nullptr) {
    std::printf(" environment file %s   n o t   found.\n", envname);
    return true;
  }
  if (!envload(&ov_real, true))
    return false;
  // Set last, so a read that fails leaves found null.
  found = envname;
  return true;
}

char* r47_fgets(char* buf, int n, FILE* stream)
{
  if (n < 2) {
    buf[0] = '\0';
    return buf;
  }
  if (!getchars(buf, n, stream)) {
    buf[0] = '\0';
    return nullptr;
  }
  return buf;
}

int memerr()
{
  static const char message[] = "Insufficient memory. Compilation abort.\n";
  std::fputs(message, stderr);
  std::fputs(message, stdout);
  return memstatus;
}
