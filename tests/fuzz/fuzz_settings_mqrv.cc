// Fuzz target: any bytes as the settings file the compile manager reads.
#include "fuzzcommon.h"
#include "mqrvenv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzzworkdir();
  fuzzquiet();
  static const blockptrs builtin = saveptrs(ov_real);
  restoreptrs(builtin, &ov_real);

  putbytes(patch.envfnam, data, size);
  const char* found = nullptr;
  if (!setdefault(found) || found != envname)
    std::abort();
  // Every string setting is a string after reading, never a dangling pointer.
  auto unsound = [](const char* s) {
    return s == nullptr || std::strlen(s) > static_cast<size_t>(maxstring);
  };
  if (unsound(ov_real) || unsound(modfext) || unsound(dmpfext))
    std::abort();
  for (const char** setting : strsettings)
    if (unsound(*setting))
      std::abort();
  if (namelength < 0 || namelength > 255)
    std::abort();
  freeread(ov_real, nullptr);
  return 0;
}
