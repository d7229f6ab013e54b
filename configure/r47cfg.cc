// Configuration editor pqrvcfg: shows the settings and changes them through
// one-letter commands, then writes or deletes the environment file.
#include "r47cfg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "r47hlp.h"
#include "cfgenv.h"

int changed = 0;
// The last write of the settings file failed: the input that ends then ends
// the editor with a status that says nothing was saved.
static bool writefailed = false;
const char* const mainprompt = "Command (o/n/t/i/r/h/d/u/e/q/k/+/-) or ? for help : ";
const char* const normalstatus =
    " Note: Use the 'n' command to set this option to normal status.\n";

// A command letter that does not end the loop, for commands that undo their
// own end (a declined 'q').
constexpr int noend = 0;

static const char* str(const char* s)
{
  return s != nullptr ? s : "";
}

static bool empty(const char* s)
{
  return s == nullptr || *s == '\0';
}

// ---- Display --------------------------------------------------------------

// A flag token: " +l" or " -l"; a three-state option not specified is "  v".
struct token {
  const unsigned char* flag;
  const unsigned char* specified;  // null for plain flags
  const char* name;
};

static const token oline[] = {
    {&on_verbose, &os_verbose, "v"}, {&on_list, nullptr, "l"},
    {&on_warning, nullptr, "w"},     {&on_merge, nullptr, "m"},
    {&on_code, &os_code, "c"},       {&on_index, nullptr, "x"},
    {&on_number, nullptr, "n"},      {&on_fastfor, nullptr, "f"},
    {&on_dump, nullptr, "d"},        {&on_handling, nullptr, "h"},
    {&on_terminal, nullptr, "t"},    {&on_rename, nullptr, "r"},
    {&on_srcdir, nullptr, "s"},
};

static const token nline[] = {
    {&on_srcdir, nullptr, "src"},    {&on_remove, nullptr, "rm"},
    {&on_prototyp, nullptr, "proto"}, {&on_reverse, nullptr, "lv"},
    {&on_sysrts, nullptr, "y"},      {&on_code, &os_code, "c"},
    {&on_verbose, &os_verbose, "v"},
};

static void showtoken(const token& t)
{
  if (t.specified != nullptr && *t.specified == 0)
    std::printf("  %s", t.name);
  else
    std::printf(" %c%s", *t.flag != 0 ? '+' : '-', t.name);
}

void showsetting()
{
  std::fputs("\n\nO = command line Options:", stdout);
  for (const token& t : oline)
    showtoken(t);
  if (!empty(ov_include))
    std::printf("\nI = include file name:  %s", ov_include);
  std::fputs("\nN = Non command line options:", stdout);
  for (const token& t : nline)
    showtoken(t);
  std::fputs("\n\nT =  filename-extensions, file Types :  \n", stdout);
  std::printf("  Source   : %-9s", str(srcfext));
  std::printf("  C-code   : %-9s", str(codfext));
  std::printf("  Dump     : %-9s", str(lstfext));
  std::fputs("\n", stdout);
  std::printf("  Interface: %-9s", str(intfext));
  std::printf("  Header   : %-9s", str(dclfext));
  std::printf("  Object   : %-9s", str(objfext));
  std::fputs("\n", stdout);
  std::printf("  Library  : %-9s", str(libfext));
  std::printf("  Execute  : %-9s", str(exefext));
  std::fputs("\n", stdout);
  std::printf("\nI = pathname of interface-files: %s", str(findmod));
  std::fputs("\nR = pathname of runtime interface ", stdout);
  if (on_sysrts != 0)
    std::printf("is system directory %s", sysenv != nullptr ? sysenv : patch.sysdir);
  else
    std::printf(": %s", str(runtime));
  std::fputs("\nL = length of C identifiers ", stdout);
  if (namelength == 0)
    std::fputs("is unlimited", stdout);
  else
    std::printf("= %d", namelength);
  std::fputs("\n", stdout);
  helpon('D');
}

void display(const char* name, const char* const* value)
{
  const char* v = *value;
  if (empty(v))
    std::printf("%s set empty\n", name);
  else
    std::printf("%s set to \"%s\"\n", name, v);
  bool path = value == &runtime || value == &findmod || value == &ov_include;
  if (!path && !empty(v) && v[0] != patch.point)
    std::printf("An extension should start with a \"%c\".\n", patch.point);
}

