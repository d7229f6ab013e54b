// The compile manager mqrv: reads its command line, then starts the translator,
// the C compiler and the linker in turn and ends with the status of the phase.
#include "mqrv.h"

#include "build.h"
#include "depend.h"
#include "filetime.h"
#include "mqrvenv.h"
#include "process.h"
#include "sysutil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

char sys_call[syscalllimit];
int retc = 0;
char user_c_opt[useroptlimit] = " ";
unsigned char on_debug = 0;
unsigned char verbose = 1;
unsigned char ok_retc = 1;

// Manager options besides _c, which collects C compiler options.
static unsigned char editsrc, editout, waitkey, runexe, buildall;

struct manopt {
  char letter;
  unsigned char* flag;  // null: _c
  unsigned char value;
};

static const manopt options[] = {
    {'b', &buildall, 1}, {'c', nullptr, 0},  {'e', &editsrc, 1}, {'o', &editout, 1},
    {'t', &on_debug, 1}, {'v', &verbose, 0}, {'w', &waitkey, 1}, {'x', &runexe, 1},
};

static const char* const usage[] = {
    "\n",
    "Syntax : %s [opt] [_v] [_e] [_x] pascalfile\n",
    "\n",
    "  opt are options for the PASCAL-QRV COMPILER\n",
    "  _e    : edit source-file before compilation \n",
    "  _v    : suppress manager infos \n",
    "  _t    : display commands as executed \n",
    "  _c... : add a C-compiler option\n",
    "  _x    : execute program after linkage\n",
    "\n",
};

// A run refused before the first start (an invalid option, no source, a limit)
// ends with status -1.
constexpr int refused = -1;
static const char nametoolong[] = "Source name %s is too long.\n";
static const char optstoolong[] = "C compiler options of _c exceed %d characters.\n";
static const char cmdtoolong[] = "The %s command does not fit in %d characters.\n";
static const char toomanywords[] = "The %s command has more than %d words: %s\n";
static const char nosource[] = "No Pascal source file given.\n";
static const char blankinname[] = "File name %s holds a blank.\n";
static const char separatorinext[] = "Extension %s in %s holds the path separator.\n";
static const char buildchecked[] = "_b builds the modules, which -c would leave without interface files.\n";
static const char uptodate[] = "%s is up to date\n";

// The outputs of the translation that _o opens, in this order.
static char* (*const outputs[])() = {codfnam, dclfnam, lstfnam};

// What became of a translator that left no listing of its own.
static const char endedbysignal[] = "%s ended by signal %s\n";
static const char nolisting[] = "%s ended with status %d and wrote no listing\n";

static const char linkfailed[] = "\nLinker unsuccessful. \n";
static const char checkedonly[] = "\n%s checked only (-c) : no C compiler or linker call\n";

void waitp()
{
  std::printf("press <ENTER> to go on");
  std::fflush(stdout);
  int c;
  // At the end of input the wait ends too, and every later one at once.
  while ((c = std::getchar()) != EOF && c != '\n') {
  }
  std::printf("\n");
}

int start(const char* shown, char* cmd)
{
  if (on_debug)
    std::printf(shown, cmd);
  return msc_system(cmd);
}

// The object file that gcc -c leaves by itself: the C file's name without its
// directory and its last extension, with ".o", in the current directory.
// False when it does not fit (then it cannot be the one the settings name).
static bool gccobject(char (&obj)[namelimit])
{
  const char* cfile = codfnam();
  const char* base = std::strrchr(cfile, pathch());
  base = base != nullptr ? base + 1 : cfile;
  const char* dot = std::strrchr(base, '.');
  std::size_t stem = dot != nullptr ? static_cast<std::size_t>(dot - base) : std::strlen(base);
  if (stem + 3 > namelimit)
    return false;
  std::memcpy(obj, base, stem);
  std::memcpy(obj + stem, ".o", 3);
  return true;
}

bool comp(char* cmd)
{
  cmd[0] = '\0';
  bool fits = addstr(cmd, syscalllimit, c_command) && addstr(cmd, syscalllimit, " ") &&
              addstr(cmd, syscalllimit, pre_c_opt) && addstr(cmd, syscalllimit, user_c_opt) &&
              addstr(cmd, syscalllimit, " ");
  if (fits && inc_c_opt != nullptr)
    fits = addstr(cmd, syscalllimit, inc_c_opt) && addstr(cmd, syscalllimit, systemdir()) &&
           addstr(cmd, syscalllimit, " ");
  char gccobj[namelimit];
  bool ownname = gccobject(gccobj) && std::strcmp(gccobj, objmain()) == 0;
  fits = fits && addname(cmd, syscalllimit, codfnam());
  // Where the later steps look for another object file than gcc leaves by
  // itself (beside the source, or with another extension), gcc is told.
  if (fits && !ownname)
    fits = addstr(cmd, syscalllimit, " -o ") && addname(cmd, syscalllimit, objmain());
  return fits && addstr(cmd, syscalllimit, " ") && addstr(cmd, syscalllimit, post_c_opt);
}

