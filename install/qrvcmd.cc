// The installer's own command processor, started as "qrvcmd /C command": it
// carries out xcopy, pkunzip and erase on the drives of the DOS layer.
#include "cmdproc.h"

#include <cstdio>
#include <string>
#include <strings.h>

int main(int argc, char** argv)
{
  if (argc < 3 || strcasecmp(argv[1], "/C") != 0) {
    std::fprintf(stderr, "Usage: qrvcmd /C COMMAND\n");
    return cmdbad;
  }
  std::string text = argv[2];
  for (int i = 3; i < argc; ++i)
    text += std::string(" ") + argv[i];
  return runcommand(text);
}
