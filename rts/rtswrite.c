/* Run-time library of PASCAL-QRV: write, writeln and page of text files,
   with the field widths and the two forms of reals. */
#include "rtsint.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

static void start(pq_file *f, pq_int w, int line)
{
  pqi_wrcheck(f, line);
  if (w < 1)
    pq_fail(PQ_EWIDTH, pqi_src, line);
  f->flags &= ~PQI_FBUFOK;
}

/* s of n characters in a field of w: right-aligned after blanks, or its
   first w characters when the field is shorter. */
static void field(pq_file *f, const char *s, size_t n, pq_int w, int line)
{
  if ((uint64_t)w < n)
    n = (size_t)w;
  else
    pqi_blanks(f, w - (pq_int)n, line);
  pqi_out(f, s, n, line);
}

void pq_wri_src(pq_file *f, pq_int v, pq_int w, const char *src, int line)
{
  pqi_src = src;
  start(f, w, line);
  char buf[24];
  int k = sizeof buf;
  uint64_t u = v < 0 ? 0 - (uint64_t)v : (uint64_t)v;
  do
    buf[--k] = (char)('0' + u % 10);
  while ((u /= 10) != 0);
  if (v < 0)
    buf[--k] = '-';
  pq_int n = (pq_int)sizeof buf - k;
  if (w > n)
    pqi_blanks(f, w - n, line);
  pqi_out(f, buf + k, (size_t)n, line);
}

void pq_wrc_src(pq_file *f, pq_char c, pq_int w, const char *src, int line)
{
  pqi_src = src;
  start(f, w, line);
  pqi_blanks(f, w - 1, line);
  pqi_out(f, (const char *)&c, 1, line);
}

void pq_wrb_src(pq_file *f, int b, pq_int w, const char *src, int line)
{
  pqi_src = src;
  start(f, w, line);
  field(f, b ? "true" : "false", b ? 4 : 5, w, line);
}

void pq_wra_src(pq_file *f, const unsigned char *a, size_t n, pq_int w, const char *src, int line)
{
  pqi_src = src;
  start(f, w, line);
  field(f, (const char *)a, n, w, line);
}

void pq_wrs_src(pq_file *f, const pq_str *s, pq_int w, const char *src, int line)
{
  pqi_src = src;
  start(f, w, line);
  field(f, (const char *)s->c, s->len, w, line);
}

void pq_wrln_src(pq_file *f, const char *src, int line)
{
  pqi_src = src;
  pqi_wrcheck(f, line);
  f->flags &= ~PQI_FBUFOK;
  pqi_out(f, "\n", 1, line);
}

void pq_page_src(pq_file *f, const char *src, int line)
{
  pqi_src = src;
  pqi_wrcheck(f, line);
  f->flags &= ~PQI_FBUFOK;
  if (f->flags & PQI_FMIDLINE)
    pqi_out(f, "\n", 1, line);
  pqi_out(f, "\f", 1, line);
  f->flags &= ~PQI_FMIDLINE;
}

/* ---- Reals -------------------------------------------------------------- */

/* The digits of reals come from the C library's conversion, which is
   exact, with EXTRA digits more than are shown; those decide the rounding
   (halves away from zero) unless they read exactly 5000..., where only
   the exact expansion can tell a half from a little less. */
#define EXTRA 24
/* A double's exact decimal expansion has at most 767 significant digits
   and 1074 digits after the point: past these places all digits are 0. */
#define SCIEXACT 770
#define FIXEXACT 1080
/* Room for the conversions: 309 integer digits, FIXEXACT decimals. */
#define CONVSIZE (FIXEXACT + 400)

/* Writes n zeros. */
static void zeros(pq_file *f, pq_int n, int line)
{
  static const char z[] = "0000000000000000000000000000000000000000000000000000000000000000";
  const pq_int chunk = (pq_int)sizeof z - 1;
  while (n > 0) {
    pq_int k = n < chunk ? n : chunk;
    pqi_out(f, z, (size_t)k, line);
    n -= k;
  }
}

/* Whether the digits tail (n of them) round the kept ones up: 1, 0, or -1
   when they are 5 followed by zeros and the conversion was not exact. */
static int roundsup(const char *tail, int n, int exact)
{
  if (n <= 0)
    return 0;
  if (tail[0] != '5' || exact)
    return tail[0] >= '5';
  for (int i = 1; i < n; ++i)
    if (tail[i] != '0')
      return 1;
  return -1;
}

/* Adds one to the decimal digits d[0..n-1]; 1 when it carries out of d[0]. */
static int increment(char *d, int n)
{
  for (int i = n - 1; i >= 0; --i) {
    if (d[i] != '9') {
      ++d[i];
      return 0;
    }
    d[i] = '0';
  }
  return 1;
}

