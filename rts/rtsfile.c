/* Run-time library of PASCAL-QRV: files, their binding to external files,
   reset and rewrite, buffer variables, get and put, eof and eoln. */
#include "rtsint.h"

#include <ctype.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

pq_file pq_input, pq_output;

/* Every file that may hold an open stream, so that the end of the program
   (or an error) flushes and closes it. */
static pq_file *chain;

/* Standard output's buffer when it is not a terminal: large, since text
   output is often the bulk of what a program does. */
#define OUTBUFSIZE (64 * 1024)
static char outbuf[OUTBUFSIZE];

/* The texts of the library's own reasons a file cannot be opened. */
static const char notafile[] = "not a regular file or character device";
static const char stdinwrite[] = "standard input cannot be written";
static const char stdoutread[] = "standard output cannot be read";

const char *pqi_fname(const pq_file *f)
{
  return f->name != 0 ? f->name : "(temporary file)";
}

static void enchain(pq_file *f)
{
  if (f->flags & PQI_FCHAINED)
    return;
  f->next = chain;
  chain = f;
  f->flags |= PQI_FCHAINED;
}

static void unchain(pq_file *f)
{
  for (pq_file **p = &chain; *p != 0; p = &(*p)->next)
    if (*p == f) {
      *p = f->next;
      break;
    }
  f->next = 0;
  f->flags &= ~PQI_FCHAINED;
}

void pqi_initfiles(void)
{
  int intty = isatty(0), outtty = isatty(1);
  if (pq_input.flags & PQI_FCHAINED)
    unchain(&pq_input);
  if (pq_output.flags & PQI_FCHAINED)
    unchain(&pq_output);
  memset(&pq_input, 0, sizeof pq_input);
  memset(&pq_output, 0, sizeof pq_output);
  pq_input.fp = stdin;
  pq_input.name = "input";
  pq_input.mode = PQI_MREAD;
  pq_input.flags = PQI_FSTD | PQI_FLAZY | (intty ? PQI_FTTY : 0);
  pq_output.fp = stdout;
  pq_output.name = "output";
  pq_output.mode = PQI_MWRITE;
  pq_output.flags = PQI_FSTD;
  if (outtty)
    setvbuf(stdout, 0, _IOLBF, 0);
  else
    setvbuf(stdout, outbuf, _IOFBF, sizeof outbuf);
  enchain(&pq_output);
  enchain(&pq_input);
}

void pqi_flushall(void)
{
  if (pqi_inio)
    return;
  for (pq_file *f = chain; f != 0; f = f->next)
    if (f->mode == PQI_MWRITE && f->fp != 0)
      fflush((FILE *)f->fp);
}

/* Flushes and closes f's stream (standard files are only flushed); the
   errno of a failed output, or 0. Errors of temporary files do not
   matter: their contents are gone with them. */
static int closestream(pq_file *f)
{
  FILE *fp = f->fp;
  int err = 0;
  if (fp == 0)
    return 0;
  if (f->mode == PQI_MWRITE && !(f->flags & PQI_FTEMP)) {
    errno = 0;
    if (fflush(fp) != 0 || ferror(fp))
      err = errno != 0 ? errno : EIO;
  }
  if (!(f->flags & PQI_FSTD)) {
    if (fclose(fp) != 0 && err == 0 && f->mode == PQI_MWRITE && !(f->flags & PQI_FTEMP))
      err = errno != 0 ? errno : EIO;
    f->fp = 0;
  }
  return err;
}

int pqi_closeall(void)
{
  int status = 0;
  while (chain != 0) {
    pq_file *f = chain;
    unchain(f);
    int err = closestream(f);
    if (err != 0 && status == 0) {
      pqi_report(PQ_EIO, 0, 0, pqi_fname(f), strerror(err));
      status = PQ_ERRSTATUS;
    }
    if (!(f->flags & PQI_FSTD))
      f->mode = PQI_MUNDEF;
  }
  return status;
}

/* Before reading from a terminal, what the program wrote is shown: a
   prompt written with write appears before the program waits. */
static void flushtext(int line)
{
  for (pq_file *f = chain; f != 0; f = f->next)
    if (f->mode == PQI_MWRITE && f->size == 0 && f->fp != 0) {
      pqi_inio = 1;
      int r = fflush((FILE *)f->fp);
      pqi_inio = 0;
      if (r != 0)
        pqi_failio(PQ_EIO, f, strerror(errno), line);
    }
}

/* ---- Binding and opening ------------------------------------------------ */