// ---- Sub-menus ------------------------------------------------------------

// Asks until the answer is not '?', showing the menu's topic for each '?'.
static int submenu(const char* question, int helpkey)
{
  for (;;) {
    prompt(question);
    int x = readtty();
    if (x != '?')
      return x;
    helpon(helpkey);
  }
}

// A letter no menu entry has. The end of input is no letter: it gets no message.
static void undefined(int x)
{
  skipline();
  if (x != EOF)
    std::printf("undefined option: %c = 0x%x\n", x, x);
}

static char toggle(unsigned char* flag)
{
  *flag = *flag == 0 ? 1 : 0;
  return *flag != 0 ? '+' : '-';
}

static void pathcheck(const char* path)
{
  std::size_t len = std::strlen(path);
  if (len > 0 && path[len - 1] != pathchar())
    std::printf("A pathname should end with a \"%c\".\n", pathchar());
}

// Option menus of '+', '-' and 'o'.
enum class optmode { on, off, toggle };

struct optionmenu {
  int letter;
  optmode mode;
  const char* question;
  int helpkey;
  const char* includelabel;
};

static const optionmenu optionmenus[] = {
    {'+', optmode::on,
     "Which option to turn on (v/l/w/m/c/x/n/d/t/r/s/rm) or ? for help : ", '&',
     " Include file name "},
    {'-', optmode::off,
     "Which option to turn off (v/l/w/m/c/x/n/d/t/r/s/rm) or ? for help : ", '_',
     " Include file name "},
    {'o', optmode::toggle,
     "Which option to change (v/l/w/m/c/x/n/d/t/r/s/rm) or ? for help : ", 'O',
     " include file name "},
};

struct option {
  int letter;
  unsigned char* flag;
  unsigned char* specified;  // set to 1 before the flag (verbose, code), or null
  const char* name;          // in the messages; null: the include file, which is asked for
};

static const option options[] = {
    {'v', &on_verbose, &os_verbose, "verbose"}, {'l', &on_list, nullptr, "listing"},
    {'w', &on_warning, nullptr, "warning"},     {'m', &on_merge, nullptr, "merge"},
    {'c', &on_code, &os_code, "code"},          {'x', &on_index, nullptr, "index"},
    {'n', &on_number, nullptr, "number"},       {'d', &on_dump, nullptr, "dump"},
    {'t', &on_terminal, nullptr, "terminal"},   {'h', &on_handling, nullptr, "handling"},
    {'f', &on_fastfor, nullptr, "fastfor"},     {'s', &on_srcdir, nullptr, "srcdir"},
    {'r', &on_rename, nullptr, "rename"},       {'i', &on_include, nullptr, nullptr},
};

// What '+' and '-' ("n" or "ff" completes the word) and 'o' (the new state) say.
static const char switchedmsg[] = "%s switched o%s.\n";
static const char toggledmsg[] = "%s toggled to %c\n";

// False when memory ran out for the include file's name.
static bool optioncommand(const optionmenu& menu)
{
  int x = submenu(menu.question, menu.helpkey);
  const option* chosen = nullptr;
  for (const option& o : options) {
    if (o.letter == x)
      chosen = &o;
  }
  if (chosen == nullptr) {
    if (x == 'q')
      skipline();
    else
      undefined(x);
    return true;
  }
  if (chosen->specified != nullptr)
    *chosen->specified = 1;
  char state = '+';
  if (menu.mode == optmode::toggle)
    state = toggle(chosen->flag);
  else
    *chosen->flag = menu.mode == optmode::on ? 1 : 0;
  if (chosen->name == nullptr) {
    if (!ask(menu.includelabel, &ov_include))
      return false;
    display(menu.includelabel, &ov_include);
    return true;
  }
  if (menu.mode == optmode::toggle)
    std::printf(toggledmsg, chosen->name, state);
  else
    std::printf(switchedmsg, chosen->name, menu.mode == optmode::on ? "n" : "ff");
  if (chosen->specified != nullptr)
    std::fputs(normalstatus, stdout);
  return true;
}

// Menu of the options without a command-line letter.
enum class nkind { unspecify, toggle, sysrts };

