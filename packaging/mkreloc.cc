// Build helper of the distribution disk: lists the files of the tree to be
// installed that name the system directory the package is built for, as the
// installer's relocate step reads them. Usage: mkreloc TREE SYSDIR
#include "patchfile.h"
#include "progfile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::fputs("usage: mkreloc TREE SYSDIR\n", stderr);
    return 2;
  }
  const fs::path tree = argv[1];
  const std::string sysdir = argv[2];
  // In a settings file a string is its length plus one in a byte, then its characters.
  const std::string setting = std::string(1, static_cast<char>(sysdir.size() + 1)) + sysdir;
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(tree))
    if (e.is_regular_file() && !e.is_symlink())
      names.push_back(fs::relative(e.path(), tree).generic_string());
  std::sort(names.begin(), names.end());

  std::printf("# Files that name the system directory the package is built for, which\n"
              "# the installer rewrites for the directory it installs into.\n%s\n",
              sysdir.c_str());
  for (const std::string& name : names) {
    std::vector<unsigned char> image;
    std::string error;
    if (!readprog((tree / name).string(), image, error)) {
      std::fprintf(stderr, "mkreloc: %s: %s\n", name.c_str(), error.c_str());
      return 1;
    }
    std::string bytes(image.begin(), image.end());
    const char* kind = nullptr;
    if (bytes.compare(0, 4, "\x7f" "ELF") == 0)
      kind = findarea(image, error) >= 0 ? "program" : nullptr;
    else if (bytes.find('\0') != std::string::npos)
      kind = bytes.find(setting) != std::string::npos ? "settings" : nullptr;
    else if (bytes.find(sysdir) != std::string::npos)
      kind = "text";
    if (kind != nullptr)
      std::printf("%s %s\n", kind, name.c_str());
  }
  return 0;
}