void pq_bind(pq_file *f, const char *name, int index)
{
  if (f->flags & PQI_FOWNNAME)
    free((char *)f->name);
  f->flags &= ~PQI_FOWNNAME;
  const char *arg = index >= 1 ? pqi_arg(index) : 0;
  if (arg != 0) {
    f->name = arg;
  } else {
    size_t n = strlen(name);
    char *lower = malloc(n + 1);
    if (lower == 0)
      pq_fail(PQ_EHEAP, pqi_src, 0);
    for (size_t i = 0; i <= n; ++i)
      lower[i] = (char)tolower((unsigned char)name[i]);
    f->name = lower;
    f->flags |= PQI_FOWNNAME;
  }
  f->flags |= PQI_FBOUND;
}

/* Files opened by name must be files: a directory, a FIFO or a socket
   given as a program's file would hang it or make no sense. */
static const char *badkind(mode_t mode)
{
  if (S_ISDIR(mode))
    return strerror(EISDIR);
  if (!S_ISREG(mode) && !S_ISCHR(mode))
    return notafile;
  return 0;
}

/* Opens f's external file for reading or writing. O_NONBLOCK keeps open
   from waiting on a FIFO before its kind is checked. */
static void openext(pq_file *f, int writing, int line)
{
  struct stat st;
  const char *bad;
  if (writing && stat(f->name, &st) == 0 && (bad = badkind(st.st_mode)) != 0)
    pqi_failio(PQ_EOPEN, f, bad, line);
  int flags = writing ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY;
  int fd = open(f->name, flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0)
    pqi_failio(PQ_EOPEN, f, strerror(errno), line);
  if (fstat(fd, &st) != 0) {
    int e = errno;
    close(fd);
    pqi_failio(PQ_EOPEN, f, strerror(e), line);
  }
  if ((bad = badkind(st.st_mode)) != 0) {
    close(fd);
    pqi_failio(PQ_EOPEN, f, bad, line);
  }
  int fl = fcntl(fd, F_GETFL);
  if (fl >= 0)
    fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  FILE *fp = fdopen(fd, writing ? "w" : "r");
  if (fp == 0) {
    int e = errno;
    close(fd);
    pqi_failio(PQ_EOPEN, f, strerror(e), line);
  }
  f->fp = fp;
  if (!writing && isatty(fd))
    f->flags |= PQI_FTTY;
}

/* A temporary file in TMPDIR (else /tmp), unlinked at once, so that it
   vanishes however the program ends. */
static void maketemp(pq_file *f, int line)
{
  const char *dir = getenv("TMPDIR");
  char path[PATH_MAX];
  if (dir == 0 || *dir == '\0' ||
      (size_t)snprintf(path, sizeof path, "%s/pqrvXXXXXX", dir) >= sizeof path)
    snprintf(path, sizeof path, "/tmp/pqrvXXXXXX");
  int fd = mkstemp(path);
  if (fd < 0)
    pqi_failio(PQ_EOPEN, f, strerror(errno), line);
  unlink(path);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
  FILE *fp = fdopen(fd, "w+");
  if (fp == 0) {
    int e = errno;
    close(fd);
    pqi_failio(PQ_EOPEN, f, strerror(e), line);
  }
  f->fp = fp;
  f->flags |= PQI_FTEMP;
}

/* The element size of f: 0 for text, else a buffer of size bytes (with the
   complete checks followed by its shadow). */
static void setsize(pq_file *f, size_t size)
{
  if (size == f->size && (size == 0 || f->buf != 0))
    return;
  free(f->buf);
  f->buf = 0;
  if (size > 0) {
    f->buf = size > SIZE_MAX / 2 ? 0 : calloc(pqi_complete ? 2 : 1, size);
    if (f->buf == 0)
      pq_fail(PQ_EHEAP, pqi_src, 0);
  }
  f->size = size;
}

/* With the complete checks, the shadow of a non-text buffer variable:
   defined in every variant once an element is read into it, undefined
   when it is no longer defined. */
static void bufshadow(pq_file *f, int shadow)
{
  if (pqi_complete && f->buf != 0)
    memset(f->buf + f->size, shadow, f->size);
}

/* The flags that stay over reset and rewrite. */
#define KEPTFLAGS (PQI_FBOUND | PQI_FSTD | PQI_FTEMP | PQI_FOWNNAME | PQI_FCHAINED | PQI_FWRITTEN)

