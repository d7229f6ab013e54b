// DOS services on POSIX, the command processor: a program of the package
// (or the one COMSPEC names) started without a shell, on the current drive.
#include "dos.h"
#include "dos-posix.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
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
    dos_fail(errno);
  return status;
}

