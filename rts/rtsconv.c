/* Run-time library of PASCAL-QRV: the decimal digits of reals for write,
   rounded from the exact binary value, halves away from zero. */
#include "rtsint.h"

#include <string.h>

/* A finite double ax >= 0 is m * 2^e, m an integer below 2^53. */
static void decompose(double ax, uint64_t *m, int *e)
{
  uint64_t bits;
  memcpy(&bits, &ax, sizeof bits);
  int be = (int)(bits >> 52 & 0x7ff);
  uint64_t frac = bits & (((uint64_t)1 << 52) - 1);
  if (be == 0) {
    *m = frac;
    *e = -1074;
  } else {
    *m = frac | (uint64_t)1 << 52;
    *e = be - 1075;
  }
}

/* Writes the n decimal digits of v, with leading zeros, ending before end;
   returns where they begin. */
static char *digitsof(char *end, uint64_t v, int n)
{
  while (n-- > 0) {
    *--end = (char)('0' + v % 10);
    v /= 10;
  }
  return end;
}

/* The count of decimal digits of v (1 for 0). */
static int width(uint64_t v)
{
  int n = 1;
  while (v >= 10) {
    v /= 10;
    ++n;
  }
  return n;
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

/* ---- The exact expansion ---------------------------------------------- */

/* The exact value as a big integer in limbs of nine decimal digits, least
   significant first: m * 2^e for e >= 0 (at most 309 digits), m * 5^-e
   (at most 767 digits: 2^53 * 5^1074) with the point -e digits from its
   end otherwise. */
#define LIMB 1000000000u
#define LIMBDIGITS 9
/* 767 digits take 86 limbs: no value reaches the end. */
#define LIMBS 90
/* The factors a limb is multiplied by at a time: times one of them, plus
   the carry, a limb stays within 64 bits. */
#define POW2STEP 32
#define POW5STEP 13
#define POW5_13 1220703125u

static void multiply(uint32_t *limb, int *n, uint64_t factor)
{
  uint64_t carry = 0;
  for (int i = 0; i < *n; ++i) {
    uint64_t v = limb[i] * factor + carry;
    limb[i] = (uint32_t)(v % LIMB);
    carry = v / LIMB;
  }
  while (carry != 0) {
    limb[(*n)++] = (uint32_t)(carry % LIMB);
    carry /= LIMB;
  }
}

/* The significant digits of ax > 0 in buf (PQI_EXPANSION bytes), without
   leading zeros; returns their count. *point is the count of digits before
   the point: beyond the digits they are zeros, and when it is 0 or less
   -*point zeros follow the point before the first digit. */
static int expand(double ax, char *buf, int *point)
{
  uint64_t m;
  int e;
  decompose(ax, &m, &e);
  while (e < 0 && (m & 1) == 0) {
    m >>= 1;
    ++e;
  }
  uint32_t limb[LIMBS];
  int n = 0;
  for (; m != 0; m /= LIMB)
    limb[n++] = (uint32_t)(m % LIMB);
  int places = 0;
  if (e >= 0) {
    for (; e >= POW2STEP; e -= POW2STEP)
      multiply(limb, &n, (uint64_t)1 << POW2STEP);
    multiply(limb, &n, (uint64_t)1 << e);
  } else {
    places = -e;
    uint64_t last = 1;
    for (int k = places % POW5STEP; k > 0; --k)
      last *= 5;
    for (int k = places / POW5STEP; k > 0; --k)
      multiply(limb, &n, POW5_13);
    multiply(limb, &n, last);
  }
  int nd = width(limb[n - 1]);
  char *p = buf;
  digitsof(p + nd, limb[n - 1], nd);
  p += nd;
  for (int i = n - 2; i >= 0; --i) {
    digitsof(p + LIMBDIGITS, limb[i], LIMBDIGITS);
    p += LIMBDIGITS;
  }
  int count = (int)(p - buf);
  *point = count - places;
  return count;
}

/* ---- Within 128 bits ------------------------------------------------------ */

/* Most reals written need no big integer: with few enough digits asked
   for, the digits kept and the one that rounds them are found in 128-bit
   arithmetic, as exactly. */
#ifdef __SIZEOF_INT128__
#define FAST 1
__extension__ typedef unsigned __int128 u128;

/* Decimals of the fixed-point form within reach: m * 5^(d + 1) is below
   2^53 * 5^32 < 2^128. */
#define FASTFIX 31
/* Decimals of the floating-point form within reach: the digits, one that
   rounds and one that the estimate of the exponent may add stay below
   10^20. */
#define FASTSCI 17

/* 5^k for 0 <= k <= 32. */
static u128 pow5(int k)
{
  static const uint64_t small[] = {
    1ull, 5ull, 25ull, 125ull, 625ull, 3125ull, 15625ull, 78125ull, 390625ull, 1953125ull,
    9765625ull, 48828125ull, 244140625ull, 1220703125ull, 6103515625ull, 30517578125ull,
    152587890625ull, 762939453125ull, 3814697265625ull, 19073486328125ull, 95367431640625ull,
    476837158203125ull, 2384185791015625ull, 11920928955078125ull, 59604644775390625ull,
    298023223876953125ull, 1490116119384765625ull, 7450580596923828125ull,
  };
  const int top = (int)(sizeof small / sizeof small[0]) - 1;
  return k <= top ? small[k] : (u128)small[top] * small[k - top];
}

/* 10^k for 0 <= k <= 38. */
static u128 pow10(int k)
{
  u128 p = 1;
  while (k-- > 0)
    p *= 10;
  return p;
}

/* The decimal digits of v in buf, at least n of them (leading zeros);
   returns their count. */
#define E19 10000000000000000000ull
static int digits128(char *buf, u128 v, int n)
{
  char tmp[48];
  char *end = tmp + sizeof tmp, *p = end;
  while (v >= E19) {
    p = digitsof(p, (uint64_t)(v % E19), 19);
    v /= E19;
  }
  p = digitsof(p, (uint64_t)v, width((uint64_t)v));
  int k = (int)(end - p);
  int lead = n > k ? n - k : 0;
  memset(buf, '0', (size_t)lead);
  memcpy(buf + lead, p, (size_t)k);
  return lead + k;
}

/* pqi_fixdigits when it is within reach (returns -1 when not). */
static int fastfix(double ax, pq_int d, char *buf, int *nint)
{
  uint64_t m;
  int e;
  decompose(ax, &m, &e);
  if (d > FASTFIX || e > 10)
    return -1;
  if (e >= 0) {
    /* An integer below 2^63: no decimals. */
    *nint = digits128(buf, (u128)(m << e), 1);
    return *nint;
  }
  int k = -e;
  if (k <= d) {
    /* Exact in k <= d decimals: the fraction's bits f / 2^k are
       f * 5^k / 10^k. */
    uint64_t f = m & (((uint64_t)1 << k) - 1);
    *nint = digits128(buf, m >> k, 1);
    return *nint + digits128(buf + *nint, f * pow5(k), k);
  }
  /* The value times 10^(d + 1), truncated: its last digit rounds. */
  int shift = k - (int)d - 1;
  u128 p = m * pow5((int)d + 1);
  u128 q = shift >= 128 ? 0 : p >> shift;
  unsigned r = (unsigned)(q % 10);
  q = q / 10 + (r >= 5);
  int n = digits128(buf, q, (int)d + 1);
  *nint = n - (int)d;
  return n;
}

/* pqi_scidigits when it is within reach (returns -1 when not). */
static int fastsci(double ax, pq_int dec, char *buf, int *e10)
{
  uint64_t m;
  int e;
  decompose(ax, &m, &e);
  if (dec > FASTSCI)
    return -1;
  /* 2^b <= ax < 2^(b + 1); the decimal exponent is p or p + 1. */
  int b = e + 63 - __builtin_clzll(m);
  int p = b >= 0 ? (b * 78913) >> 18 : -((-b * 78913 + (1 << 18) - 1) >> 18);
  int t = (int)dec + 1 - p;
  /* q = the value times 10^t, truncated: dec + 2 or dec + 3 digits. */
  u128 q;
  if (t >= 0) {
    if (t > 32)
      return -1;
    u128 v = m * pow5(t);
    int s = e + t;
    q = s >= 0 ? v << s : -s >= 128 ? 0 : v >> -s;
  } else {
    if (-t > 38 || e > 74)
      return -1;
    q = (e >= 0 ? (u128)m << e : (u128)(m >> -e)) / pow10(-t);
  }
  if (q >= pow10((int)dec + 2)) {
    q /= 10;
    ++p;
  }
  unsigned r = (unsigned)(q % 10);
  q = q / 10 + (r >= 5);
  if (q == pow10((int)dec + 1)) {
    q /= 10;
    ++p;
  }
  *e10 = p;
  return digits128(buf, q, (int)dec + 1);
}
#endif

/* ---- The two forms -------------------------------------------------------- */

int pqi_fixdigits(double ax, pq_int d, char *buf, int *nint)
{
  if (ax == 0) {
    buf[0] = '0';
    *nint = 1;
    return 1;
  }
#ifdef FAST
  int fast = fastfix(ax, d, buf, nint);
  if (fast >= 0)
    return fast;
#endif
  char x[PQI_EXPANSION];
  int point;
  int n = expand(ax, x, &point);
  /* The integer digits (a 0 when there are none), then the decimals as far
     as they are not all zeros and not beyond d. */
  int k = 0;
  if (point <= 0)
    buf[k++] = '0';
  for (int i = 0; i < point; ++i)
    buf[k++] = i < n ? x[i] : '0';
  int ni = k;
  int exact = n - point;
  int shown = (pq_int)exact <= d ? exact : (int)d;
  for (int j = 0; j < shown; ++j) {
    int i = point + j;
    buf[k++] = i >= 0 ? x[i] : '0';
  }
  int i = point + shown;
  if (shown < exact && i >= 0 && x[i] >= '5' && increment(buf, k)) {
    memmove(buf + 1, buf, (size_t)k);
    buf[0] = '1';
    ++k;
    ++ni;
  }
  *nint = ni;
  return k;
}

int pqi_scidigits(double ax, pq_int dec, char *buf, int *e10)
{
  if (ax == 0) {
    buf[0] = '0';
    *e10 = 0;
    return 1;
  }
#ifdef FAST
  int fast = fastsci(ax, dec, buf, e10);
  if (fast >= 0)
    return fast;
#endif
  char x[PQI_EXPANSION];
  int point;
  int n = expand(ax, x, &point);
  *e10 = point - 1;
  int kept = (pq_int)n - 1 <= dec ? n : (int)dec + 1;
  memcpy(buf, x, (size_t)kept);
  if (kept < n && x[kept] >= '5' && increment(buf, kept)) {
    /* 9.99 became 10.0: the exponent one higher, the last digit dropped. */
    buf[0] = '1';
    ++*e10;
  }
  return kept;
}