void pq_reset_src(pq_file *f, size_t size, const char *src, int line)
{
  pqi_src = src;
  f->narrow = 0;
  if (f->flags & PQI_FSTD) {
    if (f->fp != stdin)
      pqi_failio(PQ_EOPEN, f, stdoutread, line);
    /* Standard input starts again where it can; a pipe or terminal reads on. */
    if (fseek(stdin, 0, SEEK_SET) == 0) {
      clearerr(stdin);
      f->flags = (f->flags & (KEPTFLAGS | PQI_FTTY)) | PQI_FLAZY;
    }
    f->mode = PQI_MREAD;
    return;
  }
  setsize(f, size);
  if (f->flags & PQI_FBOUND) {
    int err = closestream(f);
    if (err != 0)
      pqi_failio(PQ_EIO, f, strerror(err), line);
    f->flags &= KEPTFLAGS;
    openext(f, 0, line);
  } else {
    if (f->fp == 0 || !(f->flags & PQI_FWRITTEN))
      pq_fail(PQ_EUNDEF, pqi_src, line);
    FILE *fp = f->fp;
    if (f->mode == PQI_MWRITE && fflush(fp) != 0)
      pqi_failio(PQ_EIO, f, strerror(errno), line);
    if (fseek(fp, 0, SEEK_SET) != 0)
      pqi_failio(PQ_EIO, f, strerror(errno), line);
    clearerr(fp);
    f->flags &= KEPTFLAGS;
  }
  f->mode = PQI_MREAD;
  f->flags |= PQI_FLAZY;
  enchain(f);
}

void pq_rewrite_src(pq_file *f, size_t size, const char *src, int line)
{
  pqi_src = src;
  f->narrow = 0;
  if (f->flags & PQI_FSTD) {
    if (f->fp != stdout)
      pqi_failio(PQ_EOPEN, f, stdinwrite, line);
    f->flags &= ~PQI_FBUFOK;
    return;
  }
  setsize(f, size);
  if (f->flags & PQI_FBOUND) {
    int err = closestream(f);
    if (err != 0)
      pqi_failio(PQ_EIO, f, strerror(err), line);
    f->flags &= KEPTFLAGS;
    openext(f, 1, line);
  } else if (f->fp != 0) {
    FILE *fp = f->fp;
    fflush(fp);
    if (ftruncate(fileno(fp), 0) != 0 || fseek(fp, 0, SEEK_SET) != 0)
      pqi_failio(PQ_EIO, f, strerror(errno), line);
    clearerr(fp);
    f->flags &= KEPTFLAGS;
  } else {
    f->flags &= KEPTFLAGS;
    maketemp(f, line);
  }
  f->mode = PQI_MWRITE;
  f->flags |= PQI_FWRITTEN;
  bufshadow(f, PQ_SHUNDEF);
  enchain(f);
}

void pq_resetn_src(pq_file *f, int n, const char *src, int line)
{
  pq_reset_src(f, sizeof(pq_int), src, line);
  f->narrow = n;
}

void pq_rewriten_src(pq_file *f, int n, const char *src, int line)
{
  pq_rewrite_src(f, sizeof(pq_int), src, line);
  f->narrow = n;
}

void pq_fclose(pq_file *f)
{
  pqi_src = 0;
  if (f->flags & PQI_FSTD) {
    int err = closestream(f);
    if (err != 0)
      pqi_failio(PQ_EIO, f, strerror(err), 0);
    return;
  }
  int err = closestream(f);
  if (err != 0)
    pqi_failio(PQ_EIO, f, strerror(err), 0);
  if (f->flags & PQI_FCHAINED)
    unchain(f);
  free(f->buf);
  if (f->flags & PQI_FOWNNAME)
    free((char *)f->name);
  memset(f, 0, sizeof *f);
}

void pq_fclosein(void *p, size_t size)
{
  const char *lo = (const char *)p, *hi = lo + size;
  for (pq_file *f = chain; f != 0;) {
    pq_file *next = f->next;
    const char *at = (const char *)f;
    if (at >= lo && at < hi && !(f->flags & PQI_FSTD))
      pq_fclose(f);
    f = next;
  }
}

void pq_unwind(const void *limit)
{
  /* the frames left lie between this one and limit: on the usual
     downward-growing stack, below limit and above here */
  char here;
  const char *lo = &here, *hi = (const char *)limit;
  if (lo > hi) {
    const char *t = lo;
    lo = hi;
    hi = t;
  }
  for (pq_file *f = chain; f != 0;) {
    pq_file *next = f->next;
    const char *at = (const char *)f;
    if (at > lo && at < hi && !(f->flags & PQI_FSTD))
      pq_fclose(f);
    f = next;
  }
}

/* ---- Modes and elements --------------------------------------------------- */

void pqi_rdfail(pq_file *f, int line)
{
  pq_fail(f->mode == PQI_MUNDEF ? PQ_EUNDEF : PQ_ENOTREAD, pqi_src, line);
}

