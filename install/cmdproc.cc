// The installer's command processor as a module: xcopy, pkunzip and erase on
// the drives of the DOS layer, and the pieces they are made of.
#include "cmdproc.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <zip.h>

#include "dos.h"
#include "openin.h"
#include "replace.h"

namespace {

constexpr std::size_t chunk = 65536;

// What a report says could not be done (the name and the reason follow).
const char cannotcopy[] = "Cannot copy";
const char cannoterase[] = "Cannot erase";
const char cannotmake[] = "Cannot make directory";
const char cannotopen[] = "Cannot open";
const char cannotread[] = "Cannot read";
const char cannotunpack[] = "Cannot unpack";
const char skipped[] = "Skipped";

}  // namespace

words split(const std::string& text)
{
  words w;
  std::string word;
  for (char c : text + " ") {
    if (c == ' ' || c == '\t') {
      if (!word.empty())
        w.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return w;
}

bool match(const char* pat, const char* name)
{
  if (std::strcmp(pat, "*.*") == 0)
    return true;
  for (; *pat != '\0'; ++pat, ++name) {
    if (*pat == '*') {
      for (const char* rest = name;; ++rest) {
        if (match(pat + 1, rest))
          return true;
        if (*rest == '\0')
          return false;
      }
    }
    if (*name == '\0' || (*pat != '?' && dosupper(*pat) != dosupper(*name)))
      return false;
  }
  return *name == '\0';
}

namespace {

bool wild(const std::string& name)
{
  return name.find_first_of("*?") != std::string::npos;
}

void report(const char* what, const std::string& name, const char* why)
{
  std::fprintf(stderr, "%s - %s: %s\n", what, name.c_str(), why);
}

// The sorted names in a host directory, without "." and "..".
bool listnames(const std::string& host, words& names)
{
  DIR* d = opendir(host.c_str());
  if (d == nullptr)
    return false;
  while (dirent* e = readdir(d))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
      names.push_back(e->d_name);
  closedir(d);
  std::sort(names.begin(), names.end());
  return true;
}

// Names the processor makes keep the case they are given (the names on the
// disk and in the archive), so the package's files keep their names.
constexpr dosnames newnames = DOS_ASGIVEN;

// Makes the DOS directory path unless it is there; false with a report when
// it is neither there nor can be made.
bool ensuredir(const std::string& path)
{
  std::string host;
  if (dos_hostpath(path.c_str(), host, newnames) != 0) {
    report(cannotmake, path, dos_errtext());
    return false;
  }
  struct stat st;
  if (stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    return true;
  if (mkdir(host.c_str(), 0777) != 0) {
    report(cannotmake, path, std::strerror(errno));
    return false;
  }
  return true;
}

// Writes the host file to with the bytes read from the source by next,
// replacing what bears the name (never written through, a link included);
// a new file gets mode, one replaced keeps its own. False with errno set on
// failure, the old file as it was.
template <typename Reader>
bool writeto(const std::string& to, mode_t mode, Reader next)
{
  static replacement out;
  if (!replacestart(out, to.c_str(), 0, mode)) {
    errno = out.err;
    return false;
  }
  std::vector<char> buf(chunk);
  for (;;) {
    long n = next(buf.data(), buf.size());
    if (n < 0) {
      int err = errno;
      replacedrop(out);
      errno = err;
      return false;
    }
    if (n == 0 || !replacewrite(out, buf.data(), static_cast<std::size_t>(n)))
      break;
  }
  if (!replaceend(out)) {
    errno = out.err;
    return false;
  }
  return true;
}

// xcopy SOURCE [DEST] [/s]: copies the files SOURCE names (a directory, a
// file, or a pattern in a directory) into DEST, with /s also those in the
// subdirectories.
struct xcopyrun {
  bool sub = false;
  std::string pattern;
  std::string rootdir;  // host root of the source drive: its label is not copied
  int copied = 0;
  bool ok = true;

  bool copyfile(const std::string& from, const std::string& dstdos, const std::string& name,
                const std::string& shown)
  {
    std::string to;
    std::string target = dosjoin(dstdos, name);
    if (dos_hostpath(target.c_str(), to, newnames) != 0) {
      report(cannotcopy, shown, dos_errtext());
      return false;
    }
    int in = openin(from.c_str(), O_NOFOLLOW);
    struct stat st;
    if (in < 0 || fstat(in, &st) != 0) {
      report(cannotcopy, shown, openerror(errno));
      if (in >= 0)
        close(in);
      return false;
    }
    bool written = writeto(to, st.st_mode & 0777, [in](char* buf, std::size_t size) {
      return static_cast<long>(read(in, buf, size));
    });
    int err = errno;
    close(in);
    if (!written) {
      report(cannotcopy, shown, std::strerror(err));
      return false;
    }
    // DOS's xcopy keeps the date of the file.
    timespec times[2] = {st.st_atim, st.st_mtim};
    utimensat(AT_FDCWD, to.c_str(), times, AT_SYMLINK_NOFOLLOW);
    std::printf("%s\n", shown.c_str());
    ++copied;
    return true;
  }

  // srcdos and dstdos are DOS paths; shown is how the source's files are named.
  void copydir(const std::string& srcdos, const std::string& dstdos, const std::string& shown)
  {
    std::string host;
    words names;
    const std::string& what = shown.empty() ? srcdos : shown;
    if (dos_hostpath(srcdos.c_str(), host) != 0) {
      report(cannotread, what, dos_errtext());
      ok = false;
      return;
    }
    if (!listnames(host, names)) {
      report(cannotread, what, std::strerror(errno));
      ok = false;
      return;
    }
    bool made = false;
    for (const auto& name : names) {
      std::string from = host + "/" + name;
      struct stat st;
      if (lstat(from.c_str(), &st) != 0)
        continue;
      std::string showname = dosjoin(shown, name);
      if (S_ISDIR(st.st_mode)) {
        if (sub)
          copydir(dosjoin(srcdos, name), dosjoin(dstdos, name), showname);
        continue;
      }
      // Links and special files have no place on a DOS disk.
      if (!S_ISREG(st.st_mode) || (host == rootdir && name == labelfile) ||
          !match(pattern.c_str(), name.c_str()))
        continue;
      if (!made && !(made = ensuredir(dstdos))) {
        ok = false;
        return;
      }
      if (!copyfile(from, dstdos, name, showname))
        ok = false;
    }
  }
};

}  // namespace

int xcopy(const words& w)
{
  xcopyrun run;
  words paths;
  for (std::size_t i = 1; i < w.size(); ++i) {
    if (w[i][0] != '/') {
      paths.push_back(w[i]);
    } else if (strcasecmp(w[i].c_str(), "/s") == 0) {
      run.sub = true;
    } else {
      std::fprintf(stderr, "Invalid switch - %s\n", w[i].c_str());
      return cmdbad;
    }
  }
  if (paths.empty() || paths.size() > 2) {
    std::fprintf(stderr, "Usage: xcopy SOURCE [DESTINATION] [/s]\n");
    return cmdbad;
  }
  const std::string& source = paths[0];
  std::string dest = paths.size() == 2 ? paths[1] : "";

  // Split the source into its directory and the last name.
  std::size_t cut = source.size();
  while (cut > 0 && !dossep(source[cut - 1]) && !(cut == 2 && source[1] == ':'))
    --cut;
  std::string dir = source.substr(0, cut), last = source.substr(cut);
  std::string drive = source.size() >= 2 && source[1] == ':' ? source.substr(0, 2) : "";
  std::string host;
  struct stat st;
  if (last.empty() || wild(last)) {
    run.pattern = last.empty() ? "*" : last;
  } else if (dos_hostpath(source.c_str(), host) == 0 && stat(host.c_str(), &st) == 0 &&
             S_ISDIR(st.st_mode)) {
    dir = source;
    run.pattern = "*";
  } else {
    run.pattern = last;
  }
  if (dos_hostpath((drive + "\\").c_str(), run.rootdir) != 0) {
    report(cannotread, source, dos_errtext());
    return cmdfailed;
  }
  // Copying a directory into itself would destroy or never end.
  std::string from, to;
  if (dos_hostpath(dir.c_str(), from) != 0 || dos_hostpath(dest.c_str(), to, newnames) != 0) {
    report(cannotcopy, source, dos_errtext());
    return cmdfailed;
  }
  if (to == from) {
    std::fprintf(stderr, "File cannot be copied onto itself - %s\n", source.c_str());
    return cmdfailed;
  }
  if (run.sub && to.compare(0, from.size() + 1, from + "/") == 0) {
    std::fprintf(stderr, "Cannot perform a cyclic copy - %s\n", source.c_str());
    return cmdfailed;
  }
  run.copydir(dir, dest, dir);
  if (run.copied == 0 && run.ok) {
    std::fprintf(stderr, "File not found - %s\n", source.c_str());
    run.ok = false;
  }
  std::printf("%d File(s) copied\n", run.copied);
  return run.ok ? cmddone : cmdfailed;
}

namespace {

bool isdirentry(const char* name)
{
  std::size_t n = std::strlen(name);
  return n > 0 && dossep(name[n - 1]);
}

// Makes every directory on the way to the relative DOS path (its last name
// included when all is set).
bool makeparents(const std::string& path, bool all)
{
  for (std::size_t i = 0; i < path.size(); ++i)
    if (path[i] == '\\' && !ensuredir(path.substr(0, i)))
      return false;
  return !all || ensuredir(path);
}

}  // namespace

// pkunzip [-d] ARCHIVE: unpacks the archive into the current directory, with
// -d into the directories its names hold, else every file straight into it.
int pkunzip(const words& w)
{
  bool withdirs = false, bad = false;
  std::string archive;
  for (std::size_t i = 1; i < w.size(); ++i) {
    if (strcasecmp(w[i].c_str(), "-d") == 0)
      withdirs = true;
    else if (w[i][0] == '-' || !archive.empty())
      bad = true;
    else
      archive = w[i];
  }
  if (bad || archive.empty()) {
    std::fprintf(stderr, "Usage: pkunzip [-d] ARCHIVE\n");
    return cmdbad;
  }
  std::string host;
  if (dos_hostpath(archive.c_str(), host) != 0) {
    report(cannotopen, archive, dos_errtext());
    return cmdfailed;
  }
  int fd = openin(host.c_str());
  if (fd < 0) {
    report(cannotopen, archive, errno == ENOENT ? "No such file" : openerror(errno));
    return cmdfailed;
  }
  int err = 0;
  zip_t* za = zip_fdopen(fd, ZIP_RDONLY, &err);
  if (za == nullptr) {
    close(fd);
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    report(cannotopen, archive, zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return cmdfailed;
  }
  bool ok = true;
  zip_int64_t count = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_uint64_t index = static_cast<zip_uint64_t>(i);
    const char* name = zip_get_name(za, index, ZIP_FL_ENC_GUESS);
    if (name == nullptr)
      continue;
    std::string path;
    if (!dosrelpath(name, withdirs, path)) {
      report(skipped, name, "it would lead outside the directory");
      ok = false;
      continue;
    }
    zip_uint8_t opsys = 0;
    zip_uint32_t attr = 0;
    zip_file_get_external_attributes(za, index, 0, &opsys, &attr);
    mode_t mode = opsys == ZIP_OPSYS_UNIX ? static_cast<mode_t>(attr >> 16) : 0;
    if (S_ISLNK(mode)) {
      report(skipped, name, "links are not unpacked");
      ok = false;
      continue;
    }
    if (isdirentry(name)) {
      if (withdirs && !path.empty() && !makeparents(path, true))
        ok = false;
      continue;
    }
    if (path.empty())
      continue;
    std::string to;
    if (!makeparents(path, false)) {
      ok = false;
      continue;
    }
    if (dos_hostpath(path.c_str(), to, newnames) != 0) {
      report(cannotunpack, name, dos_errtext());
      ok = false;
      continue;
    }
    zip_file_t* zf = zip_fopen_index(za, index, 0);
    if (zf == nullptr) {
      report(cannotunpack, name, zip_strerror(za));
      ok = false;
      continue;
    }
    std::printf("  Inflating: %s\n", path.c_str());
    mode_t perm = (mode & 0111) != 0 ? 0777 : 0666;
    bool zerr = false;
    bool written = writeto(to, perm, [zf, &zerr](char* buf, std::size_t size) {
      zip_int64_t n = zip_fread(zf, buf, size);
      zerr = n < 0;
      return static_cast<long>(n);
    });
    if (!written)
      report(cannotunpack, name, zerr ? zip_file_strerror(zf) : std::strerror(errno));
    zip_fclose(zf);
    ok = ok && written;
  }
  zip_discard(za);
  return ok ? cmddone : cmdfailed;
}

// erase FILE: deletes one file.
int erase(const words& w)
{
  if (w.size() != 2) {
    std::fprintf(stderr, "Usage: erase FILE\n");
    return cmdbad;
  }
  std::string host;
  struct stat st;
  if (dos_hostpath(w[1].c_str(), host) != 0) {
    report(cannoterase, w[1], dos_errtext());
    return cmdfailed;
  }
  if (lstat(host.c_str(), &st) != 0) {
    report(cannoterase, w[1], std::strerror(errno));
    return cmdfailed;
  }
  if (!S_ISREG(st.st_mode)) {
    report(cannoterase, w[1], std::strerror(EISDIR));
    return cmdfailed;
  }
  if (unlink(host.c_str()) != 0) {
    report(cannoterase, w[1], std::strerror(errno));
    return cmdfailed;
  }
  return cmddone;
}

namespace {

struct command {
  const char* name;
  int (*run)(const words&);
};
const command commands[] = {
    {"xcopy", xcopy},
    {"pkunzip", pkunzip},
    {"erase", erase},
};

}  // namespace

int runcommand(const std::string& text)
{
  words w = split(text);
  if (w.empty())
    return cmddone;
  for (const auto& c : commands)
    if (strcasecmp(c.name, w[0].c_str()) == 0) {
      int status = c.run(w);
      std::fflush(stdout);
      return status;
    }
  std::fprintf(stderr, "Bad command or file name - %s\n", w[0].c_str());
  return cmdbad;
}
