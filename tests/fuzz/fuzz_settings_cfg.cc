// Fuzz target: any bytes as the editor's settings file; what the writer then
// writes must read back to the same settings.
#include "cfgenv.h"
#include "fuzzcommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzzworkdir();
  fuzzquiet();
  static const blockptrs builtin = saveptrs(ov_rename);
  restoreptrs(builtin, &ov_rename);

  putbytes("in.env", data, size);
  envfile = std::fopen("in.env", "rb");
  envread();
  blockvalue first = blockof(ov_rename);
  // A string is written up to a line feed that a damaged file put into it.
  blockvalue expected = first;
  for (std::string& s : expected.strings)
    s = s.substr(0, s.find('\n'));

  int written = envwrite();
  freeread(ov_rename, nullstring);
  if (written != 0) {
    // Only a string the file cannot hold may stop the writer.
    bool unstorable = false;
    for (const std::string& s : first.strings)
      unstorable |= s.size() > static_cast<size_t>(maxstring);
    if (!unstorable)
      std::abort();
    return 0;
  }
  restoreptrs(builtin, &ov_rename);
  envfile = std::fopen(patch.envfnam, "rb");
  if (envfile == nullptr)
    std::abort();
  envread();
  if (!(blockof(ov_rename) == expected))
    std::abort();
  freeread(ov_rename, nullstring);
  return 0;
}
