/* Run-time library of PASCAL-QRV, the complete checks: the shadow bytes of
   a value found wanting, and the stack of references in use. */
#include "rtsint.h"

#include <stdlib.h>

void **pq_refs = 0;
size_t pq_refn = 0, pq_refcap = 0;

/* Byte b of a shadow read as want: a subrange held as an integer read as
   an integer (an odd byte) or the other way round, or where the variant
   is not known (read from a file), it will do. */
static int fits(unsigned b, unsigned want)
{
  return b == want || b == PQ_SHANY || want == PQ_SHANY ||
         ((b & 1) && (want & 1) && (b == PQ_SHSUBRANGE || want == PQ_SHSUBRANGE));
}

/* Bytes written where the variant was not known, read as a field whose
   variant is, become that field's: the variant is known from then on, and
   the next read takes the quick way. */
const void *pq_defslow_src(const void *p, size_t delta, size_t n, unsigned want, int code, const char *src, int line)
{
  unsigned char *s = (unsigned char *)p + delta;
  for (size_t i = 0; i < n; ++i)
    if (s[i] == PQ_SHUNDEF)
      pq_fail(code, src, line);
  for (size_t i = 0; i < n; ++i)
    if (!fits(s[i], want))
      pq_fail(PQ_EVARIANT, src, line);
  if (want != PQ_SHANY)
    for (size_t i = 0; i < n; ++i)
      if (s[i] == PQ_SHANY)
        s[i] = (unsigned char)want;
  return p;
}

/* The stack of references doubles when it is full; it holds as many as
   the program nests routines with such parameters and with statements. */
#define FIRSTREFS 64

void pq_refgrow(void)
{
  size_t n = pq_refcap == 0 ? FIRSTREFS : 2 * pq_refcap;
  void **grown = n > SIZE_MAX / sizeof *grown ? 0 : realloc(pq_refs, n * sizeof *grown);
  if (grown == 0)
    pq_fail(PQ_EHEAP, pqi_src, 0);
  pq_refs = grown;
  pq_refcap = n;
}

/* A reference lies in the size bytes at lo. */
static int refin(const void *lo, size_t size)
{
  uintptr_t a = (uintptr_t)lo;
  for (size_t i = 0; i < pq_refn; ++i)
    if ((uintptr_t)pq_refs[i] - a < size)
      return 1;
  return 0;
}

void pq_inuse_src(const void *p, size_t size, const char *src, int line)
{
  if (p != 0 && refin(p, size))
    pq_fail(PQ_EINUSE, src, line);
}

void pq_bufinuse_src(pq_file *f, const char *src, int line)
{
  if (refin(&f->ch, 1) || (f->buf != 0 && refin(f->buf, f->size)))
    pq_fail(PQ_EBUFINUSE, src, line);
}

void pq_varinuse_src(const void *p, size_t size, const char *src, int line)
{
  if (refin(p, size))
    pq_fail(PQ_EVARINUSE, src, line);
}

void pq_intobuf_src(pq_file *f, const void *p, const char *src, int line)
{
  uintptr_t a = (uintptr_t)p;
  if (a - (uintptr_t)&f->ch < 1 || (f->buf != 0 && a - (uintptr_t)f->buf < f->size))
    pq_fail(PQ_EBUFINUSE, src, line);
}

void pq_vact_src(unsigned char *s, size_t size, unsigned base, unsigned n, unsigned k)
{
  for (size_t i = 0; i < size; ++i) {
    unsigned b = s[i];
    if (b < 4 || b == PQ_SHANY)
      continue;
    unsigned j = ((b - 2) / 2 - 1 + PQ_SHVARIANTS - base % PQ_SHVARIANTS) % PQ_SHVARIANTS;
    if (j < n && j != k)
      s[i] = PQ_SHUNDEF;
  }
}