bool list(char* cmd)
{
  cmd[0] = '\0';
  return addstr(cmd, syscalllimit, binpath) && addstr(cmd, syscalllimit, k47_name) &&
         addstr(cmd, syscalllimit, " ") && addname(cmd, syscalllimit, srcfnam()) &&
         addstr(cmd, syscalllimit, " ") && addname(cmd, syscalllimit, lstfnam());
}

bool type(char* cmd)
{
  cmd[0] = '\0';
  return addstr(cmd, syscalllimit, t_command) && addstr(cmd, syscalllimit, " ") &&
         addname(cmd, syscalllimit, lstfnam());
}

// The file is path and name joined; as a word it starts with path's first
// character, or name's when path is empty.
static bool editcmd(char* cmd, const char* path, const char* name)
{
  cmd[0] = '\0';
  const char* first = path[0] != '\0' ? path : name;
  return addstr(cmd, editlimit, ed_name) && addstr(cmd, editlimit, " ") &&
         (first[0] != '-' || addstr(cmd, editlimit, "./")) && addstr(cmd, editlimit, path) &&
         addstr(cmd, editlimit, name);
}

// Without an editor there is nothing to start; the run was told so at its start.
void edit(const char* path, const char* name)
{
  if (ed_name == nullptr)
    return;
  char cmd[editlimit];
  if (!editcmd(cmd, path, name))
    return;  // not reached: every editor command of the run was checked at its start
  start("ed= %s\n", cmd);
}

// POSIX does not look for programs in the current directory: the program just
// built is started by a path, so that it is the one that runs.
static bool runcmd(char* cmd)
{
  cmd[0] = '\0';
  const char* exe = exefnam();
  if (exe == nullptr)
    return false;
  if (r_command != nullptr)
    return addstr(cmd, syscalllimit, r_command) && addstr(cmd, syscalllimit, exe);
  if (std::strchr(exe, '/') == nullptr && !addstr(cmd, syscalllimit, "./"))
    return false;
  return addstr(cmd, syscalllimit, exe);
}

static bool succeeded(const char* output)
{
  return ok_retc != 0 ? retc == 0 : exist(output, "") != 0;
}

// An output that bears the source extension is the source itself, or a source
// of the same name, when the settings give both the same extension (a damaged
// settings file reads every extension empty): only intermediate files go.
static void removeoutput(const char* ext, const char* output)
{
  if (std::strcmp(ext, srcfext) != 0)
    std::remove(output);
}

int linkp()
{
  // No link option file, no link: the program was not built.
  linkresult made = linkstring();
  if (made == linknomemory)
    return memerr();
  if (made == linkrefused) {
    if (verbose)
      std::fputs(linkfailed, stdout);
    return 4;
  }
  retc = start("link= %s\n", res);
  if (!succeeded(exefnam())) {
    if (verbose)
      std::fputs(linkfailed, stdout);
    return 4;
  }
  if (verbose)
    std::printf("\nLinkage complete. \n");
  if (on_remove) {
    removeoutput(objfext, objmain());
    std::remove(lnkfnam());
  }
  return goon;
}

static const manopt* findoption(char letter)
{
  for (const manopt& o : options) {
    if (o.letter == letter)
      return &o;
  }
  return nullptr;
}

// One argument of the command line; false, after saying why, at an invalid
// option or a limit.
static bool takearg(const char* arg, bool& havesource)
{
  if (arg[0] == '_') {
    const manopt* o = arg[1] != '\0' ? findoption(arg[1]) : nullptr;
    if (o == nullptr) {
      std::printf("option not valid\n");
      return false;
    }
    if (o->flag != nullptr) {
      *o->flag = o->value;
    } else if (!addstr(user_c_opt, useroptlimit, arg + 2) ||
               !addstr(user_c_opt, useroptlimit, " ")) {
      std::printf(optstoolong, static_cast<int>(useroptlimit - 1));
      return false;
    }
    // The builds of the modules under _b take these on.
    if (std::strchr("ctv", o->letter) != nullptr &&
        (!addstr(manopts, passonlimit, " ") || !addstr(manopts, passonlimit, arg))) {
      std::printf(optstoolong, static_cast<int>(useroptlimit - 1));
      return false;
    }
    return true;
  }
  if (arg[0] == '+' || arg[0] == '-') {
    // The translator takes its option letters in place of the settings: so
    // does the manager, which derives the names of the files it leaves.
    cmdoption(arg);
    if (!addstr(transopts, passonlimit, " ") || !addstr(transopts, passonlimit, arg)) {
      std::printf(cmdtoolong, "translator", static_cast<int>(syscalllimit - 1));
      return false;
    }
  } else {
    if (std::strlen(arg) >= fnbufflimit || !fnaminit(arg)) {
      std::printf(nametoolong, arg);
      return false;
    }
    std::strcpy(fnbuff, arg);  // fits: checked above
    havesource = true;
  }
  if (!addstr(sys_call, syscalllimit, " ") || !addstr(sys_call, syscalllimit, arg)) {
    std::printf(cmdtoolong, "translator", static_cast<int>(syscalllimit - 1));
    return false;
  }
  return true;
}

