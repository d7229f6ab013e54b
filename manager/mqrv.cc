// The compile manager mqrv: reads its command line, then starts the translator,
// the C compiler and the linker in turn and ends with the status of the phase.
#include "mqrv.h"

#include "build.h"
#include "depend.h"
#include "filetime.h"
#include "mqrvenv.h"
#include "openin.h"
#include "process.h"
#include "sysutil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

command sys_call;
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

int start(const char* shown, const command& cmd)
{
  if (on_debug)
    std::printf(shown, cmd.text);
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

bool comp(command& cmd)
{
  cmdclear(cmd, syscalllimit);
  bool fits = cmdtext(cmd, c_command) && cmdtext(cmd, " ") && cmdtext(cmd, pre_c_opt) &&
              cmdtext(cmd, user_c_opt) && cmdtext(cmd, " ");
  // The system directory is one word with the option before it, whatever it
  // holds; an empty one is the current directory, as it is for rts.a.
  if (fits && inc_c_opt != nullptr)
    fits = cmdtext(cmd, inc_c_opt) && cmdword(cmd, systemdir()[0] != '\0' ? systemdir() : "./") &&
           cmdtext(cmd, " ");
  char gccobj[namelimit];
  bool ownname = gccobject(gccobj) && std::strcmp(gccobj, objmain()) == 0;
  fits = fits && cmdname(cmd, codfnam());
  // Where the later steps look for another object file than gcc leaves by
  // itself (beside the source, or with another extension), gcc is told.
  if (fits && !ownname)
    fits = cmdtext(cmd, " -o ") && cmdname(cmd, objmain());
  return fits && cmdtext(cmd, " ") && cmdtext(cmd, post_c_opt);
}

bool list(command& cmd)
{
  cmdclear(cmd, syscalllimit);
  return cmdword(cmd, binpath != nullptr ? binpath : "") && cmdtext(cmd, k47_name) && cmdtext(cmd, " ") &&
         cmdname(cmd, srcfnam()) && cmdtext(cmd, " ") && cmdname(cmd, lstfnam());
}

bool type(command& cmd)
{
  cmdclear(cmd, syscalllimit);
  return cmdtext(cmd, t_command) && cmdtext(cmd, " ") && cmdname(cmd, lstfnam());
}

// The file is path and name joined, one word.
static bool editcmd(command& cmd, const char* path, const char* name)
{
  cmdclear(cmd, editlimit);
  return cmdtext(cmd, ed_name) && cmdtext(cmd, " ") && cmdname(cmd, path) && cmdname(cmd, name);
}

// Without an editor there is nothing to start; the run was told so at its start.
void edit(const char* path, const char* name)
{
  if (ed_name == nullptr)
    return;
  command cmd;
  if (!editcmd(cmd, path, name))
    return;  // not reached: every editor command of the run was checked at its start
  start("ed= %s\n", cmd);
}

// POSIX does not look for programs in the current directory: the program just
// built is started by a path, so that it is the one that runs.
static bool runcmd(command& cmd)
{
  cmdclear(cmd, syscalllimit);
  const char* exe = exefnam();
  if (exe == nullptr)
    return false;
  if (r_command != nullptr)
    return cmdtext(cmd, r_command) && cmdname(cmd, exe);
  if (std::strchr(exe, '/') == nullptr && !cmdword(cmd, "./"))
    return false;
  return cmdword(cmd, exe);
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
  // each argument reaches the translator as the one argument it is
  if (!cmdtext(sys_call, " ") || !cmdword(sys_call, arg)) {
    std::printf(cmdtoolong, "translator", static_cast<int>(syscalllimit - 1));
    return false;
  }
  return true;
}

bool startable(const char* what, bool fits, const command& cmd)
{
  if (!fits || !cmd.fits) {
    std::printf(cmdtoolong, what, static_cast<int>(cmd.limit - 1));
    return false;
  }
  if (cmd.words > maxwords) {
    std::printf(toomanywords, what, maxwords, cmd.text);
    return false;
  }
  return true;
}

// The translator's name alone in sys_call; the arguments follow it.
static void translator()
{
  cmdclear(sys_call, syscalllimit);
  cmdword(sys_call, binpath != nullptr ? binpath : "");  // both built-in and short: they fit
  cmdtext(sys_call, r47_name);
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
  }
  // Under _b every translation also writes its dependency file, from which
  // the next run knows the unit's imports.
  if (buildall && checkonly()) {
    std::fputs(buildchecked, stdout);
    return refused;
  }
  if (buildall && !cmdtext(sys_call, " +deps")) {
    std::printf(cmdtoolong, "translator", static_cast<int>(syscalllimit - 1));
    return refused;
  }
  command cmd;
  bool fits = startable("translator", true, sys_call) && startable("C compiler", comp(cmd), cmd) &&
              startable("linker", linkcommand(), res) && (!runexe || startable("run", runcmd(cmd), cmd)) &&
              (ed_name == nullptr || !editsrc || startable("editor", editcmd(cmd, "", srcfnam()), cmd));
  if (fits && ed_name != nullptr && editout) {
    for (auto output : outputs)
      fits = fits && startable("editor", editcmd(cmd, "", output()), cmd);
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
  char program[cmdlimit];
  std::size_t word = sys_call.to[0] - sys_call.from[0];
  std::memcpy(program, sys_call.text + sys_call.from[0], word);  // fits: a part of sys_call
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
    if (startable("error lister", list(sys_call), sys_call))
      start("list= %s\n", sys_call);
    if (startable("display", type(sys_call), sys_call))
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

// The headers that the C file includes as #include "name" (the translator
// writes its includes so), where the C compiler finds them: beside the C
// file, else in the system directory. False, after saying so, at one that
// is no regular file, on which the compiler would wait.
static bool headershandable()
{
  char cfile[namelimit];
  std::strcpy(cfile, codfnam());  // fits: a derived name
  std::FILE* c = fopenin(cfile);
  if (c == nullptr)
    return true;  // the compiler says what is wrong
  const char* slash = std::strrchr(cfile, pathch());
  std::size_t dirlen = slash != nullptr ? static_cast<std::size_t>(slash - cfile) + 1 : 0;
  const char mark[] = "#include \"";
  char line[existlimit];
  bool handed = true;
  while (handed && std::fgets(line, sizeof line, c) != nullptr) {
    if (std::strchr(line, '\n') == nullptr) {
      // a longer line is no include of the translator's: the rest of it goes
      for (int ch = 0; ch != EOF && ch != '\n';)
        ch = std::getc(c);
      continue;
    }
    char* name = std::strncmp(line, mark, sizeof mark - 1) == 0 ? line + sizeof mark - 1 : nullptr;
    char* end = name != nullptr ? std::strchr(name, '"') : nullptr;
    if (end == nullptr)
      continue;
    *end = '\0';
    char beside[namelimit + existlimit], insys[existlimit];
    std::memcpy(beside, cfile, dirlen);
    beside[dirlen] = '\0';
    addstr(beside, sizeof beside, name);  // fits: both parts fit their own
    bool joined = joinstr(insys, sizeof insys, {systemdir(), name});
    handed = handable(beside) && (readable(beside) || !joined || handable(insys));
  }
  std::fclose(c);
  return handed;
}

static int compile()
{
  // The C compiler reads the C file and its headers and writes the object file.
  bool handed = handable(codfnam()) && headershandable() && handable(objmain());
  if (handed) {
    comp(sys_call);
    retc = start("cc= %s\n", sys_call);
  }
  if (!handed || !succeeded(objmain())) {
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