/* Converts ax >= 0 with prec digits after the point in the C library's
   form e ("d.ddde+XX") or f, rounded half away from zero; digits shown
   beyond the exact places are zeros left to the caller. Returns the
   digits kept: the point is removed, *intdigits tell how many lie before
   it, and *e10 is the decimal exponent of form e. */
static char *convert(char *buf, double ax, pq_int prec, int sci, int *intdigits, int *e10)
{
  int exactplaces = sci ? SCIEXACT : FIXEXACT;
  int shown = prec < exactplaces ? (int)prec : exactplaces;
  int places = shown + EXTRA < exactplaces ? shown + EXTRA : exactplaces;
  const char *fmt = sci ? "%.*e" : "%.*f";
  int up;
  for (;;) {
    snprintf(buf, CONVSIZE, fmt, places, ax);
    char *point = strchr(buf, '.');
    up = roundsup(point + 1 + shown, places - shown, places == exactplaces);
    if (up >= 0)
      break;
    places = exactplaces;
  }
  char *point = strchr(buf, '.');
  int nint = (int)(point - buf);
  *e10 = sci ? atoi(point + 1 + places + 1) : 0;
  memmove(point, point + 1, (size_t)shown);
  int n = nint + shown;
  buf[n] = '\0';
  if (up && increment(buf, n)) {
    /* 9.99 became 10.00: one digit more before the point (form f), or
       the exponent one higher (form e, where the last digit drops). */
    memmove(buf + 1, buf, (size_t)n + 1);
    buf[0] = '1';
    if (sci) {
      buf[n] = '\0';
      ++*e10;
    } else {
      ++nint;
    }
  }
  *intdigits = nint;
  return buf;
}

/* Infinities and NaN: "Inf", "-Inf", "NaN" right-aligned in w. */
static int nonfinite(pq_file *f, pq_real x, pq_int w, int line)
{
  if (isfinite(x))
    return 0;
  const char *s = isnan(x) ? "NaN" : x > 0 ? "Inf" : "-Inf";
  size_t n = strlen(s);
  if (w > (pq_int)n)
    pqi_blanks(f, w - (pq_int)n, line);
  pqi_out(f, s, n, line);
  return 1;
}

void pq_wrr_src(pq_file *f, pq_real x, pq_int w, const char *src, int line)
{
  pqi_src = src;
  start(f, w, line);
  if (nonfinite(f, x, w, line))
    return;
  /* Width (ActWidth) and decimals (DecPlaces) of the floating-point form. */
  pq_int act = w < PQ_EXPDIGITS + 6 ? PQ_EXPDIGITS + 6 : w;
  pq_int dec = act - PQ_EXPDIGITS - 5;
  char buf[CONVSIZE];
  int nint, e10;
  char *d = convert(buf, fabs(x), dec, 1, &nint, &e10);
  int kept = (int)strlen(d);
  char head[3] = {x < 0 ? '-' : ' ', d[0], '.'};
  pqi_out(f, head, 3, line);
  pqi_out(f, d + 1, (size_t)kept - 1, line);
  zeros(f, dec - (kept - 1), line);
  char tail[8 + PQ_EXPDIGITS];
  int k = 0;
  tail[k++] = 'E';
  tail[k++] = e10 < 0 ? '-' : '+';
  unsigned u = e10 < 0 ? (unsigned)-e10 : (unsigned)e10;
  char ed[8];
  int ne = 0;
  do
    ed[ne++] = (char)('0' + u % 10);
  while ((u /= 10) != 0);
  for (int i = ne; i < PQ_EXPDIGITS; ++i)
    tail[k++] = '0';
  while (ne > 0)
    tail[k++] = ed[--ne];
  pqi_out(f, tail, (size_t)k, line);
}

void pq_wrf_src(pq_file *f, pq_real x, pq_int w, pq_int d, const char *src, int line)
{
  pqi_src = src;
  start(f, w, line);
  if (d < 1)
    pq_fail(PQ_EWIDTH, pqi_src, line);
  if (nonfinite(f, x, w, line))
    return;
  char buf[CONVSIZE];
  int nint, e10;
  char *digs = convert(buf, fabs(x), d, 0, &nint, &e10);
  int kept = (int)strlen(digs) - nint;
  int neg = x < 0;
  /* MinNumChars in unsigned arithmetic: d may be as large as maxint. */
  uint64_t need = (uint64_t)d + (uint64_t)nint + 1 + (uint64_t)neg;
  if ((uint64_t)w > need)
    pqi_blanks(f, (pq_int)((uint64_t)w - need), line);
  if (neg)
    pqi_out(f, "-", 1, line);
  pqi_out(f, digs, (size_t)nint, line);
  pqi_out(f, ".", 1, line);
  pqi_out(f, digs + nint, (size_t)kept, line);
  zeros(f, d - kept, line);
}
