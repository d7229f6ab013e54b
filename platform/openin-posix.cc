// Opening files by name for reading on POSIX: without waiting, and only
// regular files.
#include "openin.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int openin(const char* path, int flags)
{
  // O_NONBLOCK: an open of a named pipe for reading waits for a writer.
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
  if (fd < 0)
    return -1;
  struct stat st;
  int err = 0;
  if (fstat(fd, &st) != 0)
    err = errno;
  else if (!S_ISREG(st.st_mode))
    err = S_ISDIR(st.st_mode) ? EISDIR : notregular;
  else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    err = errno;
  if (err != 0) {
    close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

std::FILE* fopenin(const char* path)
{
  int fd = openin(path);
  if (fd < 0)
    return nullptr;
  std::FILE* f = fdopen(fd, "rb");
  if (f == nullptr)
    close(fd);
  return f;
}

bool readable(const char* path)
{
  int fd = openin(path);
  if (fd < 0)
    return false;
  close(fd);
  return true;
}

bool notafile(const char* path)
{
  struct stat st;
  return stat(path, &st) == 0 && !readable(path);
}

bool irregular(const char* path)
{
  struct stat st;
  return stat(path, &st) == 0 && !S_ISREG(st.st_mode);
}

const char* openerror(int err)
{
  return err == notregular ? "not a regular file" : std::strerror(err);
}
