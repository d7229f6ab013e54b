// DOS services on POSIX, the drives: drive letters stand for directories
// named by the environment, paths resolve below them, and a volume label is
// the first line of a file in the drive's directory.
#include "dos.h"
#include "dos-posix.h"
#include "openin.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int maxdrives = 26;            // A to Z
constexpr char defaultlast = 'E';        // DOS's default LASTDRIVE
constexpr char defaultcurrent = 'C';
constexpr std::size_t labelmax = 11;     // characters of a DOS volume label; a
                                         // longer first line is read up to it
constexpr std::size_t labelbase = 8;     // a '.' follows the eighth character

bool inited = false;
int curdrive = 0;
// Each drive's current directory: the names below its root, as on disk.
std::vector<std::string> curdirs[maxdrives];
int lasterr = 0;

// The text of the last failure when the system's text for lasterr would not
// say enough (an unmapped drive); empty otherwise.
std::string lastmsg;

int fail(int err)
{
  lasterr = err;
  lastmsg.clear();
  return -1;
}

std::string uppername(const std::string& name)
{
  std::string s = name;
  for (char& c : s)
    c = dosupper(c);
  return s;
}

// The drive letter an environment variable names; fallback when it is unset
// or not a single letter.
char envletter(const char* name, char fallback)
{
  const char* v = std::getenv(name);
  if (v == nullptr || v[0] == '\0' || v[1] != '\0')
    return fallback;
  char c = dosupper(v[0]);
  return c >= 'A' && c <= 'Z' ? c : fallback;
}

int drivecount()
{
  return envletter("DOS_LASTDRIVE", defaultlast) - 'A' + 1;
}

bool havedrive(int drive)
{
  return drive >= 0 && drive < drivecount();
}

// The host directory that stands for drive, resolved afresh (so re-pointing
// a link there changes the disk in the drive).
int driveroot(int drive, std::string& root)
{
  if (!havedrive(drive))
    return fail(ENODEV);
  char name[] = "DOS_DRIVE_?";
  name[sizeof name - 2] = static_cast<char>('A' + drive);
  const char* dir = std::getenv(name);
  if (dir == nullptr || dir[0] == '\0')
    return fail(ENODEV);
  char* real = realpath(dir, nullptr);
  if (real == nullptr)
    return fail(errno);
  root = real;
  std::free(real);
  struct stat st;
  if (stat(root.c_str(), &st) != 0)
    return fail(errno);
  if (!S_ISDIR(st.st_mode))
    return fail(ENOTDIR);
  return 0;
}

std::string join(const std::string& root, const std::vector<std::string>& names)
{
  std::string path = root;
  for (const auto& n : names)
    path += "/" + n;
  return path;
}

// Finds name in the host directory dir: the upper-case name, else any entry
// that differs only in case, else the name a new entry gets.
// Links are refused: none may lead out of the drive.
int lookup(const std::string& dir, const std::string& name, dosnames newnames,
           std::string& found)
{
  std::string up = uppername(name);
  struct stat st;
  found.clear();
  if (lstat((dir + "/" + up).c_str(), &st) == 0) {
    found = up;
  } else if (DIR* d = opendir(dir.c_str())) {
    std::vector<std::string> matches;
    while (dirent* e = readdir(d))
      if (strcasecmp(e->d_name, up.c_str()) == 0)
        matches.push_back(e->d_name);
    closedir(d);
    if (!matches.empty()) {
      std::sort(matches.begin(), matches.end());
      found = matches.front();
      if (lstat((dir + "/" + found).c_str(), &st) != 0)
        return fail(errno);
    }
  }
  if (found.empty()) {
    found = newnames == DOS_UPPER ? up : name;
    return 0;
  }
  if (S_ISLNK(st.st_mode))
    return fail(EACCES);
  return 0;
}

// A DOS path taken apart: its drive, and the names below that drive's root.
struct dospath {
  int drive;
  std::string root;
  std::vector<std::string> names;
};

