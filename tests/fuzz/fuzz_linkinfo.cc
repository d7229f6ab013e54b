// Fuzz target: any bytes as the link information file, with marker files for
// its first modules; the link option file, when written, starts with the main
// object file and ends with the run-time library, one name per line.
#include "fuzzcommon.h"
#include "depend.h"
#include "sysutil.h"

#include <fstream>
#include <sstream>
#include <vector>

// runwait is never reached here; the link step only writes files.
int runwait(char* const*, int*)
{
  std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzzworkdir();
  fuzzquiet();
  static bool init = false;
  if (!init) {
    fnaminit("prog");
    filename = "prog";
    r47_lib = "/rt/rts.a";
    init = true;
  }
  if (size == 0)
    return 0;
  unsigned char markers = data[0];
  putbytes(lnkfnam(), data + 1, size - 1);
  std::remove(loptname);

  // Marker files for the first four name lines: a plain base name only,
  // so nothing is created outside this directory.
  std::vector<std::string> made;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  for (int i = 0; i < 4 && std::getline(lines, line); ++i) {
    if (line.size() <= 2 || line.size() > 100)
      continue;
    std::string base = line.substr(0, line.size() - 2);
    if (base.find('/') != std::string::npos || base.find('\0') != std::string::npos ||
        base[0] == '.')
      continue;
    for (const char* ext : {".0", ".a"}) {
      if (markers & 1) {
        std::string name = base + ext;
        putbytes(name.c_str(), nullptr, 0);
        made.push_back(name);
      }
      markers >>= 1;
    }
  }

  if (linkstring() == linkready) {
    if (res.len >= reslimit || std::strlen(res.text) != res.len)
      std::abort();
    std::ifstream opt(loptname);
    std::vector<std::string> out;
    while (std::getline(opt, line))
      out.push_back(line);
    if (out.size() < 2 || out.front() != objmain() || out.back() != r47_lib)
      std::abort();
  }
  for (const std::string& name : made)
    std::remove(name.c_str());
  return 0;
}