struct noption {
  int letter;
  unsigned char* flag;
  nkind kind;
  const char* message;     // sysrts: when the flag is now 1
  const char* offmessage;  // sysrts: when the flag is now 0
};

static const noption noptions[] = {
    {'v', &os_verbose, nkind::unspecify, "verbose changed to not specified\n", nullptr},
    {'c', &os_code, nkind::unspecify, "code changed to not specified\n", nullptr},
    {'s', &on_srcdir, nkind::toggle, "srcdir toggled to %c\n", nullptr},
    {'r', &on_remove, nkind::toggle, "remove toggled to %c\n", nullptr},
    {'p', &on_prototyp, nkind::toggle, "prototyping toggled to %c\n", nullptr},
    {'l', &on_reverse, nkind::toggle, "link reverse toggled to %c\n", nullptr},
    {'y', &on_sysrts, nkind::sysrts, "runtime command disabled, system directory in use\n",
     "runtime command enabled, 'r' specification in use\n"},
};

static void ncommand()
{
  int x = submenu("Which option to change (s/r/p/c/l/y/c/v) or ? for help : ", 'N');
  for (const noption& o : noptions) {
    if (o.letter != x)
      continue;
    switch (o.kind) {
    case nkind::unspecify:
      *o.flag = 0;
      std::fputs(o.message, stdout);
      break;
    case nkind::toggle:
      std::printf(o.message, toggle(o.flag));
      break;
    case nkind::sysrts:
      toggle(o.flag);
      std::fputs(*o.flag != 0 ? o.message : o.offmessage, stdout);
      break;
    }
    return;
  }
  if (x == 'q')
    skipline();
  else
    undefined(x);
}

// Extension menu of 't' and '.'.
struct extension {
  int letter;
  const char* label;
  const char** setting;
};

static const extension extensions[] = {
    {'s', "Source extension", &srcfext},
    {'c', " C-code extension ", &codfext},
    {'i', " Interface extension ", &intfext},
    {'d', " Dump extension ", &lstfext},
    {'h', " Header extension ", &dclfext},
    {'o', " Object extension ", &objfext},
    {'l', " Library extension ", &libfext},
    {'e', " Executable extension ", &exefext},
};

static bool extensioncommand()
{
  int x = submenu("Enter first character (s/c/d/i/h/o/l/e) or ? for help : ", 'T');
  for (const extension& e : extensions) {
    if (e.letter == x) {
      const char* old = *e.setting;
      if (!ask(e.label, e.setting))
        return false;
      // An extension is put behind a stem: with the separator it would name
      // a file in another directory.
      if (std::strchr(*e.setting, pathchar()) != nullptr) {
        std::free(const_cast<char*>(*e.setting));
        *e.setting = old;
        std::printf("An extension may not hold the path separator \"%c\".\n", pathchar());
        return true;
      }
      display(e.label, e.setting);
      return true;
    }
  }
  skipline();
  if (x != 'q' && x != EOF)
    std::printf("Unknown typ: %c = 0x%x\n", x, x);
  return true;
}

// ---- Main commands --------------------------------------------------------

// Each command receives the letter that chose it and may change it: the loop
// ends after 'e' and 'q' as they stand when the command returns. A command
// returns false when memory ran out for an answer.
using command = bool (*)(int& c);

static bool onoff(int& c)
{
  bool answered = true;
  for (const optionmenu& menu : optionmenus) {
    if (menu.letter == c)
      answered = optioncommand(menu);
  }
  changed = 1;
  return answered;
}

static bool nmenu(int&)
{
  ncommand();
  changed = 1;
  return true;
}

static bool types(int&)
{
  bool answered = extensioncommand();
  changed = 1;
  return answered;
}

static bool interfacepath(int&)
{
  static const char label[] = " Interface path ";
  if (!ask(label, &findmod))
    return false;
  display(label, &findmod);
  pathcheck(findmod);
  changed = 1;
  return true;
}

static bool runtimepath(int&)
{
  static const char label[] = " Runtime path ";
  if (!ask(label, &runtime))
    return false;
  display(label, &runtime);
  on_sysrts = 0;
  std::fputs(" Note: Use the 'ny' command to switch to normal usage.\n", stdout);
  pathcheck(runtime);
  changed = 1;
  return true;
}

