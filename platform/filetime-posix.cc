// The last change of files on POSIX: stat's identity, size and modification
// time with nanoseconds.
#include "filetime.h"

#include <sys/stat.h>

filetime timeof(const char* path)
{
  filetime t;
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISREG(st.st_mode))
    return t;
  t.regular = true;
  t.dev = static_cast<unsigned long long>(st.st_dev);
  t.ino = static_cast<unsigned long long>(st.st_ino);
  t.size = static_cast<long long>(st.st_size);
  t.sec = static_cast<long long>(st.st_mtim.tv_sec);
  t.nsec = static_cast<long long>(st.st_mtim.tv_nsec);
  return t;
}

bool unchanged(const filetime& before, const filetime& after)
{
  return before.regular && after.regular && before.dev == after.dev && before.ino == after.ino &&
         before.size == after.size && before.sec == after.sec && before.nsec == after.nsec;
}

bool newer(const filetime& a, const filetime& b)
{
  if (!a.regular)
    return false;
  if (!b.regular)
    return true;
  return a.sec != b.sec ? a.sec > b.sec : a.nsec > b.nsec;
}
