/* Run-time library of the PASCAL-QRV stand-in translator: run-time errors,
   strings and text input and output. Needs only the C library (no libm). */
#include "pqrvrts.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Failed checks end in pqrv_fail, which reports the position held in these two variables and
   exits, so code after a check can rely on its having passed. Strings travel as a length and
   characters without a closing zero. Output is padded on the left by pad; the value readers look
   one character ahead with peek and leave the first character they don't need for the next read. A
   null file name here means that no statement is known, and messages then carry no position. */
const char *pqrv_srcfile = 0;
long pqrv_line = 0;

/* Most decimals written for a real (x:w:d); more is a run-time error. */
#define DECLIMIT 1000
/* Two steps are needed: TEXTOF expands its argument before QUOTE makes it text, giving "1000"
   where QUOTE alone would give "DECLIMIT". */
#define QUOTE(x) #x
#define TEXTOF(x) QUOTE(x)
/* Most digits after the point in the exponent form: a double holds 17
   significant digits, so further ones would only show noise. */
#define EXPDIGITS 16

void pqrv_fail(const char *msg)
{
  /* Output written before the error must come out ahead of the message on the other stream. */
  fflush(stdout);
  if (pqrv_srcfile != 0)
    fprintf(stderr, "%s:%ld: run-time error: %s\n", pqrv_srcfile, pqrv_line, msg);
  else
    fprintf(stderr, "run-time error: %s\n", msg);
  exit(1);
}

/* fmt must hold exactly one %lld. Callers may pass an int such as PQRV_STRMAX, since the prototype
   widens it. */
void pqrv_failnum(const char *fmt, pqrv_int n)
{
  char msg[200];
  snprintf(msg, sizeof msg, fmt, n);
  pqrv_fail(msg);
}

void pqrv_start(void)
{
}

int pqrv_stop(void)
{
  /* ferror also catches a write that failed earlier, which a successful last flush would hide. */
  if (fflush(stdout) != 0 || ferror(stdout)) {
    /* No single statement is to blame at this point, so the message goes out without a position. */
    pqrv_srcfile = 0;
    pqrv_fail("the output could not be written");
  }
  return 0;
}

pqrv_int pqrv_trunc(double a)
{
  /* the cast is only defined for values that fit */
  if (!(a >= -9223372036854775808.0 && a < 9223372036854775808.0))
    pqrv_fail("real value out of the integer range");
  return (pqrv_int)a;
}

pqrv_int pqrv_round(double a)
{
  /* Fails first for values out of range, so the fraction below is taken only from a valid integer
     part. Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. */
  pqrv_int t = pqrv_trunc(a);
  double frac = a - (double)t; /* exact for doubles of this range */
  if (frac >= 0.5)
    return pqrv_add(t, 1);
  if (frac <= -0.5)
    return pqrv_sub(t, 1);
  return t;
}

/* len must lie in 0..PQRV_STRMAX. It alone decides how much is copied, so text may hold zero
   bytes. */
pqrv_str pqrv_lit(int len, const char *text)
{
  pqrv_str s;
  s.len = len;
  memcpy(s.ch, text, (size_t)len);
  return s;
}

pqrv_str pqrv_chs(pqrv_int c)
{
  pqrv_str s;
  s.len = 1;
  s.ch[0] = (char)c;
  return s;
}

pqrv_str pqrv_cat(pqrv_str a, pqrv_str b)
{
  /* The check must precede the copy, which would otherwise run past a.ch. a is the caller's copy,
     so it can be extended in place. */
  if (a.len + b.len > PQRV_STRMAX)
    pqrv_failnum("string longer than %lld characters", PQRV_STRMAX);
  memcpy(a.ch + a.len, b.ch, (size_t)b.len);
  a.len += b.len;
  return a;
}

int pqrv_cmp(pqrv_str a, pqrv_str b)
{
  int n = a.len < b.len ? a.len : b.len;
  int c = memcmp(a.ch, b.ch, (size_t)n);
  if (c != 0)
    return c < 0 ? -1 : 1;
  /* With equal common parts the shorter string is the smaller: "AB" comes before "ABC". */
  return a.len < b.len ? -1 : a.len > b.len ? 1 : 0;
}

static void checkindex(const pqrv_str *s, pqrv_int i)
{
  if (i < 1 || i > s->len) {
    char msg[120];
    snprintf(msg, sizeof msg, "string index %lld out of range 1..%d", i, s->len);
    pqrv_fail(msg);
  }
}