// Text of the current length, shown by ask: "%d" of a 32-bit int fits easily.
constexpr std::size_t lengthtextsize = 64;

static bool namelen(int&)
{
  char text[lengthtextsize];
  std::snprintf(text, sizeof text, "%d", namelength);
  const char* answer = text;
  if (!ask(" Namelength ", &answer))
    return false;
  // strtol saturates on overflow, so a huge number is refused like 256.
  long length = empty(answer) ? 0 : std::strtol(answer, nullptr, 10);
  std::free(const_cast<char*>(answer));
  if (length != 0 && (length < 6 || length > 255)) {
    std::fputs("Specify a value between 6 and 255\n", stdout);
    return true;
  }
  namelength = static_cast<int>(length);
  std::fputs("Namelength set to ", stdout);
  if (namelength == 0)
    std::fputs("unlimited\n", stdout);
  else
    std::printf("%d\n", namelength);
  changed = 1;
  return true;
}

static bool show(int&)
{
  showsetting();
  return true;
}

static bool writeenv()
{
  bool written = envwrite() == 0;
  changed = written ? 0 : 1;
  writefailed = !written;
  if (written)
    std::printf("File %s updated\n", patch.envfnam);
  else
    std::printf("Error: Write failed on file  %s\n", envfailure());
  return written;
}

static bool update(int&)
{
  writeenv();
  return true;
}

static bool exitupdate(int& c)
{
  if (!writeenv())
    c = 'u';
  return true;
}

static bool quit(int& c)
{
  if (changed == 0)
    return true;
  prompt("Do you really want to discard all changes  (y/n)? ");
  if (readtty() != 'y') {
    std::fputs("   Use the e command to quit with update.\n", stdout);
    c = noend;
  }
  return true;
}

// Deletes a file, never a directory of that name.
static bool removefile(const char* name)
{
  std::error_code ec;
  if (std::filesystem::is_directory(std::filesystem::symlink_status(name, ec)))
    return false;
  return std::remove(name) == 0;
}

static bool deleteenv(int& c)
{
  std::fputs("Be sure, that the current directory is not the system directory!!!\n\n",
             stdout);
  prompt("Do you really want to discard the configuration in the current directory? ");
  if (readtty() != 'y')
    return true;
  if (removefile(patch.envfnam))
    c = 'q';
  else
    std::fputs("Error: Remove failed! \n", stdout);
  return true;
}

static bool overview(int&)
{
  helpon('?');
  return true;
}

// The end of input as the topic's key shows nothing.
static bool helpcommand(int&)
{
  if (tty == '\n')
    helpon('H');
  int x = submenu("Help on (o/n/t/i/r/h/d/u/e/q/+/-) or ? for help : ", 'H');
  if (x != EOF)
    helpon(x);
  std::fputs("\nNow you are back in the main menu.\n", stdout);
  return true;
}

struct maincommand {
  int letter;
  command run;
};

static const maincommand commands[] = {
    {'+', onoff},   {'-', onoff},     {'o', onoff},         {'n', nmenu},
    {'t', types},   {'.', types},     {'i', interfacepath}, {'r', runtimepath},
    {'l', namelen}, {'d', show},      {'u', update},        {'e', exitupdate},
    {'q', quit},    {'k', deleteenv}, {'?', overview},      {'h', helpcommand},
};

// Runs command c; the end of input is no command and gets no message. False
// when memory ran out.
static bool runcommand(int& c)
{
  for (const maincommand& m : commands) {
    if (m.letter == c)
      return m.run(c);
  }
  skipline();
  if (c != EOF)
    std::printf("Unknown command: %c = 0x%x\n", c, c);
  return true;
}

int cfgmain()
{
  hlpinit("cqrv.hlp");
  envopen();
  if (envfile != nullptr && !envread()) {
    std::fputs("\n Error: Insufficient memory\n\n", stdout);
    return memstatus;
  }
  showsetting();
  prompt(mainprompt);
  for (;;) {
    int c = readtty();
    if (!runcommand(c)) {
      std::fputs("\n insufficient memory\n\n", stdout);
      return memstatus;
    }
    if (c == 'e' || c == 'q')
      return 0;
    if (tty == EOF)
      return writefailed ? unsaved : 0;
    prompt(mainprompt);
  }
}
