// Fuzz target: any bytes as the editor's standard input, the whole command
// loop in-process. It must end with status 0 (or unsaved, after a write that
// failed), and every settings file it leaves must read back and write again
// to the same bytes.
#include "cfgenv.h"
#include "fuzzcommon.h"
#include "r47cfg.h"
#include "r47hlp.h"

#include <fstream>
#include <sstream>

static std::string slurp(const char* path)
{
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzzworkdir();
  fuzzquiet();
  static const blockptrs builtin = saveptrs(ov_rename);
  static const std::string help = slurp(HELPFILE);
  static bool helpcopied = false;
  if (!helpcopied) {
    putbytes("cqrv.hlp", reinterpret_cast<const uint8_t*>(help.data()), help.size());
    helpcopied = true;
  }
  restoreptrs(builtin, &ov_rename);
  changed = 0;
  tty = '\n';
  screenisclear = 1;
  std::remove(patch.envfnam);

  putbytes("stdin.txt", data, size);
  FILE* in = std::fopen("stdin.txt", "rb");
  if (in == nullptr)
    std::abort();
  ttyin = in;
  int status = cfgmain();
  if (status != 0 && status != unsaved)
    std::abort();
  hlpinit(nullptr);
  ttyin = stdin;
  std::fclose(in);

  std::string written = slurp(patch.envfnam);
  if (!written.empty()) {
    restoreptrs(builtin, &ov_rename);
    envfile = std::fopen(patch.envfnam, "rb");
    if (envfile == nullptr)
      std::abort();
    envread();
    if (envwrite() != 0 || slurp(patch.envfnam) != written)
      std::abort();
  }
  return 0;
}
