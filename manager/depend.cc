// Tool settings, program starts, existence test, run-time library and the link
// step of the compile manager.
#include "depend.h"

#include "mqrv.h"
#include "process.h"
#include "settings.h"
#include "sysutil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

char exename[exelimit];
char fn[fnlimit];
char res[reslimit];

bool addstr(char* buf, std::size_t size, const char* piece)
{
  if (piece == nullptr)
    return true;
  std::size_t len = std::strlen(buf);
  std::size_t n = std::strlen(piece);
  if (len + n >= size)
    return false;
  std::memcpy(buf + len, piece, n + 1);
  return true;
}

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
  return runwait(argv);
}

int exist(const char* path, const char* name)
{
  char joined[existlimit] = "";
  if (!addstr(joined, existlimit, path) || !addstr(joined, existlimit, name))
    return 0;
  std::FILE* f = std::fopen(joined, "r");
  if (f == nullptr)
    return 0;
  std::fclose(f);
  return 1;
}

// A new string of a and b, allocated at its exact length and never freed.
static const char* newjoin(const char* a, const char* b)
{
  std::size_t la = std::strlen(a), lb = std::strlen(b);
  char* s = static_cast<char*>(std::malloc(la + lb + 1));
  if (s == nullptr)
    memerr();
  std::memcpy(s, a, la);
  std::memcpy(s + la, b, lb + 1);
  return s;
}

void libinit()
{
  const char* lib = std::getenv("PQRV_LIB");
  r47_lib = lib != nullptr ? newjoin(lib, "") : newjoin(systemdir(), post_l_opt);
}

bool linkcommand()
{
  res[0] = '\0';
  bool fits = addstr(res, reslimit, l_command) && addstr(res, reslimit, " ") &&
              addstr(res, reslimit, pre_l_opt);
  if (fits && exe_l_opt != nullptr) {
    const char* exe = exefnam();
    fits = exe != nullptr && addstr(res, reslimit, exe_l_opt) &&
           addstr(res, reslimit, exe) && addstr(res, reslimit, " ");
  }
  // Room is kept for the blank that linkstring adds after the object pass.
  return fits && addstr(res, reslimit, indir_opt) && addstr(res, reslimit, loptname) &&
         addstr(res, reslimit, " ") && std::strlen(res) + 1 < reslimit;
}

// One module of the link information file: its base name, and which of its
// two marker files exist (each probed once for both passes).
struct linkmodule {
  std::string base;
  bool noobject;  // base + noofext exists
  bool library;   // base + libext() exists
};

static bool exists_with(const std::string& base, const char* ext)
{
  fn[0] = '\0';
  // Fits: readlinkinfo admits only bases that leave room for every extension.
  addstr(fn, fnlimit, base.c_str());
  addstr(fn, fnlimit, ext);
  return exist(fn, "") != 0;
}

static std::size_t longerof(std::size_t a, const char* s)
{
  std::size_t n = std::strlen(s != nullptr ? s : "");
  return n > a ? n : a;
}

// Reads the name lines (the first line is not used) into modules. A line
// without a base name (not longer than the object extension) is passed over.
// False, after a message, when a line holds a NUL byte or its base name with
// an extension would not fit fn: such a name can not be formed unchanged.
static bool readlinkinfo(std::FILE* info, std::vector<linkmodule>& modules)
{
  const std::size_t objlen = static_cast<std::size_t>(objelen());
  const std::size_t extroom = longerof(longerof(longerof(0, noofext), libext()), objext());
  int c;
  while ((c = std::getc(info)) != EOF && c != '\n') {
  }
  for (int lineno = 2; c != EOF; ++lineno) {
    std::size_t len = 0;
    bool valid = true;
    while ((c = std::getc(info)) != EOF && c != '\n') {
      if (c == '\0' || len + 1 >= fnlimit)
        valid = false;
      else
        fn[len++] = static_cast<char>(c);
    }
    if (c == EOF && len == 0 && valid)
      break;
    if (valid && len > objlen && len - objlen + extroom >= fnlimit)
      valid = false;
    if (!valid) {
      std::printf("Invalid name line %d in file %s\n", lineno, lnkfnam());
      return false;
    }
    if (len > objlen)
      modules.push_back({std::string(fn, len - objlen), false, false});
  }
  for (linkmodule& m : modules) {
    m.noobject = exists_with(m.base, noofext);
    m.library = exists_with(m.base, libext());
  }
  return true;
}

static void putline(std::FILE* f, const char* line)
{
  std::fputs(line, f);
  std::fputc('\n', f);
}

char* linkstring()
{
  if (!linkcommand())
    return nullptr;
  std::FILE* info = std::fopen(lnkfnam(), "r");
  if (info == nullptr) {
    std::printf("Can not read file %s\n", lnkfnam());
    return nullptr;
  }
  std::vector<linkmodule> modules;
  bool valid = readlinkinfo(info, modules);
  std::fclose(info);
  if (!valid)
    return nullptr;

  std::FILE* opt = std::fopen(loptname, "w");
  if (opt == nullptr) {
    std::printf(cantwrite, loptname);
    return nullptr;
  }
  putline(opt, objmain());
  for (const linkmodule& m : modules) {
    if (!m.noobject && !m.library)
      putline(opt, (m.base + objext()).c_str());
  }
  addstr(res, reslimit, " ");  // fits: linkcommand keeps room for it
  for (const linkmodule& m : modules) {
    if (m.library)
      putline(opt, (m.base + libext()).c_str());
  }
  if (r47_lib != nullptr)
    putline(opt, r47_lib);
  bool written = std::ferror(opt) == 0;
  if (std::fclose(opt) != 0 || !written) {
    std::printf(cantwrite, loptname);
    return nullptr;
  }
  return res;
}
