// Tool settings, program starts, existence test, run-time library and the link
// step of the compile manager.
#include "depend.h"

#include "mqrvenv.h"
#include "openin.h"
#include "process.h"
#include "replace.h"
#include "stralloc.h"
#include "sysutil.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

const char* r47_name = "pqrv    ";
const char* binpath = nullptr;
const char* k47_name = "eqrv";
// POSIX has no "type"; cat is its display command.
const char* t_command = "cat";
const char* ed_name = nullptr;
const char* c_command = "gcc";
const char* pre_c_opt = "-c -w              ";
const char* inc_c_opt = "-I";
const char* post_c_opt = " ";
const char* l_command = "gcc";
const char* pre_l_opt = "";
const char* exe_l_opt = "-o ";
const char* indir_opt = "@";
const char loptname[loptlimit] = "lqrv.opt";
const char* noofext = ".0";
const char* post_l_opt = "rts.a";
const char* r_command = nullptr;

static const char cantwrite[] = "Can not write on file %s\n";

char fnbuff[fnbufflimit];
const char* filename = fnbuff;
const char* r47_lib = nullptr;

int sys_signal = 0;

char exename[exelimit];
char fn[fnlimit];
char res[reslimit];

int cmdwords(const char* command)
{
  int words = 0;
  for (const char* p = command; *p != '\0'; ++p) {
    if (*p != ' ' && (p == command || p[-1] == ' '))
      ++words;
  }
  return words;
}

const char* systemdir()
{
  const char* dir = std::getenv("PQRV_SYS");
  return dir != nullptr ? dir : patch.sysdir;
}

char* exefnam()
{
  exename[0] = '\0';
  const char* stem = on_srcdir != 0 ? filename : prognam();
  if (stem == nullptr || !addstr(exename, exelimit, stem) ||
      !addstr(exename, exelimit, exeext())) {
    exename[0] = '\0';
    return nullptr;
  }
  return exename;
}

int msc_system(char* command)
{
  int words = cmdwords(command);
  if (words == 0)
    return -1;
  if (words > maxwords) {
    std::printf("Command has more than %d words: %s\n", maxwords, command);
    return -1;
  }
  char* argv[maxwords + 1];
  int n = 0;
  char* p = command;
  while (*p == ' ')
    ++p;
  while (*p != '\0') {
    argv[n++] = p;
    while (*p != '\0' && *p != ' ')
      ++p;
    if (*p == ' ') {
      *p++ = '\0';
      while (*p == ' ')
        ++p;
    }
  }
  argv[n] = nullptr;
  // The started program writes to the same stream: what was said before must come first.
  std::fflush(stdout);
  int status = runwait(argv, &sys_signal);
  if (status < 0)
    std::fprintf(stderr, "mqrv: cannot start %s: %s\n", argv[0], std::strerror(errno));
  return status;
}

int exist(const char* path, const char* name)
{
  char joined[existlimit] = "";
  if (!addstr(joined, existlimit, path) || !addstr(joined, existlimit, name))
    return 0;
  return readable(joined) ? 1 : 0;
}

// A new string of a and b, allocated at its exact length and never freed;
// null when memory ran out.
static const char* newjoin(const char* a, const char* b)
{
  std::size_t la = std::strlen(a), lb = std::strlen(b);
  char* s = static_cast<char*>(stralloc(la + lb + 1));
  if (s == nullptr)
    return nullptr;
  std::memcpy(s, a, la);
  std::memcpy(s + la, b, lb + 1);
  return s;
}

bool libinit()
{
  const char* lib = std::getenv("PQRV_LIB");
  r47_lib = lib != nullptr ? newjoin(lib, "") : newjoin(systemdir(), post_l_opt);
  return r47_lib != nullptr;
}

bool linkcommand()
{
  res[0] = '\0';
  bool fits = addstr(res, reslimit, l_command) && addstr(res, reslimit, " ") &&
              addstr(res, reslimit, pre_l_opt);
  if (fits && exe_l_opt != nullptr) {
    const char* exe = exefnam();
    fits = exe != nullptr && addstr(res, reslimit, exe_l_opt) &&
           addname(res, reslimit, exe) && addstr(res, reslimit, " ");
  }
  // Room is kept for the blank that linkstring adds after the object pass.
  return fits && addstr(res, reslimit, indir_opt) && addstr(res, reslimit, loptname) &&
         addstr(res, reslimit, " ") && std::strlen(res) + 1 < reslimit;
}

static std::size_t lengthof(const char* s)
{
  return s != nullptr ? std::strlen(s) : 0;
}

static void skipline(std::FILE* info)
{
  int c;
  while ((c = std::getc(info)) != EOF && c != '\n') {
  }
}

constexpr long endoffile = -1;
constexpr long invalidline = -2;

// Reads the next name line into fn and cuts it to its base name: the line
// without as many last characters as the object extension has. Returns the
// base name's length (0: a line not longer than the extension, which has none),
// endoffile, or invalidline for a line holding a NUL byte or one whose base
// name with the longest of the extensions put behind it would not fit fn:
// such a name can not be formed unchanged.
static long nameline(std::FILE* info)
{
  const std::size_t objlen = lengthof(objext());
  std::size_t extroom = lengthof(noofext);
  for (const char* ext : {libext(), objext()})
    extroom = lengthof(ext) > extroom ? lengthof(ext) : extroom;
  std::size_t len = 0;
  bool valid = true;
  int c;
  while ((c = std::getc(info)) != EOF && c != '\n') {
    if (c == '\0' || len + 1 >= fnlimit)
      valid = false;
    else
      fn[len++] = static_cast<char>(c);
  }
  if (c == EOF && len == 0 && valid)
    return endoffile;
  if (!valid || (len > objlen && len - objlen + extroom >= fnlimit))
    return invalidline;
  std::size_t base = len > objlen ? len - objlen : 0;
  fn[base] = '\0';
  return static_cast<long>(base);
}

