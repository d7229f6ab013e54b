// Environment file as the compile manager reads it, and its report of exhausted memory.
#include "mqrvenv.h"
#include "stralloc.h"

const bool keepcut = false;

// Every string read is an allocation of its own, the empty one included.
char* emptystring()
{
  char* s = static_cast<char*>(stralloc(1));
  if (s != nullptr)
    s[0] = '\0';
  return s;
}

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
