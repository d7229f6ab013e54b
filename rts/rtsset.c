/* Run-time library of PASCAL-QRV: the set operations that are too large to
   be inline (ranges of members, assignment to a smaller base type). */
#include "rtsint.h"

/* The bits lo..hi (0 <= lo <= hi <= 63) of a word. */
static uint64_t bits(int lo, int hi)
{
  uint64_t upto = hi == 63 ? ~(uint64_t)0 : ((uint64_t)1 << (hi + 1)) - 1;
  return upto & ~(((uint64_t)1 << lo) - 1);
}

void pq_sadd_src(uint64_t *s, int n, pq_int lo, pq_int hi, const char *src, int line)
{
  pqi_src = src;
  if (lo > hi)
    return;
  if (lo < 0 || hi >= (pq_int)n * 64)
    pq_fail(PQ_ESET, pqi_src, line);
  pq_int wlo = lo >> 6, whi = hi >> 6;
  for (pq_int i = wlo; i <= whi; ++i)
    s[i] |= bits(i == wlo ? (int)(lo & 63) : 0, i == whi ? (int)(hi & 63) : 63);
}

void pq_sconv_src(uint64_t *r, int nr, const uint64_t *a, int na, pq_int lo, pq_int hi, int check, const char *src, int line)
{
  pqi_src = src;
  for (int i = 0; i < nr || i < na; ++i) {
    uint64_t w = i < na ? a[i] : 0;
    pq_int first = (pq_int)i * 64, last = first + 63;
    uint64_t keep = 0;
    if (lo <= last && hi >= first && lo <= hi)
      keep = bits(lo > first ? (int)(lo - first) : 0, hi < last ? (int)(hi - first) : 63);
    if (check && (w & ~keep) != 0)
      pq_fail(PQ_ESET, pqi_src, line);
    if (i < nr)
      r[i] = w & keep;
  }
}
