/* Run-time library of PASCAL-QRV: what its source files share and the
   translated programs do not see (file states, the failing paths). */
#ifndef RTSINT_H
#define RTSINT_H

#ifndef _XOPEN_SOURCE
#define _XOPEN_SOURCE 700
#endif
/* The C library's unlocked stream functions (fwrite_unlocked). */
#ifndef _DEFAULT_SOURCE
#define _DEFAULT_SOURCE 1
#endif

#include "pqrvrts.h"

#include <signal.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>

/* pq_file.mode: ISO's three modes of a file. */
enum { PQI_MUNDEF = 0, PQI_MREAD = 1, PQI_MWRITE = 2 };

/* pq_file.flags. */
enum {
  PQI_FBOUND = 1 << 0,    /* name is an external file (pq_bind) */
  PQI_FSTD = 1 << 1,      /* standard input or output */
  PQI_FTEMP = 1 << 2,     /* fp is a temporary file (unlinked at creation) */
  PQI_FOWNNAME = 1 << 3,  /* name was allocated by pq_bind */
  PQI_FCHAINED = 1 << 4,  /* on the chain of open files */
  PQI_FTTY = 1 << 5,      /* reading a terminal: flush the output first */
  PQI_FLAZY = 1 << 6,     /* reading: the current element is not read yet */
  PQI_FBUFOK = 1 << 7,    /* the buffer variable is defined */
  PQI_FEOF = 1 << 8,      /* reading: at the end of the file */
  PQI_FEOLN = 1 << 9,     /* reading text: the buffer is a line end */
  PQI_FMIDLINE = 1 << 10, /* text: the last character was not a line end */
  PQI_FRAWEOF = 1 << 11,  /* reading: the stream has ended, read no more */
  PQI_FWRITTEN = 1 << 12  /* a temporary file was rewritten at least once */
};

/* Set while the library is inside a stdio call: a fault signal that comes
   then cannot flush the output files safely. */
extern volatile sig_atomic_t pqi_inio;

/* The source file of the translated code that called the library, for
   its errors: each routine that takes a line sets it first; null names
   the main program's source. */
extern const char *pqi_src;

/* The complete checks are on (PQ_OPT_COMPLETE): the buffer variable of a
   non-text file is followed by its shadow, which the library keeps. */
extern int pqi_complete;

/* The command-line argument i (0: the program), or null beyond them. */
char *pqi_arg(int i);
/* Sets up the standard files input and output (pq_init). */
void pqi_initfiles(void);

/* The main program's source file name (pq_init), for messages without
   a source of their own; "?" before pq_init. */
const char *pqi_srcname(void);

/* Fails with PQ_EOPEN or PQ_EIO naming f; text is the system's text
   (strerror) or the library's own. */
PQ_NORETURN PQ_COLD void pqi_failio(int code, const pq_file *f, const char *text, int line);
/* The name that messages give f. */
const char *pqi_fname(const pq_file *f);
/* Writes the message of code without ending the program (pq_done). */
void pqi_report(int code, const char *src, int line, const char *name, const char *text);
/* Flushes every file in generation mode; in a signal handler only when
   no stdio call was interrupted. Errors are ignored: the program is
   ending with an error already. */
void pqi_flushall(void);
/* Flushes, closes and forgets every open file; returns 0, or PQ_ERRSTATUS
   after reporting the first output error. */
int pqi_closeall(void);

/* Mode checks of reading and writing operations. */
PQ_NORETURN PQ_COLD void pqi_rdfail(pq_file *f, int line);
static inline void pqi_rdcheck(pq_file *f, int line)
{
  if (f->mode != PQI_MREAD)
    pqi_rdfail(f, line);
}
void pqi_wrcheck(pq_file *f, int line);

/* Reading: makes the current element present (the next character of a
   text file, or the next element), setting FEOF at the end. */
void pqi_fillslow(pq_file *f, int line);
static inline void pqi_fill(pq_file *f, int line)
{
  if (!(f->flags & PQI_FLAZY))
    return;
#if defined(__GLIBC__) && !defined(__UCLIBC__)
  /* What the C library's getc_unlocked does in line: a character of a text
     file that waits in the stream's buffer is taken from there, unless the
     file is a terminal (whose reading shows the output first) or the
     stream has ended. */
  FILE *fp = (FILE *)f->fp;
  if (f->size == 0 && !(f->flags & (PQI_FTTY | PQI_FRAWEOF)) && fp->_IO_read_ptr < fp->_IO_read_end) {
    pq_char c = (pq_char) * fp->_IO_read_ptr++;
    if (c == '\n') {
      f->ch = ' ';
      f->flags = (f->flags | PQI_FEOLN | PQI_FBUFOK) & ~(PQI_FMIDLINE | PQI_FLAZY);
    } else {
      f->ch = c;
      f->flags = (f->flags | PQI_FMIDLINE | PQI_FBUFOK) & ~(PQI_FEOLN | PQI_FLAZY);
    }
    return;
  }
#endif
  pqi_fillslow(f, line);
}
/* Reading: the current element is used up; the next is read on demand. */
static inline void pqi_consume(pq_file *f)
{
  f->flags = (f->flags | PQI_FLAZY) & ~(PQI_FBUFOK | PQI_FEOLN);
}

/* Writing n bytes to a file in generation mode; an error of the stream
   ends the program with PQ_EIO. */
void pqi_outslow(pq_file *f, const char *s, size_t n, int line);
static inline void pqi_out(pq_file *f, const char *s, size_t n, int line)
{
#if defined(__GLIBC__) && !defined(__UCLIBC__)
  /* What the C library's putc_unlocked does in line, for n bytes: they go
     into the stream's buffer while it has room. A line-buffered or
     unbuffered stream never shows room, and takes the C library's way. */
  FILE *fp = (FILE *)f->fp;
  if (n > 0 && fp->_IO_write_end - fp->_IO_write_ptr >= (ptrdiff_t)n) {
    memcpy(fp->_IO_write_ptr, s, n);
    fp->_IO_write_ptr += n;
    if (s[n - 1] == '\n')
      f->flags &= ~PQI_FMIDLINE;
    else
      f->flags |= PQI_FMIDLINE;
    return;
  }
#endif
  pqi_outslow(f, s, n, line);
}

/* The decimal digits of a finite real ax >= 0 for write, rounded halves
   away from zero from its exact binary value (rtsconv.c). A double's
   exact expansion has at most 767 significant digits, 309 before the
   point and 1074 after it: PQI_EXPANSION holds the digits, PQI_FIXMAX
   those of the fixed-point form with a carry. */
#define PQI_EXPANSION 780
#define PQI_FIXMAX (1 + 1074 + 8)
/* With d decimals: the integer digits (at least one; *nint of them), then
   the decimals up to the exact value's last place, at most d; returns the
   count of digits in buf (PQI_FIXMAX bytes). The decimals beyond are zeros. */
int pqi_fixdigits(double ax, pq_int d, char *buf, int *nint);
/* Floating-point form with dec decimals: the first digit and the decimals
   up to the exact value's last digit, at most dec; returns their count, in
   buf (PQI_EXPANSION bytes); *e10 is the decimal exponent. */
int pqi_scidigits(double ax, pq_int dec, char *buf, int *e10);

#endif
