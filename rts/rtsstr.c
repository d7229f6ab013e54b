/* Run-time library of PASCAL-QRV: the extension type string (at most 255
   characters): making, joining, copying, searching and comparing. */
#include "rtsint.h"

pq_str *pq_sfromc(pq_str *r, pq_char c)
{
  r->len = 1;
  r->c[0] = c;
  return r;
}

pq_str *pq_sfroma_src(pq_str *r, const unsigned char *a, size_t n, const char *src, int line)
{
  pqi_src = src;
  if (n > PQ_STRMAX)
    pq_fail(PQ_ESTRLEN, pqi_src, line);
  memmove(r->c, a, n);
  r->len = (unsigned char)n;
  return r;
}

pq_str *pq_scat_src(pq_str *r, const pq_str *a, const pq_str *b, const char *src, int line)
{
  pqi_src = src;
  size_t na = a->len, nb = b->len;
  if (na + nb > PQ_STRMAX)
    pq_fail(PQ_ESTRLEN, pqi_src, line);
  /* b first: when r is b, its characters move right before a's overwrite
     them; when r is a, a's characters stay where they are. */
  memmove(r->c + na, b->c, nb);
  memmove(r->c, a->c, na);
  r->len = (unsigned char)(na + nb);
  return r;
}

pq_str *pq_scopy_src(pq_str *r, const pq_str *s, pq_int i, pq_int n, const char *src, int line)
{
  pqi_src = src;
  if (i < 1)
    pq_fail(PQ_EINDEX, pqi_src, line);
  if (n < 0)
    pq_fail(PQ_ERANGE, pqi_src, line);
  pq_int len = s->len;
  pq_int from = i - 1 < len ? i - 1 : len;
  pq_int count = n < len - from ? n : len - from;
  memmove(r->c, s->c + from, (size_t)count);
  r->len = (unsigned char)count;
  return r;
}

pq_int pq_spos(const pq_str *sub, const pq_str *s)
{
  int n = sub->len, m = s->len;
  if (n == 0)
    return 0;
  for (int i = 0; i + n <= m; ++i)
    if (memcmp(s->c + i, sub->c, (size_t)n) == 0)
      return i + 1;
  return 0;
}

int pq_scmp(const pq_str *a, const pq_str *b)
{
  int n = a->len < b->len ? a->len : b->len;
  int c = memcmp(a->c, b->c, (size_t)n);
  if (c != 0)
    return c < 0 ? -1 : 1;
  return a->len < b->len ? -1 : a->len > b->len ? 1 : 0;
}
