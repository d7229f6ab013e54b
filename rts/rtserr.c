/* Run-time library of PASCAL-QRV: run-time errors, program start and end,
   fault signals and the stack depth limit. */
#include "rtsint.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

const char *volatile pq_atsrc = 0;
volatile int pq_atline = 0;
uintptr_t pq_stacklimit = 0;
volatile sig_atomic_t pqi_inio = 0;
const char *pqi_src = 0;
int pqi_complete = 0;

static const char *srcname = "?";
static int nargs;
static char **args;

/* The text of each error code. PQ_EOPEN and PQ_EIO are followed by the
   file's name and a text of their own. */
static const char *const messages[] = {
  [PQ_EINDEX] = "index out of range",
  [PQ_ERANGE] = "value out of range",
  [PQ_ECASE] = "case selector matches no label",
  [PQ_ENIL] = "nil pointer dereferenced",
  [PQ_EDANGLING] = "pointer to a disposed variable used",
  [PQ_EVARIANT] = "field of an inactive variant used",
  [PQ_EOVERFLOW] = "integer overflow",
  [PQ_EDIVZERO] = "division by zero",
  [PQ_EMOD] = "mod with a divisor of zero or less",
  [PQ_ENORESULT] = "function ended without a result",
  [PQ_ESTACK] = "stack exhausted (recursion too deep)",
  [PQ_EHEAP] = "heap exhausted",
  [PQ_ESQRT] = "square root of a negative number",
  [PQ_ELN] = "logarithm of a number not greater than zero",
  [PQ_ETRUNC] = "real value out of the integer range",
  [PQ_EWIDTH] = "field width less than one",
  [PQ_ESET] = "set element out of range",
  [PQ_EDISPOSE] = "dispose of a nil pointer",
  [PQ_ETAG] = "dispose with other variants than new",
  [PQ_EUNDEF] = "file is undefined",
  [PQ_ENOTREAD] = "file is not open for reading",
  [PQ_ENOTWRITE] = "file is not open for writing",
  [PQ_EEOF] = "read past the end of the file",
  [PQ_EBUFFER] = "file buffer is undefined",
  [PQ_ENUMBER] = "malformed number on input",
  [PQ_EOPEN] = "cannot open file ",
  [PQ_EIO] = "input/output error on file ",
  [PQ_ESIGFPE] = "arithmetic fault (signal SIGFPE)",
  [PQ_ESIGSEGV] = "invalid memory access (signal SIGSEGV)",
  [PQ_ESIGBUS] = "bus error (signal SIGBUS)",
  [PQ_ESIGILL] = "illegal instruction (signal SIGILL)",
  [PQ_ESTRLEN] = "string longer than 255 characters",
  [PQ_EPACK] = "pack or unpack beyond the end of an array",
  [PQ_EFORLIMIT] = "for loop bound out of the range of its control variable",
  [PQ_EWHOLE] = "variable made by new with tag values used as a whole",
  [PQ_EREAL] = "real result out of range",
  [PQ_ETAGSET] = "tag field of a variable made by new with tag values set to another variant",
  [PQ_EFRAME] = "stack exhausted (the locals of a routine are larger than the stack)",
  [PQ_EGLOBAL] = "memory exhausted (the variables of the program)",
  [PQ_EUNDEFVAL] = "value of an undefined variable used",
  [PQ_EUNDEFPTR] = "undefined pointer dereferenced",
  [PQ_EUNDEFDISP] = "dispose of an undefined pointer",
  [PQ_EINUSE] = "dispose of a variable that a variable parameter or with statement still uses",
  [PQ_EBUFINUSE] = "file changed while a variable parameter or with statement uses its buffer variable",
  [PQ_EVARINUSE] = "variant changed while a variable parameter or with statement uses a field of it",
};
#define NMESSAGES (sizeof messages / sizeof messages[0])
_Static_assert(NMESSAGES == PQ_EVARINUSE + 1, "one text for each error code");

/* Longest message written; a longer file name is cut. */
#define MSGMAX 4096

/* The file and text of the PQ_EOPEN or PQ_EIO error being reported. */
static const char *iofile = "?";
static const char *iotext = "";

const char *pqi_srcname(void)
{
  return srcname;
}

/* Appends s to the message in buf (of MSGMAX bytes) at *n, as far as it
   fits. No stdio: the message is also written from signal handlers. */
static void append(char *buf, size_t *n, const char *s)
{
  while (*s != '\0' && *n < MSGMAX - 1)
    buf[(*n)++] = *s++;
}

static void appendint(char *buf, size_t *n, int v)
{
  char digits[16];
  int k = sizeof digits - 1;
  unsigned u = v < 0 ? 0u - (unsigned)v : (unsigned)v;
  digits[k] = '\0';
  do
    digits[--k] = (char)('0' + u % 10);
  while ((u /= 10) != 0);
  if (v < 0)
    digits[--k] = '-';
  append(buf, n, digits + k);
}

void pqi_report(int code, const char *src, int line, const char *name, const char *text)
{
  char buf[MSGMAX];
  size_t n = 0;
  append(buf, &n, src != 0 ? src : srcname);
  if (line != 0) {
    append(buf, &n, ":");
    appendint(buf, &n, line);
  }
  append(buf, &n, ": run-time error: ");
  if (code >= 0 && (size_t)code < NMESSAGES)
    append(buf, &n, messages[code]);
  else {
    append(buf, &n, "error ");
    appendint(buf, &n, code);
  }
  if (code == PQ_EOPEN || code == PQ_EIO) {
    append(buf, &n, name);
    append(buf, &n, ": ");
    append(buf, &n, text);
  }
  buf[n++] = '\n';
  size_t done = 0;
  while (done < n) {
    ssize_t w = write(2, buf + done, n - done);
    if (w < 0 && errno == EINTR)
      continue;
    if (w <= 0)
      break;
    done += (size_t)w;
  }
}

