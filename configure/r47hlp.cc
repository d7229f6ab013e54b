// Terminal dialogue of the configuration editor: one character of look-ahead
// on standard input, questions and answers; and the help viewer, which shows
// topics of the help file page by page.
#include "r47hlp.h"

#include <cstdlib>
#include <cstring>

#include "openin.h"
#include "patcharea.h"
#include "shell.h"
#include "stralloc.h"
#include "textbuf.h"

int tty = '\n';
int mainmenu = 1;
int screenisclear = 1;
const char* clearstr = "\n";
const char* clearcmd = nullptr;
FILE* ttyin = stdin;

// Once the input has ended it is never read again, so a terminal's end of
// input cannot be "undone" by a later read and every later read yields EOF.
// A read error ends the input the same way.
static void ttynext()
{
  if (tty != EOF)
    tty = std::getc(ttyin);
}

static bool blankortab(int c)
{
  return c == ' ' || c == '\t';
}

int readtty()
{
  int c = tty;
  if (c >= 'A' && c <= 'Z')
    c += 'a' - 'A';
  ttynext();
  return c;
}

void skipline()
{
  while (tty != '\n' && tty != EOF)
    ttynext();
}

void prompt(const char* text)
{
  while (blankortab(tty))
    ttynext();
  while (tty == '\n') {
    std::fputs(text, stdout);
    std::fflush(stdout);
    do
      ttynext();
    while (blankortab(tty));
  }
}

// Line buffer of scan: at most 255 characters and the terminating zero.
// Characters past the 255th are read and dropped up to the line end, so they
// are neither stored nor taken as the next commands.
constexpr std::size_t scanbufsize = 256;

char* scan()
{
  char line[scanbufsize];
  std::size_t len = 0;
  while (blankortab(tty))
    ttynext();
  while (tty != '\n' && tty != EOF) {
    if (len < scanbufsize - 1)
      line[len++] = static_cast<char>(tty);
    ttynext();
  }
  line[len] = '\0';
  char* answer = static_cast<char*>(stralloc(len + 1));
  if (answer != nullptr)
    std::memcpy(answer, line, len + 1);
  return answer;
}

bool ask(const char* name, const char** value)
{
  if (tty == '\n') {
    const char* current = *value;
    if (current == nullptr || *current == '\0')
      std::printf("Currently empty %s\n", name);
    else
      std::printf("Current %s is  %s\n", name, current);
    std::printf("Enter new  %s: ", name);
    std::fflush(stdout);
    ttynext();
  }
  char* answer = scan();
  if (answer == nullptr)
    return false;
  *value = answer;
  return true;
}

// Flushes before waiting: the message is a question like any other.
void clearscreen()
{
  if (screenisclear == 0 && mainmenu != 0) {
    std::fputs("\n   <<< Press the RETURN key to continue >>>\n", stdout);
    std::fflush(stdout);
    skipline();
    ttynext();
    skipline();
  }
  if (clearcmd != nullptr) {
    std::fflush(stdout);  // the command writes to the same screen
    runshell(clearcmd);
  } else {
    std::fputs(clearstr, stdout);
  }
  screenisclear = 1;
}

// ---- Help viewer ----------------------------------------------------------

static const char* hlpfnam = nullptr;
static FILE* hlpfile = nullptr;  // once open, kept open: its position carries over
static int screenlength = 24;    // lines per page, the prompt line included

// Path buffer of hlpopen: a directory and the file name, at most 255
// characters. A place whose path does not fit is passed over.
constexpr std::size_t hlppathsize = 256;

// Line buffer of hlpcopy: 98 characters, the line end and a zero. A longer
// line is shown whole: each full buffer is written before collecting goes on,
// and the line still counts as one line of its page.
constexpr std::size_t hlplinesize = 100;

// dir followed directly by name in path; false, with path empty, when the
// two do not fit together.
static bool hlpjoin(char (&path)[hlppathsize], const char* dir, const char* name)
{
  return joinstr(path, hlppathsize, {dir, name});
}

