// Program file input and output for the patch tool: whole-file read, and a
// replacement that can never leave a half-written program behind.
#include "progfile.h"

#include "openin.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ssize_t (*progwrite)(int fd, const void* buf, size_t count) = ::write;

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

// All of image to fd through the seam.
static bool writeall(int fd, const std::vector<unsigned char>& image)
{
  std::size_t done = 0;
  while (done < image.size()) {
    ssize_t n = progwrite(fd, image.data() + done, image.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      if (n == 0)
        errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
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
  struct stat st;
  if (stat(real, &st) != 0) {
    error = syserr("cannot stat");
    return false;
  }
  std::string target = real;
  std::size_t slash = target.rfind('/');
  std::string tmpl = target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".XXXXXX";
  std::vector<char> tmp(tmpl.begin(), tmpl.end());
  tmp.push_back('\0');
  int fd = mkstemp(tmp.data());
  if (fd < 0) {
    error = syserr("cannot create a temporary file beside it");
    return false;
  }
  // Owner first: changing it clears set-user-ID bits that the mode then
  // restores. Only the superuser may give a file away; for anyone else the
  // new file stays theirs, as with any program that replaces a file.
  if (fchown(fd, st.st_uid, st.st_gid) != 0) {
    // not a failure: see above
  }
  const char* failed = nullptr;
  if (!writeall(fd, image))
    failed = "cannot write";
  else if (fchmod(fd, st.st_mode & 07777) != 0)
    failed = "cannot set the mode";
  else if (fsync(fd) != 0)
    failed = "cannot write";
  if (failed != nullptr)
    error = syserr(failed);
  if (close(fd) != 0 && failed == nullptr)
    error = syserr(failed = "cannot write");
  if (failed == nullptr && rename(tmp.data(), real) != 0)
    error = syserr(failed = "cannot replace");
  if (failed != nullptr) {
    int saved = errno;
    unlink(tmp.data());
    errno = saved;
  }
  return failed == nullptr;
}
