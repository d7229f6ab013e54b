// Source name and derived file names of the compile manager: one shared buffer
// holds directory, stem and the extension last asked for.
#include "sysutil.h"

#include "openin.h"
#include "settings.h"
#include "textbuf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// The source name with directory; from pointpos on the extension last put there.
static char name[namelimit];
// The file part inside name; null until fnaminit. (The manager's filename is
// the source argument as typed, a variable of its own.)
static char* filepart = nullptr;
static char* pointpos = nullptr;  // where the extension begins inside name

char path[pathlimit];
char* pathpos = path;
char dummy[dummylimit];

static const char* orempty(const char* s)
{
  return s != nullptr ? s : "";
}

static std::size_t extlen(const char* ext)
{
  return std::strlen(orempty(ext));
}

// The longest extension that a derived-name function may put behind the stem.
static std::size_t longestext()
{
  std::size_t longest = 0;
  for (const char* ext : {srcfext, codfext, intfext, dclfext, lstfext, objfext, dmpfext, depfext}) {
    std::size_t len = extlen(ext);
    if (len > longest)
      longest = len;
  }
  return longest;
}

bool fnaminit(const char* source)
{
  bool fromstdin = source == nullptr || *source == '\0';
  if (fromstdin)
    source = "dummy";

  std::size_t len = std::strlen(source);
  char sep = pathchar();
  const char* lastsep = sep != '\0' ? std::strrchr(source, sep) : nullptr;
  std::size_t filepos = lastsep != nullptr ? static_cast<std::size_t>(lastsep - source) + 1 : 0;

  // A point in the directory does not count; only the source extension itself
  // is taken off, any other stays part of the stem.
  std::size_t stemlen = len;
  const char* point = patch.point != '\0' ? std::strrchr(source + filepos, patch.point) : nullptr;
  if (point != nullptr && std::strcmp(point, orempty(srcfext)) == 0)
    stemlen = static_cast<std::size_t>(point - source);

  // At the limit: refused whole, so no derived name is ever cut.
  if (stemlen + longestext() >= namelimit)
    return false;

  if (fromstdin) {
    std::fputs("Reading source from stdin, output is \"dummy\".\n", stderr);
    on_merge = 0;
  }
  std::memcpy(name, source, stemlen);
  pointpos = name + stemlen;
  std::strcpy(pointpos, orempty(srcfext));
  filepart = name + filepos;

  std::memcpy(path, source, filepos);  // filepos < namelimit <= pathlimit
  path[filepos] = '\0';
  pathpos = filepos > 0 ? path + filepos - 1 : path;
  return true;
}

// Puts ext behind the stem. Null when it would not fit, which can only happen
// when the extensions were changed after fnaminit accepted the source.
static char* derive(const char* ext, bool withdir)
{
  if (filepart == nullptr)
    return nullptr;
  std::size_t len = extlen(ext);
  if (static_cast<std::size_t>(pointpos - name) + len >= namelimit)
    return nullptr;
  std::memcpy(pointpos, orempty(ext), len + 1);
  return withdir ? name : filepart;
}

char* prognam() { return derive("", false); }
char* srcfnam() { return derive(srcfext, true); }
char* codfnam() { return derive(codfext, on_srcdir != 0); }
char* intfnam() { return derive(intfext, on_srcdir != 0); }
char* dclfnam() { return derive(dclfext, on_srcdir != 0); }
char* lstfnam() { return derive(lstfext, on_srcdir != 0); }
char* objmain() { return derive(objfext, on_srcdir != 0); }
char* dmpfnam() { return derive(dmpfext, on_srcdir != 0); }
char* dclinam() { return derive(dclfext, false); }
char* depfnam() { return derive(depfext, on_srcdir != 0); }

// Joins the pieces in dummy; false, with dummy empty, when they do not fit.
static bool dummyjoin(std::initializer_list<const char*> pieces)
{
  return joinstr(dummy, dummylimit, pieces);
}

bool moddir(int place, char* buf, std::size_t size)
{
  buf[0] = '\0';
  const char* usr = std::getenv("PQRV_USR");
  switch (place) {
  case 0: return true;
  case 1: return joinstr(buf, size, {path});
  case 2: return joinstr(buf, size, {findmod});
  case 3: return usr != nullptr && joinstr(buf, size, {usr});
  case 4: return joinstr(buf, size, {std::getenv("HOME"), patch.usrdir});
  case 5: return sysenv != nullptr && joinstr(buf, size, {sysenv});
  case 6: return joinstr(buf, size, {patch.sysdir});
  default: return false;
  }
}

char* modfnam(const char* module)
{
  // The interface file name alone, kept apart: dummy receives every candidate.
  char iname[dummylimit];
  if (!dummyjoin({module, intfext}))
    return dummy;  // no name that fits: the empty name, which opens nothing
  std::memcpy(iname, dummy, std::strlen(dummy) + 1);

  // A candidate whose path would not fit dummy is passed over.
  char dir[dummylimit];
  for (int place = 0; place < modplaces; ++place) {
    if (moddir(place, dir, dummylimit) && dummyjoin({dir, iname}) && readable(dummy))
      return dummy;
  }
  dummyjoin({iname});
  return dummy;
}

// ipath without its last characters, as many as modfext has; an ipath shorter
// than that is kept whole, since it has no interface extension to take off.
static std::size_t baselen(const char* ipath)
{
  std::size_t len = std::strlen(ipath);
  std::size_t cut = extlen(modfext);
  return len >= cut ? len - cut : len;
}

// ipath cut to its base and ext put behind it, in dummy.
static char* rebase(const char* ipath, const char* ext)
{
  std::size_t base = baselen(ipath);
  std::size_t len = extlen(ext);
  if (base + len >= dummylimit) {
    dummy[0] = '\0';
    return dummy;
  }
  std::memcpy(dummy, ipath, base);
  std::memcpy(dummy + base, orempty(ext), len + 1);
  return dummy;
}

char* dclfpath(const char* ipath)
{
  ipath = orempty(ipath);
  // With derived files beside the source, an interface path that begins with
  // the source directory is taken without it.
  std::size_t dirlen = std::strlen(path);
  if (on_srcdir != 0 && dirlen > 0 && std::strncmp(ipath, path, dirlen) == 0)
    ipath += dirlen;
  return rebase(ipath, dclfext);
}

char* objfnam(const char* ipath)
{
  return rebase(orempty(ipath), objfext);
}

char* rtsfnam()
{
  const char* dir = on_sysrts != 0 ? (sysenv != nullptr ? sysenv : patch.sysdir) : runtime;
  dummyjoin({dir, patch.rtifnam});
  return dummy;
}

const char* extwithsep()
{
  char sep = pathchar();
  for (const char* ext : {srcfext, codfext, dclfext, intfext, lstfext, dmpfext, objfext, libfext, exefext}) {
    if (ext != nullptr && std::strchr(ext, sep) != nullptr)
      return ext;
  }
  return nullptr;
}

char pathch() { return pathchar(); }
const char* srcext() { return srcfext; }
const char* exeext() { return exefext; }
const char* objext() { return objfext; }
const char* libext() { return libfext; }
int objelen() { return static_cast<int>(extlen(objfext)); }
const char* lnkfnam() { return patch.linkinfo; }
const char* errfnam() { return "errmess.tmp"; }