// The drive a path names by its "X:" prefix, which is then passed over; a
// path without one is on the current drive.
int pathdrive(const char*& path, int& drive)
{
  drive = curdrive;
  if (path[0] != '\0' && path[1] == ':') {
    char c = dosupper(path[0]);
    if (c < 'A' || c > 'Z')
      return fail(ENOENT);
    drive = c - 'A';
    path += 2;
  }
  return 0;
}

int resolve(const char* path, dospath& out, dosnames newnames = DOS_UPPER)
{
  if (pathdrive(path, out.drive) != 0 || driveroot(out.drive, out.root) != 0)
    return -1;
  out.names.clear();
  if (!dossep(path[0]))
    out.names = curdirs[out.drive];
  std::string name;
  for (const char* p = path;; ++p) {
    if (*p != '\0' && !dossep(*p)) {
      name += *p;
      continue;
    }
    if (name == "..") {
      if (out.names.empty())
        return fail(EACCES);  // above the root of the drive
      out.names.pop_back();
    } else if (!name.empty() && name != ".") {
      std::string found;
      if (lookup(join(out.root, out.names), name, newnames, found) != 0)
        return -1;
      out.names.push_back(found);
    }
    name.clear();
    if (*p == '\0')
      break;
  }
  return 0;
}

// The working directory follows the current drive's current directory, so
// programs started from here run in it. A drive without a directory leaves
// it where it is.
void followdrive()
{
  std::string root;
  if (driveroot(curdrive, root) == 0 && chdir(join(root, curdirs[curdrive]).c_str()) != 0)
    lasterr = errno;
}

void ensureinit()
{
  if (!inited)
    dos_init();
}

// Relative drive directories and a command processor named by a relative
// path mean places below the directory the program started in. The working
// directory follows the drives afterwards, so they are made absolute at once,
// in the environment, where programs started from here find them too.
void anchorpaths()
{
  char* cwd = getcwd(nullptr, 0);
  if (cwd == nullptr)
    return;
  std::string here = cwd;
  std::free(cwd);
  // alongpath: a name without '/' is looked for along the program path instead.
  auto anchor = [&here](const char* name, bool alongpath) {
    const char* v = std::getenv(name);
    if (v == nullptr || v[0] == '\0' || v[0] == '/' ||
        (alongpath && std::strchr(v, '/') == nullptr))
      return;
    setenv(name, (here + "/" + v).c_str(), 1);
  };
  char name[] = "DOS_DRIVE_?";
  for (int drive = 0; drive < maxdrives; ++drive) {
    name[sizeof name - 2] = static_cast<char>('A' + drive);
    anchor(name, false);
  }
  anchor("COMSPEC", true);
}

// A path for dos_mkdir and dos_chdir, where an empty one names no directory.
int resolvedir(const char* path, dospath& p)
{
  ensureinit();
  if (path[0] == '\0')
    return fail(ENOENT);
  return resolve(path, p);
}

}  // namespace

int dos_fail(int err)
{
  return fail(err);
}

void dos_init()
{
  inited = true;
  anchorpaths();
  for (auto& dirs : curdirs)
    dirs.clear();
  curdrive = envletter("DOS_CURDRIVE", defaultcurrent) - 'A';
  if (!havedrive(curdrive))
    curdrive = havedrive(defaultcurrent - 'A') ? defaultcurrent - 'A' : 0;
  // Started inside the current drive's directory (as a program started
  // through the command processor is), that place is the drive's current
  // directory; started elsewhere, the drive's root is.
  std::string root;
  if (driveroot(curdrive, root) != 0)
    return;
  char* cwd = getcwd(nullptr, 0);
  std::string here = cwd != nullptr ? cwd : "";
  std::free(cwd);
  if (here.compare(0, root.size(), root) == 0 &&
      (here.size() == root.size() || here[root.size()] == '/')) {
    std::string rest = here.substr(root.size());
    std::size_t start = 0;
    while (start < rest.size()) {
      std::size_t end = rest.find('/', start + 1);
      if (end == std::string::npos)
        end = rest.size();
      std::string name = rest.substr(start + 1, end - start - 1);
      if (!name.empty())
        curdirs[curdrive].push_back(name);
      start = end;
    }
  }
  followdrive();
}

int dos_getdrive()
{
  ensureinit();
  return curdrive;
}