// The base name in fn with ext put behind it (fits: nameline left room).
static const char* withext(long base, const char* ext)
{
  fn[base] = '\0';
  addstr(fn, fnlimit, ext);
  return fn;
}

// One line of the option file, written as gcc's reader of @file takes it
// back as one file name: each character it treats specially (white space,
// both quotes, the backslash) escaped by a backslash, and "./" before a name
// that starts with '-', which would be an option.
static void putline(replacement& f, const char* name)
{
  if (name[0] == '-')
    replaceputs(f, "./");
  for (const char* p = name; *p != '\0'; ++p) {
    if (std::strchr(" \t\n\v\f\r'\"\\", *p) != nullptr)
      replacewrite(f, "\\", 1);
    replacewrite(f, p, 1);
  }
  replacewrite(f, "\n", 1);
}

// Checks every name line before the option file is touched; the number of
// modules listed, or -1 after saying which line is invalid.
static long checklines(std::FILE* info)
{
  long modules = 0;
  skipline(info);
  for (int lineno = 2;; ++lineno) {
    long base = nameline(info);
    if (base == endoffile)
      return modules;
    if (base == invalidline) {
      std::printf("Invalid name line %d in file %s\n", lineno, lnkfnam());
      return -1;
    }
    if (base > 0)
      ++modules;
  }
}

// Where each module's name line starts, in file order (modules of them).
static void findlines(std::FILE* info, long modules, long* starts)
{
  std::rewind(info);
  skipline(info);
  long i = 0;
  while (i < modules) {
    long at = std::ftell(info);
    long base = nameline(info);
    if (base == endoffile)
      break;
    if (base > 0)
      starts[i++] = at;
  }
  for (; i < modules; ++i)
    starts[i] = -1;  // the file changed since the check: nothing there
}

// The base name of module i in fn, in link order: the file's order, or the
// reverse when the translator listed the imported modules first (link
// reverse off), so that a one-pass linker meets every importer before the
// modules it imports. 0 for a line that changed since the check.
static long linkline(std::FILE* info, long modules, const long* starts, long i)
{
  long at = starts[on_reverse != 0 ? i : modules - 1 - i];
  if (at < 0 || std::fseek(info, at, SEEK_SET) != 0)
    return 0;
  long base = nameline(info);
  return base > 0 ? base : 0;
}

// Object pass: each module without a marker or a library gets its object
// file. Whether it has a library is noted for the library pass.
static void objectpass(std::FILE* info, replacement& opt, long modules, const long* starts,
                       unsigned char* library)
{
  for (long i = 0; i < modules; ++i) {
    long base = linkline(info, modules, starts, i);
    if (base == 0)
      continue;
    library[i] = exist(withext(base, libext()), "") != 0;
    bool noobject = exist(withext(base, noofext), "") != 0;
    if (!noobject && !library[i])
      putline(opt, withext(base, objext()));
  }
}

// Library pass: the libraries the object pass found, in the same order.
static void librarypass(std::FILE* info, replacement& opt, long modules, const long* starts,
                        const unsigned char* library)
{
  for (long i = 0; i < modules; ++i) {
    long base = linkline(info, modules, starts, i);
    if (base > 0 && library[i])
      putline(opt, withext(base, libext()));
  }
}

// The option file replaces what bears its name (a new file beside it,
// renamed over it), so that nothing of the name, such as a link to another
// file, is written through.
static replacement optfile;

// The link information file is read to check every line before the option
// file is touched, to find where each module's line starts, then once per
// pass in link order. Whether a module has a library is probed once and kept
// for the library pass.
linkresult linkstring()
{
  if (!linkcommand())
    return linkrefused;
  std::FILE* info = fopenin(lnkfnam());
  if (info == nullptr) {
    std::printf("Can not read file %s\n", lnkfnam());
    return linkrefused;
  }
  long modules = checklines(info);
  if (modules < 0) {
    std::fclose(info);
    return linkrefused;
  }
  std::size_t count = static_cast<std::size_t>(modules) + 1;
  auto* library = static_cast<unsigned char*>(stralloc(count));
  auto* starts = static_cast<long*>(stralloc(count * sizeof(long)));
  if (library == nullptr || starts == nullptr) {
    std::fclose(info);
    std::free(library);
    std::free(starts);
    return linknomemory;
  }
  std::memset(library, 0, count);
  findlines(info, modules, starts);
  replacement& opt = optfile;
  if (!replacestart(opt, loptname)) {
    std::printf(cantwrite, opt.error);
    std::fclose(info);
    std::free(library);
    std::free(starts);
    return linkrefused;
  }
  putline(opt, objmain());
  objectpass(info, opt, modules, starts, library);
  addstr(res, reslimit, " ");  // fits: linkcommand keeps room for it
  librarypass(info, opt, modules, starts, library);
  std::fclose(info);
  std::free(library);
  std::free(starts);
  if (r47_lib != nullptr)
    putline(opt, r47_lib);
  if (!replaceend(opt)) {
    std::printf(cantwrite, opt.error);
    return linkrefused;
  }
  return linkready;
}
