/* Run-time library of PASCAL-QRV: read and readln of text files (integers,
   reals, characters, strings). */
#include "rtsint.h"

#include <errno.h>
#include <stdlib.h>

/* The characters a number's reading skips: blank, tab, line end (a blank
   in the buffer), vertical tab, form feed and carriage return. */
static int iswhite(pq_char c)
{
  return c == ' ' || (c >= '\t' && c <= '\r');
}

static int isdigit10(pq_char c)
{
  return c >= '0' && c <= '9';
}

/* Skips white space and line ends before a number; the end of the file
   there is an error. */
static void skipwhite(pq_file *f, int line)
{
  pqi_rdcheck(f, line);
  for (;;) {
    pqi_fill(f, line);
    if (f->flags & PQI_FEOF)
      pq_fail(PQ_EEOF, pqi_src, line);
    if (!iswhite(f->ch))
      return;
    pqi_consume(f);
  }
}

/* The current character when the file has one, else 0 (which continues
   no number); a line end is a blank. */
static pq_char peek(pq_file *f, int line)
{
  pqi_fill(f, line);
  return (f->flags & PQI_FEOF) ? 0 : f->ch;
}

pq_int pq_rdi_src(pq_file *f, const char *src, int line)
{
  pqi_src = src;
  skipwhite(f, line);
  int neg = 0;
  pq_char c = f->ch;
  if (c == '+' || c == '-') {
    neg = c == '-';
    pqi_consume(f);
    c = peek(f, line);
  }
  if (!isdigit10(c))
    pq_fail(PQ_ENUMBER, pqi_src, line);
  /* Built as a negative number, so that -maxint-1 can be read. */
  pq_int v = 0;
  do {
    if (__builtin_mul_overflow(v, 10, &v) || __builtin_sub_overflow(v, c - '0', &v))
      pq_fail(PQ_EOVERFLOW, pqi_src, line);
    pqi_consume(f);
    c = peek(f, line);
  } while (isdigit10(c));
  if (!neg) {
    if (v == INT64_MIN)
      pq_fail(PQ_EOVERFLOW, pqi_src, line);
    v = -v;
  }
  return v;
}

/* The characters of a real number as read, for strtod; it grows with the
   number (a number may have any count of digits). */
static char *numtext;
static size_t numcap;

static void keep(size_t *n, pq_char c)
{
  if (*n + 1 >= numcap) {
    size_t cap = numcap == 0 ? 64 : numcap * 2;
    char *t = realloc(numtext, cap);
    if (t == 0)
      pq_fail(PQ_EHEAP, pqi_src, 0);
    numtext = t;
    numcap = cap;
  }
  numtext[(*n)++] = (char)c;
}

/* Keeps the digits from the current character on: at least one. */
static pq_char digits(pq_file *f, size_t *n, int line)
{
  pq_char c = peek(f, line);
  if (!isdigit10(c))
    pq_fail(PQ_ENUMBER, pqi_src, line);
  do {
    keep(n, c);
    pqi_consume(f);
    c = peek(f, line);
  } while (isdigit10(c));
  return c;
}

pq_real pq_rdr_src(pq_file *f, const char *src, int line)
{
  pqi_src = src;
  skipwhite(f, line);
  size_t n = 0;
  pq_char c = f->ch;
  if (c == '+' || c == '-') {
    keep(&n, c);
    pqi_consume(f);
  }
  c = digits(f, &n, line);
  if (c == '.') {
    keep(&n, c);
    pqi_consume(f);
    c = digits(f, &n, line);
  }
  if (c == 'e' || c == 'E') {
    keep(&n, c);
    pqi_consume(f);
    c = peek(f, line);
    if (c == '+' || c == '-') {
      keep(&n, c);
      pqi_consume(f);
    }
    digits(f, &n, line);
  }
  numtext[n] = '\0';
  errno = 0;
  pq_real x = strtod(numtext, 0);
  /* Beyond the largest real; a number too small becomes 0 or a
     subnormal, as near as it can be. */
  if (errno == ERANGE && (x > 1.0 || x < -1.0))
    pq_fail(PQ_ERANGE, pqi_src, line);
  return x;
}

pq_char pq_rdc_src(pq_file *f, const char *src, int line)
{
  pqi_src = src;
  pqi_rdcheck(f, line);
  pqi_fill(f, line);
  if (f->flags & PQI_FEOF)
    pq_fail(PQ_EEOF, pqi_src, line);
  pq_char c = f->ch;
  pqi_consume(f);
  return c;
}

void pq_rds_src(pq_file *f, pq_str *s, const char *src, int line)
{
  pqi_src = src;
  pqi_rdcheck(f, line);
  pqi_fill(f, line);
  if (f->flags & PQI_FEOF)
    pq_fail(PQ_EEOF, pqi_src, line);
  int n = 0;
  while (n < PQ_STRMAX && !(f->flags & (PQI_FEOLN | PQI_FEOF))) {
    s->c[n++] = f->ch;
    pqi_consume(f);
    pqi_fill(f, line);
  }
  s->len = (unsigned char)n;
}

void pq_rdln_src(pq_file *f, const char *src, int line)
{
  pqi_src = src;
  pqi_rdcheck(f, line);
  for (;;) {
    pqi_fill(f, line);
    if (f->flags & PQI_FEOF)
      pq_fail(PQ_EEOF, pqi_src, line);
    int eoln = (f->flags & PQI_FEOLN) != 0;
    pqi_consume(f);
    if (eoln)
      return;
  }
}
