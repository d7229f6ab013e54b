/* Run-time library of PASCAL-QRV: trunc and round, and the mathematical
   functions with their domain checks. */
#include "rtsint.h"

#include <math.h>

/* The reals that truncate into the integer range: -2^63 <= x < 2^63.
   NaN fails both comparisons. */
static int inrange(pq_real x)
{
  return x >= -9223372036854775808.0 && x < 9223372036854775808.0;
}

pq_int pq_trunc_src(pq_real x, const char *src, int line)
{
  pqi_src = src;
  if (!inrange(x))
    pq_fail(PQ_ETRUNC, pqi_src, line);
  return (pq_int)x;
}

pq_int pq_round_src(pq_real x, const char *src, int line)
{
  pqi_src = src;
  /* round() takes halves away from zero, exactly (no x + 0.5). */
  pq_real r = round(x);
  if (!inrange(r))
    pq_fail(PQ_ETRUNC, pqi_src, line);
  return (pq_int)r;
}

pq_real pq_sqrt_src(pq_real x, const char *src, int line)
{
  pqi_src = src;
  if (x < 0)
    pq_fail(PQ_ESQRT, pqi_src, line);
  return sqrt(x);
}

pq_real pq_ln_src(pq_real x, const char *src, int line)
{
  pqi_src = src;
  if (!(x > 0))
    pq_fail(PQ_ELN, pqi_src, line);
  return log(x);
}

pq_real pq_exp(pq_real x)
{
  return exp(x);
}

pq_real pq_sin(pq_real x)
{
  return sin(x);
}

pq_real pq_cos(pq_real x)
{
  return cos(x);
}

pq_real pq_arctan(pq_real x)
{
  return atan(x);
}