bool startable(const char* what, bool fits, const char* cmd, std::size_t limit)
{
  if (!fits) {
    std::printf(cmdtoolong, what, static_cast<int>(limit - 1));
    return false;
  }
  if (cmdwords(cmd) > maxwords) {
    std::printf(toomanywords, what, maxwords, cmd);
    return false;
  }
  return true;
}

// The translator's name alone in sys_call; the arguments follow it.
static void translator()
{
  sys_call[0] = '\0';
  addstr(sys_call, syscalllimit, binpath);  // both built-in and short: they fit
  addstr(sys_call, syscalllimit, r47_name);
}

static void waitpoint()
{
  if (waitkey)
    waitp();
}

// ---- The phases of a run, in their order -----------------------------------

static int argcount;
static char** args;
static const char* envfound;  // the settings file read, or null
static bool mainprogram;      // the translator left the link information file

static int loadsettings()
{
  if (!setdefault(envfound))
    return memerr();
  // An editor of no word would start the file to edit as the program.
  const char* editor = std::getenv("PQRV_EDIT");
  if (editor != nullptr && cmdwords(editor) > 0)
    ed_name = editor;
  if (ed_name == nullptr)
    std::printf(" No editor available. Define the environment variable %s.\n", "PQRV_EDIT");
  // The C compiler may be started through another program, such as ccache
  // or distcc, which takes the compiler and its arguments after it.
  const char* compiler = std::getenv("PQRV_CC");
  if (compiler != nullptr && cmdwords(compiler) > 0)
    c_command = compiler;
  // An extension is put behind the stem: with the separator in it a derived
  // name would lead to another directory. The built-in ones never hold it.
  if (const char* ext = extwithsep()) {
    std::printf(separatorinext, ext, envfound != nullptr ? envfound : "the settings");
    return refused;
  }
  return goon;
}

static int takeargs()
{
  translator();
  bool havesource = false;
  for (int i = 1; i < argcount; ++i) {
    if (!takearg(args[i], havesource))
      return refused;
  }
  if (!havesource) {
    std::fputs(nosource, stdout);
    return refused;
  }
  return goon;
}

// With the option c off the translator only checks the source and writes no C.
static bool checkonly()
{
  return os_code != 0 && on_code == 0;
}

// Every name and command of the road to a built program is formed once before
// the first program starts, so that a run is refused whole rather than cut off
// half done. The error lister and the display, needed only after a failed
// translation, are checked there.
static int checkrun()
{
  char* (*const names[])() = {srcfnam, codfnam, dclfnam, lstfnam, objmain, exefnam};
  for (auto derived : names) {
    const char* n = derived();
    if (n == nullptr || std::strlen(n) >= existlimit) {
      std::printf(nametoolong, filename);
      return refused;
    }
    // Commands are split at blanks: such a name would be several words.
    if (std::strchr(n, ' ') != nullptr) {
      std::printf(blankinname, n);
      return refused;
    }
  }
  // Under _b every translation also writes its dependency file, from which
  // the next run knows the unit's imports.
  if (buildall && checkonly()) {
    std::fputs(buildchecked, stdout);
    return refused;
  }
  if (buildall && !addstr(sys_call, syscalllimit, " +deps")) {
    std::printf(cmdtoolong, "translator", static_cast<int>(syscalllimit - 1));
    return refused;
  }
  char cmd[syscalllimit];
  bool fits = startable("translator", true, sys_call, syscalllimit) &&
              startable("C compiler", comp(cmd), cmd, syscalllimit) &&
              startable("linker", linkcommand(), res, reslimit) &&
              (!runexe || startable("run", runcmd(cmd), cmd, syscalllimit)) &&
              (ed_name == nullptr || !editsrc ||
               startable("editor", editcmd(cmd, "", srcfnam()), cmd, editlimit));
  if (fits && ed_name != nullptr && editout) {
    for (auto output : outputs)
      fits = fits && startable("editor", editcmd(cmd, "", output()), cmd, editlimit);
  }
  return fits ? goon : refused;
}

static int announce()
{
  if (on_debug) {
    if (envfound != nullptr)
      std::printf("Configuration file %s found\n", envfound);
    else
      std::printf("Configuration file not found\n");
  }
  if (verbose)
    std::printf("Manager for the PASCAL-QRV to C Compiler\n");
  return goon;
}