void pqi_wrcheck(pq_file *f, int line)
{
  if (f->mode != PQI_MWRITE)
    pq_fail(f->mode == PQI_MUNDEF ? PQ_EUNDEF : PQ_ENOTWRITE, pqi_src, line);
}

/* The bytes of an element in the file. */
static size_t filebytes(const pq_file *f)
{
  return f->narrow != 0 ? (size_t)(f->narrow < 0 ? -f->narrow : f->narrow) : f->size;
}

/* f^ := the integer that the file holds in the bytes at p. */
static void widen(pq_file *f, const unsigned char *p)
{
  pq_int v;
  switch (f->narrow) {
  case 1: {
    uint8_t x;
    memcpy(&x, p, 1);
    v = x;
    break;
  }
  case -1: {
    int8_t x;
    memcpy(&x, p, 1);
    v = x;
    break;
  }
  case 2: {
    uint16_t x;
    memcpy(&x, p, 2);
    v = x;
    break;
  }
  case -2: {
    int16_t x;
    memcpy(&x, p, 2);
    v = x;
    break;
  }
  case 4: {
    uint32_t x;
    memcpy(&x, p, 4);
    v = x;
    break;
  }
  default: {
    int32_t x;
    memcpy(&x, p, 4);
    v = x;
    break;
  }
  }
  memcpy(f->buf, &v, sizeof v);
}

/* Writes the element at v (of the element size) as the file holds it. */
static void outelem(pq_file *f, const void *v, int line)
{
  if (f->narrow == 0) {
    pqi_out(f, (const char *)v, f->size, line);
    return;
  }
  pq_int x;
  memcpy(&x, v, sizeof x);
  char p[4];
  if (f->narrow == 1 || f->narrow == -1) {
    uint8_t y = (uint8_t)x;
    memcpy(p, &y, 1);
  } else if (f->narrow == 2 || f->narrow == -2) {
    uint16_t y = (uint16_t)x;
    memcpy(p, &y, 2);
  } else {
    uint32_t y = (uint32_t)x;
    memcpy(p, &y, 4);
  }
  pqi_out(f, p, filebytes(f), line);
}

void pqi_fillslow(pq_file *f, int line)
{
  FILE *fp = f->fp;
  f->flags &= ~PQI_FLAZY;
  if (f->size == 0) {
    int c = EOF;
    if (!(f->flags & PQI_FRAWEOF)) {
      if (f->flags & PQI_FTTY)
        flushtext(line);
      pqi_inio = 1;
      c = getc_unlocked(fp);
      pqi_inio = 0;
      if (c == EOF) {
        if (ferror(fp))
          pqi_failio(PQ_EIO, f, strerror(errno), line);
        f->flags |= PQI_FRAWEOF;
      }
    }
    if (c == EOF && (f->flags & PQI_FMIDLINE)) {
      /* A last line without its line end ends as if it had one. */
      c = '\n';
    }
    if (c == EOF) {
      f->ch = ' ';
      f->flags = (f->flags | PQI_FEOF) & ~(PQI_FBUFOK | PQI_FEOLN);
    } else if (c == '\n') {
      f->ch = ' ';
      f->flags = (f->flags | PQI_FEOLN | PQI_FBUFOK) & ~PQI_FMIDLINE;
    } else {
      f->ch = (pq_char)c;
      f->flags = (f->flags | PQI_FMIDLINE | PQI_FBUFOK) & ~PQI_FEOLN;
    }
    return;
  }
  size_t got = 0, want = filebytes(f);
  unsigned char narrow[4];
  if (!(f->flags & PQI_FRAWEOF)) {
    if (f->flags & PQI_FTTY)
      flushtext(line);
    pqi_inio = 1;
    got = fread(f->narrow != 0 ? narrow : f->buf, 1, want, fp);
    pqi_inio = 0;
    if (got < want && ferror(fp))
      pqi_failio(PQ_EIO, f, strerror(errno), line);
  }
  /* A last element cut short is not an element: the file ends before it. */
  if (got < want) {
    f->flags = (f->flags | PQI_FEOF | PQI_FRAWEOF) & ~PQI_FBUFOK;
    bufshadow(f, PQ_SHUNDEF);
  } else {
    if (f->narrow != 0)
      widen(f, narrow);
    f->flags |= PQI_FBUFOK;
    bufshadow(f, PQ_SHANY);
  }
}