pqrv_char pqrv_at(pqrv_str s, pqrv_int i)
{
  checkindex(&s, i);
  return (pqrv_char)s.ch[i - 1];
}

void pqrv_setat(pqrv_str *s, pqrv_int i, pqrv_int c)
{
  checkindex(s, i);
  s->ch[i - 1] = (char)c;
}

pqrv_int pqrv_len(pqrv_str s)
{
  return s.len;
}

pqrv_str pqrv_copy(pqrv_str s, pqrv_int index, pqrv_int count)
{
  pqrv_str r;
  if (index < 1)
    pqrv_failnum("copy from index %lld: the first character is 1", index);
  if (count < 0)
    pqrv_failnum("copy of %lld characters", count);
  r.len = 0;
  if (index <= s.len) {
    /* Characters from index to the end: length 5 and index 4 leave 2, so a count of 10 copies 2.
       An index past the end skips this and gives the empty string. */
    pqrv_int left = s.len - index + 1;
    r.len = (int)(count < left ? count : left);
    memcpy(r.ch, s.ch + index - 1, (size_t)r.len);
  }
  return r;
}

pqrv_int pqrv_pos(pqrv_str sub, pqrv_str s)
{
  int i;
  if (sub.len == 0)
    return 0;
  /* i counts from 0, the result from 1: "BC" in "ABC" matches at i = 1 and gives 2. A sub longer
     than s never enters the loop. */
  for (i = 0; i + sub.len <= s.len; ++i)
    if (memcmp(s.ch + i, sub.ch, (size_t)sub.len) == 0)
      return i + 1;
  return 0;
}

void pqrv_nocase(pqrv_int selector)
{
  pqrv_failnum("the case selector %lld matches no label", selector);
}

/* ---- output --------------------------------------------------------- */

static void pad(pqrv_int width, size_t len)
{
  pqrv_int n;
  for (n = (pqrv_int)len; n < width; ++n)
    putchar(' ');
}

/* Right-justifies text; one longer than width is written whole, never cut. */
static void field(const char *text, size_t len, pqrv_int width)
{
  pad(width, len);
  fwrite(text, 1, len, stdout);
}

void pqrv_wint(pqrv_int x, pqrv_int width)
{
  char buf[32];
  int n = snprintf(buf, sizeof buf, "%lld", x);
  field(buf, (size_t)n, width);
}

void pqrv_wexp(double x, pqrv_int width)
{
  char buf[64];
  /* Seven places go to the sign or blank, the leading digit, the point and an exponent such as
     E+00. Width 12 leaves 5 digits: 1.5 is written as a blank and 1.50000E+00. */
  pqrv_int digits = width - 7;
  int n;
  if (digits < 1)
    digits = 1;
  if (digits > EXPDIGITS)
    digits = EXPDIGITS;
  n = snprintf(buf, sizeof buf, "%.*E", (int)digits, x);
  /* a positive number keeps a blank where the sign would be */
  if (x >= 0.0 || x != x) {
    pad(width, (size_t)n + 1);
    putchar(' ');
    fwrite(buf, 1, (size_t)n, stdout);
  } else {
    field(buf, (size_t)n, width);
  }
}

void pqrv_wfix(double x, pqrv_int width, pqrv_int decimals)
{
  char *buf;
  int n;
  if (decimals < 0)
    pqrv_failnum("%lld decimals: the number of decimals cannot be negative", decimals);
  if (decimals > DECLIMIT)
    pqrv_failnum("%lld decimals: at most " TEXTOF(DECLIMIT) " can be written", decimals);
  /* The first call only measures: a large double has over 300 digits before the point, besides up
     to DECLIMIT decimals, so the buffer is sized to fit. */
  n = snprintf(0, 0, "%.*f", (int)decimals, x);
  buf = (char *)malloc((size_t)n + 1);
  if (buf == 0)
    pqrv_fail("out of memory");
  snprintf(buf, (size_t)n + 1, "%.*f", (int)decimals, x);
  field(buf, (size_t)n, width);
  free(buf);
}

void pqrv_wchr(pqrv_int c, pqrv_int width)
{
  char ch = (char)c;
  field(&ch, 1, width);
}

void pqrv_wbool(pqrv_int b, pqrv_int width)
{
  if (b)
    field("TRUE", 4, width);
  else
    field("FALSE", 5, width);
}

