// The incremental build of _b: the units a source needs, read from their
// dependency files, and the modules among them that are out of date, each
// built by the manager started again, imported ones first.
#include "build.h"

#include "depend.h"
#include "filetime.h"
#include "mqrv.h"
#include "openin.h"
#include "process.h"
#include "settings.h"
#include "sysutil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

char transopts[passonlimit] = "";
char manopts[passonlimit] = "";

namespace {

const char toomanyunits[] = "The build of %s needs more than %d units.\n";
const char cannotreaddeps[] = "The dependency file %s cannot be read.\n";
const char longname[] = "The file name %s in %s is too long.\n";
const char noself[] = "The manager cannot name its own program file to build %s.\n";

enum unitstate { unseen, scanning, scanned };

struct unit {
  char source[namelimit];  // as fnaminit takes it
  bool module;
  unitstate state;
  filetime outside;        // the newest interface it reads of a module outside the build
  filetime intf, obj;      // its interface and object file as they are now
};

unit units[maxunits];  // 0: the manager's source
int nunits;
// needs[u] has bit d when unit u imports unit d.
unsigned char needs[maxunits][(maxunits + 7) / 8];
int order[maxunits];  // the units in build order: every unit after those it imports
int norder;

bool imports(int u, int d)
{
  return (needs[u][d / 8] & (1u << (d % 8))) != 0;
}

void addimport(int u, int d)
{
  needs[u][d / 8] = static_cast<unsigned char>(needs[u][d / 8] | (1u << (d % 8)));
}

// The names of unit u current in sysutil's buffer; false after saying why not.
bool names(int u)
{
  if (fnaminit(units[u].source))
    return true;
  std::printf(longname, units[u].source, filename);
  return false;
}

// The interface and object file of unit u as they are now.
void outputtimes(int u)
{
  names(u);  // accepted when the unit was added
  units[u].intf = timeof(intfnam());
  units[u].obj = timeof(objmain());
}

// The unit of the source, added when it is not one yet; -1 after saying that
// the build would hold too many.
int unitof(const char* source)
{
  for (int u = 0; u < nunits; ++u)
    if (std::strcmp(units[u].source, source) == 0)
      return u;
  if (nunits == maxunits) {
    std::printf(toomanyunits, filename, maxunits);
    return -1;
  }
  unit& n = units[nunits];
  std::strcpy(n.source, source);  // fits: the caller checked it against namelimit
  n.module = false;
  n.state = unseen;
  n.outside = filetime();
  return nunits++;
}

// Reads the whole file; null when it cannot be read. The caller frees it.
char* readfile(const char* name)
{
  std::FILE* f = fopenin(name);
  if (f == nullptr)
    return nullptr;
  std::size_t size = 0, room = 4096;
  char* text = static_cast<char*>(std::malloc(room));
  for (int c; text != nullptr && (c = std::getc(f)) != EOF;) {
    if (size + 1 == room) {
      char* more = static_cast<char*>(std::realloc(text, room *= 2));
      if (more == nullptr)
        std::free(text);
      text = more;
    }
    if (text != nullptr)
      text[size++] = static_cast<char>(c);
  }
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (text == nullptr || failed) {
    std::free(text);
    return nullptr;
  }
  text[size] = '\0';
  return text;
}

// The next name of the first rule of a dependency file in make's syntax,
// unescaped into name; p moves past it. Returns 1 for a target, 2 for a
// prerequisite, 0 at the rule's end, -1 for a name longer than size.
int nextname(const char*& p, bool& targets, char* name, std::size_t size)
{
  for (;;) {
    while (*p == ' ' || *p == '\t' || (p[0] == '\\' && p[1] == '\n'))
      p += *p == '\\' ? 2 : 1;
    if (*p == ':' && targets) {
      targets = false;
      ++p;
      continue;
    }
    if (*p == '\0' || *p == '\n')
      return 0;
    break;
  }
  std::size_t len = 0;
  for (; *p != '\0' && *p != '\n' && *p != ' ' && *p != '\t' && !(targets && *p == ':'); ++p) {
    char c = *p;
    if (c == '\\' && p[1] == '\n')
      break;
    if (c == '\\' && (p[1] == ' ' || p[1] == '\t' || p[1] == '#'))
      c = *++p;
    else if (c == '$' && p[1] == '$')
      ++p;
    if (len + 1 >= size)
      return -1;
    name[len++] = c;
  }
  name[len] = '\0';
  return targets ? 1 : 2;
}

int scan(int u);

// One interface file that unit u reads: the module's unit, when its source
// lies beside u's, scanned in its turn; else a module from outside, of
// which only the time of the interface counts. goon, or the status that
// ends the run.
int interface(int u, const char* dir, const char* intf)
{
  const char* base = std::strrchr(intf, pathch());
  base = base != nullptr ? base + 1 : intf;
  std::size_t extlen = intfext != nullptr ? std::strlen(intfext) : 0;
  std::size_t len = std::strlen(base);
  if (extlen == 0 || len <= extlen || std::strcmp(base + len - extlen, intfext) != 0)
    return goon;  // no interface file
  char source[namelimit];
  std::size_t dirlen = std::strlen(dir), stem = len - extlen;
  const char* ext = srcext() != nullptr ? srcext() : "";
  if (dirlen + stem + std::strlen(ext) >= namelimit) {
    std::printf(longname, intf, filename);
    return -1;
  }
  std::memcpy(source, dir, dirlen);
  std::memcpy(source + dirlen, base, stem);
  std::strcpy(source + dirlen + stem, ext);
  if (!readable(source)) {
    filetime t = timeof(intf);
    if (newer(t, units[u].outside))
      units[u].outside = t;
    return goon;
  }
  int d = unitof(source);
  if (d < 0)
    return -1;
  if (d != u)
    addimport(u, d);
  // A unit being scanned imports this one: the translator reports the cycle.
  return units[d].state == unseen ? scan(d) : goon;
}

// Starts the translator on unit u's source to write its dependency file from
// the import clauses; goon, or the status that ends the run.
int scanimports(const char* source)
{
  command cmd;
  cmdclear(cmd, syscalllimit);
  bool fits = cmdword(cmd, binpath != nullptr ? binpath : "") && cmdtext(cmd, r47_name) &&
              cmdtext(cmd, transopts) && cmdtext(cmd, " +imports ") && cmdname(cmd, source);
  if (!startable("translator", fits, cmd))
    return -1;
  return start("scan= %s\n", cmd) == 0 ? goon : 2;
}

// Unit u and, before it in the build order, every unit it imports.
int scan(int u)
{
  units[u].state = scanning;
  if (!names(u))
    return -1;
  char src[namelimit], dep[namelimit], intf[namelimit], dir[pathlimit];
  std::strcpy(src, srcfnam());
  std::strcpy(dep, depfnam());
  std::strcpy(intf, intfnam());
  std::strcpy(dir, path);
  if (!newer(timeof(dep), timeof(src))) {
    int status = scanimports(units[u].source);
    if (status != goon)
      return status;
  }
  char* text = readfile(dep);
  if (text == nullptr) {
    std::printf(cannotreaddeps, dep);
    return 2;
  }
  const char* p = text;
  bool targets = true;
  bool first = true;  // the first prerequisite is the source
  int status = goon;
  char name[dummylimit];
  for (int kind; status == goon && (kind = nextname(p, targets, name, sizeof name)) != 0;) {
    if (kind < 0) {
      std::printf(longname, "", dep);
      status = -1;
    } else if (kind == 1) {
      units[u].module = units[u].module || std::strcmp(name, intf) == 0;
    } else if (first) {
      first = false;
    } else {
      status = interface(u, dir, name);
    }
  }
  std::free(text);
  units[u].state = scanned;
  order[norder++] = u;
  return status;
}

// The file newer than the object that depends on what units[u] reads.
bool outofdate(int u, const filetime& object, bool program)
{
  names(u);
  filetime src = timeof(srcfnam());
  if (!object.regular || newer(src, object) || newer(units[u].outside, object))
    return true;
  if (units[u].module && (!units[u].intf.regular || newer(src, units[u].intf)))
    return true;
  for (int d = 0; d < nunits; ++d)
    if (imports(u, d) && (newer(units[d].intf, object) || (program && newer(units[d].obj, object))))
      return true;
  return false;
}

// Builds module unit u as the manager alone builds it, with the options of
// the run and a dependency file; goon, or the status of that build.
int buildmodule(int u)
{
  const char* self = selfpath();
  if (self == nullptr) {
    std::printf(noself, units[u].source);
    return -1;
  }
  // The source is named by its stem, as a user names it.
  char stem[namelimit];
  std::strcpy(stem, units[u].source);
  std::size_t len = std::strlen(stem), extlen = srcext() != nullptr ? std::strlen(srcext()) : 0;
  if (len > extlen)
    stem[len - extlen] = '\0';
  command cmd;
  cmdclear(cmd, syscalllimit);
  bool fits = cmdname(cmd, self) && cmdtext(cmd, manopts) && cmdtext(cmd, transopts) &&
              cmdtext(cmd, " +deps ") && cmdname(cmd, stem);
  if (!startable("build", fits, cmd))
    return -1;
  int status = start("build= %s\n", cmd);
  outputtimes(u);
  return status == 0 ? goon : status;
}

}  // namespace

int buildmodules(bool& uptodate)
{
  uptodate = false;
  nunits = norder = 0;
  std::memset(needs, 0, sizeof needs);
  // The source is known by its name with the extension, as the modules are.
  int target = unitof(srcfnam());
  int status = scan(target);
  for (int i = 0; status == goon && i < norder; ++i) {
    int u = order[i];
    outputtimes(u);
    if (u != target && outofdate(u, units[u].obj, false))
      status = buildmodule(u);
  }
  fnaminit(filename);  // accepted at the start of the run
  if (status != goon)
    return status;
  const char* exe = exefnam();
  uptodate = !outofdate(target, units[target].module ? units[target].obj : timeof(exe != nullptr ? exe : ""),
                        !units[target].module);
  fnaminit(filename);
  return goon;
}