void hlpinit(const char* name)
{
  if (hlpfile != nullptr)
    std::fclose(hlpfile);
  hlpfile = nullptr;
  hlpfnam = name;
}

// Opens the help file at path; what does not open as a file (a directory of
// that name) is passed over like a missing file.
static FILE* hlptry(const char* path)
{
  return fopenin(path);
}

static void hlpopen()
{
  if (hlpfnam == nullptr)
    return;
  hlpfile = hlptry(hlpfnam);
  if (hlpfile != nullptr) {
    std::fputs("Local help file found. \n", stdout);
    return;
  }
  char path[hlppathsize];
  const char* sys = std::getenv("PQRV_SYS");
  if (sys != nullptr && hlpjoin(path, sys, hlpfnam)) {
    hlpfile = hlptry(path);
    if (hlpfile != nullptr)
      return;
  }
  if (hlpjoin(path, patch.sysdir, hlpfnam))
    hlpfile = hlptry(path);
  if (hlpfile == nullptr)
    std::printf("Help file %s not found.\n", path);
}

// One character of the help file. The file is text: a carriage return before
// a line feed is dropped, as reading in text mode does on systems with
// two-character line ends. A read error counts as the end of the file.
static int hlpgetc()
{
  int c = std::getc(hlpfile);
  if (c == '\r') {
    int next = std::getc(hlpfile);
    if (next == '\n')
      return next;
    if (next != EOF)
      std::ungetc(next, hlpfile);
  }
  return c;
}

// Reads on to the topic whose heading carries key, wrapping around to the
// start of the file at most once; the file's first line takes part only
// before any wrap. Not found leaves the position at the end of the file.
static void hlpscan(int key)
{
  bool wrapped = false;
  int c = hlpgetc();
  for (;;) {
    if (c == key)
      return;
    if (c == EOF) {
      if (wrapped)
        return;
      wrapped = true;
      std::rewind(hlpfile);
      c = hlpgetc();
    }
    do {
      while (c != '\n' && c != EOF)
        c = hlpgetc();
      c = hlpgetc();
    } while (c != '.' && c != EOF);
    c = hlpgetc();
  }
}

// Page break; false when the topic is to stop (the user typed q, or the
// input has ended). tty ends on a line feed or EOF.
static bool hlpmore()
{
  std::fputs(" <<< Press the RETURN key to continue  or  q RETURN to quit >>>\n",
             stdout);
  std::fflush(stdout);  // the user is asked: the page must be on the screen
  skipline();
  if (tty == EOF)
    return false;
  ttynext();
  bool quit = tty == 'q' || tty == 'Q';
  skipline();
  return !quit;
}

// Shows the lines after the heading up to the next line that begins with '.'
// (the first line always belongs to the topic), a page at a time.
static void hlpcopy()
{
  char line[hlplinesize];
  int n = 1;
  int c;
  do
    c = hlpgetc();
  while (c != '\n' && c != EOF);
  c = hlpgetc();
  for (;;) {
    std::size_t len = 0;
    while (c != '\n' && c != EOF) {
      if (len == hlplinesize - 2) {
        std::fwrite(line, 1, len, stdout);
        len = 0;
      }
      line[len++] = static_cast<char>(c);
      c = hlpgetc();
    }
    if (c == EOF)
      return;  // an unfinished last line is not shown
    line[len++] = '\n';
    line[len] = '\0';
    std::fwrite(line, 1, len, stdout);
    c = hlpgetc();
    ++n;
    if (n >= screenlength && c != '.' && c != EOF) {
      n = 1;
      if (!hlpmore())
        return;
    }
    if (c == '.' || c == EOF)
      return;
  }
}

void helpon(int key)
{
  if (hlpfile == nullptr)
    hlpopen();
  if (hlpfile != nullptr) {
    hlpscan(key);
    hlpcopy();
  }
  screenisclear = 0;
}