void pqrv_wstr(pqrv_str s, pqrv_int width)
{
  field(s.ch, (size_t)s.len, width);
}

void pqrv_wln(void)
{
  putchar('\n');
}

/* ---- input ---------------------------------------------------------- */

static int peek(void)
{
  int c;
  fflush(stdout); /* a prompt written before reading is shown first */
  c = getchar();
  if (c != EOF)
    ungetc(c, stdin);
  return c;
}

/* Crosses line ends too, so a number may stand on a later line; its first character stays unread. */
static void skipblanks(void)
{
  int c;
  while ((c = peek()) == ' ' || c == '\t' || c == '\n' || c == '\r')
    getchar();
  if (c == EOF)
    pqrv_fail("read past the end of the input");
}

static int isdig(int c)
{
  return c >= '0' && c <= '9';
}

void pqrv_rint(pqrv_int *x)
{
  int c, neg = 0, any = 0;
  pqrv_int v = 0;
  skipblanks();
  c = peek();
  if (c == '+' || c == '-') {
    neg = c == '-';
    getchar();
  }
  while (isdig(c = peek())) {
    int d = c - '0';
    getchar();
    any = 1;
    /* accumulated as a negative number, so that the smallest integer fits */
    if (v < (LLONG_MIN + d) / 10)
      pqrv_fail("integer on the input out of range");
    v = v * 10 - d;
  }
  if (!any)
    pqrv_fail("integer expected on the input");
  if (!neg) {
    /* LLONG_MIN has no positive counterpart, so it is accepted only after a minus sign. */
    if (v == LLONG_MIN)
      pqrv_fail("integer on the input out of range");
    v = -v;
  }
  *x = v;
}

void pqrv_rreal(double *x)
{
  char buf[400];
  size_t n = 0;
  int c, digits = 0;
  char *end;
  skipblanks();
/* Keeps one place for the closing zero that strtod needs. The do-while makes it a single
   statement, usable after an if without braces. */
#define TAKE() do { if (n + 1 >= sizeof buf) pqrv_fail("real number on the input too long"); buf[n++] = (char)getchar(); } while (0)
  c = peek();
  if (c == '+' || c == '-')
    TAKE();
  while (isdig(peek())) {
    TAKE();
    ++digits;
  }
  if (digits > 0 && peek() == '.') {
    TAKE();
    if (!isdig(peek()))
      pqrv_fail("digit expected after the decimal point on the input");
    while (isdig(peek()))
      TAKE();
  }
  if (digits > 0 && (peek() == 'e' || peek() == 'E')) {
    TAKE();
    if (peek() == '+' || peek() == '-')
      TAKE();
    if (!isdig(peek()))
      pqrv_fail("digit expected in the exponent on the input");
    while (isdig(peek()))
      TAKE();
  }
#undef TAKE
  if (digits == 0)
    pqrv_fail("real number expected on the input");
  buf[n] = '\0';
  *x = strtod(buf, &end);
  /* An infinity minus itself is not a number, which differs from 0.0; a finite value gives exactly
     0.0. So 1e999 fails here. */
  if (*x - *x != 0.0)
    pqrv_fail("real number on the input out of range");
}

void pqrv_rchr(pqrv_char *x)
{
  int c = peek();
  if (c == EOF)
    pqrv_fail("read past the end of the input");
  getchar();
  *x = (pqrv_char)(c == '\n' ? ' ' : c); /* a line end reads as a blank */
}

/* Stops before the line end and leaves it for pqrv_rln; at a line end or the end of the input the
   result is the empty string. */
void pqrv_rstr(pqrv_str *x)
{
  int c;
  x->len = 0;
  while ((c = peek()) != EOF && c != '\n') {
    if (x->len == PQRV_STRMAX)
      pqrv_failnum("input line longer than %lld characters for a string", PQRV_STRMAX);
    x->ch[x->len++] = (char)getchar();
  }
}

/* Reads directly, without peek, because the line end is to be consumed; hence its own flush. The
   end of the input is no error here. */
void pqrv_rln(void)
{
  int c;
  fflush(stdout);
  while ((c = getchar()) != EOF && c != '\n')
    ;
}

pqrv_bool pqrv_eof(void)
{
  return peek() == EOF;
}

pqrv_bool pqrv_eoln(void)
{
  /* The end of the input counts as a line end, so a loop running until pqrv_eoln also stops on a
     last line without one. */
  int c = peek();
  return c == EOF || c == '\n';
}
