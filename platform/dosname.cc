// The DOS layer's rules for names, the same on every platform: joining DOS
// paths, and relative names that must stay inside their directory.
#include "dos.h"

#include <vector>

std::string dosjoin(const std::string& path, const std::string& name)
{
  if (path.empty() || path.back() == ':' || dossep(path.back()))
    return path + name;
  return path + "\\" + name;
}

bool dosrelpath(const char* name, bool withdirs, std::string& path)
{
  if (dossep(name[0]) || (name[0] != '\0' && name[1] == ':'))
    return false;
  std::vector<std::string> parts;
  std::string part;
  for (const char* p = name;; ++p) {
    if (*p != '\0' && !dossep(*p)) {
      part += *p;
      continue;
    }
    if (part == "..")
      return false;
    if (!part.empty() && part != ".")
      parts.push_back(part);
    part.clear();
    if (*p == '\0')
      break;
  }
  path.clear();
  if (parts.empty())
    return true;
  if (!withdirs)
    parts.erase(parts.begin(), parts.end() - 1);
  for (const auto& p : parts)
    path = dosjoin(path, p);
  return true;
}