/* The buffer variable of f, of size bytes (0: text), is used: for reading
   it must be defined (defined says whether it must), for writing it
   becomes defined. In inspection mode the element is read first, so that
   reading it on demand later does not overwrite what the program assigns.
   A file never reset or rewritten has its buffer variable all the same: it
   is made on first use, and the file is chained so that its end frees it. */
static void usebuffer(pq_file *f, size_t size, int defined, const char *src, int line)
{
  pqi_src = src;
  if (f->mode == PQI_MUNDEF && size > 0 && f->buf == 0) {
    setsize(f, size);
    enchain(f);
  }
  if (f->mode == PQI_MREAD)
    pqi_fill(f, line);
  if (defined && !(f->flags & PQI_FBUFOK))
    pq_fail(PQ_EBUFFER, pqi_src, line);
  f->flags |= PQI_FBUFOK;
}

void *pq_fbufr_src(pq_file *f, size_t size, const char *src, int line)
{
  usebuffer(f, size, 1, src, line);
  return f->buf;
}

void *pq_fbufw_src(pq_file *f, size_t size, const char *src, int line)
{
  usebuffer(f, size, 0, src, line);
  return f->buf;
}

pq_char pq_tbufr_src(pq_file *f, const char *src, int line)
{
  usebuffer(f, 0, 1, src, line);
  return f->ch;
}

pq_char *pq_tbufw_src(pq_file *f, const char *src, int line)
{
  usebuffer(f, 0, 0, src, line);
  return &f->ch;
}

pq_char *pq_tbufref_src(pq_file *f, const char *src, int line)
{
  usebuffer(f, 0, 0, src, line);
  f->chshadow = PQ_SHPLAIN(0);
  return &f->ch;
}

void pq_get_src(pq_file *f, const char *src, int line)
{
  pqi_src = src;
  pqi_rdcheck(f, line);
  pqi_fill(f, line);
  if (f->flags & PQI_FEOF)
    pq_fail(PQ_EEOF, pqi_src, line);
  pqi_consume(f);
}

void pq_put_src(pq_file *f, const char *src, int line)
{
  pqi_src = src;
  pqi_wrcheck(f, line);
  if (!(f->flags & PQI_FBUFOK))
    pq_fail(PQ_EBUFFER, pqi_src, line);
  if (f->size == 0)
    pqi_out(f, (const char *)&f->ch, 1, line);
  else
    outelem(f, f->buf, line);
  f->flags &= ~PQI_FBUFOK;
  bufshadow(f, PQ_SHUNDEF);
}

void pq_fread_src(pq_file *f, void *v, const char *src, int line)
{
  pqi_src = src;
  pqi_rdcheck(f, line);
  pqi_fill(f, line);
  if (f->flags & PQI_FEOF)
    pq_fail(PQ_EEOF, pqi_src, line);
  memcpy(v, f->buf, f->size);
  pqi_consume(f);
}

void pq_fwrite_src(pq_file *f, const void *v, const char *src, int line)
{
  pqi_src = src;
  pqi_wrcheck(f, line);
  outelem(f, v, line);
  f->flags &= ~PQI_FBUFOK;
  bufshadow(f, PQ_SHUNDEF);
}

int pq_eof_src(pq_file *f, const char *src, int line)
{
  pqi_src = src;
  if (f->mode == PQI_MUNDEF)
    pq_fail(PQ_EUNDEF, pqi_src, line);
  if (f->mode == PQI_MWRITE)
    return 1;
  pqi_fill(f, line);
  return (f->flags & PQI_FEOF) != 0;
}

int pq_eoln_src(pq_file *f, const char *src, int line)
{
  pqi_src = src;
  pqi_rdcheck(f, line);
  pqi_fill(f, line);
  if (f->flags & PQI_FEOF)
    pq_fail(PQ_EEOF, pqi_src, line);
  return (f->flags & PQI_FEOLN) != 0;
}

/* ---- Output ------------------------------------------------------------- */

/* The library runs in the program's one thread: its streams need no locks. */
#ifdef __GLIBC__
#define FWRITE fwrite_unlocked
#else
#define FWRITE fwrite
#endif

void pqi_outslow(pq_file *f, const char *s, size_t n, int line)
{
  if (n == 0)
    return;
  pqi_inio = 1;
  size_t w = n == 1 ? (putc_unlocked(*s, (FILE *)f->fp) == EOF ? 0 : 1) : FWRITE(s, 1, n, (FILE *)f->fp);
  pqi_inio = 0;
  if (w != n)
    pqi_failio(PQ_EIO, f, strerror(errno), line);
  if (s[n - 1] == '\n')
    f->flags &= ~PQI_FMIDLINE;
  else
    f->flags |= PQI_FMIDLINE;
}