void pq_fail(int code, const char *src, int line)
{
  /* A fault while failing (say in flushing a file) must not loop. */
  static volatile sig_atomic_t failing = 0;
  if (!failing) {
    failing = 1;
    pqi_flushall();
    pqi_report(code, src, line, iofile, iotext);
  }
  _exit(PQ_ERRSTATUS);
}

void pqi_failio(int code, const pq_file *f, const char *text, int line)
{
  iofile = pqi_fname(f);
  iotext = text;
  pq_fail(code, pqi_src, line);
}

/* ---- Fault signals ------------------------------------------------------ */

/* The handlers run on a stack of their own, so that a stack overflow can
   still be reported. */
#define ALTSTACKSIZE (64 * 1024)
static char altstack[ALTSTACKSIZE];

static const struct {
  int sig;
  int code;
} faults[] = {
  {SIGFPE, PQ_ESIGFPE},
  {SIGSEGV, PQ_ESIGSEGV},
  {SIGBUS, PQ_ESIGBUS},
  {SIGILL, PQ_ESIGILL},
};

static void onfault(int sig)
{
  for (size_t i = 0; i < sizeof faults / sizeof faults[0]; ++i)
    if (faults[i].sig == sig)
      pq_fail(faults[i].code, pq_atsrc, pq_atline);
  _exit(PQ_ERRSTATUS);
}

static void catchfaults(void)
{
  stack_t ss;
  ss.ss_sp = altstack;
  ss.ss_size = sizeof altstack;
  ss.ss_flags = 0;
  if (sigaltstack(&ss, 0) != 0)
    return; /* the faults are then reported by the system, as without the option */
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = onfault;
  sa.sa_flags = SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
  sigfillset(&sa.sa_mask);
  for (size_t i = 0; i < sizeof faults / sizeof faults[0]; ++i)
    sigaction(faults[i].sig, &sa, 0);
}

/* ---- Stack depth limit -------------------------------------------------- */

/* The stack left below the limit for the deepest routine's own calls (the
   library, the C library) and for its frame: STACKMARGIN, or a quarter of
   a small stack. A stack limit that is unlimited or larger than STACKCAP
   is taken as STACKCAP. */
#define STACKMARGIN ((uintptr_t)256 * 1024)
#define STACKCAP ((uintptr_t)1024 * 1024 * 1024)

extern char **environ;

/* The highest address known to lie in the stack: the end of the argument
   and environment strings, which the system puts at its top. */
static uintptr_t stacktop(uintptr_t here)
{
  uintptr_t top = here;
  for (int i = 0; i < nargs; ++i)
    if (args[i] != 0 && (uintptr_t)args[i] + strlen(args[i]) + 1 > top)
      top = (uintptr_t)args[i] + strlen(args[i]) + 1;
  for (char **e = environ; e != 0 && *e != 0; ++e)
    if ((uintptr_t)*e + strlen(*e) + 1 > top)
      top = (uintptr_t)*e + strlen(*e) + 1;
  return top;
}

/* Where the stack stood when the limit was set. */
static uintptr_t stackstart;

static void setstacklimit(void)
{
  char here;
  struct rlimit rl;
  if (getrlimit(RLIMIT_STACK, &rl) != 0)
    return;
  uintptr_t size = STACKCAP;
  if (rl.rlim_cur != RLIM_INFINITY && rl.rlim_cur < STACKCAP)
    size = (uintptr_t)rl.rlim_cur;
  uintptr_t start = (uintptr_t)&here;
  uintptr_t used = stacktop(start) - start;
  /* The strings above may lie beyond the stack of a process started in an
     unusual way; then only the margin is known. */
  if (used >= size)
    used = 0;
  uintptr_t left = size - used;
  uintptr_t margin = left / 4 < STACKMARGIN ? left / 4 : STACKMARGIN;
  pq_stacklimit = start - (left - margin);
  stackstart = start;
}

void pq_stackfail_src(size_t size, const char *src, int line)
{
  pq_fail(size > stackstart - pq_stacklimit ? PQ_EFRAME : PQ_ESTACK, src, line);
}

/* ---- Start and end ------------------------------------------------------ */

void pq_initsrc(int argc, char **argv, int opts, const char *src)
{
  nargs = argc;
  args = argv;
  if (src != 0)
    srcname = src;
  pqi_complete = (opts & PQ_OPT_COMPLETE) != 0;
  pqi_initfiles();
  if (opts & PQ_OPT_SIGNALS)
    catchfaults();
  if (opts & PQ_OPT_STACK)
    setstacklimit();
}

char *pqi_arg(int i)
{
  return i >= 0 && i < nargs ? args[i] : 0;
}

int pq_done(void)
{
  return pqi_closeall();
}

/* The system keeps only the low byte of an exit status, so that 256 would
   read as success: a code outside 0..255 ends with HALTBEYOND. */
#define HALTBEYOND 255

void pq_halt(pq_int code)
{
  int status = pqi_closeall();
  if (status == 0)
    status = code >= 0 && code <= 255 ? (int)code : HALTBEYOND;
  exit(status);
}