static int editsource()
{
  if (editsrc) {
    edit(srcfnam(), "");
    waitpoint();
  }
  return goon;
}

static int findsource()
{
  if (!exist(srcfnam(), "")) {
    std::printf("Pascal source file %s not found.\n", srcfnam());
    return refused;
  }
  return goon;
}


// After a failed translation the error lister adds the messages to the
// listing, which is shown and kept. A translator that wrote no listing (it
// refused its options, or a signal ended it) is said to have done so: an
// older listing of the name, or something of the name that is no file (a
// named pipe, on which both would wait for ever), is left alone. After a
// successful translation the listing goes, unless it holds the dump that the
// option d asked for (the settings give the dump the listing's extension).
static int translate()
{
  char program[syscalllimit];
  std::size_t word = std::strcspn(sys_call, " ");
  std::memcpy(program, sys_call, word);  // fits: a part of sys_call
  program[word] = '\0';
  filetime before = timeof(lstfnam());
  retc = start("pas= %s\n", sys_call);
  if (!succeeded(checkonly() ? lstfnam() : codfnam())) {
    if (verbose)
      std::printf("\nPascal Compilation unsuccessful. \n\n");
    filetime after = timeof(lstfnam());
    bool listing = after.regular && !unchanged(before, after);
    if (sys_signal != 0)
      std::printf(endedbysignal, program, signame(sys_signal));
    else if (!listing && retc >= 0)
      std::printf(nolisting, program, retc);
    if (!listing)
      return 2;
    if (startable("error lister", list(sys_call), sys_call, syscalllimit))
      start("list= %s\n", sys_call);
    if (startable("display", type(sys_call), sys_call, syscalllimit))
      start("type= %s\n", sys_call);
    if (verbose)
      std::printf("\nThis Listing is placed in file %s\n", lstfnam());
    return 2;
  }
  if (verbose)
    std::printf("Pascal Compiler successful\n");
  if (on_dump == 0 || std::strcmp(dmpfext, lstfext) != 0)
    removeoutput(lstfext, lstfnam());
  return goon;
}

// A source only checked has no C file: the run ends, built as far as asked.
static int programormodule()
{
  if (checkonly()) {
    std::printf(checkedonly, filename);
    return 0;
  }
  mainprogram = exist(lnkfnam(), "") != 0;
  waitpoint();
  return goon;
}

static int editoutputs()
{
  if (editout) {
    for (auto output : outputs) {
      if (exist(output(), ""))
        edit("", output());
    }
    waitpoint();
  }
  return goon;
}

static int compile()
{
  comp(sys_call);
  retc = start("cc= %s\n", sys_call);
  if (!succeeded(objmain())) {
    if (verbose)
      std::printf("\nC-compiler unsuccessful : errors occured in compile\n");
    return 3;
  }
  if (verbose)
    std::printf("C-compiler successful\n");
  if (on_remove)
    removeoutput(codfext, codfnam());
  waitpoint();
  return goon;
}

static int linkmain()
{
  if (mainprogram) {
    int status = linkp();
    if (status != goon)
      return status;
  } else {
    std::printf("\n%s is module : no linker call\n", filename);
  }
  waitpoint();
  return goon;
}

static int runbuilt();

// Under _b the modules the source needs are built first, those out of date;
// when the source itself is up to date, nothing but the run is left.
static int buildfirst()
{
  if (!buildall)
    return goon;
  bool current = false;
  int status = buildmodules(current);
  if (status != goon || !current)
    return status;
  std::printf(uptodate, filename);
  runbuilt();
  return 0;
}

static int runbuilt()
{
  if (runexe) {
    if (!exist(exefnam(), "")) {
      std::printf("no executable file\n");
    } else {
      runcmd(sys_call);
      start("run= %s\n", sys_call);
    }
  }
  return goon;
}

static int (*const phases[])() = {
    loadsettings, takeargs,        checkrun,    announce, editsource, findsource, buildfirst,
    translate,    programormodule, editoutputs, compile,  linkmain,   runbuilt,
};

// Without arguments: the usage, then the translator without arguments.
static int usagerun(const char* self)
{
  for (const char* line : usage)
    std::printf(line, self);
  translator();
  msc_system(sys_call);
  return refused;
}

// The one place where the run ends: each phase returns goon or its status.
int main(int argc, char** argv)
{
  if (!libinit())
    return memerr();
  if (argc < 2)
    return usagerun(argc > 0 && argv[0] != nullptr ? argv[0] : "mqrv");
  argcount = argc;
  args = argv;
  for (auto phase : phases) {
    int status = phase();
    if (status != goon)
      return status;
  }
  return 0;
}
