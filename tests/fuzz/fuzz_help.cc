// Fuzz target: any bytes as the help file, any key sequence, any bytes as
// standard input at the page breaks. Every request must end.
#include "fuzzcommon.h"
#include "r47hlp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzzworkdir();
  fuzzquiet();
  // Layout: two bytes give the help file's length, then the help file,
  // then a key count (at most 8) and the keys, then standard input.
  size_t pos = 0;
  size_t hlplen = size >= 2 ? (data[0] | data[1] << 8) : 0;
  pos = size >= 2 ? 2 : size;
  if (hlplen > size - pos)
    hlplen = size - pos;
  putbytes("cqrv.hlp", data + pos, hlplen);
  pos += hlplen;
  size_t nokeys = pos < size ? data[pos++] % 9 : 0;
  if (nokeys > size - pos)
    nokeys = size - pos;
  const uint8_t* keys = data + pos;
  pos += nokeys;
  putbytes("stdin.txt", data + pos, size - pos);

  FILE* in = std::fopen("stdin.txt", "rb");
  if (in == nullptr)
    std::abort();
  ttyin = in;
  tty = '\n';
  screenisclear = 1;
  hlpinit("cqrv.hlp");
  for (size_t i = 0; i < nokeys; ++i) {
    helpon(keys[i]);
    if (screenisclear != 0)
      std::abort();
  }
  hlpinit(nullptr);
  ttyin = stdin;
  std::fclose(in);
  return 0;
}
