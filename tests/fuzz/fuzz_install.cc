// Fuzz target: any volume label and any keys and lines at the installer's
// questions, over the POSIX drive layer; the command processor is replaced by
// a recorder. Every run must end, with status 0 or 1, and give the command
// processor only the three commands of the disk format, each within the
// command buffer.
#include "fuzzdir.h"
#include "install.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

static std::vector<std::string> commands;

// The command processor of the DOS layer (its own file, not linked here):
// each command is recorded instead of run.
int dos_system(const char* command)
{
  if (std::strlen(command) >= cmdlimit)
    std::abort();
  commands.push_back(command);
  return 0;
}

static std::string workdir, drivea, drivec;

static void setup()
{
  fuzzworkdir();
  fuzzquiet();
  workdir = fs::current_path();
  drivea = workdir + "/a";
  drivec = workdir + "/c";
  fs::create_directories(drivea);
  fs::create_directories(drivec);
  setenv("DOS_DRIVE_A", drivea.c_str(), 1);
  setenv("DOS_DRIVE_C", drivec.c_str(), 1);
  setenv("DOS_CURDRIVE", "C", 1);
  setenv("DOS_LASTDRIVE", "E", 1);
  unsetenv("COMSPEC");
}

static void resetinstaller()
{
  startdrive = 0;
  srcdrive = dstdrive = 0;
  pascal = full = update = hardware = 0;
  std::memset(prodname, 0, sizeof prodname);
  std::memset(sysanswer, 0, sizeof sysanswer);
  std::memset(cmdbuf, 0, sizeof cmdbuf);
  std::memset(&label, 0, sizeof label);
  sysdir = nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static bool once = (setup(), true);
  (void)once;
  if (chdir(workdir.c_str()) != 0)
    std::abort();
  for (const auto& e : fs::directory_iterator(drivec))
    fs::remove_all(e.path());

  // Layout: a length byte (at most 16) and the label file's text, then the console input.
  size_t lablen = size > 0 ? data[0] % 17 : 0;
  size_t pos = size > 0 ? 1 : 0;
  if (lablen > size - pos)
    lablen = size - pos;
  std::string labelfile = drivea + "/.label";
  if (lablen > 0)
    putbytes(labelfile.c_str(), data + pos, lablen);
  else
    std::remove(labelfile.c_str());
  pos += lablen;
  std::string inputfile = workdir + "/input";
  putbytes(inputfile.c_str(), data + pos, size - pos);

  FILE* in = std::fopen(inputfile.c_str(), "rb");
  if (in == nullptr)
    std::abort();
  dos_in = in;
  dos_out = stdout;
  dos_init();
  resetinstaller();
  commands.clear();

  int status = install();
  std::fclose(in);
  dos_in = stdin;

  if (status != 0 && status != escstatus)
    std::abort();
  if (status == 0) {
    // A completed installation gave exactly the three commands, in order.
    if (commands.size() != 3 || commands[0].rfind("xcopy ", 0) != 0 ||
        commands[1] != "pkunzip -d zipfile.zip" || commands[2] != "erase zipfile.zip")
      std::abort();
    // The directory part of the copy holds only plain name characters.
    const std::string& copy = commands[0];
    for (char c : copy.substr(6))
      if (!(std::isalnum(static_cast<unsigned char>(c)) || std::strchr("_-.\\:* /", c)))
        std::abort();
  }
  return 0;
}
