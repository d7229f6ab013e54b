/* Run-time library of PASCAL-QRV: write, writeln and page of text files,
   with the field widths and the two forms of reals. */
#include "rtsint.h"

#include <math.h>
#include <string.h>

/* The text of one write item is gathered in the library's own buffer and
   handed to the stream in one call; a field larger than the buffer goes
   over in pieces of its size. */
#define ITEMMAX 256
typedef struct {
  pq_file *f;
  int line;
  size_t n;
  char c[ITEMMAX];
} item;

static void handover(item *it)
{
  pqi_out(it->f, it->c, it->n, it->line);
  it->n = 0;
}

static void put(item *it, const char *s, size_t n)
{
  if (n > ITEMMAX - it->n) {
    handover(it);
    if (n > ITEMMAX) {
      pqi_out(it->f, s, n, it->line);
      return;
    }
  }
  memcpy(it->c + it->n, s, n);
  it->n += n;
}

/* n copies of c (blanks before a value, zeros after its exact digits). */
static void fill(item *it, char c, uint64_t n)
{
  while (n > 0) {
    if (it->n == ITEMMAX)
      handover(it);
    size_t k = ITEMMAX - it->n;
    if (n < k)
      k = (size_t)n;
    memset(it->c + it->n, c, k);
    it->n += k;
    n -= k;
  }
}

static void start(item *it, pq_file *f, pq_int w, int line)
{
  pqi_wrcheck(f, line);
  if (w < 1)
    pq_fail(PQ_EWIDTH, pqi_src, line);
  f->flags &= ~PQI_FBUFOK;
  it->f = f;
  it->line = line;
  it->n = 0;
}

/* s of n characters right-aligned after blanks in a field of w, which
   a number fills whole when the field is shorter. */
static void number(item *it, const char *s, size_t n, pq_int w)
{
  if ((uint64_t)w <= n) {
    pqi_out(it->f, s, n, it->line);
    return;
  }
  fill(it, ' ', (uint64_t)w - n);
  put(it, s, n);
  handover(it);
}

/* The same for text, of which a shorter field takes the first w characters. */
static void field(item *it, const char *s, size_t n, pq_int w)
{
  number(it, s, (uint64_t)w < n ? (size_t)w : n, w);
}

void pq_wri_src(pq_file *f, pq_int v, pq_int w, const char *src, int line)
{
  pqi_src = src;
  item it;
  start(&it, f, w, line);
  char buf[24];
  int k = sizeof buf;
  uint64_t u = v < 0 ? 0 - (uint64_t)v : (uint64_t)v;
  do
    buf[--k] = (char)('0' + u % 10);
  while ((u /= 10) != 0);
  if (v < 0)
    buf[--k] = '-';
  number(&it, buf + k, sizeof buf - (size_t)k, w);
}

void pq_wrc_src(pq_file *f, pq_char c, pq_int w, const char *src, int line)
{
  pqi_src = src;
  if (w == 1 && f->mode == PQI_MWRITE) {
    f->flags &= ~PQI_FBUFOK;
    pqi_out(f, (const char *)&c, 1, line);
    return;
  }
  item it;
  start(&it, f, w, line);
  field(&it, (const char *)&c, 1, w);
}

void pq_wrb_src(pq_file *f, int b, pq_int w, const char *src, int line)
{
  pqi_src = src;
  item it;
  start(&it, f, w, line);
  field(&it, b ? "true" : "false", b ? 4 : 5, w);
}

void pq_wra_src(pq_file *f, const unsigned char *a, size_t n, pq_int w, const char *src, int line)
{
  pqi_src = src;
  item it;
  start(&it, f, w, line);
  field(&it, (const char *)a, n, w);
}

void pq_wrs_src(pq_file *f, const pq_str *s, pq_int w, const char *src, int line)
{
  pqi_src = src;
  item it;
  start(&it, f, w, line);
  field(&it, (const char *)s->c, s->len, w);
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
    pqi_out(f, "\n\f", 2, line);
  else
    pqi_out(f, "\f", 1, line);
  f->flags &= ~PQI_FMIDLINE;
}

/* ---- Reals -------------------------------------------------------------- */

/* Infinities and NaN: "Inf", "-Inf", "NaN" right-aligned in w. */
static int nonfinite(item *it, pq_real x, pq_int w)
{
  if (isfinite(x))
    return 0;
  const char *s = isnan(x) ? "NaN" : x > 0 ? "Inf" : "-Inf";
  number(it, s, strlen(s), w);
  return 1;
}

void pq_wrr_src(pq_file *f, pq_real x, pq_int w, const char *src, int line)
{
  pqi_src = src;
  item it;
  start(&it, f, w, line);
  if (nonfinite(&it, x, w))
    return;
  /* Width (ActWidth) and decimals (DecPlaces) of the floating-point form. */
  pq_int act = w < PQ_EXPDIGITS + 6 ? PQ_EXPDIGITS + 6 : w;
  pq_int dec = act - PQ_EXPDIGITS - 5;
  char d[PQI_EXPANSION];
  int e10;
  int kept = pqi_scidigits(fabs(x), dec, d, &e10);
  char head[3] = {x < 0 ? '-' : ' ', d[0], '.'};
  put(&it, head, 3);
  put(&it, d + 1, (size_t)kept - 1);
  fill(&it, '0', (uint64_t)(dec - (kept - 1)));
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
  put(&it, tail, (size_t)k);
  handover(&it);
}

void pq_wrf_src(pq_file *f, pq_real x, pq_int w, pq_int d, const char *src, int line)
{
  pqi_src = src;
  item it;
  start(&it, f, w, line);
  if (d < 1)
    pq_fail(PQ_EWIDTH, pqi_src, line);
  if (nonfinite(&it, x, w))
    return;
  char digs[PQI_FIXMAX];
  int nint;
  int n = pqi_fixdigits(fabs(x), d, digs, &nint);
  int neg = x < 0;
  /* MinNumChars in unsigned arithmetic: d may be as large as maxint. */
  uint64_t need = (uint64_t)d + (uint64_t)nint + 1 + (uint64_t)neg;
  if ((uint64_t)w > need)
    fill(&it, ' ', (uint64_t)w - need);
  if (neg)
    put(&it, "-", 1);
  put(&it, digs, (size_t)nint);
  put(&it, ".", 1);
  put(&it, digs + nint, (size_t)(n - nint));
  fill(&it, '0', (uint64_t)d - (uint64_t)(n - nint));
  handover(&it);
}
