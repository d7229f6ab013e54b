// DOS services on POSIX, the command processor: a program of the package
// (or the one COMSPEC names) started without a shell, on the current drive.
#include "dos.h"
#include "dos-posix.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "process.h"

namespace {

const char processor[] = "qrvcmd";       // beside the program that uses the layer

// The directory of the running program, for the command processor beside it.
std::string selfdir()
{
  std::vector<char> buf(PATH_MAX + 1);
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0)
    return {};
  std::string path(buf.data(), static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

// Why file cannot be run; ENOEXEC when it looks runnable.
int whynotrun(const std::string& file)
{
  struct stat st;
  if (stat(file.c_str(), &st) != 0)
    return errno;
  if (!S_ISREG(st.st_mode))
    return EACCES;
  return access(file.c_str(), X_OK) != 0 ? errno : ENOEXEC;
}

// The start gives no reason for a failure, so it is found again: a name
// without '/' is looked for along the program path, as the start did.
int whynotstarted(const std::string& prog)
{
  if (prog.find('/') != std::string::npos)
    return whynotrun(prog);
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/bin:/usr/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = std::min(dirs.find(':', start), dirs.size());
    std::string dir = dirs.substr(start, end - start);
    int err = whynotrun((dir.empty() ? "." : dir) + "/" + prog);
    if (err != ENOENT && err != ENOTDIR)
      return err;
    start = end + 1;
  }
  return ENOENT;
}

}  // namespace

int dos_system(const char* command)
{
  int curdrive = dos_getdrive();  // the layer is set up from here on
  std::fflush(stdout);
  std::fflush(dos_out);
  std::fflush(stderr);
  const char* comspec = std::getenv("COMSPEC");
  std::string prog = comspec != nullptr && comspec[0] != '\0' ? comspec : selfdir() + processor;
  // The command processor sees the same current drive.
  char letter[] = {static_cast<char>('A' + curdrive), '\0'};
  setenv("DOS_CURDRIVE", letter, 1);
  std::string slashc = "/C", text = command;
  char* argv[] = {prog.data(), slashc.data(), text.data(), nullptr};
  int status = runwait(argv);
  if (status < 0)
    dos_fail(whynotstarted(prog));
  return status;
}

