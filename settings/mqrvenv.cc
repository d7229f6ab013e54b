// Environment file as the compile manager reads it, and its exit on exhausted memory.
#include "settings.h"
#include "stralloc.h"

#include <cstdlib>
#include <new>

void envopen()
{
  envsearch();
}

char* setdefault()
{
  envopen();
  if (envfile == nullptr) {
    std::printf(" environment file %s   n o t   found.\n", envname);
    return nullptr;
  }
  envload(&ov_real, true);
  return envname;
}

// Every string read is an allocation of its own, the empty one included.
static char* newstring(std::size_t size)
{
  char* s = static_cast<char*>(stralloc(size));
  if (s == nullptr)
    memerr();
  s[0] = '\0';
  return s;
}

char* b_fgets()
{
  int len = std::getc(envfile);
  if (len == EOF || len < 2)
    return newstring(1);
  char* s = newstring(static_cast<std::size_t>(len));
  r47_fgets(s, len, envfile);
  return s;
}

char* r47_fgets(char* buf, int n, FILE* stream)
{
  if (n < 2) {
    buf[0] = '\0';
    return buf;
  }
  int i = 0;
  while (i < n - 1) {
    int c = std::getc(stream);
    if (c == EOF) {
      buf[0] = '\0';
      return nullptr;
    }
    buf[i++] = static_cast<char>(c);
    if (c == '\n')
      break;
  }
  buf[i] = '\0';
  return buf;
}

void memerr()
{
  static const char message[] = "Insufficient memory. Compilation abort.\n";
  std::fputs(message, stderr);
  std::fputs(message, stdout);
  finish(-999);
}

void finish(int code)
{
  std::exit(code);
}