int dos_setdrive(int drive)
{
  ensureinit();
  if (havedrive(drive) && drive != curdrive) {
    curdrive = drive;
    followdrive();
  }
  return drivecount();
}

int dos_findfirst(const char* pattern, ffblk* rec, int attrib)
{
  ensureinit();
  if ((attrib & FA_LABEL) == 0)
    return fail(ENOSYS);
  // A drive has one label, so the name part of the pattern selects nothing.
  int drive;
  std::string root;
  if (pathdrive(pattern, drive) != 0 || driveroot(drive, root) != 0)
    return -1;
  int fd = openin((root + "/" + labelfile).c_str(), O_NOFOLLOW);
  if (fd < 0)
    return fail(errno);
  char line[labelmax];
  ssize_t n = read(fd, line, labelmax);
  int readerr = errno;
  struct stat st;
  bool stated = fstat(fd, &st) == 0;
  close(fd);
  if (n < 0)
    return fail(readerr);
  std::size_t len = 0;
  while (len < static_cast<std::size_t>(n) && line[len] != '\n' && line[len] != '\r' &&
         line[len] != '\0')
    ++len;
  if (len == 0)
    return fail(ENOENT);

  std::memset(rec, 0, sizeof *rec);
  rec->ff_attrib = FA_LABEL;
  if (stated) {
    std::tm tm{};
    if (localtime_r(&st.st_mtime, &tm) != nullptr && tm.tm_year >= 80) {
      unsigned time = static_cast<unsigned>(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
      unsigned date =
          static_cast<unsigned>((tm.tm_year - 80) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
      rec->ff_ftime[0] = static_cast<unsigned char>(time & 0xff);
      rec->ff_ftime[1] = static_cast<unsigned char>(time >> 8);
      rec->ff_fdate[0] = static_cast<unsigned char>(date & 0xff);
      rec->ff_fdate[1] = static_cast<unsigned char>(date >> 8);
    }
  }
  // 11 characters of label, a '.' and the zero fill the name exactly.
  std::size_t out = 0;
  for (std::size_t i = 0; i < len; ++i) {
    if (i == labelbase)
      rec->ff_name[out++] = '.';
    rec->ff_name[out++] = line[i];
  }
  return 0;
}

int dos_mkdir(const char* path)
{
  dospath p;
  if (resolvedir(path, p) != 0)
    return -1;
  if (mkdir(join(p.root, p.names).c_str(), 0777) != 0)
    return fail(errno);
  return 0;
}

int dos_chdir(const char* path)
{
  dospath p;
  if (resolvedir(path, p) != 0)
    return -1;
  std::string host = join(p.root, p.names);
  struct stat st;
  if (stat(host.c_str(), &st) != 0)
    return fail(errno);
  if (!S_ISDIR(st.st_mode))
    return fail(ENOTDIR);
  if (p.drive == curdrive && chdir(host.c_str()) != 0)
    return fail(errno);
  curdirs[p.drive] = p.names;
  return 0;
}

int dos_hostpath(const char* path, std::string& host, dosnames newnames)
{
  ensureinit();
  dospath p;
  if (resolve(path, p, newnames) != 0)
    return -1;
  host = join(p.root, p.names);
  return 0;
}

int dos_checkdrive(int drive)
{
  ensureinit();
  std::string root;
  if (driveroot(drive, root) == 0)
    return 0;
  char name[] = "DOS_DRIVE_?";
  name[sizeof name - 2] = static_cast<char>('A' + drive);
  const char* dir = havedrive(drive) ? std::getenv(name) : nullptr;
  if (dir == nullptr || dir[0] == '\0') {
    lastmsg = std::string(name) + " names no directory";
    return -1;
  }
  // The variable is set: what is wrong is the place it names.
  struct stat st;
  std::string why;
  if (stat(dir, &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
    why = ", which does not exist";
  else if (lasterr == ENOTDIR)
    why = ", which is no directory";
  else
    why = std::string(": ") + std::strerror(lasterr);
  lastmsg = std::string(name) + " names " + dir + why;
  return -1;
}

const char* dos_errtext()
{
  return lastmsg.empty() ? std::strerror(lasterr) : lastmsg.c_str();
}
