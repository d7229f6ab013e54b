// Replacing files on POSIX: the new file opened with O_CREAT | O_EXCL |
// O_NOFOLLOW beside the target, written, closed (synced where asked), and
// renamed over the target.
#include "replace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names tried before the start gives up with EEXIST: only names planted on
// purpose are taken.
constexpr int replacetries = 100;
constexpr std::size_t namemax = 255;         // longest name in a directory
constexpr std::size_t suffixletters = 6;     // the temporary's suffix: '.' and these
constexpr std::size_t suffixlen = 1 + suffixletters;

// xorshift, seeded once from the clock and the process: the names need
// only differ, O_EXCL keeps them apart.
unsigned long systemrandom()
{
  static unsigned long state = 0;
  if (state == 0) {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    state = (static_cast<unsigned long>(ts.tv_nsec) << 20) ^ static_cast<unsigned long>(ts.tv_sec) ^
            (static_cast<unsigned long>(getpid()) << 44) ^ 0x9e3779b97f4a7c15ul;
  }
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return state;
}

ssize_t systemwrite(int fd, const void* buf, std::size_t count)
{
  return ::write(fd, buf, count);
}

// Keeps the first failure: it is the one that says why.
void fail(replacement& r, int err)
{
  if (r.err != 0)
    return;
  r.err = err;
  std::snprintf(r.error, sizeof r.error, "%s: %s", r.target, std::strerror(err));
}

// The temporary's name: the target's, cut so that a name of the longest
// length still takes the suffix, then '.' and letters and digits from n.
bool tempname(replacement& r, unsigned long n)
{
  const char* slash = std::strrchr(r.target, '/');
  std::size_t dirlen = slash != nullptr ? static_cast<std::size_t>(slash - r.target) + 1 : 0;
  std::size_t baselen = std::strlen(r.target) - dirlen;
  if (baselen > namemax - suffixlen)
    baselen = namemax - suffixlen;
  if (dirlen + baselen + suffixlen + 1 > sizeof r.temp)
    return false;
  std::memcpy(r.temp, r.target, dirlen + baselen);
  char* p = r.temp + dirlen + baselen;
  *p++ = '.';
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (std::size_t k = 0; k < suffixletters; ++k, n /= sizeof letters - 1)
    *p++ = letters[n % (sizeof letters - 1)];
  *p = '\0';
  return true;
}

bool drain(replacement& r, const char* p, std::size_t size)
{
  while (size > 0) {
    ssize_t n = replacesyswrite(r.fd, p, size);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      fail(r, n == 0 ? EIO : errno);
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool flush(replacement& r)
{
  std::size_t used = r.used;
  r.used = 0;
  return r.err == 0 && drain(r, r.buf, used);
}

}  // namespace

ssize_t (*replacesyswrite)(int fd, const void* buf, std::size_t count) = systemwrite;
unsigned long (*replacerandom)() = systemrandom;

bool replacestart(replacement& r, const char* path, unsigned flags, mode_t mode)
{
  r.fd = -1;
  r.err = 0;
  r.flags = flags;
  r.target = path;
  r.temp[0] = r.error[0] = '\0';
  r.used = 0;
  struct stat old;
  bool keep = lstat(path, &old) == 0 && S_ISREG(old.st_mode);
  int err = EEXIST;
  for (int tries = 0; tries < replacetries && r.fd < 0 && err == EEXIST; ++tries) {
    if (!tempname(r, replacerandom())) {
      err = ENAMETOOLONG;
      break;
    }
    // 0600 while the old permissions are not yet given
    r.fd = open(r.temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, keep ? 0600 : mode);
    err = errno;
  }
  if (r.fd < 0) {
    r.temp[0] = '\0';
    fail(r, err);
    return false;
  }
  if (keep) {
    // Owner first: changing it clears set-user-ID bits that the mode then
    // gives back. Only the superuser may give a file away; for anyone else
    // the new file stays theirs, as with any program that replaces a file.
    if ((flags & replaceowner) != 0 && fchown(r.fd, old.st_uid, old.st_gid) != 0) {
      // not a failure: see above
    }
    if (fchmod(r.fd, old.st_mode & 07777) != 0) {
      fail(r, errno);
      replacedrop(r);
      return false;
    }
  }
  return true;
}

bool replacewrite(replacement& r, const void* data, std::size_t size)
{
  if (r.err != 0)
    return false;
  if (r.fd < 0) {
    fail(r, EBADF);
    return false;
  }
  const char* p = static_cast<const char*>(data);
  if (r.used + size <= sizeof r.buf) {
    std::memcpy(r.buf + r.used, p, size);
    r.used += size;
    return true;
  }
  return flush(r) && drain(r, p, size);
}

bool replaceputs(replacement& r, const char* text)
{
  return replacewrite(r, text, std::strlen(text));
}

bool replaceend(replacement& r)
{
  if (r.fd >= 0) {
    flush(r);
    if (r.err == 0 && (r.flags & replacesync) != 0 && fsync(r.fd) != 0)
      fail(r, errno);
    if (close(r.fd) != 0)
      fail(r, errno);
    r.fd = -1;
  } else {
    fail(r, EBADF);
  }
  if (r.err == 0 && rename(r.temp, r.target) != 0)
    fail(r, errno);
  if (r.err != 0) {
    replacedrop(r);
    return false;
  }
  r.temp[0] = '\0';
  return true;
}

void replacedrop(replacement& r)
{
  int saved = errno;
  if (r.fd >= 0)
    close(r.fd);
  r.fd = -1;
  if (r.temp[0] != '\0')
    unlink(r.temp);
  r.temp[0] = '\0';
  r.used = 0;
  errno = saved;
}

bool replacefile(replacement& r, const char* path, const void* data, std::size_t size, unsigned flags, mode_t mode)
{
  if (!replacestart(r, path, flags, mode))
    return false;
  replacewrite(r, data, size);  // a failure is kept for the end
  return replaceend(r);
}
