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
static const char irregularfile[] = "File %s is not a regular file.\n";

char fnbuff[fnbufflimit];
const char* filename = fnbuff;
const char* r47_lib = nullptr;

int sys_signal = 0;

char exename[exelimit];
char fn[fnlimit];
command res;

int cmdwords(const char* text)
{
  int words = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != ' ' && (p == text || p[-1] == ' '))
      ++words;
  }
  return words;
}

void cmdclear(command& c, std::size_t limit)
{
  c.text[0] = '\0';
  c.limit = limit < cmdlimit ? limit : cmdlimit;
  c.len = 0;
  c.words = 0;
  c.inword = false;
  c.fits = true;
}

// One character; inword: it belongs to a word, which it begins unless the
// text ends inside one.
static void cmdchar(command& c, char ch, bool inword)
{
  if (!c.fits || c.len + 1 >= c.limit) {
    c.fits = false;
    return;
  }
  if (inword && !c.inword) {
    if (c.words < maxwords)
      c.from[c.words] = c.len;
    ++c.words;
  }
  c.text[c.len++] = ch;
  c.text[c.len] = '\0';
  c.inword = inword;
  if (inword && c.words <= maxwords)
    c.to[c.words - 1] = c.len;
}

bool cmdtext(command& c, const char* text)
{
  for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p)
    cmdchar(c, *p, *p != ' ');
  return c.fits;
}

bool cmdword(command& c, const char* word)
{
  for (const char* p = word; *p != '\0'; ++p)
    cmdchar(c, *p, true);
  return c.fits;
}

bool cmdname(command& c, const char* name)
{
  if (!c.inword && name[0] == '-')
    cmdword(c, "./");
  return cmdword(c, name);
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

int msc_system(const command& cmd)
{
  if (cmd.words == 0)
    return -1;
  if (cmd.words > maxwords) {
    std::printf("Command has more than %d words: %s\n", maxwords, cmd.text);
    return -1;
  }
  // Each word with its NUL: they fit, as the words of the text lie apart.
  char words[cmdlimit + 1];
  char* argv[maxwords + 1];
  std::size_t at = 0;
  for (int w = 0; w < cmd.words; ++w) {
    std::size_t len = cmd.to[w] - cmd.from[w];
    std::memcpy(words + at, cmd.text + cmd.from[w], len);
    words[at + len] = '\0';
    argv[w] = words + at;
    at += len + 1;
  }
  argv[cmd.words] = nullptr;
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

bool handable(const char* path)
{
  if (!irregular(path))
    return true;
  std::printf(irregularfile, path);
  return false;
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
  cmdclear(res, reslimit);
  bool fits = cmdtext(res, l_command) && cmdtext(res, " ") && cmdtext(res, pre_l_opt);
  if (fits && exe_l_opt != nullptr) {
    const char* exe = exefnam();
    fits = exe != nullptr && cmdtext(res, exe_l_opt) && cmdname(res, exe) && cmdtext(res, " ");
  }
  // Room is kept for the blank that linkstring adds after the object pass.
  return fits && cmdtext(res, indir_opt) && cmdword(res, loptname) && cmdtext(res, " ") &&
         res.len + 1 < res.limit;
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
// file. Whether it has a library (a regular file that opens) is noted for
// the library pass. False, after saying so, at an object file that is no
// regular file.
static bool objectpass(std::FILE* info, replacement& opt, long modules, const long* starts,
                       unsigned char* library)
{
  for (long i = 0; i < modules; ++i) {
    long base = linkline(info, modules, starts, i);
    if (base == 0)
      continue;
    library[i] = exist(withext(base, libext()), "") != 0;
    bool noobject = exist(withext(base, noofext), "") != 0;
    if (!noobject && !library[i]) {
      if (!handable(withext(base, objext())))
        return false;
      putline(opt, fn);
    }
  }
  return true;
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
  // What the linker reads besides the modules' files, and what it writes.
  if (!handable(objmain()) || (r47_lib != nullptr && !handable(r47_lib)) || !handable(exefnam()))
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
  bool objects = objectpass(info, opt, modules, starts, library);
  cmdtext(res, " ");  // fits: linkcommand keeps room for it
  if (objects)
    librarypass(info, opt, modules, starts, library);
  std::fclose(info);
  std::free(library);
  std::free(starts);
  if (!objects) {
    replacedrop(opt);
    return linkrefused;
  }
  if (r47_lib != nullptr)
    putline(opt, r47_lib);
  if (!replaceend(opt)) {
    std::printf(cantwrite, opt.error);
    return linkrefused;
  }
  return linkready;
}
