// Program file input and output for the patch tool: whole-file read, and a
// replacement that can never leave a half-written program behind.
#include "progfile.h"

#include "openin.h"
#include "replace.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

static std::string syserr(const std::string& what)
{
  return what + ": " + std::strerror(errno);
}

bool readprog(const std::string& path, std::vector<unsigned char>& image, std::string& error)
{
  int fd = openin(path.c_str());
  if (fd < 0) {
    if (errno == EISDIR)
      error = "not a program file (a directory)";
    else if (errno == notregular)
      error = "not a program file (not a regular file)";
    else
      error = syserr("cannot open");
    return false;
  }
  image.clear();
  unsigned char buf[65536];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      error = syserr("cannot read");
      close(fd);
      return false;
    }
    if (n == 0)
      break;
    image.insert(image.end(), buf, buf + n);
  }
  close(fd);
  return true;
}

bool writeprog(const std::string& path, const std::vector<unsigned char>& image,
               std::string& error)
{
  // The rename must replace the file itself, not a symbolic link to it.
  char real[PATH_MAX];
  if (realpath(path.c_str(), real) == nullptr) {
    error = syserr("cannot find");
    return false;
  }
  // A program file must reach the disk whole before it takes the old one's
  // place, with the old one's owner where the system lets us.
  static replacement r;
  if (replacefile(r, real, image.data(), image.size(), replacesync | replaceowner))
    return true;
  errno = r.err;
  error = syserr("cannot write");
  return false;
}
