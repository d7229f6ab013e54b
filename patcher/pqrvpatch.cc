// pqrvpatch: shows the patch-area fields of an mqrv, pqrvcfg or pqrv program file,
// or changes one of them in the program file itself.
#include "patchfile.h"
#include "progfile.h"

#include <cstdio>
#include <string>
#include <vector>

static const char usage[] =
    "usage: pqrvpatch PROGRAM               show the patch-area fields\n"
    "       pqrvpatch PROGRAM FIELD         show the value of one field\n"
    "       pqrvpatch PROGRAM FIELD VALUE   change one field\n"
    "fields: pathchar point sysdir usrdir envfnam patterns linkinfo rtifnam\n";
static const char unknownfield[] = "pqrvpatch: unknown field %s\n";
static const char refused[] = "pqrvpatch: %s: %s\n";
static const char showline[] = "%-9s %s\n";

// A value as the listing shows it: control characters as \xNN, so that a
// damaged field cannot play tricks with the terminal.
static std::string shown(const std::string& value)
{
  std::string s;
  for (unsigned char c : value) {
    if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      s += hex;
    } else {
      s += static_cast<char>(c);
    }
  }
  return s;
}

int main(int argc, char** argv)
{
  if (argc < 2 || argc > 4) {
    std::fputs(usage, stderr);
    return 2;
  }
  const std::string path = argv[1];
  const patchfield* field = nullptr;
  if (argc >= 3 && (field = findfield(argv[2])) == nullptr) {
    std::fprintf(stderr, unknownfield, argv[2]);
    std::fputs(usage, stderr);
    return 2;
  }

  std::vector<unsigned char> image;
  std::string error;
  long area = -1;
  if (readprog(path, image, error))
    area = findarea(image, error);
  if (area < 0) {
    std::fprintf(stderr, refused, path.c_str(), error.c_str());
    return 1;
  }

  if (argc == 2) {
    for (const patchfield& f : fieldlist)
      std::printf(showline, f.name, shown(getfield(image, area, f)).c_str());
    return 0;
  }
  if (argc == 3) {
    std::printf("%s\n", getfield(image, area, *field).c_str());
    return 0;
  }
  if (!setfield(image, area, *field, argv[3], error) || !writeprog(path, image, error)) {
    std::fprintf(stderr, refused, path.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
