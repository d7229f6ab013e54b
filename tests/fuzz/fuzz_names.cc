// Fuzz target: any source name and any extensions through the derived-name
// functions; every name must fit its buffer and carry its extension.
#include "fuzzcommon.h"
#include "sysutil.h"

#include <vector>

static bool endswith(const char* s, const std::string& tail)
{
  // The length test comes first because a tail longer than s would make memcmp start before the
  // string.
  size_t n = std::strlen(s);
  return n >= tail.size() && std::memcmp(s + n - tail.size(), tail.data(), tail.size()) == 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzzworkdir();
  fuzzquiet();
  if (size == 0)
    return 0;
  unsigned char flags = data[0];
  // Fields separated by NUL: source, srcfext, codfext, objfext, intfext, module.
  std::vector<std::string> f;
  std::string cur;
  for (size_t i = 1; i < size; ++i) {
    // Only the first five NULs separate fields; later ones stay in the module field, where c_str()
    // ends the name at the first of them.
    if (data[i] == 0 && f.size() < 5) {
      f.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(static_cast<char>(data[i]));
    }
  }
  f.push_back(cur);
  // Short input leaves fields out; they become empty strings here, so f[0] to f[5] can be indexed.
  f.resize(6);
  // Static, because the global extension pointers set below still point into these strings after
  // the function returns.
  static std::string src, cod, obj, intf, mod;
  src = f[1].empty() ? ".p" : f[1];
  cod = f[2].empty() ? ".c" : f[2];
  obj = f[3].empty() ? ".o" : f[3];
  intf = f[4].empty() ? ".mod" : f[4];
  srcfext = src.c_str();
  codfext = cod.c_str();
  objfext = obj.c_str();
  intfext = intf.c_str();
  modfext = intf.c_str();
  // Bit 0 sets on_srcdir, bit 1 on_sysrts, and bit 2 passes a null source: flags 5 gives on_srcdir
  // with no source name.
  on_srcdir = flags & 1;
  on_sysrts = (flags >> 1) & 1;
  const char* source = (flags & 4) ? nullptr : f[0].c_str();

  // A refused source name is a valid outcome and leaves no derived names to check.
  if (!fnaminit(source))
    return 0;
  if (!endswith(srcfnam(), src) || std::strlen(srcfnam()) >= namelimit)
    std::abort();
  if (!endswith(codfnam(), cod) || !endswith(objmain(), obj))
    std::abort();
  for (char* (*fn)() : {prognam, intfnam, dclfnam, lstfnam, dmpfnam, dclinam})
    if (std::strlen(fn()) >= namelimit)
      std::abort();
  std::string m = f[5].substr(0, 400);
  // Names made from a module are held to dummylimit, not to the namelimit used above.
  for (const char* r : {modfnam(m.c_str()), dclfpath(m.c_str()), objfnam(m.c_str()),
                        rtsfnam()})
    if (std::strlen(r) >= dummylimit)
      std::abort();
  return 0;
}
